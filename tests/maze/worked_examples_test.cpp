// The worked examples of both room styles: the grids after generation and after evaluation, the
// measures and the solution steps.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "maze/grid_picture.h"
#include "maze/maze.h"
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
  const MazeLayout layout = SquareLayout(4, 3);
  Grid grid;
  grid.Resize(layout.GridLastRow, layout.GridLastCol);
  PathStack stack(layout.RoomCount + 1);
  GenerateSquareMaze(grid, layout.GridLastCol, layout.GridLastRow, stack, 4, 3, kDigits);
  EXPECT_EQ(PictureOf(grid), Picture(kSquareGenerated));

  std::int16_t length = 0;
  std::int16_t touches = 0;
  EvaluateSquareMaze(stack, grid, length, touches, layout.GridLastCol, layout.GridLastRow);
  EXPECT_EQ(PictureOf(grid), Picture(kSquareEvaluated));
  EXPECT_EQ(length, 8);
  EXPECT_EQ(touches, 11);
  EXPECT_EQ(Steps(stack, length), (std::vector<int>{1, 1, 2, 3, 2, 1, 2}));
}

TEST(WorkedExample, HexThreeByTwo) {
  const MazeLayout layout = HexLayout(3, 2);
  ASSERT_EQ(layout.GridLastCol, 14);
  ASSERT_EQ(layout.GridLastRow, 8);
  ASSERT_EQ(layout.RoomCount, 5);
  Grid grid;
  grid.Resize(layout.GridLastRow, layout.GridLastCol);
  PathStack stack(layout.RoomCount + 1);
  GenerateHexMaze(grid, layout.GridLastCol, layout.GridLastRow, stack, 3, 2, kDigits);
  EXPECT_EQ(PictureOf(grid), Picture(kHexGenerated));

  std::int16_t length = 0;
  std::int16_t touches = 0;
  EvaluateHexMaze(stack, grid, length, touches, layout.GridLastCol, layout.GridLastRow);
  EXPECT_EQ(PictureOf(grid), Picture(kHexEvaluated));
  EXPECT_EQ(length, 4);
  EXPECT_EQ(touches, 9);
  EXPECT_EQ(Steps(stack, length), (std::vector<int>{3, 4, 5}));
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

TEST(WorkedExample, EvaluatorsAlsoWalkGridsTheyDidNotJustCarve) {
  // A grid built from a picture has no carving record: the evaluator walks it the plain way.
  Grid square = testing::GridFromPicture(kSquareGenerated);
  PathStack stack(13);
  std::int16_t length = 0;
  std::int16_t touches = 0;
  EvaluateSquareMaze(stack, square, length, touches, 8, 6);
  EXPECT_EQ(PictureOf(square), Picture(kSquareEvaluated));
  EXPECT_EQ(length, 8);
  EXPECT_EQ(touches, 11);
  EXPECT_EQ(Steps(stack, length), (std::vector<int>{1, 1, 2, 3, 2, 1, 2}));

  Grid hex = testing::GridFromPicture(kHexGenerated);
  PathStack hexStack(6);
  EvaluateHexMaze(hexStack, hex, length, touches, 14, 8);
  EXPECT_EQ(PictureOf(hex), Picture(kHexEvaluated));
  EXPECT_EQ(length, 4);
  EXPECT_EQ(touches, 9);
}

TEST(WorkedExample, GridWithoutAWayOutGivesNoPath) {
  // A closed maze (no exit cell) must not send the walk past the start room.
  Grid closed = testing::GridFromPicture({"01000", "02220", "00020", "02220", "00000"});
  PathStack stack(5);
  std::int16_t length = -1;
  std::int16_t touches = -1;
  EvaluateSquareMaze(stack, closed, length, touches, 4, 4);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(touches, 0);
}

}  // namespace
}  // namespace wendral
