// Walking by pointer: a click or tap on a room walks there along the maze's one path, a step per Timer2
// event, each step taken and drawn as its key would take and draw it; a swipe takes one step towards
// the neighbour whose direction on screen lies nearest the swipe's.
#include <cmath>

#include "app/form.h"
#include "view/room_pick.h"

namespace wendral {

bool frmWendral::CanWalk() const {
  return runState_ == CycleStage::Idle && !solutionShown_ && !exitReached_ && MazePlayable();
}

StepOutcome frmWendral::WalkOneStep(int direction) {
  const StepResult step = TakeStep(walk_, maze_.Layout, selectedStyle_, direction);
  if (step.Outcome == StepOutcome::Blocked) {
    window_.Beep();
    return step.Outcome;
  }
  const FloorPoint from{step.From.x, step.From.y};
  {
    const Painter painter = MakePainter();
    const PaintSession session(painter);
    if (step.Outcome == StepOutcome::ReachedExit) {
      // Out through the exit: the trail runs on to the near edge of the maze.
      painter.DrawPathLine(from, FloorPoint{from.x, view_.MazeLength}, kShadeGreen);
    } else {
      painter.DrawPathLine(from, FloorPoint{step.To.x, step.To.y},
                           step.Outcome == StepOutcome::Back ? kShadeYellow : kShadeGreen);
    }
  }
  if (step.Outcome == StepOutcome::ReachedExit) {
    exitReached_ = true;
    window_.SetStatusText(text::kCongratulations);
  }
  return step.Outcome;
}

void frmWendral::StopWalkToRoom() {
  route_.clear();
  window_.SetTimer2Armed(false);
}

void frmWendral::Form_MouseDown(float x, float y) {
  if (WalkingToRoom()) {
    StopWalkToRoom();  // a click during a walk only stops it
    return;
  }
  if (!CanWalk()) return;
  // The picture is in device pixels; the point comes in pixels of the client area.
  const double ratio = window_.DevicePixelRatio();
  const double px = static_cast<double>(x) * ratio;
  const double py = static_cast<double>(y) * ratio;
  const float drawingHeight = MakePainter().DrawingHeight();
  const Lattice lattice = MazeLattice();
  std::optional<GridCell> target = RoomAtPoint(view_, lattice, px, py, drawingHeight);
  bool throughExit = false;
  if (!target) {
    // Just beyond the near edge, below the last room: out through the exit.
    const std::optional<FloorPoint> floor = FloorPointAt(view_, px, py, kPickHeight, drawingHeight);
    if (floor && floor->y > view_.MazeLength && floor->y < view_.MazeLength + 1.0 &&
        std::fabs(floor->x - lattice.Centre(lattice.LastRoom()).x) <= lattice.ExitHalfWidth()) {
      target = lattice.LastRoom();
      throughExit = true;
    }
  }
  if (!target) return;
  std::vector<GridCell> route = PathBetween(lattice, maze_.Grid, GridCell{walk_.PlayerRow, walk_.PlayerCol}, *target);
  if (route.empty()) return;
  route.erase(route.begin());  // the room the player stands in
  if (throughExit) route.push_back(lattice.Exit());
  if (route.empty()) return;
  route_ = std::move(route);
  StepTowardsRoom();  // the first step at once, the rest at the walk's pace
}

void frmWendral::Timer2_Timer() {
  window_.SetTimer2Armed(false);
  StepTowardsRoom();
}

void frmWendral::StepTowardsRoom() {
  if (route_.empty()) return;
  if (!CanWalk()) {
    StopWalkToRoom();  // the picture is redrawn, solved or left: the walk is over
    return;
  }
  const Lattice lattice = MazeLattice();
  const GridCell here{walk_.PlayerRow, walk_.PlayerCol};
  const GridCell next = route_.front();
  int direction = -1;
  for (int d = 0; d < lattice.Directions() && direction < 0; ++d) {
    const Neighbour n = lattice.NeighbourOf(here, d);
    if (n.Room == next || (n.Wall == next && next == lattice.Exit())) direction = d;
  }
  route_.erase(route_.begin());
  const StepOutcome outcome = direction < 0 ? StepOutcome::Blocked : WalkOneStep(direction);
  if (direction < 0 || outcome == StepOutcome::Blocked || outcome == StepOutcome::ReachedExit || route_.empty()) {
    StopWalkToRoom();
    return;
  }
  window_.SetTimer2Armed(true);
}

void frmWendral::Form_Swipe(float dx, float dy) {
  if (WalkingToRoom()) {
    StopWalkToRoom();
    return;
  }
  if (!CanWalk()) return;
  const double ratio = window_.DevicePixelRatio();
  const int direction = NearestDirection(view_, MazeLattice(), GridCell{walk_.PlayerRow, walk_.PlayerCol},
                                         static_cast<double>(dx) * ratio, static_cast<double>(dy) * ratio);
  if (direction >= 0) WalkOneStep(direction);
}

}  // namespace wendral
