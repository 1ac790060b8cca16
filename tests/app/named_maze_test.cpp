// A game that starts with a named maze: the first maze is exactly that one, at its tilt, and its name
// is shown; a later New goes back to the timed search. Every new maze and tilt shows its name.
#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace wendral {
namespace {

using testing::FormFixture;

NamedMaze Named(RoomStyle style, std::int16_t columns, std::int16_t rows, std::int16_t tilt) {
  NamedMaze maze;
  maze.Style = style;
  maze.RoomColumns = columns;
  maze.RoomRows = rows;
  maze.Digits = {3, 8, 3, 7, 1, 8, 4, 2};
  maze.Tilt = tilt;
  return maze;
}

class NamedStart : public FormFixture, public ::testing::WithParamInterface<NamedMaze> {
 protected:
  NamedStart() {
    readClock = [this] {
      clock += 0.5f;  // each timed search tries one candidate
      return clock;
    };
  }
};

TEST_P(NamedStart, FirstMazeIsTheNamedOneThenNewSearches) {
  const NamedMaze named = GetParam();
  FakeWindow w;
  frmWendral game(w, Parts());
  game.StartWithMaze(named);
  w.Attach(&game);
  w.Load();
  w.ResizeClient(500, 400);
  w.RunTimer();
  ASSERT_EQ(game.RunState(), CycleStage::Idle);
  EXPECT_EQ(game.SelectedStyle(), named.Style);
  EXPECT_EQ(w.MenuChecked(Menu::Style, item::Hexagonal), named.Style == RoomStyle::Hex);
  EXPECT_DOUBLE_EQ(game.TiltDegrees(), named.Tilt);
  EXPECT_EQ(game.GetMaze().Layout.RoomColumns, named.RoomColumns) << "the named rooms, not the window's";
  EXPECT_EQ(game.GetMaze().Layout.RoomRows, named.RoomRows);
  Maze expected;
  expected.LayOut(LayoutFor(named.Style, named.RoomColumns, named.RoomRows));
  MeasureCandidate(named.Style, named.Digits, expected);
  for (int r = 0; r <= expected.Layout.GridLastRow; ++r) {
    for (int c = 0; c <= expected.Layout.GridLastCol; ++c) {
      ASSERT_EQ(game.GetMaze().Grid[r][c], expected.Grid[r][c]) << r << "," << c;
    }
  }
  ASSERT_FALSE(w.mazeNames.empty());
  EXPECT_EQ(w.mazeNames.back(), MazeFragment(named));

  // A new maze is the window's own again, chosen by the search, and named in turn.
  w.ClickMenu(Menu::Action, item::New);
  w.RunTimer();
  const MazeLayout own = game.GetMaze().Layout;
  EXPECT_NE(own.RoomColumns, named.RoomColumns);
  NamedMaze now = named;
  now.RoomColumns = own.RoomColumns;
  now.RoomRows = own.RoomRows;
  now.Digits = game.MazeDigits();
  EXPECT_EQ(w.mazeNames.back(), MazeFragment(now));
  // A tilt change names the same maze at the new tilt.
  w.SetScroll(50);
  w.RunTimer();
  now.Tilt = 40;
  EXPECT_EQ(w.mazeNames.back(), MazeFragment(now));
}

INSTANTIATE_TEST_SUITE_P(Styles, NamedStart,
                         ::testing::Values(Named(RoomStyle::Square, 40, 22, 45), Named(RoomStyle::Hex, 25, 12, 31)),
                         [](const auto& info) {
                           const NamedMaze& m = info.param;
                           return StyleName(m.Style) + std::to_string(m.RoomColumns) + "x" +
                                  std::to_string(m.RoomRows) + "Tilt" + std::to_string(m.Tilt);
                         });

// A named maze of another shape than the window's own is drawn whole, at one scale across and along,
// in a tall window and a wide one, at the steepest tilt and again after a change to the flattest.
TEST_F(NamedStart, SmallMazeAtTheSteepestTiltFitsWholeInAnyWindow) {
  for (const auto& [widthPx, heightPx] : {std::pair{390, 844}, std::pair{1600, 500}}) {
    const NamedMaze named = Named(RoomStyle::Square, 2, 2, 60);
    FakeWindow w;
    frmWendral game(w, Parts());
    game.StartWithMaze(named);
    w.Attach(&game);
    w.Load();
    w.ResizeClient(widthPx, heightPx);
    w.RunTimer();
    ASSERT_EQ(game.GetMaze().Layout.RoomColumns, 2);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(std::to_string(widthPx) + "x" + std::to_string(heightPx) + " at tilt " +
                   std::to_string(game.TiltDegrees()));
      const DrawingArea area = PixelArea(w.Geometry());
      const float width = area.ClientWidth - area.ScrollWidth;
      const float height = area.ClientHeight - area.StatusHeight;
      EXPECT_EQ(game.View().ScaleX, game.View().ScaleY);
      const double length = game.View().MazeLength;
      for (const MazePoint& p : {MazePoint{0.625, 0, 2}, MazePoint{1.625, length, 0}, MazePoint{0.625, 0.625, 2},
                                 MazePoint{1.625, 1.625, 2}, MazePoint{0, 0, 2}, MazePoint{2.25, length, 2}}) {
        const WindowPoint at = game.ProjectPoint(p);
        EXPECT_TRUE(at.x >= 0 && at.x < width && at.y >= 0 && at.y < height)
            << p.x << "," << p.y << "," << p.z << " at " << at.x << "," << at.y;
      }
      w.SetScroll(ScrollFromTilt(kMinTilt));
      w.RunTimer();
    }
    EXPECT_EQ(game.TiltDegrees(), kMinTilt);
  }
}

}  // namespace
}  // namespace wendral
