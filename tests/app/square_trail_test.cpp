// The square trail in the cycle: the walk that the keys made is drawn again, exit segment and all,
// when a repaint rebuilds the picture.
#include <gtest/gtest.h>

#include "support/square_fixture.h"

namespace wendral {
namespace {

using testing::Line;
using testing::SquareFixture;

using SquareTrail = SquareFixture;

TEST_F(SquareTrail, TrailAfterAFullCycleMatchesTheWalk) {
  UseMaze(testing::kSmallestMaze);
  window.PressKey(vk::Right);
  window.PressKey(vk::Down);
  window.PressKey(vk::Down);
  ASSERT_TRUE(form.ExitReached());
  window.Paint();
  window.surface.Forget();
  window.RunTimer();
  const auto lines = LinesDrawn();
  EXPECT_EQ(lines.size(), 6u) << "entrance, two halves twice, exit";
  for (const Line& l : lines) EXPECT_EQ(l.rgb, Rgb(kShadeGreen));
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
}

}  // namespace
}  // namespace wendral
