// A maze's picture in the order the build-and-draw cycle paints it: the driver's drawing stages, then
// the finishing drawings of trail and solution; all at once, or the finishing drawings alone after
// stages drawn one per timer event.
#pragma once

#include "maze/grid.h"
#include "maze/maze.h"
#include "view/painter.h"
#include "view/room_style_driver.h"

namespace wendral {

// What the finishing drawings put over the walls: the walked trail (its exit segment only once the
// exit is reached) and, when asked for, the solution.
struct PictureFinish {
  const Grid& WalkGrid;
  bool ExitReached = false;
  bool Solution = false;
};

// The finishing drawings over a picture whose stages are all drawn: the trail, then the solution.
void DrawFinishing(const RoomStyleDriver& driver, const Painter& painter, const Maze& maze,
                   const PictureFinish& finish);

// The whole picture at once over a cleared window: every drawing stage from SetUpDone until the
// picture is finished, then the finishing drawings. False, and nothing more drawn, when a stage is
// not one of the driver's.
bool DrawWholePicture(RoomStyleDriver& driver, const Painter& painter, const Maze& maze, const PictureFinish& finish);

}  // namespace wendral
