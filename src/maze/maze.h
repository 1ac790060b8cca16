// The maze value: a layout, the grid the maze lives in and the stack that generation and evaluation
// use. The rest of the maze library is declared in its own headers (maze/maze_library.h gives them all).
#pragma once

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

// One maze. Layout says the room counts and the grid bounds; Grid and PathStack are sized for it by
// LayOut (the generators also refit them when they were sized otherwise). A copy is a whole maze.
struct Maze {
  MazeLayout Layout;
  wendral::Grid Grid;
  wendral::PathStack PathStack;

  // Sets the layout and re-creates Grid (every cell 0) and PathStack (entries 0..RoomCount).
  void LayOut(const MazeLayout& layout);
};

}  // namespace wendral
