// The walk without a window: what a step does to the walk and what it reports, and which key is which
// move in each room style.
#include <gtest/gtest.h>

#include "maze/grid_picture.h"
#include "play/walk.h"
#include "platform/window.h"

namespace wendral {
namespace {

// 2 by 2 rooms: from the start room right, then down to the exit.
Maze SmallestMaze() {
  Maze maze;
  maze.Grid = testing::GridFromPicture({"01000", "01110", "02010", "02010", "00010"});
  maze.Layout = SquareLayout(2, 2);
  return maze;
}

TEST(Walk, StepsReportTheirOutcomeAndLine) {
  const Maze maze = SmallestMaze();
  Walk walk;
  ResetWalk(walk, maze, RoomStyle::Square);
  struct Step {
    int direction;
    StepOutcome outcome;
    FloorPoint to;
    int row, col;
  };
  const Step steps[] = {
      {3, StepOutcome::Blocked, {0.625, 0.625}, 1, 1},      // up: the entrance is never entered
      {1, StepOutcome::Forward, {0.625, 1.625}, 3, 1},      // down into the room below (open)
      {3, StepOutcome::Back, {0.625, 0.625}, 1, 1},         // back up: the room left drops off the trail
      {2, StepOutcome::Forward, {1.625, 0.625}, 1, 3},      // right
      {1, StepOutcome::Forward, {1.625, 1.625}, 3, 3},      // down
      {2, StepOutcome::Blocked, {1.625, 1.625}, 3, 3},      // the border
      {1, StepOutcome::ReachedExit, {1.625, 1.625}, 5, 3},  // out through the exit
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "direction " << s.direction);
    const FloorPoint from{walk.PlayerX, walk.PlayerY};
    const StepResult result = TakeStep(walk, maze.Layout, RoomStyle::Square, s.direction);
    EXPECT_EQ(result.Outcome, s.outcome);
    EXPECT_DOUBLE_EQ(result.From.x, from.x);
    EXPECT_DOUBLE_EQ(result.From.y, from.y);
    if (s.outcome != StepOutcome::ReachedExit) {
      EXPECT_DOUBLE_EQ(result.To.x, s.to.x);
      EXPECT_DOUBLE_EQ(result.To.y, s.to.y);
    }
    EXPECT_EQ(walk.PlayerRow, s.row);
    EXPECT_EQ(walk.PlayerCol, s.col);
  }
  EXPECT_EQ(walk.WalkGrid[3][1], 3) << "walked and left";
  EXPECT_EQ(walk.WalkGrid[3][3], 1) << "on the trail";
}

TEST(Walk, KeysOfEachStyle) {
  struct Case {
    std::int16_t key;
    KeyMove::Kind square;
    int squareDirection;
    KeyMove::Kind hex;
    int hexDirection;
  };
  const Case cases[] = {
      {vk::Left, KeyMove::Move, 0, KeyMove::OtherStyle, 0},
      {vk::Numpad0 + 6, KeyMove::Move, 2, KeyMove::OtherStyle, 0},
      {vk::Up, KeyMove::Move, 3, KeyMove::Move, 2},
      {vk::Numpad0 + 2, KeyMove::Move, 1, KeyMove::Move, 3},
      {vk::Home, KeyMove::OtherStyle, 0, KeyMove::Move, 0},
      {vk::Numpad0 + 3, KeyMove::OtherStyle, 0, KeyMove::Move, 5},
      {vk::Numpad0 + 5, KeyMove::NotAKey, 0, KeyMove::NotAKey, 0},
      {65, KeyMove::NotAKey, 0, KeyMove::NotAKey, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const KeyMove square = MoveOfKey(c.key, RoomStyle::Square);
    const KeyMove hex = MoveOfKey(c.key, RoomStyle::Hex);
    EXPECT_EQ(square.kind, c.square);
    EXPECT_EQ(hex.kind, c.hex);
    if (c.square == KeyMove::Move) {
      EXPECT_EQ(square.direction, c.squareDirection);
    }
    if (c.hex == KeyMove::Move) {
      EXPECT_EQ(hex.direction, c.hexDirection);
    }
  }
}

}  // namespace
}  // namespace wendral
