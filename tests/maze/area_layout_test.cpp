// From a drawing area (1/1440 inch) to the rooms of a maze, in both room styles: the layout rules,
// their degenerate areas, and areas beyond the search's 16-bit limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "maze/area_layout.h"

namespace wendral {
namespace {

// Within the limits the two steps agree: the rooms of the area are the rooms laid out.
MazeLayout LaidOut(RoomStyle style, double width, double height) {
  if (style == RoomStyle::Hex) return HexLayoutForArea(width, height);
  const RoomCounts rooms = SquareRoomsWithinLimits(width, height);
  return SquareLayout(static_cast<std::int16_t>(rooms.RoomColumns), static_cast<std::int16_t>(rooms.RoomRows));
}

TEST(AreaLayout, RoomsFollowTheDrawingArea) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    RoomStyle style;
    double width, height;
    int columns, rows;
  };
  const Case cases[] = {
      {"design window", RoomStyle::Square, 5748, 4182, 15, 10},
      {"20 by 11 inches", RoomStyle::Square, 28800, 16000, 79, 43},
      {"floor(3.0) columns", RoomStyle::Square, 1170, 4182, 3, 10},
      {"floor(2.75) columns", RoomStyle::Square, 1080, 4000, 2, 7},
      {"rows from the corrected column count", RoomStyle::Square, 700, 4182, 2, 11},
      {"narrow and flat", RoomStyle::Square, 899, 100, 2, 2},
      {"flat: never fewer than 2 rows", RoomStyle::Square, 20000, 100, 55, 2},
      {"no wider than the tilt bar", RoomStyle::Square, 0, 4182, 2, 2},
      {"negative width", RoomStyle::Square, -252, 4182, 2, 2},
      {"width not a number", RoomStyle::Square, nan, 100, 2, 2},
      {"height not a number", RoomStyle::Square, 100, nan, 2, 2},
      {"infinite width", RoomStyle::Square, inf, 100, 2, 2},
      {"design window", RoomStyle::Hex, 5748, 4182, 9, 5},
      {"20 by 11 inches", RoomStyle::Hex, 28800, 16000, 51, 24},
      {"2400 wide: 4 columns become 3", RoomStyle::Hex, 2400, 4182, 3, 5},
      {"narrow and tall", RoomStyle::Hex, 1000, 4000, 3, 11},
      {"below 1852 wide", RoomStyle::Hex, 1851, 600, 3, 2},
      {"one row becomes two", RoomStyle::Hex, 3000, 900, 5, 2},
      {"no width at all", RoomStyle::Hex, 0, 4182, 3, 2},
      {"negative width", RoomStyle::Hex, -252, 4182, 3, 2},
      {"height not a number", RoomStyle::Hex, 5748, nan, 3, 2},
      {"infinite width", RoomStyle::Hex, inf, 100, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.style == RoomStyle::Hex ? "hex " : "square ") << c.name);
    const RoomCounts rooms =
        c.style == RoomStyle::Hex ? HexRoomsForArea(c.width, c.height) : SquareRoomsForArea(c.width, c.height);
    EXPECT_EQ(rooms.RoomColumns, c.columns);
    EXPECT_EQ(rooms.RoomRows, c.rows);
    const MazeLayout layout = LaidOut(c.style, c.width, c.height);
    EXPECT_EQ(layout.RoomColumns, c.columns);
    EXPECT_EQ(layout.RoomRows, c.rows);
    const MazeLayout expected = LayoutFor(c.style, static_cast<std::int16_t>(c.columns), static_cast<std::int16_t>(c.rows));
    EXPECT_EQ(layout.RoomCount, expected.RoomCount);
    EXPECT_EQ(layout.GridLastCol, expected.GridLastCol);
    EXPECT_EQ(layout.GridLastRow, expected.GridLastRow);
  }
  // The design window's grids.
  EXPECT_EQ(HexLayoutForArea(5748, 4182).GridLastCol, 38);
  EXPECT_EQ(HexLayoutForArea(5748, 4182).GridLastRow, 20);
  EXPECT_EQ(HexLayoutForArea(5748, 4182).RoomCount, 41);
  // Huge areas give huge counts that the 16-bit check refuses; the layout rules then keep within it.
  const RoomCounts huge = SquareRoomsForArea(1e300, 1e300);
  EXPECT_EQ(CheckRoomCounts(RoomStyle::Square, huge.RoomColumns, huge.RoomRows), LayoutCheck::TooManyRooms);
}

TEST(AreaLayout, AreasBeyondTheLimitsGiveTheLargestMazeWithinThem) {
  // A 3840 x 2160 pixel window would give 159 x 89 square rooms; the maze keeps the aspect and fills
  // the limit.
  const RoomCounts uhd = SquareRoomsWithinLimits(3840 * 15 - 252, 2160 * 15 - 288);
  EXPECT_EQ(uhd.RoomColumns, 140);
  EXPECT_EQ(uhd.RoomRows, 78);
  struct Case {
    const char* name;
    double width, height;
  };
  const Case cases[] = {
      {"a sliver 3 twips wide", 3, 4182}, {"very tall", 5748, 1e7},  {"very wide", 1e7, 4182},
      {"huge both ways", 1e9, 1e9},       {"infinitely tall", 5748, 1e300}, {"very wide and flat", 1e7, 1000},
      {"very tall and narrow", 1000, 1e7}, {"square 1e5", 1e5, 1e5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MazeLayout hex = HexLayoutForArea(c.width, c.height);
    ASSERT_EQ(CheckRoomCounts(RoomStyle::Hex, hex.RoomColumns, hex.RoomRows), LayoutCheck::Ok);
    // As large as the limit allows: one more row would not fit.
    EXPECT_GT(hex.RoomColumns * (hex.RoomRows + 1) - hex.RoomColumns / 2, kMaxHexRoomCount);
    const RoomCounts square = SquareRoomsWithinLimits(c.width, c.height);
    ASSERT_EQ(CheckRoomCounts(RoomStyle::Square, square.RoomColumns, square.RoomRows), LayoutCheck::Ok);
    if (c.width >= 1e5 && c.height >= 1e5) {
      EXPECT_GT(square.RoomColumns * square.RoomRows, kMaxSquareRoomCount * 95 / 100);
    }
  }
  // Very flat or very tall square areas: two rows (or columns) and as many of the others as fit.
  EXPECT_EQ(SquareRoomsWithinLimits(1e7, 1000).RoomColumns, 5461);
  EXPECT_EQ(SquareRoomsWithinLimits(1e7, 1000).RoomRows, 2);
  EXPECT_EQ(SquareRoomsWithinLimits(1000, 1e7).RoomColumns, 2);
  EXPECT_EQ(SquareRoomsWithinLimits(1000, 1e7).RoomRows, 5461);
  // The shape of the area is kept roughly: a square area gives about as many units across as deep.
  const MazeLayout hexSquare = HexLayoutForArea(1e9, 1e9);
  const double across = (hexSquare.RoomColumns - 1) * 1.5 + 2;
  const double deep = hexSquare.RoomRows * std::sqrt(3.0);
  EXPECT_NEAR(across / deep, 1.0, 0.1);
}

}  // namespace
}  // namespace wendral
