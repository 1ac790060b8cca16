// The maze value's layout.
#include "maze/maze.h"

namespace wendral {

void Maze::LayOut(const MazeLayout& layout) {
  Layout = layout;
  Grid.Resize(layout.GridLastRow, layout.GridLastCol);
  PathStack.assign(static_cast<std::size_t>(layout.RoomCount) + 1, PathStackEntry{});
}

}  // namespace wendral
