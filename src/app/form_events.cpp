// The main window's events: the tilt bar and keys (load, paint, resize, a new ratio and unload are
// transitions, in transitions.cpp; the timer's are the cycle's, in cycle.cpp).
#include <cstdio>
#include <utility>

#include "app/form.h"
#include "platform/clock.h"

namespace wendral {

frmWendral::frmWendral(Window& window, FormParts parts)
    : window_(window),
      clock_(parts.Clock ? std::move(parts.Clock) : std::function<float()>(ReadClock)),
      mazeChooser_(std::move(parts.ChooseMaze)) {
  for (const RoomStyleFacts& facts : RoomStyles()) drivers_[StyleIndex(facts.Style)] = MakeDriver(facts.Style);
}

frmWendral::~frmWendral() = default;

std::string frmWendral::SeedTextFromClock(float seconds) {
  if (!(seconds > 0.0f)) return " 0";  // never negative; 0 (and anything odd) reads as 0
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(seconds));
  const char* digits = buf;
  if (digits[0] == '0' && digits[1] == '.') ++digits;  // no zero before the point
  return std::string(" ") + digits;
}

RoomStyleDriver& frmWendral::SelectedDriver() const {
  return *drivers_[StyleIndex(selectedStyle_)];
}

void frmWendral::ShowStyleChecks() {
  for (const StyleMenuRow& row : StyleMenuRows()) {
    window_.SetMenuChecked(Menu::Style, row.Item, selectedStyle_ == row.Style);
  }
}

void frmWendral::ReadTilt() {
  tiltDegrees_ = static_cast<double>(TiltFromScroll(window_.ScrollValue()));
}

void frmWendral::VScroll1_Change() {
  StopWalkToRoom();
  ReadTilt();
  RestartPicture();
  if (!drawPending_) Redraw();
}

void frmWendral::VScroll1_Scroll() {
  if (!drawPending_) return;
  ReadTilt();
  RestartPicture();
}

void frmWendral::Form_KeyDown(std::int16_t& keyCode, std::int16_t /*shift*/) {
  if (WalkingToRoom()) {
    // A key during a walk to a clicked room stops it and does nothing else.
    StopWalkToRoom();
    if (MoveOfKey(keyCode, selectedStyle_).kind != KeyMove::NotAKey && CanWalk()) keyCode = 0;
    return;
  }
  if (!CanWalk()) return;
  const KeyMove move = MoveOfKey(keyCode, selectedStyle_);
  if (move.kind == KeyMove::NotAKey) return;
  keyCode = 0;
  if (move.kind == KeyMove::OtherStyle) {
    window_.Beep();
    return;
  }
  WalkOneStep(move.direction);
}

void frmWendral::ReleaseGameObjects() {
  // Everything the window made for its life goes with it: the grids, the stack and the palette.
  shades_.Reset();
  maze_.Grid.Release();
  maze_.PathStack = PathStack{};
  walk_.WalkGrid.Release();
  mazeDriver_ = nullptr;
}

}  // namespace wendral
