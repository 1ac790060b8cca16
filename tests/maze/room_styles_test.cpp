// The room style table: every entry's name, limits, layouts and generators belong to its own style, so
// that code asking the table gets what code naming the style used to get.
#include "maze/room_styles.h"

#include <gtest/gtest.h>

#include <string>

#include "maze/maze_library.h"
#include "maze/named_maze.h"

namespace wendral {
namespace {

TEST(RoomStyles, EachEntryIsFoundByItsNameAndKeepsToItsLimits) {
  EXPECT_EQ(StyleNameList(), "square or hex");
  for (const RoomStyleFacts& f : RoomStyles()) {
    SCOPED_TRACE(f.Name);
    EXPECT_EQ(&StyleFacts(f.Style), &f);
    EXPECT_EQ(ParseStyleName(f.Name), f.Style);
    EXPECT_EQ(StyleName(f.Style), f.Name);

    EXPECT_EQ(CheckRoomCounts(f.Style, f.MinRoomColumns, f.MinRoomRows), LayoutCheck::Ok);
    EXPECT_EQ(CheckRoomCounts(f.Style, f.MinRoomColumns - 1, f.MinRoomRows), LayoutCheck::TooFewColumns);
    EXPECT_EQ(CheckRoomCounts(f.Style, f.MinRoomColumns, f.MinRoomRows - 1), LayoutCheck::TooFewRows);
    EXPECT_EQ(CheckRoomCounts(f.Style, f.MaxRoomCount | 1, f.MinRoomRows), LayoutCheck::TooManyRooms);
    EXPECT_NE(RoomCountsWhy(f.Style, LayoutCheck::TooManyRooms).find(std::to_string(f.MaxRoomCount)),
              std::string::npos);

    // The smallest and the largest drawing areas give layouts within the limits.
    for (const double side : {0.0, 1e9}) {
      const MazeLayout l = f.LayoutForArea(side, side * 0.6);
      EXPECT_EQ(CheckRoomCounts(f.Style, l.RoomColumns, l.RoomRows), LayoutCheck::Ok) << side;
      EXPECT_LE(l.RoomCount, f.MaxRoomCount) << side;
      EXPECT_EQ(l, LayoutFor(f.Style, l.RoomColumns, l.RoomRows)) << side;
    }
    const MazeLayout smallest = f.LayoutForArea(0, 0);
    EXPECT_EQ(smallest.RoomColumns, f.MinRoomColumns);
    EXPECT_EQ(smallest.RoomRows, f.MinRoomRows);
  }
}

// The public generator and evaluator of an entry make the maze that the search's step makes.
TEST(RoomStyles, EachGeneratorPairMakesTheSearchStepsMaze) {
  const SeedDigits digits{3, 8, 3, 7, 1, 8, 4, 2};
  for (const RoomStyleFacts& f : RoomStyles()) {
    SCOPED_TRACE(f.Name);
    Maze step;
    step.LayOut(f.Layout(static_cast<std::int16_t>(f.MinRoomColumns + 6), static_cast<std::int16_t>(f.MinRoomRows + 3)));
    const PathMeasures measured = MeasureCandidate(f.Style, digits, step);
    EXPECT_GT(measured.PathLength, 0);

    Maze pair;
    pair.LayOut(step.Layout);
    f.Generate(pair, digits);
    EXPECT_EQ(f.Evaluate(pair), measured);
    for (int r = 0; r <= step.Grid.LastRow(); ++r) {
      for (int c = 0; c <= step.Grid.LastCol(); ++c) {
        ASSERT_EQ(pair.Grid[r][c], step.Grid[r][c]) << "row " << r << ", column " << c;
      }
    }
  }
}

}  // namespace
}  // namespace wendral
