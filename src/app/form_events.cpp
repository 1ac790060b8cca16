// The main window's events: load, paint, resize, the one-shot timer, the tilt bar, keys and unload.
// A paint restarts the cycle at stage 0 and arms the timer; each timer event runs one stage of the
// build driver of the selected room style.
#include <cstdio>

#include "app/form.h"
#include "platform/clock.h"

namespace wendral {

frmWendral::frmWendral(Window& window)
    : window_(window), squareDriver_(MakeSquareDriver()), hexDriver_(MakeHexDriver()) {}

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
  return selectedStyle_ == RoomStyle::Hex ? *hexDriver_ : *squareDriver_;
}

void frmWendral::ShowStyleChecks() {
  window_.SetMenuChecked(Menu::Style, item::Hexagonal, selectedStyle_ == RoomStyle::Hex);
  window_.SetMenuChecked(Menu::Style, item::Square, selectedStyle_ == RoomStyle::Square);
}

void frmWendral::Form_Load() {
  drawPending_ = false;
  solutionShown_ = false;
  exitReached_ = false;
  runState_ = CycleStage::StartOver;
  wasMinimized_ = false;
  selectedStyle_ = startMaze_ ? startMaze_->Style : RoomStyle::Square;
  ShowStyleChecks();
  window_.SetMenuEnabled(Menu::Action, item::Solve, false);
  window_.SetMenuEnabled(Menu::Action, item::Clear, false);
  shades_.InitShades(window_.Hdc());
}

void frmWendral::Form_Paint() {
  StopWalkToRoom();
  window_.SetMenuEnabled(Menu::Action, item::Solve, false);
  window_.SetMenuEnabled(Menu::Action, item::Clear, false);
  viewDirty_ = true;
  runState_ = CycleStage::StartOver;
  if (!drawPending_) {
    drawPending_ = true;
    window_.SetTimerArmed(true);
  }
}

void frmWendral::Form_Resize() {
  if (runState_ == CycleStage::Closing) return;  // nothing more to lay out once the window is closing
  StopWalkToRoom();
  if (window_.IsMinimized()) {
    wasMinimized_ = true;
    window_.Cls();
    runState_ = CycleStage::Idle;
    drawPending_ = false;
    return;
  }
  // In twips, the controls' unit.
  const WindowGeometry geometry = window_.Geometry();
  const float h = geometry.StatusHeightTwips;
  const float s = ToTwips(geometry.ClientHeightPixels);
  if (static_cast<float>(3.0f * h) > s) {
    wasMinimized_ = false;
    window_.Cls();
    runState_ = CycleStage::Idle;
    drawPending_ = false;
    window_.SetStatusTopTwips(s - h);  // the bottom line of the shrunk window, so the message shows
    window_.SetStatusText(text::kTooSmall);
    return;
  }
  const float w = ToTwips(geometry.ClientWidthPixels);
  window_.SetScrollHeightTwips(s - h);
  window_.SetScrollLeftTwips(w - geometry.ScrollWidthTwips);
  window_.SetStatusTopTwips(s - h);
  window_.SetStatusWidthTwips(w);
  viewDirty_ = true;
  runState_ = CycleStage::StartOver;
  if (!wasMinimized_ || !MazeLaidOut()) {
    newMazeNeeded_ = true;
    exitReached_ = false;
    solutionShown_ = false;
    seedText_ = SeedTextFromClock(ReadClock());
  }
  wasMinimized_ = false;
  window_.Refresh();
}

void frmWendral::ReadTilt() {
  tiltDegrees_ = static_cast<double>(TiltFromScroll(window_.ScrollValue()));
}

void frmWendral::VScroll1_Change() {
  StopWalkToRoom();
  ReadTilt();
  viewDirty_ = true;
  runState_ = CycleStage::StartOver;
  if (!drawPending_) Form_Paint();
}

void frmWendral::VScroll1_Scroll() {
  if (!drawPending_) return;
  ReadTilt();
  viewDirty_ = true;
  runState_ = CycleStage::StartOver;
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

void frmWendral::Form_Unload() {
  runState_ = CycleStage::Closing;
  window_.SetTimerArmed(false);
  StopWalkToRoom();
  ReleaseGameObjects();
}

void frmWendral::ReleaseGameObjects() {
  // Everything the window made for its life goes with it: the grids, the stack and the palette.
  shades_.Release();
  maze_.Grid.Release();
  maze_.PathStack = PathStack{};
  walk_.WalkGrid.Release();
  mazeDriver_ = nullptr;
}

}  // namespace wendral
