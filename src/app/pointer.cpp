// Walking by pointer: a click or tap on a room walks towards it along the maze's one path, a step per
// Timer2 event, each step taken and drawn as its key would take and draw it, as far as the first room
// where the player must choose; a swipe takes one step towards the neighbour whose direction on screen
// lies nearest the swipe's.

#include "app/form.h"
#include "play/step_words.h"
#include "view/room_pick.h"

namespace wendral {

bool frmWendral::CanWalk() const {
  return runState_ == CycleStage::Idle && !solutionShown_ && !exitReached_ && MazePlayable();
}

StepOutcome frmWendral::WalkOneStep(int direction) {
  const StepResult step = TakeStep(walk_, maze_.Layout, selectedStyle_, direction);
  const Lattice lattice = MazeLattice();
  window_.Announce(StepWords(lattice, maze_.Grid, walk_, step.Outcome, direction));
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
    window_.ShowWin(text::kCongratulations);
  }
  return step.Outcome;
}

void frmWendral::StopWalkToRoom() {
  route_.clear();
  window_.SetTimer2Armed(false);
}

std::optional<PointerTarget> frmWendral::PointedTarget(float x, float y) const {
  // The picture is in device pixels; the point comes in pixels of the client area.
  const double ratio = window_.DevicePixelRatio();
  const double px = static_cast<double>(x) * ratio;
  const double py = static_cast<double>(y) * ratio;
  const float drawingHeight = MakePainter().DrawingHeight();
  const Lattice lattice = MazeLattice();
  const GridCell last = lattice.LastRoom();
  if (const std::optional<GridCell> room = RoomAtPoint(view_, lattice, px, py, drawingHeight)) {
    const bool standingInIt = *room == last && GridCell{walk_.PlayerRow, walk_.PlayerCol} == last;
    return PointerTarget{*room, standingInIt};
  }
  // Below the maze's near edge, however little of the drawing area is left there at a steep tilt or in
  // a tall window: out through the exit.
  const std::optional<FloorPoint> floor = FloorPointAt(view_, px, py, kPickHeight, drawingHeight);
  if (floor && floor->y > view_.MazeLength && py < static_cast<double>(drawingHeight)) {
    return PointerTarget{last, true};
  }
  return std::nullopt;
}

void frmWendral::Form_MouseDown(float x, float y) {
  const std::optional<PointerTarget> target = CanWalk() ? PointedTarget(x, y) : std::nullopt;
  if (WalkingToRoom()) {
    // Another tap on where the walk is going carries it on; any other click stops it.
    if (!(target && *target == routeTarget_)) StopWalkToRoom();
    return;
  }
  if (!target) return;
  route_ = PointerRoute(MazeLattice(), maze_.Grid, walk_, *target);
  if (route_.empty()) return;
  routeTarget_ = *target;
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
