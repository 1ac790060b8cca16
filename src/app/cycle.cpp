// The build-and-draw cycle: stage 0 lays out a maze when one is needed and computes the view, then the
// selected driver draws one stage per timer event; between stages the window's events get their turn,
// and the last wall stage ends with the finishing drawings.
#include "app/form.h"
#include "view/room_pick.h"
#include "view/whole_picture.h"

namespace wendral {

DrawingArea frmWendral::ReadTwipsArea() const { return TwipsArea(window_.Geometry()); }

DrawingArea frmWendral::ReadDeviceArea() const { return DeviceArea(window_.Geometry()); }

void frmWendral::Timer1_Timer() {
  window_.SetTimerArmed(false);
  RoomStyleDriver& driver = SelectedDriver();
  switch (runState_) {
    case CycleStage::StartOver:
      SetUpStage(driver);
      return;
    case CycleStage::SetUpDone:
    case CycleStage::HexFloor:
    case CycleStage::HexEdges:
    case CycleStage::Walls: {
      const bool wallStage = runState_ == CycleStage::Walls;
      if (const std::optional<CycleStage> next = driver.DrawStage(runState_, MakePainter(), maze_)) {
        AdvanceStage(*next);
        AfterStage(wallStage);
      } else {
        window_.DoEvents();  // a stage of the other style: nothing to draw
      }
      return;
    }
    case CycleStage::Idle:
    case CycleStage::Closing:
      window_.DoEvents();
      return;
  }
}

void frmWendral::SetUpStage(RoomStyleDriver& driver) {
  window_.SetStatusText("");
  // A maze laid out in the other style (the style changed while the window was too small or
  // minimized) is laid out afresh like a missing one.
  if (!MazePlayable()) {
    ReadTilt();
    const MazeLayout own = driver.LayoutForArea(ReadTwipsArea());
    MazeLayout layout = own;
    if (startMaze_ && startMaze_->Style == driver.Style()) {
      layout = LayoutFor(startMaze_->Style, startMaze_->RoomColumns, startMaze_->RoomRows);
    } else if (window_.TouchFirst()) {
      // Rooms a finger can aim at: fewer and larger, fitted to the screen as a named maze is.
      layout = TouchLayout(driver, tiltDegrees_, ReadTwipsArea(), ReadDeviceArea(),
                           kTouchFarRoomPixels * window_.DevicePixelRatio());
    }
    namedLayout_ = !(layout == own);
    LayOutMaze(driver, layout);
  }
  if (viewDirty_) {
    // A named maze is fitted to the window as it is now, unless its rooms are the window's own.
    const MazeLayout windowLayout = namedLayout_ ? driver.LayoutForArea(ReadTwipsArea()) : maze_.Layout;
    window_.Cls();
    UseView(ViewOfNamedMaze(driver, maze_.Layout, tiltDegrees_, ReadDeviceArea(), windowLayout));
    AnnounceMaze();
  }
  if (runState_ != CycleStage::StartOver) return;
  BeginStages();
  AfterStage(false);
}

void frmWendral::LayOutMaze(RoomStyleDriver& driver, const MazeLayout& layout) {
  maze_.LayOut(layout);
  walk_.WalkGrid.Resize(layout.GridLastRow, layout.GridLastCol);
  ChooseMaze(driver.Style());
  ResetWalk(walk_, maze_, driver.Style());
  MazeInPlace(driver);
}

void frmWendral::ChooseMaze(RoomStyle style) {
  if (startMaze_ && startMaze_->Style == style) {
    // The named maze: exactly its candidate, no search.
    mazeDigits_ = startMaze_->Digits;
    MeasureCandidate(style, mazeDigits_, maze_);
    startMaze_.reset();
  } else if (mazeChooser_) {
    mazeDigits_ = mazeChooser_(maze_, style);
  } else {
    SearchLimit limit;
    limit.TimeBudget = kMazeChoiceSeconds;
    limit.Clock = clock_;
    mazeDigits_ = SearchMaze(style, seedText_, maze_, limit).BestDigits;
  }
}

void frmWendral::AnnounceMaze() {
  if (!MazeLaidOut()) return;
  NamedMaze name;
  name.Style = MazeStyle();
  name.RoomColumns = maze_.Layout.RoomColumns;
  name.RoomRows = maze_.Layout.RoomRows;
  name.Digits = mazeDigits_;
  name.Tilt = static_cast<std::int16_t>(tiltDegrees_);
  window_.ShowMazeName(MazeFragment(name));
}

void frmWendral::AfterStage(bool wallStage) {
  window_.DoEvents();
  if (PictureInProgress(runState_)) {
    window_.SetTimerArmed(true);
  } else if (runState_ == CycleStage::Idle && wallStage) {
    FinishCycle();
  }
}

void frmWendral::FinishCycle() {
  // The maze on screen decides: the style menu may have changed during the last yield.
  const RoomStyleDriver& driver = mazeDriver_ != nullptr ? *mazeDriver_ : SelectedDriver();
  DrawFinishing(driver, MakePainter(), maze_, PictureFinish{walk_.WalkGrid, exitReached_, solutionShown_});
  if (solutionShown_) {
    window_.SetStatusText("");
  } else if (exitReached_) {
    window_.SetStatusText(text::kCongratulations);
    window_.ShowWin(text::kCongratulations);
  } else {
    window_.SetStatusText(window_.TouchFirst() ? text::kTouchInstruction : driver.Instruction());
    ShowEnds();
  }
  FinishPicture();
}

void frmWendral::ShowEnds() {
  const Lattice lattice = MazeLattice();
  const Painter painter = MakePainter();
  const double ratio = window_.DevicePixelRatio();
  const WindowPoint entrance = painter.Project({lattice.Centre(lattice.StartRoom()).x, 0, kPickHeight});
  const WindowPoint exit = painter.Project({lattice.Centre(lattice.LastRoom()).x, view_.MazeLength, 0});
  window_.ShowEnds(static_cast<float>((entrance.x + 0.5) / ratio), static_cast<float>((entrance.y + 0.5) / ratio),
                   static_cast<float>((exit.x + 0.5) / ratio), static_cast<float>((exit.y + 0.5) / ratio));
}

void frmWendral::StartWithMaze(const NamedMaze& maze) {
  startMaze_ = maze;
  window_.SetScrollValue(ScrollFromTilt(maze.Tilt));
}

}  // namespace wendral
