// A small square maze with rooms where it branches, for the tests of walking by pointer and of the
// words of a step.
#pragma once

#include "maze/grid_picture.h"
#include "maze/maze_library.h"

namespace wendral::testing {

// 4 by 3 rooms. The solution runs right along the top row to the room above the middle of the maze,
// down to the bottom row and right to the last room. Branching rooms (three ways on): (1,5) on the
// top row, (3,1) on the left, and the last room (5,7), whose third way is the exit.
//   (1,1)-(1,3)-(1,5)-(1,7)
//     |          |
//   (3,1)-(3,3) (3,5)  (3,7)
//     |          |      |
//   (5,1)-(5,3) (5,5)-(5,7)-> exit
inline Maze BranchingMaze() {
  Maze maze;
  maze.Grid = testing::GridFromPicture({
      "010000000",
      "011111220",
      "020001000",
      "022201020",
      "020001020",
      "022201110",
      "000000010",
  });
  maze.Layout = SquareLayout(4, 3);
  return maze;
}

}  // namespace wendral::testing
