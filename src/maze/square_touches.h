// The touch count of a square maze's marked path taken row by row over the whole grid in 128-bit
// vector registers, instead of room by room along the path.
//
// Every closed wall between two path rooms is a touch of both rooms, and every closed border wall of a
// path room is a touch of that room alone (the margin beyond it counts as marked). So the touches are
// twice the closed walls with a marked cell on both sides, less the closed border walls among them:
// each wall cell is compared with its two neighbours across it, sixteen at a time, and weighted 2, or
// 1 on the border.
#pragma once

#include <vector>

#include "maze/grid.h"

namespace wendral::detail {

// The lane weights of the row count for one grid width, made when the width changes.
struct SquareTouchWeights {
  std::vector<Byte> lanes;
  int lastCol = -1;
};

// True when CountSquareTouchesByRows can count this grid: the processor has the vector instructions
// and the grid is at least 16 cells wide.
bool CanCountSquareTouchesByRows(const Grid& grid);

// The touches of the path marked with 1 in a square maze's grid (rooms at odd rows and columns, the
// margin filled with 1): the same number as counting each path room's closed walls with a marked cell
// beyond. Precondition: CanCountSquareTouchesByRows(grid).
int CountSquareTouchesByRows(const Grid& grid, SquareTouchWeights& weights);

}  // namespace wendral::detail
