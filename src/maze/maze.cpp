// The maze value's layout and the one-candidate step.
#include "maze/maze.h"

#include "maze/carving.h"

namespace wendral {

void Maze::LayOut(const MazeLayout& layout) {
  Layout = layout;
  Grid.Resize(layout.GridLastRow, layout.GridLastCol);
  PathStack.assign(static_cast<std::size_t>(layout.RoomCount) + 1, PathStackEntry{});
  Scratch.fresh = false;
}

PathMeasures MeasureCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze) {
  if (style == RoomStyle::Square) {
    GenerateSquareMaze(maze, candidateDigits);
    return EvaluateSquareMaze(maze);
  }
  GenerateHexMaze(maze, candidateDigits);
  return EvaluateHexMaze(maze);
}

PathMeasures detail::MeasureSearchCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze) {
  if (style == RoomStyle::Square) {
    GenerateSquareRooms(maze, candidateDigits, false);
    return EvaluateSquareMaze(maze);
  }
  GenerateHexRooms(maze, candidateDigits, false);
  return EvaluateHexMaze(maze);
}

}  // namespace wendral
