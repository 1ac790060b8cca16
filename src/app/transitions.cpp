// The shell's transitions: load, repaint, new maze, minimize, restore, too small, new screen ratio and
// close, and the cycle's own steps (a maze laid out, the view computed, the stages begun, moved on and
// finished), each setting the shell's flags together; and the invariants they keep, checked after every
// event by the event fuzzer.
#include "app/form.h"

namespace wendral {

// The shell's invariants. runState_ is a stage of the cycle; Timer2 runs only while a walk to a clicked
// room goes on, and such a walk only on a finished picture (every redraw stops it at once). Until the
// window closes: exactly one room style is checked, Solve and Clear are on or off together, and on only
// once a picture is finished (no draw pending, no stage of a picture left).
std::optional<std::string> frmWendral::BrokenShellInvariant(const ShownControls& shown) const {
  if (runState_ > CycleStage::Closing) return "RunState out of range";
  if (shown.Timer2Armed && !WalkingToRoom()) return "Timer2 armed with no walk to a room";
  if (WalkingToRoom() && runState_ != CycleStage::Idle) return "a walk to a room goes on while a picture is drawn";
  if (runState_ == CycleStage::Closing) return std::nullopt;
  int checkedStyles = 0;
  for (const StyleMenuRow& row : StyleMenuRows()) checkedStyles += window_.MenuChecked(Menu::Style, row.Item) ? 1 : 0;
  if (checkedStyles != 1) return "not exactly one style item checked";
  int checkedColours = 0;
  for (const ColourMenuRow& row : ColourMenuRows()) {
    checkedColours += window_.MenuChecked(Menu::Style, row.Item) ? 1 : 0;
  }
  if (checkedColours != 1) return "not exactly one colour item checked";
  if (shown.SolveEnabled != shown.ClearEnabled) return "Solve and Clear disagree";
  if (shown.SolveEnabled && (drawPending_ || PictureInProgress(runState_))) {
    return "Solve enabled while a cycle is unfinished";
  }
  return std::nullopt;
}

void frmWendral::Form_Load() {
  window_.SetMenus(GameMenus());
  drawPending_ = false;
  solutionShown_ = false;
  exitReached_ = false;
  runState_ = CycleStage::StartOver;
  wasMinimized_ = false;
  selectedStyle_ = startMaze_ ? startMaze_->Style : kDefaultRoomStyle;
  ShowStyleChecks();
  window_.SetMenuEnabled(Menu::Action, item::Solve, false);
  window_.SetMenuEnabled(Menu::Action, item::Clear, false);
  colours_ = window_.PreferredColours();
  UseChosenColours();
}

void frmWendral::UseChosenColours() {
  shades_.Remake(window_.Hdc(), colours_);
  window_.UseColours(colours_, shades_.Get().Background());
  for (const ColourMenuRow& row : ColourMenuRows()) {
    window_.SetMenuChecked(Menu::Style, row.Item, colours_ == row.Scheme);
  }
}

void frmWendral::Form_Paint() { Redraw(); }

// On a touch-first device a resize is mostly the screen turning: the maze in play is kept with its
// trail, fitted to the new shape as a named maze is. Elsewhere a resize brings a new maze.
void frmWendral::Form_Resize() { FollowWindow(window_.TouchFirst() && MazePlayable()); }

// The layout follows the client area in twips, which a new ratio leaves as it was: the maze is kept as
// through a minimize and a restore, and fitted to the client area as it is then or, in a window too
// small for a maze, the window says so again (where a plain repaint would start a picture there).
void frmWendral::Form_RatioChanged() {
  if (runState_ == CycleStage::Closing) return;
  StopWalkToRoom();
  EnterMinimized();
  FollowWindow();
}

void frmWendral::Form_Unload() { CloseDown(); }

void frmWendral::FollowWindow(bool keepMaze) {
  if (runState_ == CycleStage::Closing) return;  // nothing more to lay out once the window is closing
  StopWalkToRoom();
  if (window_.IsMinimized()) {
    EnterMinimized();
    return;
  }
  const WindowGeometry geometry = window_.Geometry();
  if (TooSmallForMaze(geometry)) {
    EnterTooSmall(geometry);
    return;
  }
  PlaceControls(geometry);
  RestartPicture();
  if (!MazeLaidOut() || (!wasMinimized_ && !keepMaze)) {
    NeedNewMaze();
  } else if (keepMaze) {
    namedLayout_ = true;  // the maze keeps its rooms; the view fits them to the window as it is now
  }
  wasMinimized_ = false;
  window_.Refresh();
}

// In twips, the controls' unit: a client area less than three status lines high.
bool frmWendral::TooSmallForMaze(const WindowGeometry& geometry) {
  return static_cast<float>(3.0f * geometry.StatusHeightTwips) > ToTwips(geometry.ClientHeightPixels);
}

void frmWendral::AskForNewMaze() {
  solutionShown_ = false;
  FollowWindow();
}

void frmWendral::NeedNewMaze() {
  newMazeNeeded_ = true;
  exitReached_ = false;
  solutionShown_ = false;
  seedText_ = SeedTextFromClock(clock_());
}

void frmWendral::RestartPicture() {
  viewDirty_ = true;
  runState_ = CycleStage::StartOver;
}

void frmWendral::Redraw() {
  StopWalkToRoom();
  window_.SetMenuEnabled(Menu::Action, item::Solve, false);
  window_.SetMenuEnabled(Menu::Action, item::Clear, false);
  RestartPicture();
  if (!drawPending_) {
    drawPending_ = true;
    window_.SetTimerArmed(true);
  }
}

void frmWendral::StopPicture() {
  window_.Cls();
  runState_ = CycleStage::Idle;
  drawPending_ = false;
}

void frmWendral::EnterMinimized() {
  wasMinimized_ = true;
  StopPicture();
}

void frmWendral::EnterTooSmall(const WindowGeometry& geometry) {
  const float h = geometry.StatusHeightTwips;
  const float s = ToTwips(geometry.ClientHeightPixels);
  wasMinimized_ = false;
  StopPicture();
  window_.SetStatusTopTwips(s - h);  // the bottom line of the shrunk window, so the message shows
  window_.SetStatusText(text::kTooSmall);
}

void frmWendral::PlaceControls(const WindowGeometry& geometry) {
  const float h = geometry.StatusHeightTwips;
  const float s = ToTwips(geometry.ClientHeightPixels);
  const float w = ToTwips(geometry.ClientWidthPixels);
  window_.SetScrollHeightTwips(s - h);
  window_.SetScrollLeftTwips(w - geometry.ScrollWidthTwips);
  window_.SetStatusTopTwips(s - h);
  window_.SetStatusWidthTwips(w);
}

void frmWendral::MazeInPlace(RoomStyleDriver& driver) {
  mazeDriver_ = &driver;
  newMazeNeeded_ = false;
  viewDirty_ = true;  // the view geometry follows the room counts
}

void frmWendral::UseView(const ViewGeometry& view) {
  view_ = view;
  viewDirty_ = false;
}

void frmWendral::BeginStages() { runState_ = CycleStage::SetUpDone; }

void frmWendral::AdvanceStage(CycleStage next) { runState_ = next; }

void frmWendral::FinishPicture() {
  drawPending_ = false;
  window_.SetMenuEnabled(Menu::Action, item::Solve, true);
  window_.SetMenuEnabled(Menu::Action, item::Clear, true);
}

void frmWendral::CloseDown() {
  runState_ = CycleStage::Closing;
  window_.SetTimerArmed(false);
  StopWalkToRoom();
  ReleaseGameObjects();
}

}  // namespace wendral
