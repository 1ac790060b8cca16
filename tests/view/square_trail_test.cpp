// The square trail and solution drawn from the grids: end points and shades of every line, the exit
// segment, and a solution walk that stays bounded on grids without a proper path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "support/stage_bench.h"

namespace wendral {
namespace {

using testing::GridFromPicture;
using testing::Line;
using testing::SquareMazeOfPicture;
using testing::StageBench;

// A square driver over a maze of a picture, drawing the trail of a walk grid (also a picture: 0 for
// a solid cell, 2 an open one, 1 a room on the trail, 3 a room backed out of) or a solution.
class SquareTrail : public ::testing::Test {
 protected:
  void UseMaze(const std::vector<std::string_view>& rows) { bench = std::make_unique<StageBench>(RoomStyle::Square, SquareMazeOfPicture(rows)); }

  std::vector<Line> Trail(const std::vector<std::string_view>& walk, bool exitReached = false) {
    return Trail(GridFromPicture(walk), exitReached);
  }
  std::vector<Line> Trail(const Grid& walkGrid, bool exitReached) {
    bench->window.surface.Forget();
    bench->Driver().DrawTrail(bench->MakePainter(), bench->GetMaze().Layout, walkGrid, exitReached);
    return bench->LinesDrawn();
  }
  // The solution marked in a grid, within the bench maze's bounds or the given ones.
  std::vector<Line> Solution(const Grid& grid) { return Solution(grid, bench->GetMaze().Layout); }
  std::vector<Line> Solution(const Grid& grid, const MazeLayout& layout) {
    bench->window.surface.Forget();
    Maze maze;
    maze.Layout = layout;
    maze.Grid = grid;
    bench->Driver().DrawSolution(bench->MakePainter(), maze);
    return bench->LinesDrawn();
  }
  Line Expected(double x1, double y1, double x2, double y2, Shade shade) {
    return bench->Expected(x1, y1, x2, y2, shade);
  }

  std::unique_ptr<StageBench> bench;
};

TEST_F(SquareTrail, HalvesOfEachSegmentInTheShadeOfBothRooms) {
  UseMaze(testing::kThreeByThree);
  const Line entrance = Expected(0.625, 0.125, 0.625, 0.625, kShadeGreen);
  struct Case {
    const char* what;
    std::vector<std::string_view> walk;
    std::vector<Line> lines;
  };
  // Each room looks left, down, right, up in turn.
  const Case cases[] = {
      {"a new maze: the entrance only",
       {"0200000", "0122220", "0200020", "0222020", "0200020", "0222020", "0000020"},
       {entrance}},
      {"one step right",
       {"0200000", "0121220", "0200020", "0222020", "0200020", "0222020", "0000020"},
       {Expected(0.625, 0.625, 1.125, 0.625, kShadeGreen), entrance,
        Expected(1.625, 0.625, 1.125, 0.625, kShadeGreen)}},
      {"backed out of the room on the right",
       {"0200000", "0123220", "0200020", "0222020", "0200020", "0222020", "0000020"},
       {Expected(0.625, 0.625, 1.125, 0.625, kShadeYellow), entrance,
        Expected(1.625, 0.625, 1.125, 0.625, kShadeYellow)}},
      {"a room walked but not joined to the trail",
       {"0200000", "0122220", "0200020", "0222020", "0200020", "0222210", "0000020"},
       {entrance}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Trail(c.walk), c.lines);
  }
}

TEST_F(SquareTrail, ExitSegmentOnlyOnceTheExitIsReached) {
  UseMaze(testing::kSmallestMaze);
  // Start room, the room right of it and the last room on the trail, the exit not yet taken.
  const std::vector<std::string_view> walked = {"02000", "01210", "02020", "02010", "00020"};
  const Line exit = Expected(1.625, 1.625, 1.625, 2.25, kShadeGreen);
  auto lines = Trail(walked, false);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), exit), 0);
  EXPECT_EQ(lines.size(), 5u);
  lines = Trail(walked, true);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), exit), 1);
  EXPECT_EQ(lines.size(), 6u);
}

TEST_F(SquareTrail, SolutionOfTheSmallestMaze) {
  UseMaze(testing::kSmallestMaze);
  EXPECT_EQ(Solution(bench->GetMaze().Grid), (std::vector<Line>{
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
  const auto lines = Solution(bench->GetMaze().Grid);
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
    const auto lines = Solution(GridFromPicture(c.rows));
    if (c.lines != 0) {
      EXPECT_EQ(lines.size(), c.lines) << c.what;
    }
    EXPECT_LE(lines.size(), 1u + 9u) << c.what << ": no more steps than there are rooms";
    EXPECT_EQ(bench->window.dc().pen, 0u);
  }
  // Bounds given larger than the grid, and an empty grid: nothing is read outside them.
  MazeLayout tooLarge = bench->GetMaze().Layout;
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
