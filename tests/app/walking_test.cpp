// Walking with the keyboard: the reset, the key table of both room styles, blocked steps, the trail
// codes and lines, the exit, and the states in which keys do nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "support/square_fixture.h"

namespace wendral {
namespace {

using testing::Line;
using testing::SquareFixture;

using Walking = SquareFixture;

// Keypad(d) is vk::Numpad0 + d; the tests show Keypad(6) walking like Right and Keypad(2) like
// Down, so the keypad digits share the arrow keys' steps.
constexpr std::int16_t Keypad(int digit) { return static_cast<std::int16_t>(vk::Numpad0 + digit); }

TEST_F(Walking, ResetMarksOpenCellsAndTheStartRoom) {
  UseMaze(testing::kSmallestMaze);
  window.PressKey(vk::Right);
  window.PressKey(vk::Left);
  // Rooms sit at odd grid indices, so a step moves two cells: Right goes from column 1 to 3, and
  // Left back leaves [1][3] marked 3. The Clear below must turn it back to 2.
  ASSERT_EQ(form.GetWalk().WalkGrid[1][3], 3) << "a room backed out of";
  // Clear only takes effect once RunTimer lets the cycle redraw the picture.
  window.ClickMenu(Menu::Action, item::Clear);
  window.RunTimer();
  // The five rows are the smallest maze's grid: 0 is a wall, 2 an open cell and 1 the start room
  // at [1][1].
  EXPECT_EQ(testing::PictureOf(form.GetWalk().WalkGrid), testing::Picture({
                                                   "02000",
                                                   "01220",
                                                   "02020",
                                                   "02020",
                                                   "00020",
                                               }))
      << "solution cells and open cells alike are 2";
  // The start room at row 1, column 1 maps to 0.625; a room two columns over maps to 1.625, so
  // each step of two cells moves the player by 1.0.
  EXPECT_EQ(form.GetWalk().PlayerRow, 1);
  EXPECT_EQ(form.GetWalk().PlayerCol, 1);
  EXPECT_DOUBLE_EQ(form.GetWalk().PlayerX, 0.625);
  EXPECT_DOUBLE_EQ(form.GetWalk().PlayerY, 0.625);

  // A copy is reset with the hex style on the same maze. The start becomes row 2, column 3 at
  // (1.0, √3/2 ≈ 0.866), and that cell is marked 1.
  Walk hexWalk = form.GetWalk();
  ResetWalk(hexWalk, form.GetMaze(), RoomStyle::Hex);
  EXPECT_EQ(hexWalk.PlayerRow, 2);
  EXPECT_EQ(hexWalk.PlayerCol, 3);
  EXPECT_DOUBLE_EQ(hexWalk.PlayerX, 1.0);
  EXPECT_DOUBLE_EQ(hexWalk.PlayerY, std::sqrt(3.0) / 2);
  EXPECT_EQ(hexWalk.WalkGrid[2][3], 1);
}

TEST_F(Walking, BlockedStepsBeepAndChangeNothing) {
  UseMaze(testing::kThreeByThree);
  // Snapshot of the trail before any key, compared at the end to show blocked keys wrote nothing.
  const auto walkGrid = testing::PictureOf(form.GetWalk().WalkGrid);
  // Up through the entrance, left into the border, down into a wall, and keys of the other style.
  for (std::int16_t key : {vk::Up, vk::Left, Keypad(4), vk::Home, vk::End, vk::PageUp, vk::PageDown, Keypad(7),
                           Keypad(1), Keypad(9), Keypad(3)}) {
    // Each blocked key must return 0 (consumed) and add exactly one beep.
    const int beeps = window.beeps;
    EXPECT_EQ(window.PressKey(key), 0) << key << " is consumed";
    EXPECT_EQ(window.beeps, beeps + 1) << key;
  }
  // One real step to column 3, so that the blocked Down below is tested away from the start room.
  window.PressKey(vk::Right);
  const int beeps = window.beeps;
  // Forgetting the recorded ops here lets the Ops().empty() check see only what the blocked Down
  // drew.
  window.surface.Forget();
  EXPECT_EQ(window.PressKey(vk::Down), 0);
  EXPECT_EQ(window.beeps, beeps + 1);
  EXPECT_EQ(form.GetWalk().PlayerCol, 3);
  EXPECT_EQ(form.GetWalk().PlayerRow, 1);
  EXPECT_DOUBLE_EQ(form.GetWalk().PlayerX, 1.625);
  EXPECT_TRUE(window.surface.Ops().empty());
  // Setting [1][3] back to 2 takes out the Right step; if anything else changed, the grid would
  // differ from the snapshot.
  Grid walked = form.GetWalk().WalkGrid;
  walked[1][3] = 2;  // undo the one step
  walked[1][1] = 1;
  EXPECT_EQ(testing::PictureOf(walked), walkGrid);
}

TEST_F(Walking, OtherKeysAreLeftAlone) {
  UseMaze(testing::kThreeByThree);
  // Keypad 5 and 0, 65 and 13 are no steps: each comes back unchanged, with no beep and no move.
  for (std::int16_t key : {Keypad(5), Keypad(0), std::int16_t{65}, std::int16_t{13}}) {
    EXPECT_EQ(window.PressKey(key), key);
  }
  EXPECT_EQ(window.beeps, 0);
  EXPECT_EQ(form.GetWalk().PlayerCol, 1);
}

TEST_F(Walking, ForwardForwardBack) {
  UseMaze(testing::kThreeByThree);
  EXPECT_EQ(window.PressKey(vk::Right), 0);
  // The second argument passes modifier bits; with 7 the keypad step still walks.
  EXPECT_EQ(window.PressKey(Keypad(6), 7), 0) << "the keypad and any modifiers walk alike";
  EXPECT_EQ(window.PressKey(vk::Left), 0);
  // Trail codes: 1 for rooms on the trail, 3 for a room the walk backed out of.
  EXPECT_EQ(form.GetWalk().WalkGrid[1][1], 1);
  EXPECT_EQ(form.GetWalk().WalkGrid[1][3], 1);
  EXPECT_EQ(form.GetWalk().WalkGrid[1][5], 3);
  EXPECT_EQ(form.GetWalk().PlayerCol, 3);
  EXPECT_DOUBLE_EQ(form.GetWalk().PlayerX, 1.625);
  // Each step draws a room centre to room centre line. Forward steps are green; backing out
  // redraws the abandoned segment, from 2.625 back to 1.625, in yellow.
  const std::vector<Line> expected = {
      Expected(0.625, 0.625, 1.625, 0.625, kShadeGreen),
      Expected(1.625, 0.625, 2.625, 0.625, kShadeGreen),
      Expected(2.625, 0.625, 1.625, 0.625, kShadeYellow),
  };
  EXPECT_EQ(LinesDrawn(), expected);

  // Into the room marked 3 again: it is back on the trail, in green.
  window.surface.Forget();
  // Re-entering the room marked 3 sets it to 1 again and draws only that one segment, in green,
  // without a beep.
  window.PressKey(vk::Right);
  EXPECT_EQ(form.GetWalk().WalkGrid[1][5], 1);
  EXPECT_EQ(LinesDrawn(), std::vector<Line>{Expected(1.625, 0.625, 2.625, 0.625, kShadeGreen)});
  EXPECT_EQ(window.beeps, 0);
}

TEST_F(Walking, LeavingThroughTheExit) {
  UseMaze(testing::kSmallestMaze);
  window.PressKey(vk::Right);
  window.PressKey(Keypad(2));
  window.surface.Forget();
  EXPECT_EQ(window.PressKey(vk::Down), 0);
  // The exit step draws its segment from the last room's centre (1.625, 1.625) down to y 2.25.
  EXPECT_EQ(LinesDrawn(), std::vector<Line>{Expected(1.625, 1.625, 1.625, 2.25, kShadeGreen)});
  EXPECT_TRUE(form.ExitReached());
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
  // Row 5 is past the last row, 4, of this five-row grid, so the walk stands outside the maze.
  // Only the player's row changes.
  EXPECT_EQ(form.GetWalk().PlayerRow, 5);
  EXPECT_EQ(form.GetWalk().WalkGrid[3][3], 1) << "the trail grid is not touched";
  // Any key after that does nothing.
  window.surface.Forget();
  // Once the exit is reached, every key is returned unconsumed, draws nothing and does not beep.
  for (std::int16_t key : {vk::Up, vk::Left, vk::Home}) EXPECT_EQ(window.PressKey(key), key);
  EXPECT_TRUE(window.surface.Ops().empty());
  EXPECT_EQ(window.beeps, 0);
}

TEST_F(Walking, KeysDoNothingWhileBuildingOrAfterSolve) {
  UseMaze(testing::kThreeByThree);
  // In each phase both a square key and a hex key must come back unchanged, with no move, beep or
  // line.
  auto expectKeysIgnored = [&](const char* when) {
    SCOPED_TRACE(when);
    window.surface.Forget();
    EXPECT_EQ(window.PressKey(vk::Right), vk::Right);
    EXPECT_EQ(window.PressKey(vk::Home), vk::Home);
    EXPECT_EQ(form.GetWalk().PlayerCol, 1);
    EXPECT_EQ(window.beeps, 0);
    EXPECT_EQ(window.surface.LineCount(), 0u);
  };
  // Paint starts a new picture at StartOver; one timer event then reaches SetUpDone.
  window.Paint();
  ASSERT_EQ(form.RunState(), CycleStage::StartOver);
  expectKeysIgnored("a picture pending");
  ASSERT_TRUE(window.FireTimer());
  ASSERT_EQ(form.RunState(), CycleStage::SetUpDone);
  expectKeysIgnored("set up");
  while (form.RunState() != CycleStage::Walls) ASSERT_TRUE(window.FireTimer());
  expectKeysIgnored("walls being drawn");
  // The picture finishes before Solve, which leaves the cycle Idle with the solution shown.
  window.RunTimer();
  window.ClickMenu(Menu::Action, item::Solve);
  ASSERT_EQ(form.RunState(), CycleStage::Idle);
  ASSERT_TRUE(form.SolutionShown());
  expectKeysIgnored("solved");
  // Closing puts the cycle in Closing, where keys are ignored as well.
  window.Close();
  ASSERT_EQ(form.RunState(), CycleStage::Closing);
  expectKeysIgnored("closing");
}

TEST_F(Walking, StepDrawsWithThePaletteSelectedAndLeavesNothingLive) {
  // An 8-bit display with 20 colours forces the palette path; Load runs again so the window picks
  // it up.
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  window.Load();  // on a palette display
  UseMaze(testing::kThreeByThree);
  // GDI objects alive before the step; the step must leave the count unchanged.
  const int live = LiveGdiObjects();
  window.PressKey(vk::Right);
  ASSERT_EQ(window.surface.Lines().size(), 1u);
  EXPECT_EQ(window.surface.Lines()[0].rgb, RGB(0, 255, 0)) << "green through the palette";
  // After the step the palette is no longer selected into the device context.
  EXPECT_EQ(window.dc().palette, 0u);
  EXPECT_EQ(LiveGdiObjects(), live);
}

}  // namespace
}  // namespace wendral
