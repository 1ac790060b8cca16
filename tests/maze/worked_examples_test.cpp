// The worked examples of both room styles: the grids after generation and after evaluation, the
// measures and the solution steps.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "maze/grid_picture.h"
#include "maze/maze_library.h"
#include "reference_maze.h"

namespace wendral {
namespace {

using testing::Picture;
using testing::PictureOf;

const SeedDigits kDigits = {9, 1, 8, 0, 8, 2, 4, 5};

const std::vector<std::string_view> kSquareGenerated = {
    "0 1 0 0 0 0 0 0 0", "0 2 2 2 2 2 2 2 0", "0 2 0 0 0 0 0 2 0", "0 2 0 2 2 2 0 2 0",
    "0 2 0 2 0 2 0 0 0", "0 2 2 2 0 2 2 2 0", "0 0 0 0 0 0 0 2 0"};
const std::vector<std::string_view> kSquareEvaluated = {
    "0 1 0 0 0 0 0 0 0", "0 1 2 2 2 2 2 2 0", "0 1 0 0 0 0 0 2 0", "0 1 0 1 1 1 0 2 0",
    "0 1 0 1 0 1 0 0 0", "0 1 1 1 0 1 1 1 0", "0 0 0 0 0 0 0 1 0"};

const std::vector<std::string_view> kHexGenerated = {
    "2 2 0 1 0 2 2 2 2 2 0 0 0 2 2", "2 0 2 2 2 0 2 2 2 0 2 2 2 0 2", "0 2 2 2 2 2 0 0 0 2 2 2 2 2 0",
    "2 0 2 2 2 0 2 2 2 0 2 2 2 0 2", "2 2 0 2 0 2 2 2 2 2 0 2 0 2 2", "2 0 2 2 2 2 2 2 2 2 2 2 2 0 2",
    "0 2 2 2 2 2 0 0 0 2 2 2 2 2 0", "2 0 2 2 2 0 2 2 2 0 2 2 2 0 2", "2 2 0 0 0 2 2 2 2 2 0 2 0 2 2"};
// The path: start room (2, 3), down to (6, 3), up-right to (4, 7), down-right to the last room (6, 11),
// which is marked like every other room of the path, and out through the exit (8, 11).
const std::vector<std::string_view> kHexEvaluated = {
    "2 2 0 1 0 2 2 2 2 2 0 0 0 2 2", "2 0 2 2 2 0 2 2 2 0 2 2 2 0 2", "0 2 2 1 2 2 0 0 0 2 2 2 2 2 0",
    "2 0 2 2 2 0 2 2 2 0 2 2 2 0 2", "2 2 0 1 0 2 2 1 2 2 0 2 0 2 2", "2 0 2 2 2 1 2 2 2 1 2 2 2 0 2",
    "0 2 2 1 2 2 0 0 0 2 2 1 2 2 0", "2 0 2 2 2 0 2 2 2 0 2 2 2 0 2", "2 2 0 0 0 2 2 2 2 2 0 1 0 2 2"};

std::vector<int> Steps(const PathStack& stack, int pathLength) {
  std::vector<int> steps;
  for (int i = 0; i + 1 < pathLength; ++i) steps.push_back(stack[i].DirPos);
  return steps;
}

TEST(WorkedExample, SquareFourByThree) {
  Maze maze;
  maze.LayOut(SquareLayout(4, 3));
  GenerateSquareMaze(maze, kDigits);
  EXPECT_EQ(PictureOf(maze.Grid), Picture(kSquareGenerated));

  const PathMeasures m = EvaluateSquareMaze(maze);
  EXPECT_EQ(PictureOf(maze.Grid), Picture(kSquareEvaluated));
  EXPECT_EQ(m.PathLength, 8);
  EXPECT_EQ(m.PathTouches, 11);
  EXPECT_EQ(Steps(maze.PathStack, m.PathLength), (std::vector<int>{1, 1, 2, 3, 2, 1, 2}));
}

TEST(WorkedExample, HexThreeByTwo) {
  const MazeLayout layout = HexLayout(3, 2);
  ASSERT_EQ(layout.GridLastCol, 14);
  ASSERT_EQ(layout.GridLastRow, 8);
  ASSERT_EQ(layout.RoomCount, 5);
  Maze maze;
  maze.LayOut(layout);
  GenerateHexMaze(maze, kDigits);
  EXPECT_EQ(PictureOf(maze.Grid), Picture(kHexGenerated));

  const PathMeasures m = EvaluateHexMaze(maze);
  EXPECT_EQ(PictureOf(maze.Grid), Picture(kHexEvaluated));
  EXPECT_EQ(m.PathLength, 4);
  EXPECT_EQ(m.PathTouches, 9);
  EXPECT_EQ(Steps(maze.PathStack, m.PathLength), (std::vector<int>{3, 4, 5}));
}

TEST(WorkedExample, HexTouchesPerRoom) {
  // Per-room touches of the evaluated example: last room 2, (4, 7) 1, (6, 3) 3, start room 3.
  reference::Maze m = reference::GenerateHex(3, 2, kDigits);
  reference::EvaluateHex(m);
  auto touchesAt = [&](int r, int c) { return reference::RoomTouches(m, r, c, 6, HexStepX[0], HexStepY[0]); };
  EXPECT_EQ(touchesAt(6, 11), 2);
  EXPECT_EQ(touchesAt(4, 7), 1);
  EXPECT_EQ(touchesAt(6, 3), 3);
  EXPECT_EQ(touchesAt(2, 3), 3);
  EXPECT_EQ(m.pathTouches, 9);
}

// A maze around a grid drawn as a picture, with a stack of the given size; no carving record.
Maze MazeOfPicture(const std::vector<std::string_view>& rows, std::size_t stackSize) {
  Maze maze;
  maze.Grid = testing::GridFromPicture(rows);
  maze.PathStack.resize(stackSize);
  return maze;
}

TEST(WorkedExample, EvaluatorsAlsoWalkGridsTheyDidNotJustCarve) {
  // A grid built from a picture has no carving record: the evaluator walks it the plain way.
  Maze square = MazeOfPicture(kSquareGenerated, 13);
  PathMeasures m = EvaluateSquareMaze(square);
  EXPECT_EQ(PictureOf(square.Grid), Picture(kSquareEvaluated));
  EXPECT_EQ(m.PathLength, 8);
  EXPECT_EQ(m.PathTouches, 11);
  EXPECT_EQ(Steps(square.PathStack, m.PathLength), (std::vector<int>{1, 1, 2, 3, 2, 1, 2}));

  Maze hex = MazeOfPicture(kHexGenerated, 6);
  m = EvaluateHexMaze(hex);
  EXPECT_EQ(PictureOf(hex.Grid), Picture(kHexEvaluated));
  EXPECT_EQ(m.PathLength, 4);
  EXPECT_EQ(m.PathTouches, 9);

  // So does a copy of a maze just carved.
  Maze carved;
  carved.LayOut(SquareLayout(4, 3));
  GenerateSquareMaze(carved, kDigits);
  Maze copy = carved;
  m = EvaluateSquareMaze(copy);
  EXPECT_EQ(PictureOf(copy.Grid), Picture(kSquareEvaluated));
  EXPECT_EQ(m, (PathMeasures{8, 11}));
}

TEST(WorkedExample, EvaluatorsSeeAGridEditedAfterItsCarving) {
  // Each example carved, then one wall on its solution closed: the maze falls in two and has no way
  // out any more. Measuring the grid as carved would still give the old solution.
  const struct {
    RoomStyle style;
    MazeLayout layout;
    int wallRow;
    int wallCol;
  } cases[] = {{RoomStyle::Square, SquareLayout(4, 3), 4, 1}, {RoomStyle::Hex, HexLayout(3, 2), 4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style == RoomStyle::Square ? "square" : "hex");
    Maze maze;
    maze.LayOut(c.layout);
    const bool square = c.style == RoomStyle::Square;
    if (square) {
      GenerateSquareMaze(maze, kDigits);
    } else {
      GenerateHexMaze(maze, kDigits);
    }
    ASSERT_EQ(maze.Grid[c.wallRow][c.wallCol], kCellOpen);
    maze.Grid[c.wallRow][c.wallCol] = kCellSolid;
    const PathMeasures m = square ? EvaluateSquareMaze(maze) : EvaluateHexMaze(maze);
    EXPECT_EQ(m, (PathMeasures{0, 0}));
  }
}

TEST(WorkedExample, GridWithoutAWayOutGivesNoPath) {
  // A closed maze (no exit cell) must not send the walk past the start room.
  Maze closed = MazeOfPicture({"01000", "02220", "00020", "02220", "00000"}, 5);
  const PathMeasures m = EvaluateSquareMaze(closed);
  EXPECT_EQ(m.PathLength, 0);
  EXPECT_EQ(m.PathTouches, 0);
}

}  // namespace
}  // namespace wendral
