// Walking with the keyboard: the reset, the key table of both room styles, blocked steps, the trail
// codes and lines, the exit, and the states in which keys do nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "view/square_fixture.h"

namespace wendral {
namespace {

using testing::Line;
using testing::SquareFixture;

using Walking = SquareFixture;

constexpr std::int16_t Keypad(int digit) { return static_cast<std::int16_t>(vk::Numpad0 + digit); }

TEST_F(Walking, ResetMarksOpenCellsAndTheStartRoom) {
  UseMaze(testing::kSmallestMaze);
  probe.walk().WalkGrid[1][3] = 3;
  probe.ResetWalking();
  EXPECT_EQ(testing::PictureOf(probe.walk().WalkGrid), testing::Picture({
                                                   "02000",
                                                   "01220",
                                                   "02020",
                                                   "02020",
                                                   "00020",
                                               }))
      << "solution cells and open cells alike are 2";
  EXPECT_EQ(probe.walk().PlayerRow, 1);
  EXPECT_EQ(probe.walk().PlayerCol, 1);
  EXPECT_DOUBLE_EQ(probe.walk().PlayerX, 0.625);
  EXPECT_DOUBLE_EQ(probe.walk().PlayerY, 0.625);

  ResetWalk(probe.walk(), probe.maze(), RoomStyle::Hex);
  EXPECT_EQ(probe.walk().PlayerRow, 2);
  EXPECT_EQ(probe.walk().PlayerCol, 3);
  EXPECT_DOUBLE_EQ(probe.walk().PlayerX, 1.0);
  EXPECT_DOUBLE_EQ(probe.walk().PlayerY, std::sqrt(3.0) / 2);
  EXPECT_EQ(probe.walk().WalkGrid[2][3], 1);
}

TEST_F(Walking, BlockedStepsBeepAndChangeNothing) {
  UseMaze(testing::kThreeByThree);
  const auto walkGrid = testing::PictureOf(probe.walk().WalkGrid);
  // Up through the entrance, left into the border, down into a wall, and keys of the other style.
  for (std::int16_t key : {vk::Up, vk::Left, Keypad(4), vk::Home, vk::End, vk::PageUp, vk::PageDown, Keypad(7),
                           Keypad(1), Keypad(9), Keypad(3)}) {
    const int beeps = window.beeps;
    EXPECT_EQ(window.PressKey(key), 0) << key << " is consumed";
    EXPECT_EQ(window.beeps, beeps + 1) << key;
  }
  window.PressKey(vk::Right);
  const int beeps = window.beeps;
  window.surface.Forget();
  EXPECT_EQ(window.PressKey(vk::Down), 0);
  EXPECT_EQ(window.beeps, beeps + 1);
  EXPECT_EQ(probe.walk().PlayerCol, 3);
  EXPECT_EQ(probe.walk().PlayerRow, 1);
  EXPECT_DOUBLE_EQ(probe.walk().PlayerX, 1.625);
  EXPECT_TRUE(window.surface.Ops().empty());
  probe.walk().WalkGrid[1][3] = 2;  // undo the one step
  probe.walk().WalkGrid[1][1] = 1;
  EXPECT_EQ(testing::PictureOf(probe.walk().WalkGrid), walkGrid);
}

TEST_F(Walking, OtherKeysAreLeftAlone) {
  UseMaze(testing::kThreeByThree);
  for (std::int16_t key : {Keypad(5), Keypad(0), std::int16_t{65}, std::int16_t{13}}) {
    EXPECT_EQ(window.PressKey(key), key);
  }
  EXPECT_EQ(window.beeps, 0);
  EXPECT_EQ(probe.walk().PlayerCol, 1);
}

TEST_F(Walking, ForwardForwardBack) {
  UseMaze(testing::kThreeByThree);
  EXPECT_EQ(window.PressKey(vk::Right), 0);
  EXPECT_EQ(window.PressKey(Keypad(6), 7), 0) << "the keypad and any modifiers walk alike";
  EXPECT_EQ(window.PressKey(vk::Left), 0);
  EXPECT_EQ(probe.walk().WalkGrid[1][1], 1);
  EXPECT_EQ(probe.walk().WalkGrid[1][3], 1);
  EXPECT_EQ(probe.walk().WalkGrid[1][5], 3);
  EXPECT_EQ(probe.walk().PlayerCol, 3);
  EXPECT_DOUBLE_EQ(probe.walk().PlayerX, 1.625);
  const std::vector<Line> expected = {
      Expected(0.625, 0.625, 1.625, 0.625, kShadeGreen),
      Expected(1.625, 0.625, 2.625, 0.625, kShadeGreen),
      Expected(2.625, 0.625, 1.625, 0.625, kShadeYellow),
  };
  EXPECT_EQ(LinesDrawn(), expected);

  // Into the room marked 3 again: it is back on the trail, in green.
  window.surface.Forget();
  window.PressKey(vk::Right);
  EXPECT_EQ(probe.walk().WalkGrid[1][5], 1);
  EXPECT_EQ(LinesDrawn(), std::vector<Line>{Expected(1.625, 0.625, 2.625, 0.625, kShadeGreen)});
  EXPECT_EQ(window.beeps, 0);
}

TEST_F(Walking, LeavingThroughTheExit) {
  UseMaze(testing::kSmallestMaze);
  window.PressKey(vk::Right);
  window.PressKey(Keypad(2));
  window.surface.Forget();
  EXPECT_EQ(window.PressKey(vk::Down), 0);
  EXPECT_EQ(LinesDrawn(), std::vector<Line>{Expected(1.625, 1.625, 1.625, 2.25, kShadeGreen)});
  EXPECT_TRUE(probe.exitReached());
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
  EXPECT_EQ(probe.walk().PlayerRow, 5);
  EXPECT_EQ(probe.walk().WalkGrid[3][3], 1) << "the trail grid is not touched";
  // Any key after that does nothing.
  window.surface.Forget();
  for (std::int16_t key : {vk::Up, vk::Left, vk::Home}) EXPECT_EQ(window.PressKey(key), key);
  EXPECT_TRUE(window.surface.Ops().empty());
  EXPECT_EQ(window.beeps, 0);
}

TEST_F(Walking, KeysDoNothingWhileBuildingOrAfterSolve) {
  UseMaze(testing::kThreeByThree);
  for (CycleStage state : {CycleStage::StartOver, CycleStage::SetUpDone, CycleStage::Walls, CycleStage::Closing}) {
    probe.runState() = state;
    EXPECT_EQ(window.PressKey(vk::Right), vk::Right) << int(state);
    EXPECT_EQ(window.PressKey(vk::Home), vk::Home) << int(state);
  }
  probe.runState() = CycleStage::Idle;
  probe.solutionShown() = true;
  EXPECT_EQ(window.PressKey(vk::Right), vk::Right);
  EXPECT_EQ(probe.walk().PlayerCol, 1);
  EXPECT_EQ(window.beeps, 0);
  EXPECT_EQ(window.surface.LineCount(), 0u);
}

// Hexagonal steps: every room reached lies where the room formula puts it. The grid is open
// everywhere inside its border, so each key walks.
TEST_F(Walking, HexagonalStepsKeepThePositionAtTheRoomCentre) {
  UseMaze(testing::kThreeByThree);
  probe.selectedStyle() = RoomStyle::Hex;
  // 5 room columns by 3 rooms: GridLastCol (5 div 2) x 8 + 6 = 22, GridLastRow 12.
  probe.SetLaidOut(true, RoomStyle::Hex);
  probe.maze().Layout.GridLastCol = 22;
  probe.maze().Layout.GridLastRow = 12;
  probe.maze().Grid.Resize(12, 22);
  for (int r = 1; r < 12; ++r) {
    for (int c = 1; c < 22; ++c) probe.maze().Grid[r][c] = kCellOpen;
  }
  probe.maze().Grid[12][7] = kCellPath;  // an exit below the room at row 10, column 7
  probe.ResetWalking();
  window.surface.Forget();
  struct Step {
    std::int16_t key;
    int row, col;
  };
  const Step steps[] = {
      {vk::Down, 6, 3},       {vk::PageDown, 8, 7},  {Keypad(9), 6, 11}, {vk::Up, 2, 11},
      {Keypad(1), 4, 7},      {vk::Home, 2, 3},      {Keypad(2), 6, 3},  {Keypad(3), 8, 7},
      {vk::End, 10, 3},       {vk::PageUp, 8, 7},    {vk::Down, 12, 7},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(window.PressKey(s.key), 0);
    ASSERT_EQ(probe.walk().PlayerRow, s.row) << s.key;
    ASSERT_EQ(probe.walk().PlayerCol, s.col) << s.key;
    if (probe.exitReached()) break;
    EXPECT_NEAR(probe.walk().PlayerX, 1.0 + 1.5 * (s.col - 3) / 4, 1e-12) << s.key;
    EXPECT_NEAR(probe.walk().PlayerY, std::sqrt(3.0) * s.row / 4, 1e-12) << s.key;
  }
  EXPECT_EQ(window.beeps, 0);
  EXPECT_TRUE(probe.exitReached());
  // Left and Right beep in this style; Up from the start room is the entrance.
  probe.exitReached() = false;
  probe.ResetWalking();
  for (std::int16_t key : {vk::Left, vk::Right, Keypad(4), Keypad(6), vk::Up}) {
    const int beeps = window.beeps;
    EXPECT_EQ(window.PressKey(key), 0);
    EXPECT_EQ(window.beeps, beeps + 1) << key;
  }
  // The line of a step goes from one room centre to the next.
  window.surface.Forget();
  window.PressKey(vk::PageDown);
  EXPECT_EQ(LinesDrawn(), std::vector<Line>{Expected(1.0, std::sqrt(3.0) / 2, 2.5, std::sqrt(3.0), kShadeGreen)});
}

TEST_F(Walking, StepDrawsWithThePaletteSelectedAndLeavesNothingLive) {
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  probe.shades().InitShades(window.Hdc());
  UseMaze(testing::kThreeByThree);
  const int live = LiveGdiObjects();
  window.PressKey(vk::Right);
  ASSERT_EQ(window.surface.Lines().size(), 1u);
  EXPECT_EQ(window.surface.Lines()[0].rgb, RGB(0, 255, 0)) << "green through the palette";
  EXPECT_EQ(window.dc().palette, 0u);
  EXPECT_EQ(LiveGdiObjects(), live);
  DeleteObject(probe.shades().GamePalette);
}

}  // namespace
}  // namespace wendral
