// The main window's shell: shades and palette, the seed text, the too-small rule, minimize and
// restore, the tilt bar, menus at start, and the About box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/solution_walk.h"

namespace wendral {
namespace {

using testing::FormFixture;

// One display report and the palette decision expected from it; the note beside each case gives
// the sum the expectation rests on: two to the power of planes times bits, less the reported
// colour count.
struct PaletteCase {
  int planes, bits, colors;
  bool usePalette;
};

// Google Test calls this to name a failing parameter, for example "1 plane(s) x 8 bits, 20
// colours" rather than a byte dump.
void PrintTo(const PaletteCase& c, std::ostream* os) {
  *os << c.planes << " plane(s) x " << c.bits << " bits, " << c.colors << " colours";
}

class PaletteDecision : public ::testing::TestWithParam<PaletteCase> {};

// The display's report is set on the fake device context before InitShades reads it, so the
// decision sees only these three numbers.
TEST_P(PaletteDecision, FollowsTheDisplaysReport) {
  const PaletteCase c = GetParam();
  FakeWindow window;
  window.dc().planes = c.planes;
  window.dc().bitsPerPixel = c.bits;
  window.dc().numColors = c.colors;
  // Shades is used here without a holder, so the test calls Release itself and checks that the
  // palette count falls back to zero.
  Shades shades;
  shades.InitShades(window.Hdc());
  EXPECT_EQ(shades.UsePalette, c.usePalette);
  EXPECT_EQ(shades.GamePalette != 0, c.usePalette);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), c.usePalette ? 1 : 0);
  shades.Release();
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), 0);
}

// As the notes show, 256 - 20 = 236 colours are free and a palette is made; 16 - 16 = 0 are free
// and none is made; with 31 or more bits in all no palette is made.
INSTANTIATE_TEST_SUITE_P(Displays, PaletteDecision,
                         ::testing::Values(PaletteCase{1, 8, 20, true},     // 256 - 20 = 236
                                           PaletteCase{1, 4, 16, false},    // 16 - 16 = 0
                                           PaletteCase{1, 32, -1, false},   // 32 bits: no power formed
                                           PaletteCase{1, 16, -1, true},    // 65536 + 1
                                           PaletteCase{4, 1, 0, true},      // 16 - 0 = 16
                                           PaletteCase{1, 24, -1, true},    // below 31 bits, huge n
                                           PaletteCase{31, 1, 0, false}),  // product 31
                         [](const auto& info) {
                           // Each name is built only from letters and digits, such as
                           // Planes1Bits8Colours20, and a negative count is named NoColourCount
                           // instead of carrying a minus sign.
                           const PaletteCase& c = info.param;
                           return "Planes" + std::to_string(c.planes) + "Bits" + std::to_string(c.bits) +
                                  (c.colors < 0 ? std::string("NoColourCount") : "Colours" + std::to_string(c.colors));
                         });

// With a palette a shade's colour is a palette reference; without one it is a plain RGB value.
TEST(Shades, ColourOfAShadeWithAndWithoutThePalette) {
  FakeWindow window;
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  Shades paletteShades;
  paletteShades.InitShades(window.Hdc());
  ASSERT_TRUE(paletteShades.UsePalette);
  // 16777223 is 2^24 + 7: the shade number 7 is carried as is, where the RGB path below gives grey
  // 137 for the same shade.
  EXPECT_EQ(paletteShades.ShadeColor(7), 16777223u);
  paletteShades.Release();

  // A default fake window reports no palette display, so these shades take the RGB path.
  FakeWindow rgbWindow;
  Shades rgbForm;
  rgbForm.InitShades(rgbWindow.Hdc());
  ASSERT_FALSE(rgbForm.UsePalette);
  EXPECT_EQ(rgbForm.ShadeColor(7), RGB(137, 137, 137));
  EXPECT_EQ(rgbForm.ShadeColor(0), RGB(0, 0, 0));
  EXPECT_EQ(rgbForm.ShadeColor(12), RGB(236, 236, 236));
  EXPECT_EQ(rgbForm.ShadeColor(13), RGB(255, 255, 0));
  EXPECT_EQ(rgbForm.ShadeColor(15), RGB(255, 0, 0));
  // The colour table has a slot past the 16 shades, and that slot stays zero.
  EXPECT_EQ(rgbForm.ShadeColors[16], 0u);
  // The palette record is filled even when no palette is made: version 0x300, 16 entries, and
  // entry 14 shows the PC_NOCOLLAPSE flag.
  EXPECT_EQ(rgbForm.PaletteRecord.palVersion, 0x300);
  EXPECT_EQ(rgbForm.PaletteRecord.palNumEntries, 16);
  EXPECT_EQ(rgbForm.PaletteRecord.palPalEntry[14].peGreen, 255);
  EXPECT_EQ(rgbForm.PaletteRecord.palPalEntry[14].peFlags, PC_NOCOLLAPSE);
}

// The holder deletes every palette it made exactly once: on a new decision, on a reset and with itself.
TEST(Shades, HolderDeletesEachPaletteItMade) {
  // An 8-bit display with 20 reserved colours makes every Remake here create a palette.
  FakeWindow window;
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  {
    ScopedShades shades;
    EXPECT_FALSE(shades.Get().UsePalette) << "empty until made";
    shades.Remake(window.Hdc());
    ASSERT_TRUE(shades.Get().UsePalette);
    // The second Remake replaces the first palette, so only one is left live.
    shades.Remake(window.Hdc());
    EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), 1) << "the first palette went with the new decision";
    shades.Reset();
    EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), 0);
    EXPECT_FALSE(shades.Get().UsePalette);
    EXPECT_EQ(shades.Get().GamePalette, 0u);
    // This palette is never released by hand; only the holder's end of scope can bring the count
    // back to zero.
    shades.Remake(window.Hdc());
  }
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), 0) << "gone with its holder";
}

// A form that goes without Form_Unload (a program ending otherwise) leaves no palette behind.
TEST(Shades, PaletteMadeAtLoadGoesWithTheFormWithoutAnUnload) {
  // The form is detached before it leaves scope, so no unload reaches it and only its destructor
  // can delete the palette made at load.
  FakeWindow window;
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  {
    // The first part of FormParts is the clock the form reads; it is fixed here so the seed does
    // not vary.
    frmWendral form(window, FormParts{[] { return 45123.4531f; }, {}});
    window.Attach(&form);
    window.Load();
    ASSERT_TRUE(form.GetShades().UsePalette);
    EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), 1);
    window.Attach(nullptr);
  }
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), 0);
}

// The cases fit seven significant digits: 45123.4531f keeps 45123.45, and 3600.125 keeps all
// seven. Each text starts with a space, has no zero before the point and no trailing zeros.
TEST(SeedText, WrittenLikeTheClockReading) {
  const std::pair<float, const char*> cases[] = {
      {45123.4531f, " 45123.45"}, {60.0f, " 60"}, {0.5f, " .5"}, {86399.99f, " 86399.99"},
      {0.0f, " 0"},               {1.25f, " 1.25"}, {3600.125f, " 3600.125"},
  };
  for (const auto& [reading, text] : cases) EXPECT_EQ(frmWendral::SeedTextFromClock(reading), text) << reading;
}

// The seed comes from the clock the game is built with, and from the system clock when it is given none.
TEST(SeedText, ReadFromTheGamesOwnClock) {
  // The seed is taken on the first resize after loading, so the resize must come before SeedText
  // is read.
  FakeWindow given;
  frmWendral givenGame(given, FormParts{[] { return 12.5f; }, {}});
  given.Attach(&givenGame);
  given.Load();
  given.ResizeClient(400, 298);
  EXPECT_EQ(givenGame.SeedText(), " 12.5");

  // Built with no clock, the form reads the system clock; its value varies, so the test checks
  // only that it differs from the given one and is not empty.
  FakeWindow system;
  frmWendral systemGame(system);
  system.Attach(&systemGame);
  system.Load();
  system.ResizeClient(400, 298);
  EXPECT_NE(systemGame.SeedText(), " 12.5");
  EXPECT_FALSE(systemGame.SeedText().empty());
}

// The fixture's form has been loaded but not shown, so no paint or resize has yet run.
TEST_F(FormFixture, StartsInSquareStyleWithSolveAndClearDisabled) {
  EXPECT_TRUE(window.MenuChecked(Menu::Style, item::Square));
  EXPECT_FALSE(window.MenuChecked(Menu::Style, item::Hexagonal));
  EXPECT_FALSE(window.MenuEnabled(Menu::Action, item::Solve));
  EXPECT_FALSE(window.MenuEnabled(Menu::Action, item::Clear));
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::New));
  EXPECT_EQ(form.RunState(), CycleStage::StartOver);
  EXPECT_FALSE(window.TimerArmed()) << "loading draws nothing and arms nothing";
}

// Show resizes the client area, which takes a seed and asks for a new maze, and then paints, which
// arms the timer once.
TEST_F(FormFixture, FirstResizeTakesASeedAndThePaintArmsTheTimer) {
  Show();
  EXPECT_TRUE(form.NewMazeNeeded());
  EXPECT_TRUE(form.ViewDirty());
  EXPECT_EQ(form.SeedText(), " 45123.45");
  EXPECT_TRUE(form.DrawPending());
  EXPECT_TRUE(window.TimerArmed());
  EXPECT_EQ(window.timerArms, 1);
  // The controls follow the client area: 400 x 298 pixels.
  EXPECT_FLOAT_EQ(window.ScrollLeftTwips(), 6000 - 252);
  // 4470 is 298 pixels at 15 twips each. The scroll bar stops where the 288-twip status line
  // starts, and the status line spans the full 6000 twips.
  EXPECT_FLOAT_EQ(window.ScrollHeightTwips(), 4470 - 288);
  EXPECT_FLOAT_EQ(window.StatusTopTwips(), 4470 - 288);
  EXPECT_FLOAT_EQ(window.StatusWidthTwips(), 6000);
}

TEST_F(FormFixture, ThreeStatusLinesHighIsJustLargeEnough) {
  // At 285 twips, 19 pixels, three status lines take 57 pixels, the smallest height that still
  // holds a maze.
  window.SetStatusHeightTwipsForTest(285);  // 19 pixels
  Show(400, 57);
  EXPECT_NE(window.StatusText(), text::kTooSmall);
  EXPECT_EQ(form.RunState(), CycleStage::StartOver);
  const int clearsBefore = window.clears;
  // One pixel less than three status lines is too small: the picture is cleared and the cycle goes
  // idle.
  window.ResizeClient(400, 56);
  EXPECT_EQ(window.StatusText(), text::kTooSmall);
  EXPECT_EQ(window.clears, clearsBefore + 1) << "the old picture goes";
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_FALSE(form.DrawPending());
  // 56 × 15 - 285 = 555. Only the status line follows the new height; the scroll bar keeps the 570
  // twips of the 57-pixel size.
  EXPECT_FLOAT_EQ(window.StatusTopTwips(), 56 * 15 - 285) << "the status line moves to the bottom, to be seen";
  EXPECT_FLOAT_EQ(window.ScrollHeightTwips(), 57 * 15 - 285) << "nothing else moves";
  // Narrow but tall is never too small.
  window.ResizeClient(1, 400);
  // The rule looks only at height, so a client one pixel wide but 400 high restarts the cycle.
  EXPECT_EQ(form.RunState(), CycleStage::StartOver);
  EXPECT_TRUE(form.DrawPending());
}

TEST_F(FormFixture, MinimizeThenRestoreKeepsTheMazeAndFlags) {
  // Each read of the clock adds 0.5 to the fixture's clock, so every read gives a new value.
  readClock = [this] {
    clock += 0.5f;  // each timed search tries one candidate
    return clock;
  };
  Show();
  window.RunTimer();
  // Walking the solution to the exit and then asking for the solution sets both flags that
  // minimize and restore must keep.
  for (std::int16_t key : testing::SolutionKeys(form.GetMaze().Grid, RoomStyle::Square)) window.PressKey(key);
  window.ClickMenu(Menu::Action, item::Solve);
  ASSERT_FALSE(form.NewMazeNeeded());
  ASSERT_TRUE(form.ExitReached());
  ASSERT_TRUE(form.SolutionShown());
  const std::string seed = form.SeedText();
  const int clearsBefore = window.clears;
  // Minimizing clears the window and stops the cycle but keeps the maze, its seed and its flags.
  window.Minimize();
  EXPECT_EQ(window.clears, clearsBefore + 1) << "a minimized window is cleared";
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_FALSE(form.DrawPending());
  EXPECT_TRUE(form.WasMinimized());
  window.Restore();
  EXPECT_FALSE(form.NewMazeNeeded());
  EXPECT_TRUE(form.ExitReached());
  EXPECT_TRUE(form.SolutionShown());
  EXPECT_EQ(form.SeedText(), seed);
  EXPECT_TRUE(window.TimerArmed()) << "the restored window is drawn again";
  // A normal size change asks for a new maze and clears the flags.
  clock = 59.5f;  // read as 60
  // The clock stands at 59.5 and its next read adds 0.5, so the seed this resize takes is 60,
  // written " 60".
  window.ResizeClient(500, 400);
  EXPECT_TRUE(form.NewMazeNeeded());
  EXPECT_FALSE(form.ExitReached());
  EXPECT_FALSE(form.SolutionShown());
  EXPECT_EQ(form.SeedText(), " 60");
}

// A new screen ratio shows the same maze again with its trail and flags, in the new device pixels; in
// a window too small for a maze it says so again; it ends a walk and stops a picture in progress.
TEST_F(FormFixture, NewRatioKeepsTheMazeAndRedrawsIt) {
  // Each read of the clock adds 0.5 to the fixture's clock, so every read gives a new value.
  readClock = [this] {
    clock += 0.5f;  // each timed search tries one candidate
    return clock;
  };
  Show();
  window.RunTimer();
  const SeedDigits digits = form.MazeDigits();
  const double sideBefore = form.View().ScaleX;
  for (std::int16_t key : testing::SolutionKeys(form.GetMaze().Grid, RoomStyle::Square)) window.PressKey(key);
  ASSERT_TRUE(form.ExitReached());
  window.Paint();  // a picture under way
  while (form.RunState() != CycleStage::Walls) ASSERT_TRUE(window.FireTimer());
  // The timer has been fired until the walls stage, so the ratio change interrupts a picture part
  // way through.
  const int clearsBefore = window.clears;
  // Doubling the device ratio clears the window and restarts the cycle on the same maze, with its
  // trail and flags.
  window.ChangeRatio(2.0);
  EXPECT_GT(window.clears, clearsBefore);
  EXPECT_FALSE(form.NewMazeNeeded());
  EXPECT_TRUE(form.ExitReached());
  EXPECT_FALSE(form.WasMinimized());
  EXPECT_EQ(form.RunState(), CycleStage::StartOver);
  EXPECT_TRUE(form.DrawPending());
  window.RunTimer();
  // The seed digits match, so the redraw did not build a new maze, while the scale follows the
  // doubled ratio to within 5 percent.
  EXPECT_EQ(form.MazeDigits(), digits);
  EXPECT_NEAR(form.View().ScaleX, 2.0 * sideBefore, 0.05 * sideBefore) << "the view follows the device pixels";

  window.ResizeClient(400, 20);
  // The status text is blanked first, so the too-small message below can only come from the ratio
  // change itself.
  window.SetStatusText("");
  window.ChangeRatio(1.0);
  EXPECT_EQ(window.StatusText(), text::kTooSmall);
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_FALSE(form.DrawPending());
}

TEST_F(FormFixture, TooSmallThenLargeAgainGivesANewMazeEvenAfterMinimizing) {
  readClock = [this] {
    clock += 0.5f;  // each timed search tries one candidate
    return clock;
  };
  Show();
  window.RunTimer();
  ASSERT_FALSE(form.NewMazeNeeded());
  ASSERT_TRUE(form.MazeLaidOut());
  window.Minimize();
  window.ResizeClient(400, 20);
  // Becoming too small while minimized forgets the minimized state, so the later return to full
  // size is a normal resize.
  EXPECT_FALSE(form.WasMinimized());
  window.ResizeClient(400, 298);
  // A normal resize from the too-small state asks for a new maze, even though the window was
  // minimized before.
  EXPECT_TRUE(form.NewMazeNeeded());
}

TEST_F(FormFixture, TiltBar) {
  // Each read of the clock adds 0.5 to the fixture's clock, so every read gives a new value.
  readClock = [this] {
    clock += 0.5f;  // each timed search tries one candidate
    return clock;
  };
  Show();
  // While a cycle is pending, a change restarts it without arming the timer again.
  while (form.RunState() != CycleStage::Walls) ASSERT_TRUE(window.FireTimer());
  ASSERT_TRUE(window.TimerArmed());
  const int arms = window.timerArms;
  window.SetScroll(30);
  // The tilt is 90 degrees less the bar's value: 30 gives 60, 40 gives 50 and 55 gives 35.
  EXPECT_DOUBLE_EQ(form.TiltDegrees(), 60.0);
  EXPECT_EQ(form.RunState(), CycleStage::StartOver);
  // The timer is already armed for the pending cycle, so the restart does not arm it a second
  // time.
  EXPECT_EQ(window.timerArms, arms);
  // A drag while pending also restarts.
  while (form.RunState() != CycleStage::Walls) ASSERT_TRUE(window.FireTimer());
  window.DragScroll(40);
  EXPECT_DOUBLE_EQ(form.TiltDegrees(), 50.0);
  EXPECT_EQ(form.RunState(), CycleStage::StartOver);

  // Nothing pending: a drag changes nothing, the change at its end starts a cycle.
  window.RunTimer();
  ASSERT_FALSE(form.DrawPending());
  ASSERT_EQ(form.RunState(), CycleStage::Idle);
  ASSERT_FALSE(window.TimerArmed());
  // With no cycle pending a drag leaves the tilt at 50; only the change when the drag ends applies
  // 55.
  window.DragScroll(55);
  EXPECT_DOUBLE_EQ(form.TiltDegrees(), 50.0);
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_FALSE(window.TimerArmed());
  window.SetScroll(55);
  EXPECT_DOUBLE_EQ(form.TiltDegrees(), 35.0);
  EXPECT_EQ(form.RunState(), CycleStage::StartOver);
  EXPECT_TRUE(window.TimerArmed());
  EXPECT_TRUE(form.DrawPending());
}

// Solve and Clear are turned on by hand before the paint, so the test can see the paint turn them
// off.
TEST_F(FormFixture, EveryPaintDisablesSolveAndClear) {
  Show();
  window.SetMenuEnabled(Menu::Action, item::Solve, true);
  window.SetMenuEnabled(Menu::Action, item::Clear, true);
  window.Paint();
  EXPECT_FALSE(window.MenuEnabled(Menu::Action, item::Solve));
  EXPECT_FALSE(window.MenuEnabled(Menu::Action, item::Clear));
  // Show has already armed the timer once, and this paint finds the cycle still pending.
  EXPECT_EQ(window.timerArms, 1) << "a pending cycle is not armed twice";
}

TEST_F(FormFixture, UnloadStopsTheCycleAndReleasesThePalette) {
  // The form is loaded again after the display reports 8 bits and 20 reserved colours, so one
  // palette is live.
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  window.Load();  // on a palette display
  ASSERT_EQ(LiveGdiObjects(GdiKind::Palette), 1);
  Show();
  // Closing stops the cycle, leaves no timer armed, releases every drawing object and empties the
  // maze grid.
  window.Close();
  EXPECT_EQ(LiveGdiObjects(), 0);
  EXPECT_EQ(form.RunState(), CycleStage::Closing);
  EXPECT_FALSE(window.TimerArmed());
  EXPECT_TRUE(form.GetMaze().Grid.Empty());
}

TEST_F(FormFixture, AboutShowsTitleNameCopyrightAndNotice) {
  // The About box is opened before any Show, so it needs no maze.
  window.ClickMenu(Menu::Help, item::About);
  ASSERT_EQ(window.messageBoxes.size(), 1u);
  EXPECT_EQ(window.messageBoxes[0].first, "Wendral");
  const std::string& m = window.messageBoxes[0].second;
  // rfind with start 0 checks the prefix: the title, then two carriage returns.
  EXPECT_EQ(m.rfind("Wendral\r\r", 0), 0u);
  EXPECT_NE(m.find("\xC2\xA9"), std::string::npos) << "the copyright sign";
  EXPECT_EQ(m.find('\n'), std::string::npos) << "carriage returns only";
  // The search starts at 9, past "Wendral" and its two returns, to find the second pair of returns
  // before the notice.
  const auto second = m.find("\r\r", 9);
  ASSERT_NE(second, std::string::npos);
  EXPECT_GT(m.size(), second + 2) << "a distribution notice follows";
  EXPECT_EQ(m.substr(second + 2), "Wendral is free software under the MIT licence.");
}

// How to play speaks of the input the player has: keys and clicks, or swipes and taps.
TEST_F(FormFixture, HowToPlaySaysTheGoalAndTheWaysToWalkOfThisDevice) {
  // For each input mode, the phrases the text must contain and the phrases it must leave out.
  const struct {
    bool touchFirst;
    std::vector<std::string> says, saysNot;
  } devices[] = {
      {false, {"the arrow keys", "Home, Up Arrow, PgUp", "Click a room", "walk out through the exit"}, {"Swipe", "Tap"}},
      {true, {"Swipe", "Tap a room", "walk out through the exit"}, {"arrow keys", "Click"}},
  };
  for (const auto& d : devices) {
    SCOPED_TRACE(d.touchFirst ? "touch" : "keys and mouse");
    // Touch first is set before each click, so each message box is built for that mode.
    window.SetTouchFirst(d.touchFirst);
    window.messageBoxes.clear();
    window.ClickMenu(Menu::Help, item::HowToPlay);
    ASSERT_EQ(window.messageBoxes.size(), 1u);
    EXPECT_EQ(window.messageBoxes[0].first, "How to play");
    const std::string& m = window.messageBoxes[0].second;
    // Both modes open with the same goal sentence; only the ways to walk differ.
    EXPECT_EQ(m.rfind("Walk from the entrance at the far edge of the maze to the exit at the near edge.", 0), 0u);
    EXPECT_EQ(m.find('\n'), std::string::npos) << "carriage returns only";
    for (const std::string& s : d.says) EXPECT_NE(m.find(s), std::string::npos) << s;
    for (const std::string& s : d.saysNot) EXPECT_EQ(m.find(s), std::string::npos) << s;
  }
}

}  // namespace
}  // namespace wendral
