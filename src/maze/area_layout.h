// The room layout of a drawing area within the maze search's 16-bit limits: what the game lays out
// for a window of any size.
#pragma once

#include "maze/grid.h"

namespace wendral {

// Room counts for a drawing area in 1/1440 inch; beyond the 16-bit limits, the largest square maze
// within them, with about the area's aspect.
RoomCounts SquareRoomsWithinLimits(double width, double height);

// Room columns and rows for a drawing area in 1/1440 inch; beyond the 16-bit limits, the largest
// hexagonal maze within them.
MazeLayout HexLayoutForArea(double width, double height);

}  // namespace wendral
