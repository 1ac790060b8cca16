// The square build driver in the cycle: the layout and maze of a window, the stages and their yields,
// the finishing step, and the drawing objects a cycle leaves behind.
#include <gtest/gtest.h>

#include <cmath>

#include "maze/named_maze.h"
#include "support/square_fixture.h"

namespace wendral {
namespace {

using testing::PictureOf;
using testing::SquareFixture;

using SquareDriverTest = SquareFixture;

TEST_F(SquareDriverTest, DesignWindowLayoutAndView) {
  // 5748 is 400 pixels × 15 twips less the 252-twip scroll bar, and 4182 is 298 × 15 less the
  // 288-twip status line.
  Show(400, 298);  // drawing area 5748 by 4182 units of 1/1440 inch
  ASSERT_TRUE(window.FireTimer());
  EXPECT_EQ(form.GetMaze().Layout.RoomColumns, 15);
  EXPECT_EQ(form.GetMaze().Layout.RoomRows, 10);
  // The grid's last index is twice the room count on each axis: 2 × 15 = 30 columns and 2 × 10 =
  // 20 rows.
  EXPECT_EQ(form.GetMaze().Layout.GridLastCol, 30);
  EXPECT_EQ(form.GetMaze().Layout.GridLastRow, 20);
  EXPECT_EQ(form.GetMaze().Layout.RoomCount, 150);
  EXPECT_EQ(form.GetMaze().Grid.LastRow(), 20);
  EXPECT_EQ(form.GetMaze().Grid.LastCol(), 30);
  EXPECT_EQ(form.GetWalk().WalkGrid.LastRow(), 20);
  // The path stack holds one more entry than there are rooms: 150 + 1.
  EXPECT_EQ(form.GetMaze().PathStack.size(), 151u);
  // Each view dimension is the room count plus 0.25: 15.25 wide and 10.25 long.
  EXPECT_DOUBLE_EQ(form.View().MazeWidth, 15.25);
  EXPECT_DOUBLE_EQ(form.View().MazeLength, 10.25);
  EXPECT_NEAR(form.View().ScaleX, 21.775, 5e-4) << "the driver's view of the window";
  EXPECT_FALSE(form.NewMazeNeeded());
  EXPECT_FALSE(form.ViewDirty());
  EXPECT_TRUE(form.MazeLaidOut());
  EXPECT_EQ(form.RunState(), CycleStage::SetUpDone);
  EXPECT_EQ(window.StatusText(), "");
  // The start room at grid row 1, column 1 is marked again as soon as the new maze is built.
  EXPECT_EQ(form.GetWalk().WalkGrid[1][1], 1) << "the walking state is reset with the new maze";
  EXPECT_TRUE(window.TimerArmed());
}

TEST_F(SquareDriverTest, WindowsAtTheEdgesOfTheLayoutDrawWholeCycles) {
  // The sizes are a very narrow window, a very large one that gives 140 × 78 rooms, and one only
  // 58 pixels high that gives two room rows.
  const std::pair<int, int> sizes[] = {{10, 300}, {3840, 2160}, {400, 58}};
  window.surface.SetKeep(false);
  for (const auto& [w, h] : sizes) {
    window.ResizeClient(w, h);
    window.RunTimer();
    EXPECT_EQ(form.RunState(), CycleStage::Idle) << w << " x " << h;
    EXPECT_EQ(window.StatusText(), text::kSquareInstruction) << w << " x " << h;
    EXPECT_EQ(CheckRoomCounts(RoomStyle::Square, form.GetMaze().Layout.RoomColumns, form.GetMaze().Layout.RoomRows), LayoutCheck::Ok);
    if (w == 3840) {
      EXPECT_EQ(form.GetMaze().Layout.RoomCount, 140 * 78);
    }
  }
  EXPECT_EQ(form.GetMaze().Layout.RoomRows, 2) << "the last window is flat";
}

// The wall stage is entered after the set-up and floor stages; from there every timer call draws
// and then yields.
TEST_F(SquareDriverTest, WallStageTakesRoomRowsPlusTwoCalls) {
  Show(400, 298);
  ASSERT_TRUE(window.FireTimer());  // stage 0
  ASSERT_TRUE(window.FireTimer());  // stage 1: floor
  EXPECT_EQ(form.RunState(), CycleStage::Walls);
  int yields = 0;
  window.OnYield([&](int) { ++yields; });
  const int calls = window.RunTimer();
  // 12 is the 10 room rows plus 2.
  EXPECT_EQ(calls, 12);
  EXPECT_EQ(yields, 12) << "one yield after every wall call";
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_FALSE(window.TimerArmed());
}

TEST_F(SquareDriverTest, StatusAndMenusFollowTheCycle) {
  Show(400, 298);
  window.FireTimer();
  EXPECT_EQ(window.StatusText(), "");
  // On every call while drawing, the status line stays blank and Solve stays disabled.
  while (form.RunState() != CycleStage::Idle && window.FireTimer()) {
    if (form.RunState() != CycleStage::Idle) {
      EXPECT_EQ(window.StatusText(), "");
      EXPECT_FALSE(window.MenuEnabled(Menu::Action, item::Solve));
    }
  }
  EXPECT_EQ(window.StatusText(), text::kSquareInstruction);
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Solve));
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Clear));
  EXPECT_FALSE(form.DrawPending());
  // The trail of a new maze: the green entrance line.
  const auto lines = LinesDrawn();
  ASSERT_EQ(lines.size(), 1u);
  // The only line on a new maze is the green entrance at x 0.625, from 0.125 to 0.625.
  EXPECT_EQ(lines[0], Expected(0.625, 0.125, 0.625, 0.625, kShadeGreen));
}

TEST_F(SquareDriverTest, RepaintKeepsTheMazeAndDrawsTheTrailAgain) {
  // The Right key moves the walker one room, two grid columns over, to column 3; the repaint must
  // draw that step again.
  UseMaze(testing::kThreeByThree);
  window.PressKey(vk::Right);
  window.Paint();
  window.surface.Forget();
  window.RunTimer();
  EXPECT_EQ(PictureOf(form.GetMaze().Grid), testing::Picture(testing::kThreeByThree));
  EXPECT_EQ(form.GetWalk().WalkGrid[1][3], 1);
  EXPECT_EQ(window.surface.ClearCount(), 1u);
  // One clear, then three lines: the entrance and the two halves of the step.
  EXPECT_EQ(LinesDrawn().size(), 3u) << "entrance and the two halves of the step";
  EXPECT_EQ(window.StatusText(), text::kSquareInstruction);
}

TEST_F(SquareDriverTest, NothingLiveAfterACycle) {
  // The count is read before the cycle, so any object the fixture already holds does not count as
  // a leak.
  const int before = LiveGdiObjects();
  ShowAndDraw();
  window.PressKey(vk::Down);
  window.PressKey(vk::Right);
  window.ClickMenu(Menu::Action, item::Solve);
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_EQ(window.dc().pen, 0u) << "the default pen is back";
}

// A display that refuses one kind of drawing object, in both room styles: the cycle finishes with the
// solution, the faces or lines that need the refused object stay unpainted, and nothing leaks.
struct Refusal {
  RoomStyle style;
  GdiKind refused;
};

class RefusedObjects : public SquareFixture, public ::testing::WithParamInterface<Refusal> {};

// The refusal is set before Show, so every stage of both cycles, and the solution, meet it.
TEST_P(RefusedObjects, CycleFinishesWithoutALeak) {
  const Refusal r = GetParam();
  window.RefuseObjects([r](GdiKind kind) { return kind == r.refused; });
  const int before = LiveGdiObjects();
  Show(400, 298);
  if (r.style == RoomStyle::Hex) window.ClickMenu(Menu::Style, item::Hexagonal);
  window.RunTimer();
  window.ClickMenu(Menu::Action, item::Solve);
  window.Paint();
  window.RunTimer();
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Solve));
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_EQ(window.dc().pen, 0u);
  // A face is filled only if both the brush and the region are made, and a line is drawn only if
  // the pen is made.
  EXPECT_EQ(window.surface.FillCount() > 0, r.refused == GdiKind::Pen) << "faces need a brush and a region";
  EXPECT_EQ(window.surface.LineCount() > 0, r.refused != GdiKind::Pen) << "lines need a pen";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedObjects,
                         ::testing::Values(Refusal{RoomStyle::Square, GdiKind::Brush},
                                           Refusal{RoomStyle::Square, GdiKind::Region},
                                           Refusal{RoomStyle::Square, GdiKind::Pen},
                                           Refusal{RoomStyle::Hex, GdiKind::Brush},
                                           Refusal{RoomStyle::Hex, GdiKind::Region},
                                           Refusal{RoomStyle::Hex, GdiKind::Pen}),
                         [](const auto& info) {
                           const GdiKind kind = info.param.refused;
                           const char* refused = kind == GdiKind::Brush    ? "Brush"
                                                 : kind == GdiKind::Region ? "Region"
                                                 : kind == GdiKind::Pen    ? "Pen"
                                                                           : "Palette";
                           return StyleName(info.param.style) + refused;
                         });

// The form is loaded again on a display that reports 8 bits and 20 reserved colours, so its shades
// use a palette.
TEST_F(SquareDriverTest, PaletteIsSelectedOnlyWhileDrawing) {
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  window.Load();  // on a palette display
  ASSERT_TRUE(form.GetShades().UsePalette);
  ShowAndDraw(400, 298);
  window.PressKey(vk::Down);
  window.PressKey(vk::Right);
  window.ClickMenu(Menu::Action, item::Solve);
  // No palette was selected in the device context at any yield, and none is left selected at the
  // end.
  EXPECT_EQ(window.paletteOpenAtYield, 0);
  EXPECT_EQ(window.dc().palette, 0u);
  // Faces and lines were painted in the palette's colours.
  const auto fills = window.surface.Fills();
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].rgb, RGB(118, 118, 118)) << "the floor, shade 6";
  const auto lines = window.surface.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rgb, RGB(255, 0, 0));
}

// At 20 pixels high the window is too small, so Show lays out no maze.
TEST_F(SquareDriverTest, PaintBeforeAnyMazeLaysOneOut) {
  Show(400, 20);  // too small: no maze yet
  ASSERT_FALSE(form.MazeLaidOut());
  // A paint is enough to lay out a maze, even though none was laid out before.
  window.Paint();
  window.RunTimer();
  EXPECT_TRUE(form.MazeLaidOut());
  EXPECT_EQ(form.GetMaze().Layout.RoomColumns, 15);
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
}

TEST_F(SquareDriverTest, MazeOfTheOtherStyleIsReplaced) {
  // The hexagonal maze has 38 as its last grid column, where the square one has 30.
  ShowAndDraw(400, 298);
  // A hexagonal maze is laid out, then the style changes while the window is minimized: the maze
  // there when the restored window is drawn is still the hexagonal one.
  window.ClickMenu(Menu::Style, item::Hexagonal);
  window.RunTimer();
  ASSERT_EQ(form.MazeStyle(), RoomStyle::Hex);
  window.Minimize();
  window.ClickMenu(Menu::Style, item::Square);
  window.Restore();
  ASSERT_EQ(form.MazeStyle(), RoomStyle::Hex);
  ASSERT_EQ(form.GetMaze().Layout.GridLastCol, 38);
  // The paint after restoring finds the hexagonal maze under the square style and builds a new
  // square maze.
  window.Paint();
  window.RunTimer();
  EXPECT_EQ(form.MazeStyle(), RoomStyle::Square);
  EXPECT_EQ(form.GetMaze().Layout.RoomColumns, 15);
  EXPECT_EQ(form.GetMaze().Layout.GridLastCol, 30);
  EXPECT_EQ(form.GetMaze().Grid.LastCol(), 30);
  EXPECT_EQ(window.StatusText(), text::kSquareInstruction);
}

// A timer event that finds no stage to draw only yields: at rest and once the window is closing.
TEST_F(SquareDriverTest, CallsWithoutAStageOnlyYield) {
  ShowAndDraw(400, 298);
  // At rest and while closing, a direct timer call must yield once, draw nothing, keep its stage
  // and leave the timer disarmed.
  auto expectOnlyAYield = [&](CycleStage state) {
    SCOPED_TRACE(int(state));
    ASSERT_EQ(form.RunState(), state);
    const int yields = window.yields;
    window.surface.Forget();
    form.Timer1_Timer();
    EXPECT_EQ(window.yields, yields + 1);
    EXPECT_EQ(window.surface.Ops().size(), 0u);
    EXPECT_EQ(form.RunState(), state);
    EXPECT_FALSE(window.TimerArmed());
  };
  expectOnlyAYield(CycleStage::Idle);

  // Closing moves the form to the closing stage; a late timer call there must still draw nothing.
  window.Close();
  expectOnlyAYield(CycleStage::Closing);
}

}  // namespace
}  // namespace wendral
