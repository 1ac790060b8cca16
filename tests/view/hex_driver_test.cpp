// The hexagonal build driver: the layout for a drawing area, the view values, the order and number of
// its stages, the finishing step, and how events inside its yields change the cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "play/hex_test_support.h"

namespace wendral {
namespace {

using testing::HexFixture;

// Drawing areas in 1/1440 inch and the layout they give.
struct LayoutCase {
  const char* name;
  double width, height;
  int columns, rows;
};

TEST(HexLayoutForArea, RoomCountsFollowTheDrawingArea) {
  const LayoutCase cases[] = {
      {"design window", 5748, 4182, 9, 5},
      {"2400 wide: 4 becomes 3", 2400, 4182, 3, 5},
      {"below 1852 wide", 1851, 600, 3, 2},
      {"3000 by 900: one row becomes two", 3000, 900, 5, 2},
      {"20 by 11 inches", 28800, 16000, 51, 24},
      {"no width at all", 0, 4182, 3, 2},
      {"negative width", -252, 4182, 3, 2},
      {"height not a number", 5748, std::nan(""), 3, 2},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const MazeLayout layout = frmWendral::HexLayoutForArea(c.width, c.height);
    EXPECT_EQ(layout.RoomColumns, c.columns);
    EXPECT_EQ(layout.RoomRows, c.rows);
    EXPECT_EQ(layout.RoomCount, c.columns * c.rows - c.columns / 2);
    EXPECT_EQ(layout.GridLastCol, (c.columns / 2) * 8 + 6);
    EXPECT_EQ(layout.GridLastRow, c.rows * 4);
  }
  const MazeLayout design = frmWendral::HexLayoutForArea(5748, 4182);
  EXPECT_EQ(design.GridLastCol, 38);
  EXPECT_EQ(design.GridLastRow, 20);
  EXPECT_EQ(design.RoomCount, 41);
}

TEST(HexLayoutForArea, AreasBeyondTheRoomLimitGiveTheLargestMazeWithinIt) {
  struct Huge {
    const char* name;
    double width, height;
  };
  const Huge cases[] = {
      {"a sliver as wide as 3 twips", 3, 4182},
      {"very tall", 5748, 1e7},
      {"very wide", 1e7, 4182},
      {"huge both ways", 1e9, 1e9},
      {"infinitely tall", 5748, 1e300},
  };
  for (const Huge& c : cases) {
    SCOPED_TRACE(c.name);
    const MazeLayout layout = frmWendral::HexLayoutForArea(c.width, c.height);
    ASSERT_EQ(CheckRoomCounts(RoomStyle::Hex, layout.RoomColumns, layout.RoomRows), LayoutCheck::Ok);
    // As large as the limit allows: one more row would not fit.
    EXPECT_GT(layout.RoomColumns * (layout.RoomRows + 1) - layout.RoomColumns / 2, kMaxHexRoomCount);
    EXPECT_GT(layout.GridLastCol, 0);
    EXPECT_GT(layout.GridLastRow, 0);
  }
  // The shape of the area is kept roughly: a square area gives about as many units across as deep.
  const MazeLayout square = frmWendral::HexLayoutForArea(1e9, 1e9);
  const double across = (square.RoomColumns - 1) * 1.5 + 2;
  const double deep = square.RoomRows * std::sqrt(3.0);
  EXPECT_NEAR(across / deep, 1.0, 0.1);
}

TEST_F(HexFixture, SetUpGivesTheLayoutAndViewOfTheDesignWindow) {
  ShowHex(400, 298);  // the drawing area is 5748 by 4182 twips, 383.2 by 278.8 pixels
  ASSERT_TRUE(window.FireTimer());
  EXPECT_EQ(form.RunState, run::SetUpDone);
  EXPECT_TRUE(window.TimerArmed());
  EXPECT_TRUE(form.MazeLaidOut);
  EXPECT_FALSE(form.NewMazeNeeded);
  EXPECT_FALSE(form.ViewDirty);
  EXPECT_EQ(form.RoomColumns, 9);
  EXPECT_EQ(form.RoomRows, 5);
  EXPECT_EQ(form.RoomCount, 41);
  EXPECT_EQ(form.GridLastCol, 38);
  EXPECT_EQ(form.GridLastRow, 20);
  EXPECT_EQ(form.Grid.LastCol(), 38);
  EXPECT_EQ(form.WalkGrid.LastRow(), 20);
  EXPECT_EQ(form.PathStack.size(), 42u);
  EXPECT_NEAR(form.MazeWidth, 14.1443, 5e-5);
  EXPECT_NEAR(form.MazeLength, 8.9103, 5e-5);
  EXPECT_NEAR(form.OffsetX, 1.1647, 5e-5);
  EXPECT_NEAR(form.ScaleX, 23.2006, 5e-5);
  EXPECT_NEAR(form.ScaleY, 30.4206, 5e-5);
  EXPECT_DOUBLE_EQ(form.ViewDistance, form.MazeWidth);
  EXPECT_DOUBLE_EQ(form.TiltDegrees, 45.0);
  EXPECT_NEAR(form.TiltSin, std::sqrt(0.5), 1e-12);
  // The chosen maze: entrance, start room and the walking state of the hexagonal style.
  EXPECT_EQ(form.Grid[0][3], kCellPath);
  EXPECT_EQ(form.Grid[2][3], kCellPath);
  EXPECT_EQ(form.WalkGrid[2][3], 1);
  EXPECT_EQ(form.PlayerRow, 2);
  EXPECT_EQ(form.PlayerCol, 3);
  EXPECT_EQ(window.GetScaleUnit(), ScaleUnit::Pixels);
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
    EXPECT_EQ(form.RunState, run::Idle);
    EXPECT_EQ(form.RoomColumns, c.columns);
    EXPECT_EQ(form.RoomRows, c.rows);
    EXPECT_EQ(form.GridLastCol, 14);
    EXPECT_EQ(form.GridLastRow, 8);
    EXPECT_EQ(form.RoomCount, 5);
    EXPECT_NEAR(form.MazeWidth, c.mazeWidth, 5e-5);
    EXPECT_NEAR(form.MazeLength, c.mazeLength, 5e-5);
    for (double v : {form.ScaleX, form.ScaleY, form.OffsetX, form.ViewDistance}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(window.StatusText(), text::kHexInstruction);
  }
}

TEST_F(HexFixture, StagesRunInOrderWithTheirCounters) {
  ShowHex(400, 298);  // 9 by 5 rooms
  window.surface.Forget();
  std::map<int, int> calls;
  std::vector<int> floorRows, edgeColumns, wallRows, phases;
  std::vector<double> offsets;
  std::vector<std::size_t> fillsPerFloorCall, fillsPerEdgeCall;
  for (int guard = 0; guard < 200 && window.TimerArmed(); ++guard) {
    const int stage = form.RunState;
    const std::size_t fillsBefore = window.surface.FillCount();
    if (stage == run::HexFloor) floorRows.push_back(form.DrawRow);
    if (stage == run::HexEdges) edgeColumns.push_back(form.DrawColumn);
    if (stage == run::Walls && form.DrawRow <= form.GridLastRow) {
      wallRows.push_back(form.DrawRow);
      phases.push_back(form.RowPhase);
      offsets.push_back(form.RowOffsetY);
    }
    window.FireTimer();
    ++calls[stage];
    const std::size_t fills = window.surface.FillCount() - fillsBefore;
    if (stage == run::SetUpDone) {
      EXPECT_EQ(fills, 0u) << "stage 1 only builds tables";
    }
    if (stage == run::HexFloor) fillsPerFloorCall.push_back(fills);
    if (stage == run::HexEdges) fillsPerEdgeCall.push_back(fills);
  }
  EXPECT_EQ(form.RunState, run::Idle);
  EXPECT_EQ(calls[run::StartOver], 1);
  EXPECT_EQ(calls[run::SetUpDone], 1);
  EXPECT_EQ(calls[run::HexFloor], 5 + 1);
  EXPECT_EQ(calls[run::HexEdges], 9 / 2 + 2);
  EXPECT_EQ(calls[run::Walls], 20 + 2);
  EXPECT_EQ(floorRows, (std::vector<int>{0, 4, 8, 12, 16, 20}));
  EXPECT_EQ(edgeColumns, (std::vector<int>{0, 8, 16, 24, 32, 40}));
  // The first band lacks its far pieces, the last its near piece; the change to stage 3 draws nothing.
  EXPECT_EQ(fillsPerFloorCall, (std::vector<std::size_t>{2, 4, 4, 4, 3, 0}));
  EXPECT_EQ(fillsPerEdgeCall, (std::vector<std::size_t>{6, 6, 6, 6, 6, 0}));
  ASSERT_EQ(wallRows.size(), 21u);
  for (int r = 0; r <= 20; ++r) {
    EXPECT_EQ(wallRows[static_cast<std::size_t>(r)], r);
    EXPECT_EQ(phases[static_cast<std::size_t>(r)], r % 4);
    EXPECT_NEAR(offsets[static_cast<std::size_t>(r)], (r / 4) * std::sqrt(3.0), 1e-9);
  }
}

TEST_F(HexFixture, FinishingStepWritesTheHexagonalTextsAndEnablesSolveAndClear) {
  ShowHex();
  EXPECT_FALSE(window.MenuEnabled(Menu::Action, item::Solve));
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kHexInstruction);
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Solve));
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Clear));
  EXPECT_FALSE(form.DrawPending);
  // The entrance segment of the trail is the last thing drawn.
  ASSERT_FALSE(window.surface.Lines().empty());
  const PaintOp entrance = window.surface.Lines().back();
  EXPECT_EQ(entrance.rgb, form.ShadeColors[kShadeGreen]);
  EXPECT_EQ(entrance.points[0], Pixel(1.0, 0.0, 2.0));
  EXPECT_EQ(entrance.points[1], Pixel(1.0, std::sqrt(3.0) / 2, 2.0));

  // With the exit reached, a repaint ends with "Congratulations!"; with the solution shown, empty.
  form.ExitReached = true;
  window.Paint();
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
  form.SolutionShown = true;
  window.Paint();
  window.surface.Forget();
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), "");
  EXPECT_EQ(window.surface.Lines().back().rgb, form.ShadeColors[kShadeRed]);
}

TEST_F(HexFixture, AWholeCycleLeavesNoDrawingObjectAndNoPaletteSelectedAtAYield) {
  window.dc().planes = 1;
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  form.InitShades();
  ASSERT_TRUE(form.UsePalette);
  const int palettes = LiveGdiObjects(GdiKind::Palette);
  DrawHex();
  window.ClickMenu(Menu::Action, item::Solve);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Brush), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Pen), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Region), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), palettes);
  EXPECT_EQ(window.paletteOpenAtYield, 0);
  EXPECT_GT(window.surface.FillCount(), 0u);
  // The game palette lives as long as the program; this test made it, so it deletes it.
  DeleteObject(form.GamePalette);
  form.GamePalette = 0;
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), palettes - 1);
}

TEST_F(HexFixture, RefusedObjectsLeaveFacesUnpaintedAndNothingAlive) {
  ShowHex();
  window.surface.Forget();
  SetGdiRefusal([](GdiKind kind) { return kind == GdiKind::Region || kind == GdiKind::Pen; });
  window.RunTimer();
  EXPECT_EQ(form.RunState, run::Idle);
  EXPECT_EQ(window.surface.FillCount(), 0u);
  EXPECT_EQ(window.surface.LineCount(), 0u);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Brush), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Pen), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Region), 0);
}

// Events that arrive inside a yield of the driver.
TEST_F(HexFixture, APaintDuringTheWallsRestartsWithTheSameMaze) {
  ShowHex();
  while (form.RunState != run::Walls) ASSERT_TRUE(window.FireTimer());
  window.FireTimer();
  const std::string seed = form.SeedText;
  std::vector<Byte> cells(form.Grid.Storage(), form.Grid.Storage() + form.Grid.StorageSize());
  window.PostToYield([this] { window.Paint(); });
  window.FireTimer();
  EXPECT_EQ(form.RunState, run::StartOver);
  EXPECT_TRUE(window.TimerArmed());
  window.FireTimer();  // stage 0 again: the view only
  EXPECT_EQ(form.SeedText, seed);
  EXPECT_EQ(std::vector<Byte>(form.Grid.Storage(), form.Grid.Storage() + form.Grid.StorageSize()), cells);
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kHexInstruction);
}

TEST_F(HexFixture, TooSmallOrClosingInsideAYieldStopsTheCycle) {
  struct Case {
    std::uint8_t stage;  // the stage whose yield gets the event
    bool close;
    bool finishes;       // the finishing step still runs
  };
  const Case cases[] = {
      {run::StartOver, false, false}, {run::HexFloor, false, false}, {run::HexEdges, false, false},
      {run::Walls, false, true},      {run::HexFloor, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << int(c.stage) << (c.close ? " closing" : " too small"));
    FakeWindow w;
    frmWendral f(w);
    w.Attach(&f);
    w.Load();
    w.ResizeClient(400, 298);
    w.ClickMenu(Menu::Style, item::Hexagonal);
    while (f.RunState != c.stage) ASSERT_TRUE(w.FireTimer());
    w.PostToYield([&] {
      if (c.close) {
        w.Close();
      } else {
        w.ResizeClient(400, 40);
      }
    });
    w.FireTimer();
    EXPECT_FALSE(w.TimerArmed());
    EXPECT_EQ(w.timerArmedAfterClose, 0);
    EXPECT_EQ(f.RunState, c.close ? run::Closing : run::Idle);
    const bool finished = w.StatusText() == text::kHexInstruction;
    EXPECT_EQ(finished, c.finishes);
  }
}

TEST_F(HexFixture, AResizeDuringACycleGivesANewMazeFromTheNewSeed) {
  ShowHex(400, 298);
  while (form.RunState != run::HexEdges) ASSERT_TRUE(window.FireTimer());
  clock = 50000.0f;
  window.PostToYield([this] { window.ResizeClient(600, 400); });
  window.RunTimer();
  EXPECT_EQ(form.SeedText.substr(0, 6), " 50000");
  EXPECT_EQ(form.RoomColumns, 15);
  EXPECT_EQ(form.RoomRows, 8);
  EXPECT_EQ(window.StatusText(), text::kHexInstruction);
}

// The style changed while the window was too small: the grid is still the square one when the next
// paint draws, and the driver lays out a hexagonal maze rather than drawing a square grid as hexagons.
TEST_F(HexFixture, ASquareGridIsNeverDrawnAsHexagons) {
  Show(400, 298);
  window.RunTimer();
  ASSERT_EQ(form.GridLastCol, 30);  // square rooms
  window.ResizeClient(400, 40);
  ASSERT_EQ(window.StatusText(), text::kTooSmall);
  window.ClickMenu(Menu::Style, item::Hexagonal);
  window.Paint();
  window.RunTimer();
  EXPECT_EQ(form.RunState, run::Idle);
  EXPECT_EQ(form.RoomColumns % 2, 1);
  EXPECT_EQ(form.GridLastCol, (form.RoomColumns / 2) * 8 + 6);
  EXPECT_EQ(form.GridLastRow, form.RoomRows * 4);
  EXPECT_EQ(form.Grid[2][3], kCellPath);
  EXPECT_EQ(form.WalkGrid[2][3], 1);
}

TEST_F(HexFixture, StylesSwitchBackAndForthWithANewMazeEachTime) {
  DrawHex();
  const std::string hexSeed = form.SeedText;
  clock += 10.0f;
  window.ClickMenu(Menu::Style, item::Square);
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kSquareInstruction);
  EXPECT_EQ(form.GridLastCol, 2 * form.RoomColumns);
  EXPECT_NE(form.SeedText, hexSeed);
  clock += 10.0f;
  window.ClickMenu(Menu::Style, item::Hexagonal);
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kHexInstruction);
  EXPECT_EQ(form.GridLastCol, 38);
}

}  // namespace
}  // namespace wendral
