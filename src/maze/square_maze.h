// Square-room mazes: carving a perfect maze from the eight digits of one candidate, and marking and
// measuring its solution.
#pragma once

#include <cstdint>

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

// Carves a maze of roomColumns x roomRows square rooms into grid (rows 0..gridLastRow = 2 x roomRows,
// columns 0..gridLastCol = 2 x roomColumns) by a randomised depth-first search: every room reached and
// every opened wall 2, the entrance (row 0, column 1) 1, the exit (row gridLastRow, column
// gridLastCol - 1) 2, everything else 0. Uses pathStack (RoomCount + 1 entries) as its stack.
// A grid or stack of other bounds is re-created first.
void GenerateSquareMaze(Grid& grid, std::int16_t gridLastCol, std::int16_t gridLastRow, PathStack& pathStack,
                        std::int16_t roomColumns, std::int16_t roomRows, const SeedDigits& candidateDigits);

// Marks the solution of the maze that GenerateSquareMaze has just carved: afterwards the cells with
// code 1 are exactly the path from the entrance to the exit, pathStack entries 0..pathLength - 2 hold
// in DirPos the base direction of each step from the start room, pathLength is the number of rooms on
// the path and pathTouches the number of closed walls of path rooms beyond which lies the outside of
// the grid or another cell of the path.
void EvaluateSquareMaze(PathStack& pathStack, Grid& grid, std::int16_t& pathLength, std::int16_t& pathTouches,
                        std::int16_t gridLastCol, std::int16_t gridLastRow);

}  // namespace wendral
