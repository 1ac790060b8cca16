// Hexagonal-room mazes: the twins of the square-room generator and evaluator on the hexagonal layout,
// with six directions.
#pragma once

#include <cstdint>

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

// Writes the initial hexagonal pattern into grid (code by row mod 4 and column mod 8; every room centre
// and wall cell 0, the cells inside and around the hexagons 2), then carves a maze of roomColumns
// (odd) room columns of roomRows and roomRows - 1 rooms into it. Entrance row 0, column 3 (code 1);
// exit row gridLastRow, column gridLastCol - 3 (code 2). A grid or stack of other bounds is
// re-created first.
void GenerateHexMaze(Grid& grid, std::int16_t gridLastCol, std::int16_t gridLastRow, PathStack& pathStack,
                     std::int16_t roomColumns, std::int16_t roomRows, const SeedDigits& candidateDigits);

// Marks and measures the solution of the maze that GenerateHexMaze has just carved, as
// EvaluateSquareMaze does for square rooms. A closed wall counts as a touch only where the cell beyond
// it lies outside the grid or on the path.
void EvaluateHexMaze(PathStack& pathStack, Grid& grid, std::int16_t& pathLength, std::int16_t& pathTouches,
                     std::int16_t gridLastCol, std::int16_t gridLastRow);

}  // namespace wendral
