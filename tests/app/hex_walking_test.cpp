// Walking a hexagonal maze with the keyboard: the six keys and their keypad twins, the keys of the
// other style, walls, turning back, and the walk along the solution to the exit.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "support/hex_test_support.h"

namespace wendral {
namespace {

using testing::HexFixture;
using testing::kHexKeys;

const double s = std::sqrt(3.0);

class HexWalkingTest : public HexFixture {
 protected:
  void SetUp() override { DrawHex(); }  // 9 by 5 rooms

  // A new maze of the window's rooms with every wall open but `closed` (a grid cell, if any), drawn.
  void OpenMaze(std::optional<GridCell> closed = std::nullopt) {
    mazes.FillNext([closed](Grid& grid) {
      for (int r = 0; r <= grid.LastRow(); ++r) {
        for (int c = 0; c <= grid.LastCol(); ++c) grid[r][c] = kCellOpen;
      }
      if (closed) grid[closed->Row][closed->Col] = kCellSolid;
    });
    window.ClickMenu(Menu::Action, item::New);
    window.RunTimer();
    ASSERT_FALSE(mazes.Pending());
  }
  // From the start room to row 10, column 11 in an open maze, the trail starting afresh: through row
  // 6, column 11 (the room up from there), or through row 8, column 7 (up-left) if `notFromAbove`.
  void WalkToRow10Column11(bool notFromAbove = false) {
    window.ClickMenu(Menu::Action, item::Clear);
    window.RunTimer();
    const std::vector<std::int16_t> keys = notFromAbove ? std::vector<std::int16_t>{vk::PageDown, vk::Down, vk::PageDown}
                                                         : std::vector<std::int16_t>{vk::PageDown, vk::PageDown, vk::Down};
    for (std::int16_t key : keys) ASSERT_EQ(window.PressKey(key), 0);
    ASSERT_EQ(form.GetWalk().PlayerRow, 10);
    ASSERT_EQ(form.GetWalk().PlayerCol, 11);
  }
};

TEST_F(HexWalkingTest, EachKeyWalksItsDirection) {
  struct KeyCase {
    std::int16_t key;
    int row, col;  // the room reached from row 10, column 11 (x 4.0, y 2.5 s)
    double x, y;
  };
  const KeyCase cases[] = {
      {vk::Home, 8, 7, 2.5, 2 * s},          {vk::End, 12, 7, 2.5, 3 * s},
      {vk::Up, 6, 11, 4.0, 1.5 * s},         {vk::Down, 14, 11, 4.0, 3.5 * s},
      {vk::PageUp, 8, 15, 5.5, 2 * s},       {vk::PageDown, 12, 15, 5.5, 3 * s},
      {vk::Numpad0 + 7, 8, 7, 2.5, 2 * s},   {vk::Numpad0 + 1, 12, 7, 2.5, 3 * s},
      {vk::Numpad0 + 8, 6, 11, 4.0, 1.5 * s}, {vk::Numpad0 + 2, 14, 11, 4.0, 3.5 * s},
      {vk::Numpad0 + 9, 8, 15, 5.5, 2 * s},  {vk::Numpad0 + 3, 12, 15, 5.5, 3 * s},
  };
  OpenMaze();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    WalkToRow10Column11(c.row == 6);
    window.surface.Forget();
    EXPECT_EQ(window.PressKey(c.key), 0) << "consumed";
    EXPECT_EQ(form.GetWalk().PlayerRow, c.row);
    EXPECT_EQ(form.GetWalk().PlayerCol, c.col);
    EXPECT_NEAR(form.GetWalk().PlayerX, c.x, 1e-12);
    EXPECT_NEAR(form.GetWalk().PlayerY, c.y, 1e-12);
    EXPECT_EQ(form.GetWalk().WalkGrid[c.row][c.col], 1);
    const auto lines = window.surface.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rgb, form.GetShades().ShadeColors[kShadeGreen]);
    EXPECT_EQ(lines[0].points[0], Pixel(4.0, 2.5 * s, 2));
    EXPECT_EQ(lines[0].points[1], Pixel(c.x, c.y, 2));
  }
}

TEST_F(HexWalkingTest, KeysOfTheSquareStyleBeepAndWallsBlock) {
  OpenMaze(GridCell{9, 13});  // the up-right wall of row 10, column 11
  WalkToRow10Column11();
  const int beeps = window.beeps;
  for (std::int16_t key : {vk::Left, vk::Right, std::int16_t(vk::Numpad0 + 4), std::int16_t(vk::Numpad0 + 6)}) {
    EXPECT_EQ(window.PressKey(key), 0) << key;
  }
  EXPECT_EQ(window.beeps, beeps + 4);
  EXPECT_EQ(window.PressKey(vk::Numpad0 + 5), vk::Numpad0 + 5) << "keypad 5 is not a walking key";
  EXPECT_EQ(window.beeps, beeps + 4);
  EXPECT_EQ(form.GetWalk().PlayerRow, 10);

  // A closed wall: a beep, and nothing moves or is drawn.
  window.surface.Forget();
  EXPECT_EQ(window.PressKey(vk::PageUp), 0);
  EXPECT_EQ(window.beeps, beeps + 5);
  EXPECT_EQ(form.GetWalk().PlayerCol, 11);
  EXPECT_EQ(window.surface.LineCount(), 0u);

  // Up from the start room: the entrance is no way out.
  window.ClickMenu(Menu::Action, item::Clear);
  window.RunTimer();
  ASSERT_EQ(form.GetWalk().PlayerRow, 2);
  ASSERT_EQ(form.GetWalk().PlayerCol, 3);
  EXPECT_EQ(window.PressKey(vk::Up), 0);
  EXPECT_EQ(window.beeps, beeps + 6);
  EXPECT_EQ(form.GetWalk().PlayerRow, 2);
}

TEST_F(HexWalkingTest, TurningBackDropsTheRoomOffTheTrailInYellow) {
  OpenMaze();
  ASSERT_EQ(form.GetWalk().WalkGrid[2][3], 1) << "the start room";
  window.PressKey(vk::PageDown);  // to row 4, column 7
  window.PressKey(vk::Down);      // to row 8, column 7
  window.surface.Forget();
  window.PressKey(vk::Up);        // back to row 4, column 7
  EXPECT_EQ(form.GetWalk().WalkGrid[2][3], 1);
  EXPECT_EQ(form.GetWalk().WalkGrid[4][7], 1);
  EXPECT_EQ(form.GetWalk().WalkGrid[8][7], 3);
  EXPECT_EQ(form.GetWalk().PlayerRow, 4);
  ASSERT_EQ(window.surface.Lines().size(), 1u);
  EXPECT_EQ(window.surface.Lines()[0].rgb, form.GetShades().ShadeColors[kShadeYellow]);
  EXPECT_EQ(window.surface.Lines()[0].points[1], Pixel(2.5, s, 2));

  // The redrawn trail shows the segment to the backed-out room in yellow on both halves.
  window.Paint();
  window.surface.Forget();
  window.RunTimer();
  int yellow = 0;
  for (const PaintOp& line : window.surface.Lines()) yellow += line.rgb == form.GetShades().ShadeColors[kShadeYellow];
  EXPECT_EQ(yellow, 2);

  // Walking into it again marks it again, in green.
  window.surface.Forget();
  window.PressKey(vk::Down);
  EXPECT_EQ(form.GetWalk().WalkGrid[8][7], 1);
  EXPECT_EQ(window.surface.Lines()[0].rgb, form.GetShades().ShadeColors[kShadeGreen]);
}

TEST_F(HexWalkingTest, WalkingTheSolutionReachesTheExit) {
  const std::vector<std::int16_t> keys = testing::SolutionKeys(form.GetMaze().Grid, RoomStyle::Hex);
  ASSERT_FALSE(keys.empty());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_FALSE(form.ExitReached()) << "step " << i;
    const int beeps = window.beeps;
    EXPECT_EQ(window.PressKey(keys[i]), 0);
    ASSERT_EQ(window.beeps, beeps) << "step " << i << " was blocked";
  }
  EXPECT_TRUE(form.ExitReached());
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
  // Walking is over: keys reach the focused control.
  EXPECT_EQ(window.PressKey(vk::Up), vk::Up);

  // A redraw keeps the trail, now with its exit segment, and the congratulations.
  window.Paint();
  window.surface.Forget();
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
  EXPECT_EQ(window.surface.LineCount(), 2 * keys.size());  // entrance, two halves per step, exit
}

}  // namespace
}  // namespace wendral
