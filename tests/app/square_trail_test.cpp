// The square trail and solution drawn from the grids: end points and shades of every line, the exit
// segment, and a solution walk that stays bounded on grids without a proper path.
#include <gtest/gtest.h>

#include "support/square_fixture.h"

namespace wendral {
namespace {

using testing::GridFromPicture;
using testing::Line;
using testing::SquareFixture;

// The trail and solution drawn by a driver of the test's own in the window's shades and view.
class SquareTrail : public SquareFixture {
 protected:
  // The window's trail, or a trail grid of the test's.
  std::vector<Line> Trail() { return Trail(form.GetWalk().WalkGrid, form.ExitReached()); }
  std::vector<Line> Trail(const Grid& walkGrid, bool exitReached) {
    window.surface.Forget();
    square.DrawTrail(WindowPainter(), form.GetMaze().Layout, walkGrid, exitReached);
    return LinesDrawn();
  }
  // The solution marked in a grid, within the window maze's bounds or the given ones.
  std::vector<Line> Solution(const Grid& grid) { return Solution(grid, form.GetMaze().Layout); }
  std::vector<Line> Solution(const Grid& grid, const MazeLayout& layout) {
    window.surface.Forget();
    Maze maze;
    maze.Layout = layout;
    maze.Grid = grid;
    square.DrawSolution(WindowPainter(), maze);
    return LinesDrawn();
  }
  Painter WindowPainter() { return Painter(window, form.GetShades(), form.View()); }

  SquareDriver square;
};

TEST_F(SquareTrail, NewMazeShowsTheEntranceOnly) {
  UseMaze(testing::kThreeByThree);
  EXPECT_EQ(Trail(), std::vector<Line>{Expected(0.625, 0.125, 0.625, 0.625, kShadeGreen)});
}

TEST_F(SquareTrail, HalvesOfEachSegmentInTheShadeOfBothRooms) {
  UseMaze(testing::kThreeByThree);
  window.PressKey(vk::Right);
  const Line entrance = Expected(0.625, 0.125, 0.625, 0.625, kShadeGreen);
  // Each room looks left, down, right, up in turn.
  EXPECT_EQ(Trail(), (std::vector<Line>{Expected(0.625, 0.625, 1.125, 0.625, kShadeGreen), entrance,
                                        Expected(1.625, 0.625, 1.125, 0.625, kShadeGreen)}));
  window.PressKey(vk::Left);
  ASSERT_EQ(form.GetWalk().WalkGrid[1][3], 3);
  EXPECT_EQ(Trail(), (std::vector<Line>{Expected(0.625, 0.625, 1.125, 0.625, kShadeYellow), entrance,
                                        Expected(1.625, 0.625, 1.125, 0.625, kShadeYellow)}));
}

TEST_F(SquareTrail, ExitSegmentOnlyOnceTheExitIsReached) {
  UseMaze(testing::kSmallestMaze);
  Grid walked = form.GetWalk().WalkGrid;
  walked[1][3] = 1;
  walked[3][3] = 1;  // the last room on the trail, the exit not yet taken
  const Line exit = Expected(1.625, 1.625, 1.625, 2.25, kShadeGreen);
  auto lines = Trail(walked, false);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), exit), 0);
  EXPECT_EQ(lines.size(), 5u);
  lines = Trail(walked, true);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), exit), 1);
  EXPECT_EQ(lines.size(), 6u);
}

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

TEST_F(SquareTrail, SolutionOfTheSmallestMaze) {
  UseMaze(testing::kSmallestMaze);
  EXPECT_EQ(Solution(form.GetMaze().Grid), (std::vector<Line>{
                                     Expected(0.625, 0.125, 0.625, 0.625, kShadeRed),
                                     Expected(0.625, 0.625, 1.625, 0.625, kShadeRed),
                                     Expected(1.625, 0.625, 1.625, 1.625, kShadeRed),
                                     Expected(1.625, 1.625, 1.625, 2.25, kShadeRed),
                                 }));
}

TEST_F(SquareTrail, SolutionTakesTheFirstDirectionThatDoesNotLeadBack) {
  // The path goes down, right, up, right, then down twice: left comes first in the order, up last.
  UseMaze({
      "0100000",
      "0101110",
      "0101010",
      "0111010",
      "0222010",
      "0222210",
      "0000010",
  });
  const auto lines = Solution(form.GetMaze().Grid);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], Expected(0.625, 0.625, 0.625, 1.625, kShadeRed));
  EXPECT_EQ(lines[3], Expected(1.625, 1.625, 1.625, 0.625, kShadeRed));
  EXPECT_EQ(lines[7], Expected(2.625, 2.625, 2.625, 3.25, kShadeRed));
}

TEST_F(SquareTrail, SolutionWalkIsBoundedOnGridsWithoutAPath) {
  UseMaze(testing::kThreeByThree);
  struct Case {
    const char* what;
    std::vector<std::string_view> rows;
    std::size_t lines;
  };
  const Case cases[] = {
      {"no marked cell", {"0000000", "0222220", "0202020", "0222220", "0202020", "0222220", "0000000"}, 1},
      {"a ring of marked rooms",
       {"0100000", "0111110", "0100010", "0111110", "0000000", "0222220", "0000000"}, 1 + 9},
      {"marked cells leading out of the side",
       {"0100000", "0111111", "0000000", "0222220", "0000000", "0222220", "0000000"}, 1 + 2},
      {"a marked opening out of the side before the way on, which the walk passes over",
       {"0100000", "1100000", "0100000", "0100000", "0100000", "0100000", "0100000"}, 1 + 2 + 1},
      {"marked cells everywhere", {"1111111", "1111111", "1111111", "1111111", "1111111", "1111111", "1111111"}, 0},
  };
  for (const Case& c : cases) {
    const Grid grid = GridFromPicture(c.rows);
    const auto lines = Solution(grid);
    if (c.lines != 0) {
      EXPECT_EQ(lines.size(), c.lines) << c.what;
    }
    EXPECT_LE(lines.size(), 1u + 9u) << c.what << ": no more steps than there are rooms";
    EXPECT_EQ(window.dc().pen, 0u);
  }
  // Bounds given larger than the grid, and an empty grid: nothing is read outside them.
  MazeLayout tooLarge = form.GetMaze().Layout;
  tooLarge.GridLastRow = 40;
  Solution(GridFromPicture(testing::kSmallestMaze), tooLarge);
  EXPECT_TRUE(Solution(Grid{}, tooLarge).empty());
}

TEST_F(SquareTrail, TrailWithATooSmallWalkGridDrawsNothing) {
  UseMaze(testing::kThreeByThree);
  Grid tooSmall;
  tooSmall.Resize(2, 2);
  EXPECT_TRUE(Trail(tooSmall, false).empty());
}

}  // namespace
}  // namespace wendral
