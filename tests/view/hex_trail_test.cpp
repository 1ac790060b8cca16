// The hexagonal trail and solution drawings: which rooms are visited and in what order, the half
// segments and whole steps, the shades, the entrance and exit segments, and grids without a proper path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/stage_bench.h"

namespace wendral {
namespace {

using testing::FilledMaze;
using testing::GridFromPicture;
using testing::StageBench;

const double s = std::sqrt(3.0);

struct Segment {
  double x1, y1, x2, y2;
  int shade;
};

class HexTrailTest : public ::testing::Test {
 protected:
  // The smallest maze: 3 by 2 rooms, GridLastCol 14, GridLastRow 8, MazeLength 3.7141, in a window of
  // 120 by 80 pixels. Every cell of the maze is solid and the trail grid empty, so that each test marks
  // its own cells.
  HexTrailTest() : bench(RoomStyle::Hex, FilledMaze(RoomStyle::Hex, 3, 2, kCellSolid), 120, 80), maze(bench.GetMaze()) {
    walkGrid.Resize(maze.Layout.GridLastRow, maze.Layout.GridLastCol);
    Fill(walkGrid, 0);
  }
  void SetUp() override {
    ASSERT_EQ(maze.Layout.GridLastCol, 14);
    ASSERT_EQ(maze.Layout.GridLastRow, 8);
  }
  void Fill(Grid& grid, Byte code) {
    for (int r = 0; r <= grid.LastRow(); ++r) {
      for (int c = 0; c <= grid.LastCol(); ++c) grid[r][c] = code;
    }
  }
  void Mark(Grid& grid, std::initializer_list<std::pair<int, int>> cells, Byte code) {
    for (auto [r, c] : cells) grid[r][c] = code;
  }
  // The trail and solution of the test's grids.
  void DrawTrail() {
    bench.window.surface.Forget();
    bench.Driver().DrawTrail(bench.MakePainter(), maze.Layout, walkGrid, exitReached);
  }
  void DrawSolution() {
    bench.window.surface.Forget();
    bench.Driver().DrawSolution(bench.MakePainter(), maze);
  }
  void ExpectLines(const std::vector<Segment>& expected) {
    const std::vector<PaintOp> lines = bench.window.surface.Lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "line " << i);
      const Segment& e = expected[i];
      EXPECT_EQ(lines[i].points[0], bench.Pixel(e.x1, e.y1, 2.0));
      EXPECT_EQ(lines[i].points[1], bench.Pixel(e.x2, e.y2, 2.0));
      EXPECT_EQ(lines[i].rgb, bench.Rgb(static_cast<Shade>(e.shade)));
    }
  }

  StageBench bench;
  Maze& maze;  // the bench's maze, with the test's marks
  Grid walkGrid;
  bool exitReached = false;
};

// The five rooms of the smallest maze, joined through the middle room at row 4, column 7, with the
// entrance and the exit open.
void MarkFiveRoomTrail(Grid& walk) {
  const Grid trail = GridFromPicture({
      "000 200 000 000 000",
      "000 000 000 000 000",
      "000 100 000 001 000",
      "000 002 000 200 000",
      "000 000 010 000 000",
      "000 002 000 200 000",
      "000 100 000 001 000",
      "000 000 000 000 000",
      "000 000 000 002 000",
  });
  for (int r = 0; r <= trail.LastRow(); ++r) {
    for (int c = 0; c <= trail.LastCol(); ++c) walk[r][c] = trail[r][c];
  }
}

TEST_F(HexTrailTest, RoomsAreVisitedInPassesAndDrawTheirHalfSegments) {
  MarkFiveRoomTrail(walkGrid);
  const int g = kShadeGreen;
  // In visiting order: (2,3), (2,11), (4,7), (6,3), (6,11); at each room the directions up-left,
  // down-left, up, down, up-right, down-right.
  std::vector<Segment> expected = {
      {1.0, 0.0, 1.0, s / 2, g},                     // entrance
      {1.0, s / 2, 1.75, s / 2 + s / 4, g},          // (2,3) down-right
      {4.0, s / 2, 3.25, s / 2 + s / 4, g},          // (2,11) down-left
      {2.5, s, 1.75, s - s / 4, g},                  // (4,7) up-left
      {2.5, s, 1.75, s + s / 4, g},                  // (4,7) down-left
      {2.5, s, 3.25, s - s / 4, g},                  // (4,7) up-right
      {2.5, s, 3.25, s + s / 4, g},                  // (4,7) down-right
      {1.0, 1.5 * s, 1.75, 1.5 * s - s / 4, g},      // (6,3) up-right
      {4.0, 1.5 * s, 3.25, 1.5 * s - s / 4, g},      // (6,11) up-left
  };
  DrawTrail();
  ExpectLines(expected);

  // Once the exit is reached the trail ends half a room below the last room, 0.25 short of the near edge.
  exitReached = true;
  expected.push_back({4.0, 1.5 * s, 4.0, 2 * s, g});
  DrawTrail();
  ExpectLines(expected);
  EXPECT_NEAR(2 * s, bench.View().MazeLength - 0.25, 1e-12);
}

TEST_F(HexTrailTest, SegmentsTouchingABackedOutRoomAreYellow) {
  struct Case {
    std::pair<int, int> backedOut;
    std::vector<std::size_t> yellowLines;  // by index in the visiting order of the five-room trail
  };
  const Case cases[] = {
      {{4, 7}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {{6, 3}, {4, 7}},
      {{2, 11}, {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "room " << c.backedOut.first << "," << c.backedOut.second);
    Fill(walkGrid, 0);
    MarkFiveRoomTrail(walkGrid);
    walkGrid[c.backedOut.first][c.backedOut.second] = 3;
    DrawTrail();
    const auto lines = bench.window.surface.Lines();
    ASSERT_EQ(lines.size(), 9u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool yellow = std::find(c.yellowLines.begin(), c.yellowLines.end(), i) != c.yellowLines.end();
      EXPECT_EQ(lines[i].rgb, bench.Rgb(yellow ? kShadeYellow : kShadeGreen)) << "line " << i;
    }
  }
}

TEST_F(HexTrailTest, StraightHalvesAndRoomsNotWalked) {
  // Only the start room on the trail: the entrance segment alone, even with open walls around.
  walkGrid[2][3] = 1;
  Mark(walkGrid, {{0, 3}, {4, 3}, {3, 5}}, 2);
  walkGrid[4][7] = 2;  // open but never walked
  DrawTrail();
  ExpectLines({{1.0, 0.0, 1.0, s / 2, kShadeGreen}});

  // Down from the start room and up from the room below meet halfway.
  walkGrid[6][3] = 1;
  DrawTrail();
  ExpectLines({{1.0, 0.0, 1.0, s / 2, kShadeGreen},
               {1.0, s / 2, 1.0, s, kShadeGreen},
               {1.0, 1.5 * s, 1.0, s, kShadeGreen}});
}

TEST_F(HexTrailTest, SolutionFollowsTheMarkedCellsToTheNearEdge) {
  const int red = kShadeRed;
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> path;
    std::vector<Segment> lines;
  };
  const double length = 2 * s + 0.25;  // MazeLength of the smallest maze
  const Case cases[] = {
      {"down-right twice",
       {{0, 3}, {2, 3}, {3, 5}, {4, 7}, {5, 9}, {6, 11}, {8, 11}},
       {{1.0, 0.0, 1.0, s / 2, red},
        {1.0, s / 2, 2.5, s, red},
        {2.5, s, 4.0, 1.5 * s, red},
        {4.0, 1.5 * s, 4.0, length, red}}},
      {"down, up-right twice, down",
       {{0, 3}, {2, 3}, {4, 3}, {6, 3}, {5, 5}, {4, 7}, {3, 9}, {2, 11}, {4, 11}, {6, 11}, {8, 11}},
       {{1.0, 0.0, 1.0, s / 2, red},
        {1.0, s / 2, 1.0, 1.5 * s, red},
        {1.0, 1.5 * s, 2.5, s, red},
        {2.5, s, 4.0, s / 2, red},
        {4.0, s / 2, 4.0, 1.5 * s, red},
        {4.0, 1.5 * s, 4.0, length, red}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(maze.Grid, kCellSolid);
    for (auto [r, col] : c.path) maze.Grid[r][col] = kCellPath;
    DrawSolution();
    ExpectLines(c.lines);
  }
  EXPECT_NEAR(length, bench.View().MazeLength, 1e-12);
}

TEST_F(HexTrailTest, GridsWithoutAProperPathStopTheSolution) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> marked;
    std::size_t maxLines;
  };
  const Case cases[] = {
      {"nothing marked", {}, 1},
      {"a dead end", {{0, 3}, {2, 3}, {3, 5}, {4, 7}}, 2},
      {"a loop without an exit", {{0, 3}, {2, 3}, {4, 3}, {6, 3}, {5, 5}, {4, 7}, {3, 5}}, 15 * 9 + 1},
      {"an opening towards the left border", {{0, 3}, {2, 3}, {1, 1}}, 1},
      {"an opening off the far edge", {{0, 3}, {2, 3}, {1, 5}, {0, 7}, {0, 9}, {0, 11}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(maze.Grid, kCellSolid);
    for (auto [r, col] : c.marked) maze.Grid[r][col] = kCellPath;
    DrawSolution();
    EXPECT_GE(bench.window.surface.LineCount(), 1u);
    EXPECT_LE(bench.window.surface.LineCount(), c.maxLines);
  }
  // A released grid: the entrance segment and nothing read.
  maze.Grid.Release();
  DrawSolution();
  EXPECT_EQ(bench.window.surface.LineCount(), 1u);
}

TEST_F(HexTrailTest, ATrailGridSmallerThanItsBoundsIsReadOnlyInsideItself) {
  walkGrid.Resize(4, 6);
  Fill(walkGrid, 1);
  DrawTrail();
  EXPECT_GT(bench.window.surface.LineCount(), 0u);
  walkGrid.Release();
  DrawTrail();
  EXPECT_EQ(bench.window.surface.LineCount(), 0u);
}

}  // namespace
}  // namespace wendral
