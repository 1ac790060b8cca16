// The menu commands through the test double: what each does to the flags, RunState, the maze and the
// trail; Solve drawing at once; Exit and the style items; commands in a window that is too small.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "support/solution_walk.h"
#include "support/square_fixture.h"

namespace wendral {
namespace {

using testing::PictureOf;
using testing::SquareFixture;

// Adds helpers over SquareFixture for walking a maze before a command and counting the trail left
// after it.
class MenuCommands : public SquareFixture {
 protected:
  // A finished picture of a window-sized maze, one step walked; with `toTheExit` its whole solution
  // walked and the exit reached.
  void WalkedMaze(bool toTheExit = true) {
    ShowAndDraw(400, 298);
    // These are the key codes that walk the square maze's solution from the entrance to the exit.
    const std::vector<std::int16_t> keys = testing::SolutionKeys(form.GetMaze().Grid, RoomStyle::Square);
    ASSERT_GE(keys.size(), 2u);
    // PressKey returns 0 for a key the game took; a blocked key comes back as itself (see Solve
    // below).
    for (std::size_t i = 0; i < (toTheExit ? keys.size() : 1); ++i) ASSERT_EQ(window.PressKey(keys[i]), 0);
    ASSERT_EQ(window.beeps, 0);
    ASSERT_EQ(form.ExitReached(), toTheExit);
    // Drops the lines drawn so far, so later checks see only what the command draws.
    window.surface.Forget();
  }
  // Rooms marked on the trail (1) and backed out of (3).
  int TrailRooms() const {
    int n = 0;
    const Grid& walked = form.GetWalk().WalkGrid;
    for (int r = 0; r <= form.GetMaze().Layout.GridLastRow; ++r) {
      // The comparisons give a bool, which adds 1 for each room in state 1 or 3.
      for (int c = 0; c <= form.GetMaze().Layout.GridLastCol; ++c) n += walked[r][c] == 1 || walked[r][c] == 3;
    }
    return n;
  }
};

struct CommandCase {
  const char* name;
  Menu menu;
  std::int16_t index;
  bool solutionShown, exitReached;
  // The remaining two fields say whether the maze's picture and seed, and the walk grid, survive
  // the command and the cycle it starts.
  CycleStage runState;  // right after the command
  bool mazeKept, trailKept;
};

class CommandTable : public MenuCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTable, FlagsRunStateMazeAndTrail) {
  const CommandCase& c = GetParam();
  // Every case starts from a maze walked all the way to the exit, so exitReached stays true for
  // commands that keep the walk.
  WalkedMaze();
  const auto maze = PictureOf(form.GetMaze().Grid);
  const auto trail = PictureOf(form.GetWalk().WalkGrid);
  const std::string seed = form.SeedText();

  window.ClickMenu(c.menu, c.index);
  EXPECT_EQ(form.SolutionShown(), c.solutionShown);
  EXPECT_EQ(form.ExitReached(), c.exitReached);
  // Checked before the timer runs. StartOver means the command has begun a new cycle; Idle means
  // it left the picture as it was.
  EXPECT_EQ(form.RunState(), c.runState);
  window.RunTimer();
  if (c.mazeKept) {
    EXPECT_EQ(PictureOf(form.GetMaze().Grid), maze);
    EXPECT_EQ(form.SeedText(), seed);
  } else {
    // A new maze shows as new seed text. After RunTimer, the flag for a needed new maze must
    // already be cleared.
    EXPECT_NE(form.SeedText(), seed);
    EXPECT_FALSE(form.NewMazeNeeded()) << "the next cycle laid out the new maze";
  }
  if (c.trailKept) {
    EXPECT_EQ(PictureOf(form.GetWalk().WalkGrid), trail);
  } else {
    // A cleared walk grid keeps only the start room marked.
    EXPECT_EQ(TrailRooms(), 1) << "only the start room";
  }
}

// New and Hexagonal bring a new maze, and Clear keeps the maze but drops the trail. Square,
// already the current style, changes nothing, nor do About and HowToPlay; Solve only sets the
// solution flag.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTable,
    ::testing::Values(CommandCase{"New", Menu::Action, item::New, false, false, CycleStage::StartOver, false, false},
                      CommandCase{"Solve", Menu::Action, item::Solve, true, true, CycleStage::Idle, true, true},
                      CommandCase{"Clear", Menu::Action, item::Clear, false, false, CycleStage::StartOver, true, false},
                      CommandCase{"Hexagonal", Menu::Style, item::Hexagonal, false, false, CycleStage::StartOver, false,
                                  false},
                      CommandCase{"SquareAgain", Menu::Style, item::Square, false, true, CycleStage::Idle, true, true},
                      CommandCase{"About", Menu::Help, item::About, false, true, CycleStage::Idle, true, true},
                      CommandCase{"HowToPlay", Menu::Help, item::HowToPlay, false, true, CycleStage::Idle, true,
                                  true}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST_F(MenuCommands, SolveDrawsAtOnceAndStopsWalking) {
  WalkedMaze(false);
  ASSERT_EQ(window.StatusText(), text::kSquareInstruction);
  window.ClickMenu(Menu::Action, item::Solve);
  // Solve clears the walking instruction from the status line.
  EXPECT_EQ(window.StatusText(), "");
  const auto first = LinesDrawn();
  ASSERT_GE(first.size(), 2u);
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [&](const auto& l) { return l.rgb == Rgb(kShadeRed); }));
  // In the square style the first red line runs from the entrance at (0.625, 0.125) to the start
  // room's centre at (0.625, 0.625).
  EXPECT_EQ(first.front(), Expected(0.625, 0.125, 0.625, 0.625, kShadeRed));
  EXPECT_EQ(first.back().to.y, At(0, form.View().MazeLength).y) << "the path ends at the near edge";
  // Solve twice draws the same path twice.
  window.surface.Forget();
  window.ClickMenu(Menu::Action, item::Solve);
  // A second Solve draws the identical list of lines again.
  EXPECT_EQ(LinesDrawn(), first);
  // Walking is blocked, and a repaint draws the solution again with an empty status line.
  EXPECT_EQ(window.PressKey(vk::Down), vk::Down);
  window.Paint();
  // Forget runs after Paint so that only the lines of the repaint's cycle are compared.
  window.surface.Forget();
  window.RunTimer();
  const auto redrawn = LinesDrawn();
  // The solution must appear as one unbroken run inside the redrawn lines.
  EXPECT_TRUE(std::search(redrawn.begin(), redrawn.end(), first.begin(), first.end()) != redrawn.end());
  EXPECT_EQ(window.StatusText(), "");
}

// Solve draws the solution of the maze on screen, in its room style: its first red line runs from the
// entrance to the centre of the start room.
TEST_F(MenuCommands, SolveFollowsTheRoomStyle) {
  const double s = std::sqrt(3.0);
  const struct {
    std::int16_t style;
    double entranceX, entranceY, startX, startY;
  } cases[] = {{item::Hexagonal, 1.0, 0.0, 1.0, s / 2}, {item::Square, 0.625, 0.125, 0.625, 0.625}};
  ShowAndDraw(400, 298);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style == item::Hexagonal ? "hexagonal" : "square");
    window.ClickMenu(Menu::Style, c.style);
    // Each style change takes effect only when the timer runs the new cycle, before Solve is
    // clicked.
    window.RunTimer();
    window.surface.Forget();
    window.ClickMenu(Menu::Action, item::Solve);
    const auto lines = LinesDrawn();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), Expected(c.entranceX, c.entranceY, c.startX, c.startY, kShadeRed));
    EXPECT_EQ(lines.back().to.y, At(0, form.View().MazeLength).y) << "the path ends at the near edge";
  }
}

TEST_F(MenuCommands, ClearAfterTheExitLetsThePlayerWalkAgain) {
  WalkedMaze();
  window.ClickMenu(Menu::Action, item::Clear);
  EXPECT_TRUE(window.TimerArmed()) << "the repaint restarts the cycle";
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), text::kSquareInstruction);
  // After Clear the player stands again in grid cell (1, 1), the start room.
  EXPECT_EQ(form.GetWalk().PlayerRow, 1);
  EXPECT_EQ(form.GetWalk().PlayerCol, 1);
  // Picks the first step by the walk grid cell to the right of the start. Either way the step must
  // be taken without a beep.
  const std::int16_t step = form.GetWalk().WalkGrid[1][2] != 0 ? vk::Right : vk::Down;
  EXPECT_EQ(window.PressKey(step), 0);
  EXPECT_EQ(window.beeps, 0);
}

TEST_F(MenuCommands, ExitEndsTheProgramAtRestAndWhileDrawing) {
  WalkedMaze();
  window.ClickMenu(Menu::Action, item::Exit);
  EXPECT_EQ(form.RunState(), CycleStage::Closing);
  EXPECT_TRUE(window.ended);
  // Exit releases the maze grid, the walk grid and the path stack, and leaves no timer armed.
  EXPECT_TRUE(form.GetMaze().Grid.Empty());
  EXPECT_TRUE(form.GetWalk().WalkGrid.Empty());
  EXPECT_TRUE(form.GetMaze().PathStack.empty());
  EXPECT_FALSE(window.TimerArmed());
}

TEST_F(MenuCommands, ExitInsideAYieldStopsTheCycle) {
  ShowAndDraw(400, 298);
  window.Paint();
  // Two timer events put the cycle part way through drawing. The third runs the Exit posted into
  // its yield.
  window.FireTimer();
  window.FireTimer();
  window.PostToYield([&] { window.ClickMenu(Menu::Action, item::Exit); });
  window.FireTimer();
  EXPECT_EQ(form.RunState(), CycleStage::Closing);
  // Once closing, the cycle must not arm the timer again, and a further RunTimer runs no events.
  EXPECT_EQ(window.timerArmedAfterClose, 0);
  EXPECT_EQ(window.RunTimer(), 0);
}

TEST_F(MenuCommands, StyleItemsMoveTheCheckMark) {
  ShowAndDraw(400, 298);
  const int arms = window.timerArms;
  const int clears = window.clears;
  window.ClickMenu(Menu::Style, item::Square);
  // Choosing the current style again arms no timer and clears nothing.
  EXPECT_EQ(window.timerArms, arms) << "the same style again does nothing";
  EXPECT_EQ(window.clears, clears);
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  window.ClickMenu(Menu::Style, item::Hexagonal);
  EXPECT_TRUE(window.MenuChecked(Menu::Style, item::Hexagonal));
  EXPECT_FALSE(window.MenuChecked(Menu::Style, item::Square));
  EXPECT_TRUE(form.NewMazeNeeded());
  // Square is chosen again before the timer runs, so the one cycle that follows builds a square
  // maze.
  window.ClickMenu(Menu::Style, item::Square);
  EXPECT_TRUE(window.MenuChecked(Menu::Style, item::Square));
  EXPECT_FALSE(window.MenuChecked(Menu::Style, item::Hexagonal));
  window.RunTimer();
  EXPECT_EQ(form.MazeStyle(), RoomStyle::Square);
  EXPECT_EQ(window.StatusText(), text::kSquareInstruction);
}

TEST_F(MenuCommands, CommandsInAWindowThatIsTooSmall) {
  ShowAndDraw(400, 298);
  // A client area 40 pixels high is too small, and the status line says so.
  window.ResizeClient(400, 40);
  ASSERT_EQ(window.StatusText(), text::kTooSmall);
  window.ClickMenu(Menu::Action, item::New);
  EXPECT_EQ(window.StatusText(), text::kTooSmall);
  // New leaves the game idle while the window is too small, and arms no timer.
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  window.ClickMenu(Menu::Style, item::Hexagonal);
  EXPECT_TRUE(window.MenuChecked(Menu::Style, item::Hexagonal)) << "the check mark moves all the same";
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_FALSE(window.TimerArmed());
  // Back to the square style before the window grows, so the next maze is a square one.
  window.ClickMenu(Menu::Style, item::Square);
  window.ResizeClient(400, 298);
  window.RunTimer();
  // A 400 by 298 window gives a square maze 15 rooms across.
  EXPECT_EQ(form.GetMaze().Layout.RoomColumns, 15);
  EXPECT_EQ(window.StatusText(), text::kSquareInstruction);
}

TEST_F(MenuCommands, SolveAndClearBeforeAnyMazeDoNothing) {
  // A window 20 pixels high lays out no maze. The handlers are called directly, and each must
  // return without drawing or arming a timer.
  Show(400, 20);
  form.mnuActionItem_Click(item::Solve);
  form.mnuActionItem_Click(item::Clear);
  EXPECT_FALSE(form.SolutionShown());
  EXPECT_EQ(window.surface.LineCount(), 0u);
  EXPECT_FALSE(window.TimerArmed());
}

}  // namespace
}  // namespace wendral
