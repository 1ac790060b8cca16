// Grid storage, the layouts of both room styles, the room counts from a drawing area, the 16-bit
// limits, and the picture helper.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "maze/grid_picture.h"
#include "maze/maze_library.h"

namespace wendral {
namespace {

// Resize takes the last row and last column indices, not counts: Resize(4, 6) gives rows 0 to 4
// and columns 0 to 6, and the loop checks that every one of those cells starts at 0.
TEST(Grid, ResizeReleaseAndIndexing) {
  Grid grid;
  EXPECT_TRUE(grid.Empty());
  grid.Resize(4, 6);
  EXPECT_FALSE(grid.Empty());
  EXPECT_EQ(grid.LastRow(), 4);
  EXPECT_EQ(grid.LastCol(), 6);
  for (int r = 0; r <= 4; ++r) {
    for (int c = 0; c <= 6; ++c) EXPECT_EQ(grid[r][c], 0);
  }
  grid[4][6] = 2;
  grid[0][0] = 1;
  // Reading through a const reference exercises the const operator[] as well as the mutable one.
  const Grid& view = grid;
  EXPECT_EQ(view[4][6], 2);
  EXPECT_EQ(view[0][0], 1);
  // Cell [0][0] held 1 before the shrink and reads 0 after it, so Resize clears the cells rather
  // than keeping what fits.
  grid.Resize(2, 2);  // old contents discarded
  EXPECT_EQ(grid[0][0], 0);
  grid.Release();
  EXPECT_TRUE(grid.Empty());
}

TEST(Grid, PictureRoundTrip) {
  // Spaces in a picture row are skipped: "0 1 0" gives three cells, as the last column of 2 and
  // the round trip to "010" show.
  const Grid grid = testing::GridFromPicture({"0 1 0", "2 2 2", "0 0 1"});
  EXPECT_EQ(grid.LastRow(), 2);
  EXPECT_EQ(grid.LastCol(), 2);
  EXPECT_EQ(grid[1][0], 2);
  EXPECT_EQ(testing::PictureOf(grid), (std::vector<std::string>{"010", "222", "001"}));
}

// Square grids are twice the room counts on each axis: 15 x 10 gives last column 30 and last row
// 20. Hexagonal grids have last column 4 x columns + 2 and last row 4 x rows, and every second
// room column holds one room fewer: 9 x 5 gives 38, 20 and 9 x 5 - 4 = 41 rooms.
TEST(Layout, GridBoundsOfBothStyles) {
  struct Case {
    RoomStyle style;
    int columns, rows, lastCol, lastRow, count;
  };
  const Case cases[] = {
      {RoomStyle::Square, 2, 2, 4, 4, 4},     {RoomStyle::Square, 15, 10, 30, 20, 150},
      {RoomStyle::Square, 79, 43, 158, 86, 3397}, {RoomStyle::Hex, 3, 2, 14, 8, 5},
      {RoomStyle::Hex, 9, 5, 38, 20, 41},     {RoomStyle::Hex, 51, 24, 206, 96, 1199},
  };
  for (const Case& c : cases) {
    const MazeLayout l = LayoutFor(c.style, static_cast<std::int16_t>(c.columns), static_cast<std::int16_t>(c.rows));
    EXPECT_EQ(l.GridLastCol, c.lastCol) << c.columns << "x" << c.rows;
    EXPECT_EQ(l.GridLastRow, c.lastRow) << c.columns << "x" << c.rows;
    EXPECT_EQ(l.RoomCount, c.count) << c.columns << "x" << c.rows;
  }
}

TEST(Layout, RoomCountChecks) {
  struct Case {
    RoomStyle style;
    // The counts are long long so that sizes far past 16 bits, such as 2^40 by 2^40, reach the
    // check and are reported as too many rather than wrapping around.
    long long columns, rows;
    LayoutCheck expected;
  };
  const Case cases[] = {
      {RoomStyle::Square, 2, 2, LayoutCheck::Ok},
      {RoomStyle::Square, 1, 5, LayoutCheck::TooFewColumns},
      {RoomStyle::Square, 5, 1, LayoutCheck::TooFewRows},
      {RoomStyle::Square, 2, 5461, LayoutCheck::Ok},  // 10922 rooms
      {RoomStyle::Square, 3, 3641, LayoutCheck::TooManyRooms},
      {RoomStyle::Square, 1LL << 40, 1LL << 40, LayoutCheck::TooManyRooms},
      {RoomStyle::Hex, 3, 2, LayoutCheck::Ok},
      {RoomStyle::Hex, 4, 2, LayoutCheck::EvenHexColumns},
      {RoomStyle::Hex, 1, 2, LayoutCheck::TooFewColumns},
      {RoomStyle::Hex, 5, 1, LayoutCheck::TooFewRows},
      {RoomStyle::Hex, 91, 91, LayoutCheck::TooManyRooms},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckRoomCounts(c.style, c.columns, c.rows), c.expected) << c.columns << "x" << c.rows;
  }
  // Right at the hexagonal limit: 3 x 2731 - 1 = 8192 rooms is one too many, 3 x 2730 - 1 = 8189 is
  // fine; 5 x 1639 - 2 = 8193 is too many, 5 x 1638 - 2 = 8188 is fine.
  EXPECT_EQ(CheckRoomCounts(RoomStyle::Hex, 3, 2730), LayoutCheck::Ok);
  EXPECT_EQ(CheckRoomCounts(RoomStyle::Hex, 3, 2731), LayoutCheck::TooManyRooms);
  EXPECT_EQ(CheckRoomCounts(RoomStyle::Hex, 5, 1638), LayoutCheck::Ok);
  EXPECT_EQ(CheckRoomCounts(RoomStyle::Hex, 5, 1639), LayoutCheck::TooManyRooms);
}

TEST(Layout, LargestMazesOfBothStylesCarveAndEvaluate) {
  // The 16-bit limits are where the search's arithmetic ends; mazes right at them still work.
  for (auto [style, columns, rows] : {std::tuple{RoomStyle::Square, 2, 5461}, {RoomStyle::Hex, 3, 2730}}) {
    const MazeLayout l = LayoutFor(style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows));
    Maze maze;
    maze.LayOut(l);
    // Two candidates are enough to carve, evaluate and select on the largest layouts.
    SearchLimit limit;
    limit.CandidateCount = 2;
    const SelectionResult result = SearchMaze(style, " 45296.13", maze, limit);
    EXPECT_GE(result.PathLength, 2);
    // The exit cell, on the last row below the last room's column, must carry the path mark 1
    // after the search.
    EXPECT_EQ(maze.Grid[l.GridLastRow][style == RoomStyle::Square ? l.GridLastCol - 1 : l.GridLastCol - 3], 1);
  }
}

}  // namespace
}  // namespace wendral
