// The hexagonal build driver in the cycle: the layout and maze of a window, one timer event per stage
// call, the finishing step, and how the style and the window change the cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "support/hex_test_support.h"

namespace wendral {
namespace {

using testing::HexFixture;

// Drawing areas in 1/1440 inch and the layout they give.
TEST_F(HexFixture, SetUpGivesTheLayoutAndViewOfTheDesignWindow) {
  ShowHex(400, 298);  // the drawing area is 5748 by 4182 twips, 383.2 by 278.8 pixels
  ASSERT_TRUE(window.FireTimer());
  EXPECT_EQ(form.RunState(), CycleStage::SetUpDone);
  EXPECT_TRUE(window.TimerArmed());
  EXPECT_TRUE(form.MazeLaidOut());
  EXPECT_FALSE(form.NewMazeNeeded());
  EXPECT_FALSE(form.ViewDirty());
  EXPECT_EQ(form.GetMaze().Layout.RoomColumns, 9);
  EXPECT_EQ(form.GetMaze().Layout.RoomRows, 5);
  EXPECT_EQ(form.GetMaze().Layout.RoomCount, 41);
  EXPECT_EQ(form.GetMaze().Layout.GridLastCol, 38);
  EXPECT_EQ(form.GetMaze().Layout.GridLastRow, 20);
  EXPECT_EQ(form.GetMaze().Grid.LastCol(), 38);
  EXPECT_EQ(form.GetWalk().WalkGrid.LastRow(), 20);
  EXPECT_EQ(form.GetMaze().PathStack.size(), 42u);
  EXPECT_NEAR(form.View().MazeWidth, 14.1443, 5e-5);
  EXPECT_NEAR(form.View().MazeLength, 8.9103, 5e-5);
  EXPECT_NEAR(form.View().ScaleX, 23.2006, 5e-5) << "the driver's view of the window";
  EXPECT_DOUBLE_EQ(form.TiltDegrees(), 45.0);
  EXPECT_NEAR(form.View().TiltSin, std::sqrt(0.5), 1e-12);
  // The chosen maze: entrance, start room and the walking state of the hexagonal style.
  EXPECT_EQ(form.GetMaze().Grid[0][3], kCellPath);
  EXPECT_EQ(form.GetMaze().Grid[2][3], kCellPath);
  EXPECT_EQ(form.GetWalk().WalkGrid[2][3], 1);
  EXPECT_EQ(form.GetWalk().PlayerRow, 2);
  EXPECT_EQ(form.GetWalk().PlayerCol, 3);
}

TEST_F(HexFixture, SmallestMazeAndAWindowNoWiderThanTheTiltBar) {
  struct WindowCase {
    int width, height;
    int columns, rows;
    double mazeWidth, mazeLength;
  };
  // 120 by 80 pixels: 1548 by 912 twips of drawing area, the smallest maze. 16 pixels: narrower than
  // the tilt bar (16.8), no drawing area at all.
  const WindowCase cases[] = {{120, 80, 3, 2, 5.1443, 3.7141}, {16, 298, 3, 2, 5.1443, 3.7141}};
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.width);
    ShowHex(c.width, c.height);
    window.RunTimer();
    EXPECT_EQ(form.RunState(), CycleStage::Idle);
    EXPECT_EQ(form.GetMaze().Layout.RoomColumns, c.columns);
    EXPECT_EQ(form.GetMaze().Layout.RoomRows, c.rows);
    EXPECT_EQ(form.GetMaze().Layout.GridLastCol, 14);
    EXPECT_EQ(form.GetMaze().Layout.GridLastRow, 8);
    EXPECT_EQ(form.GetMaze().Layout.RoomCount, 5);
    EXPECT_NEAR(form.View().MazeWidth, c.mazeWidth, 5e-5);
    EXPECT_NEAR(form.View().MazeLength, c.mazeLength, 5e-5);
    for (double v : {form.View().ScaleX, form.View().ScaleY, form.View().OffsetX, form.View().ViewDistance}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(window.StatusText(), text::kHexInstruction);
  }
}

// One timer event per stage call, the picture's faces counted by the driver's own tests.
TEST_F(HexFixture, StagesRunInOrderOneTimerEventPerCall) {
  ShowHex(400, 298);  // 9 by 5 rooms
  std::map<CycleStage, int> calls;
  for (int guard = 0; guard < 200 && window.TimerArmed(); ++guard) {
    const CycleStage stage = form.RunState();
    const int yields = window.yields;
    window.FireTimer();
    ++calls[stage];
    EXPECT_EQ(window.yields, yields + 1) << "one yield after every call";
  }
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_EQ(calls[CycleStage::StartOver], 1);
  EXPECT_EQ(calls[CycleStage::SetUpDone], 1);
  EXPECT_EQ(calls[CycleStage::HexFloor], 5 + 1);
  EXPECT_EQ(calls[CycleStage::HexEdges], 9 / 2 + 2);
  EXPECT_EQ(calls[CycleStage::Walls], 20 + 2);
}

TEST_F(HexFixture, FinishingStepWritesTheHexagonalTextsAndEnablesSolveAndClear) {
  ShowHex();
  EXPECT_FALSE(window.MenuEnabled(Menu::Action, item::Solve));
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kHexInstruction);
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Solve));
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Clear));
  EXPECT_FALSE(form.DrawPending());
  // The entrance segment of the trail is the last thing drawn.
  ASSERT_FALSE(window.surface.Lines().empty());
  const PaintOp entrance = window.surface.Lines().back();
  EXPECT_EQ(entrance.rgb, form.GetShades().ShadeColors[kShadeGreen]);
  EXPECT_EQ(entrance.points[0], Pixel(1.0, 0.0, 2.0));
  EXPECT_EQ(entrance.points[1], Pixel(1.0, std::sqrt(3.0) / 2, 2.0));

  // With the exit reached, a repaint ends with "Congratulations!"; with the solution shown, empty.
  for (std::int16_t key : testing::SolutionKeys(form.GetMaze().Grid, RoomStyle::Hex)) window.PressKey(key);
  ASSERT_TRUE(form.ExitReached());
  window.Paint();
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
  window.ClickMenu(Menu::Action, item::Solve);
  ASSERT_TRUE(form.SolutionShown());
  window.Paint();
  window.surface.Forget();
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), "");
  EXPECT_EQ(window.surface.Lines().back().rgb, form.GetShades().ShadeColors[kShadeRed]);
}

TEST_F(HexFixture, AWholeCycleLeavesNoDrawingObjectAndNoPaletteSelectedAtAYield) {
  window.dc().planes = 1;
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  window.Load();  // on a palette display
  ASSERT_TRUE(form.GetShades().UsePalette);
  const int palettes = LiveGdiObjects(GdiKind::Palette);
  DrawHex();
  window.ClickMenu(Menu::Action, item::Solve);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Brush), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Pen), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Region), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), palettes);
  EXPECT_EQ(window.paletteOpenAtYield, 0);
  EXPECT_GT(window.surface.FillCount(), 0u);
  // The game palette lives as long as the form's shades: it goes when the window closes.
  window.Close();
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), palettes - 1);
}

// The style changed while the window was too small: the grid is still the square one when the next
// paint draws, and the driver lays out a hexagonal maze rather than drawing a square grid as hexagons.
TEST_F(HexFixture, ASquareGridIsNeverDrawnAsHexagons) {
  Show(400, 298);
  window.RunTimer();
  ASSERT_EQ(form.GetMaze().Layout.GridLastCol, 30);  // square rooms
  window.ResizeClient(400, 40);
  ASSERT_EQ(window.StatusText(), text::kTooSmall);
  window.ClickMenu(Menu::Style, item::Hexagonal);
  window.Paint();
  window.RunTimer();
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_EQ(form.GetMaze().Layout.RoomColumns % 2, 1);
  EXPECT_EQ(form.GetMaze().Layout.GridLastCol, (form.GetMaze().Layout.RoomColumns / 2) * 8 + 6);
  EXPECT_EQ(form.GetMaze().Layout.GridLastRow, form.GetMaze().Layout.RoomRows * 4);
  EXPECT_EQ(form.GetMaze().Grid[2][3], kCellPath);
  EXPECT_EQ(form.GetWalk().WalkGrid[2][3], 1);
}

TEST_F(HexFixture, StylesSwitchBackAndForthWithANewMazeEachTime) {
  DrawHex();
  const std::string hexSeed = form.SeedText();
  clock += 10.0f;
  window.ClickMenu(Menu::Style, item::Square);
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kSquareInstruction);
  EXPECT_EQ(form.GetMaze().Layout.GridLastCol, 2 * form.GetMaze().Layout.RoomColumns);
  EXPECT_NE(form.SeedText(), hexSeed);
  clock += 10.0f;
  window.ClickMenu(Menu::Style, item::Hexagonal);
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kHexInstruction);
  EXPECT_EQ(form.GetMaze().Layout.GridLastCol, 38);
}

}  // namespace
}  // namespace wendral
