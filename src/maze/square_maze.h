// Square-room mazes: carving a perfect maze from the eight digits of one candidate, and marking and
// measuring its solution.
#pragma once

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

struct Maze;

// Carves a maze of RoomColumns x RoomRows square rooms (maze.Layout) into maze.Grid (rows
// 0..GridLastRow = 2 x RoomRows, columns 0..GridLastCol = 2 x RoomColumns) by a randomised depth-first
// search: every room reached and every opened wall 2, the entrance (row 0, column 1) 1, the exit (row
// GridLastRow, column GridLastCol - 1) 2, everything else 0. Uses maze.PathStack as its stack. A grid or
// stack sized for another layout is re-created first.
void GenerateSquareMaze(Maze& maze, const SeedDigits& candidateDigits);

// Marks the solution of the maze in maze.Grid: afterwards the cells with code 1 are exactly the path
// from the entrance to the exit, PathStack entries 0..PathLength - 2 hold in DirPos the base direction
// of each step from the start room. The grid is walked step by step as it is now, carved or built by
// hand or edited since; one without a way out gives 0 and 0. (MeasureCandidate, which generates and
// measures in one step, joins the chains that its carving recorded instead.)
PathMeasures EvaluateSquareMaze(Maze& maze);

}  // namespace wendral
