// The colour sets in the game: the Style menu's check group chooses one and the same maze, trail and
// solution are drawn again in it; the window's preference chooses the first; the faces painted are
// those the sets are measured against; a palette display gets a palette of the chosen set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "support/square_fixture.h"
#include "view/colour_sets.h"

namespace wendral {
namespace {

using testing::SquareFixture;

COLORREF ColourOf(Rgb c) { return RGB(c.Red, c.Green, c.Blue); }

// A line as drawn, without its colour: where it runs and how wide it is.
using Course = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
Course CourseOf(const PaintOp& op) { return {op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y}; }

// The path line a colour of `set` stands for, if any.
std::optional<Shade> PenOf(const ColourSet& set, COLORREF rgb) {
  for (Shade pen : {kShadeTrail, kShadeBackedOut, kShadeSolution}) {
    if (ColourOf(set.ShadeOf(pen)) == rgb) return pen;
  }
  return std::nullopt;
}

class Colours : public SquareFixture {
 protected:
  // The 3 x 3 maze, walked one room down and back (a backed-out segment), then along the top row, and
  // solved: all three lines are on the picture.
  void WalkAndSolve() {
    UseMaze(testing::kThreeByThree);
    for (std::int16_t key : {vk::Down, vk::Up, vk::Right, vk::Right}) window.PressKey(key);
    window.ClickMenu(Menu::Action, item::Solve);
    ASSERT_TRUE(form.SolutionShown());
  }

  // Chooses a colour set from the menu and lets the picture finish; what was drawn before is forgotten.
  void Choose(std::int16_t item) {
    window.surface.Forget();
    window.ClickMenu(Menu::Style, item);
    window.RunTimer();
    ASSERT_EQ(form.RunState(), CycleStage::Idle);
  }

  // Each line drawn, by its course, with the path line its colour stands for in `set` and its width.
  std::map<Course, std::pair<Shade, int>> LinesIn(const ColourSet& set) const {
    std::map<Course, std::pair<Shade, int>> out;
    for (const PaintOp& op : window.surface.Lines()) {
      const std::optional<Shade> pen = PenOf(set, op.rgb);
      EXPECT_TRUE(pen) << "a line in a colour of no path line: " << op.rgb;
      if (pen) out[CourseOf(op)] = {*pen, op.width};
    }
    return out;
  }
};

TEST_F(Colours, ChoosingASetDrawsTheSameMazeTrailAndSolutionInIt) {
  WalkAndSolve();
  window.surface.Forget();
  window.Paint();  // the picture as the standard colours draw it, for the courses of its lines
  window.RunTimer();
  const auto standard = LinesIn(ColourSetOf(ColourScheme::Standard));
  std::set<Shade> pens;
  for (const auto& [course, line] : standard) pens.insert(line.first);
  ASSERT_EQ(pens.size(), 3u) << "trail, backed-out trail and solution all drawn";
  const SeedDigits digits = form.MazeDigits();
  const Grid walked = form.GetWalk().WalkGrid;

  for (const ColourMenuRow& row : {ColourMenuRows()[1], ColourMenuRows()[2], ColourMenuRows()[0]}) {
    SCOPED_TRACE(row.Name);
    Choose(row.Item);
    const ColourSet& set = ColourSetOf(row.Scheme);
    EXPECT_EQ(form.Colours(), row.Scheme);
    EXPECT_FALSE(form.NewMazeNeeded());
    EXPECT_EQ(form.MazeDigits(), digits);
    EXPECT_TRUE(form.SolutionShown());
    for (int r = 0; r <= walked.LastRow(); ++r) {
      for (int c = 0; c <= walked.LastCol(); ++c) EXPECT_EQ(form.GetWalk().WalkGrid[r][c], walked[r][c]);
    }
    // Every line where it was, in the set's colour and width for its kind.
    const auto now = LinesIn(set);
    ASSERT_EQ(now.size(), standard.size());
    for (const auto& [course, line] : standard) {
      const auto it = now.find(course);
      ASSERT_NE(it, now.end());
      EXPECT_EQ(it->second.first, line.first);
      EXPECT_EQ(it->second.second, set.LineWidth(line.first));
    }
    // Cleared to the set's background; every face in one of its face shades.
    const auto& ops = window.surface.Ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().kind, PaintOp::Clear);
    EXPECT_EQ(ops.front().rgb, ColourOf(set.Background));
    for (const PaintOp& fill : window.surface.Fills()) {
      EXPECT_TRUE(std::any_of(kFaceShades.begin(), kFaceShades.end(),
                              [&](Shade s) { return ColourOf(set.ShadeOf(s)) == fill.rgb; }))
          << fill.rgb;
    }
    for (const ColourMenuRow& other : ColourMenuRows()) {
      EXPECT_EQ(window.MenuChecked(Menu::Style, other.Item), other.Scheme == row.Scheme) << other.Name;
    }
    EXPECT_TRUE(window.MenuChecked(Menu::Style, item::Square)) << "the room style keeps its check";
  }
}

TEST_F(Colours, HighContrastLinesOnAHighDensityScreenScaleWithIt) {
  WalkAndSolve();
  window.ChangeRatio(2.0);
  window.RunTimer();
  Choose(item::HighContrastColours);
  const ColourSet& set = ColourSetOf(ColourScheme::HighContrast);
  for (const auto& [course, line] : LinesIn(set)) EXPECT_EQ(line.second, 2 * set.LineWidth(line.first));
}

// Choosing the set already in use draws nothing anew; walking goes on in the new colours.
TEST_F(Colours, TheSetInUseChangesNothingAndStepsUseTheNewSet) {
  UseMaze(testing::kThreeByThree);
  window.ClickMenu(Menu::Style, item::StandardColours);
  EXPECT_FALSE(window.TimerArmed());
  EXPECT_EQ(window.surface.Ops().size(), 0u);
  Choose(item::DarkColours);
  window.surface.Forget();
  window.PressKey(vk::Right);
  const auto lines = window.surface.Lines();
  ASSERT_FALSE(lines.empty());
  const ColourSet& dark = ColourSetOf(ColourScheme::Dark);
  for (const PaintOp& op : lines) {
    EXPECT_EQ(op.rgb, ColourOf(dark.ShadeOf(kShadeTrail)));
    EXPECT_EQ(op.width, dark.LineWidth(kShadeTrail));
  }
}

// How to play names the lines as the set in use draws them.
TEST_F(Colours, HowToPlayNamesTheLinesInTheSetsColours) {
  const struct {
    std::int16_t item;
    const char* says;
    const char* saysNot;
  } sets[] = {{item::HighContrastColours, "black line", "green"},
              {item::DarkColours, "cyan line", "green"},
              {item::StandardColours, "green line", "cyan"}};
  ShowAndDraw();
  for (const auto& s : sets) {
    window.ClickMenu(Menu::Style, s.item);
    window.messageBoxes.clear();
    window.ClickMenu(Menu::Help, item::HowToPlay);
    ASSERT_EQ(window.messageBoxes.size(), 1u);
    EXPECT_NE(window.messageBoxes[0].second.find(s.says), std::string::npos) << s.says;
    EXPECT_EQ(window.messageBoxes[0].second.find(s.saysNot), std::string::npos) << s.saysNot;
  }
}

// A window too small for a maze shows no picture: another set only clears it to its background.
TEST_F(Colours, ATooSmallWindowIsClearedToTheNewBackground) {
  ShowAndDraw();
  window.ResizeClient(400, 20);
  ASSERT_EQ(window.StatusText(), text::kTooSmall);
  window.surface.Forget();
  window.ClickMenu(Menu::Style, item::DarkColours);
  EXPECT_FALSE(window.TimerArmed());
  ASSERT_EQ(window.surface.Ops().size(), 1u);
  EXPECT_EQ(window.surface.Ops()[0].rgb, ColourOf(ColourSetOf(ColourScheme::Dark).Background));
  EXPECT_EQ(window.StatusText(), text::kTooSmall);
}

// The window's preference chooses the first set; the menu overrides it.
TEST(ColourPreference, ChoosesTheFirstSet) {
  for (ColourScheme preferred : {ColourScheme::Standard, ColourScheme::HighContrast, ColourScheme::Dark}) {
    FakeWindow window;
    window.SetPreferredColours(preferred);
    frmWendral form(window, FormParts{[] { return 45123.4531f; }, {}});
    window.Attach(&form);
    window.Load();
    EXPECT_EQ(form.Colours(), preferred);
    EXPECT_EQ(form.GetShades().Set, &ColourSetOf(preferred));
    for (const ColourMenuRow& row : ColourMenuRows()) {
      EXPECT_EQ(window.MenuChecked(Menu::Style, row.Item), row.Scheme == preferred) << row.Name;
    }
    window.Cls();
    EXPECT_EQ(window.surface.Ops().back().rgb, ColourOf(ColourSetOf(preferred).Background));
    window.ClickMenu(Menu::Style, item::StandardColours);
    EXPECT_EQ(form.Colours(), ColourScheme::Standard);
    window.Close();
  }
}

// On a palette display the game palette holds the chosen set's sixteen colours, and only one palette
// lives at a time.
TEST(ColourPalette, IsMadeFromTheChosenSet) {
  FakeWindow window;
  window.dc().bitsPerPixel = 8;
  window.dc().numColors = 20;
  {
    frmWendral form(window, FormParts{[] { return 45123.4531f; }, {}});
    window.Attach(&form);
    window.Load();
    for (const ColourMenuRow& row : ColourMenuRows()) {
      window.ClickMenu(Menu::Style, row.Item);
      const Shades& shades = form.GetShades();
      ASSERT_TRUE(shades.UsePalette);
      EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), 1);
      const ColourSet& set = ColourSetOf(row.Scheme);
      for (std::size_t i = 0; i < 16; ++i) {
        const PALETTEENTRY& e = shades.PaletteRecord.palPalEntry[i];
        EXPECT_EQ((Rgb{e.peRed, e.peGreen, e.peBlue}), set.ShadeRgb[i]) << row.Name << " entry " << i;
        EXPECT_EQ(e.peFlags, PC_NOCOLLAPSE);
      }
    }
    window.Close();
  }
  EXPECT_EQ(LiveGdiObjects(GdiKind::Palette), 0);
}

// The faces of both room styles, at the tilt bar's ends and middle, are painted in exactly the shades
// the sets' lines are measured against.
TEST_F(Colours, FacesArePaintedInTheFaceShades) {
  ShowAndDraw();
  std::set<COLORREF> painted;
  for (std::int16_t style : {item::Square, item::Hexagonal}) {
    window.ClickMenu(Menu::Style, style);
    for (std::int16_t tilt : {WindowDesign::kScrollMin, WindowDesign::kScrollInitial, WindowDesign::kScrollMax}) {
      window.SetScroll(tilt);
      window.surface.Forget();
      window.RunTimer();
      for (const PaintOp& fill : window.surface.Fills()) painted.insert(fill.rgb);
    }
  }
  std::set<COLORREF> faces;
  const ColourSet& standard = ColourSetOf(ColourScheme::Standard);
  for (Shade s : kFaceShades) faces.insert(ColourOf(standard.ShadeOf(s)));
  EXPECT_EQ(painted, faces);
}

}  // namespace
}  // namespace wendral
