// Hexagonal-room mazes: the twins of the square-room generator and evaluator on the hexagonal layout,
// with six directions.
#pragma once

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

struct Maze;

// Writes the initial hexagonal pattern into maze.Grid (code by row mod 4 and column mod 8; every room
// centre and wall cell 0, the cells inside and around the hexagons 2), then carves a maze of
// RoomColumns (odd) room columns of RoomRows and RoomRows - 1 rooms into it. Entrance row 0, column 3
// (code 1); exit row GridLastRow, column GridLastCol - 3 (code 2). A grid or stack sized for another
// layout is re-created first.
void GenerateHexMaze(Maze& maze, const SeedDigits& candidateDigits);

// Marks and measures the solution of the maze, as EvaluateSquareMaze does for square rooms. A closed
// wall counts as a touch only where the cell beyond it lies outside the grid or on the path.
PathMeasures EvaluateHexMaze(Maze& maze);

}  // namespace wendral
