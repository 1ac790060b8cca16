// Whole games of both room styles on a display that refuses drawing objects at random: every cycle
// finishes, walking and Solve still work, and nothing leaks.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/form_fixture.h"
#include "support/solution_walk.h"

namespace wendral {
namespace {

class RefusedObjects : public testing::FormFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedObjects, GamesFinishWalkAndSolveWithoutLeaks) {
  const bool hex = GetParam();
  // The fixed seed gives the same pattern of refusals on every run.
  std::mt19937 rng(11);
  // Each creation of any kind but Palette is refused with a chance of one in two. Palettes are
  // always granted.
  window.RefuseObjects([&rng](GdiKind kind) {
    return kind != GdiKind::Palette && std::uniform_int_distribution<int>(0, 1)(rng) == 0;
  });
  clock = 1000.0f;
  // The clock is advanced before its value is returned, so the first read gives 1000.05.
  readClock = [this] { return clock += 0.05f; };  // a few candidates per maze
  Show(500, 400);
  // The style is switched before the timer runs, so the first maze to finish is hexagonal.
  if (hex) window.ClickMenu(Menu::Style, item::Hexagonal);
  window.RunTimer();
  ASSERT_EQ(window.StatusText(), hex ? text::kHexInstruction : text::kSquareInstruction);
  EXPECT_GT(window.surface.FillCount(), 0u) << "some faces were still painted";
  // Zero live objects means every object that was granted has been released again, despite the
  // refusals.
  EXPECT_EQ(LiveGdiObjects(), 0);

  // The solving walk is read from the finished maze's grid. Each direction is then turned into
  // that style's key.
  const std::vector<int> way = testing::SolutionDirections(form.GetMaze().Grid, hex ? RoomStyle::Hex : RoomStyle::Square);
  ASSERT_FALSE(way.empty());
  // Every key press must return 0, and the last step must reach the goal.
  for (const int d : way) EXPECT_EQ(window.PressKey(testing::KeyOfDirection(d, hex ? RoomStyle::Hex : RoomStyle::Square)), 0);
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
  EXPECT_EQ(LiveGdiObjects(), 0);

  window.ClickMenu(Menu::Action, item::Clear);
  window.RunTimer();
  // Clear and a timer run come first, so Solve works on a freshly redrawn maze.
  window.ClickMenu(Menu::Action, item::Solve);
  EXPECT_TRUE(form.SolutionShown());
  EXPECT_EQ(window.StatusText(), "");
  // A repaint while the solution is shown must also finish. It must leave the status empty and
  // Solve enabled.
  window.Paint();
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), "") << "the redraw with the solution finished";
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Solve));
  EXPECT_EQ(LiveGdiObjects(), 0);
  // No pen may be left selected in the device context once drawing ends.
  EXPECT_EQ(window.dc().pen, 0u);
}

INSTANTIATE_TEST_SUITE_P(BothStyles, RefusedObjects, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hexagonal" : "Square"; });

}  // namespace
}  // namespace wendral
