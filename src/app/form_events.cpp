// The main window's event cycle: load, paint, resize, the one-shot timer, the tilt bar and unload.
// A paint restarts the cycle at stage 0 and arms the timer; each timer event runs one stage of the
// build driver of the selected room style.
#include <cstdio>
#include <cstring>

#include "app/form.h"
#include "maze/maze.h"
#include "platform/clock.h"

namespace wendral {

frmWendral::frmWendral(Window& window) : window_(window) {}

bool frmWendral::HexStyleSelected() const { return window_.MenuChecked(Menu::Style, item::Hexagonal); }

std::string frmWendral::SeedTextFromClock(float seconds) {
  if (!(seconds > 0.0f)) return " 0";  // never negative; 0 (and anything odd) reads as 0
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(seconds));
  const char* digits = buf;
  if (digits[0] == '0' && digits[1] == '.') ++digits;  // no zero before the point
  return std::string(" ") + digits;
}

void frmWendral::Form_Load() {
  OldPalette = 0;
  DrawPending = false;
  SolutionShown = false;
  ExitReached = false;
  RunState = run::StartOver;
  WasMinimized = false;
  window_.SetMenuChecked(Menu::Style, item::Hexagonal, false);
  window_.SetMenuChecked(Menu::Style, item::Square, true);
  window_.SetMenuEnabled(Menu::Action, item::Solve, false);
  window_.SetMenuEnabled(Menu::Action, item::Clear, false);
  BuildDigitTables();
  InitShades();
  BuildDirectionTables();
}

void frmWendral::Form_Paint() {
  window_.SetMenuEnabled(Menu::Action, item::Solve, false);
  window_.SetMenuEnabled(Menu::Action, item::Clear, false);
  ViewDirty = true;
  RunState = run::StartOver;
  if (!DrawPending) {
    DrawPending = true;
    window_.SetTimerArmed(true);
  }
}

void frmWendral::Form_Resize() {
  if (RunState == run::Closing) return;  // nothing more to lay out once the window is closing
  if (window_.IsMinimized()) {
    WasMinimized = true;
    window_.Cls();
    RunState = run::Idle;
    DrawPending = false;
    return;
  }
  const float h = window_.StatusHeight();
  const float s = window_.ScaleHeight();
  if (static_cast<float>(3.0f * h) > s) {
    WasMinimized = false;
    window_.Cls();
    RunState = run::Idle;
    DrawPending = false;
    window_.SetStatusTop(s - h);  // the bottom line of the shrunk window, so the message shows
    window_.SetStatusText(text::kTooSmall);
    return;
  }
  const float w = window_.ScaleWidth();
  window_.SetScrollHeight(s - h);
  window_.SetScrollLeft(w - window_.ScrollWidth());
  window_.SetStatusTop(s - h);
  window_.SetStatusWidth(w);
  ViewDirty = true;
  RunState = run::StartOver;
  if (!WasMinimized || !MazeLaidOut) {
    NewMazeNeeded = true;
    ExitReached = false;
    SolutionShown = false;
    SeedText = SeedTextFromClock(ReadClock());
  }
  WasMinimized = false;
  window_.Refresh();
}

void frmWendral::Timer1_Timer() {
  window_.SetTimerArmed(false);
  if (HexStyleSelected()) {
    PaintHexMaze();
  } else {
    PaintSquareMaze();
  }
}

void frmWendral::VScroll1_Change() {
  TiltDegrees = static_cast<double>(static_cast<std::int16_t>(90 - window_.ScrollValue()));
  ViewDirty = true;
  RunState = run::StartOver;
  if (!DrawPending) Form_Paint();
}

void frmWendral::VScroll1_Scroll() {
  if (!DrawPending) return;
  TiltDegrees = static_cast<double>(static_cast<std::int16_t>(90 - window_.ScrollValue()));
  ViewDirty = true;
  RunState = run::StartOver;
}

void frmWendral::Form_Unload() {
  RunState = run::Closing;
  window_.SetTimerArmed(false);
  ReleaseGameObjects();
}

void frmWendral::ReleaseGameObjects() {
  // Everything the window made for its life goes with it: the grids, the stack and the palette.
  if (GamePalette != 0) {
    DeleteObject(GamePalette);
    GamePalette = 0;
  }
  Grid.Release();
  WalkGrid.Release();
  PathStack = MazePathStack{};
  MazeLaidOut = false;
}

}  // namespace wendral
