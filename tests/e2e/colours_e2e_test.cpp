// The colour sets in the real desktop window: the Style menu's colour items bear the check marks, and
// choosing one draws the same maze again in its colours.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>

#include "app/form.h"
#include "platform/qt/qt_window.h"
#include "support/qt_app.h"
#include "view/colour_sets.h"

namespace wendral {
namespace {

using testing::TestApp;
using testing::WaitFor;

// Counts only pixels exactly equal to the colour.
int Count(const QImage& image, Rgb c) { return testing::PixelsOf(image, qRgb(c.Red, c.Green, c.Blue)); }

TEST(ColoursEndToEnd, TheStyleMenuChoosesTheColoursAndTheSameMazeIsDrawnInThem) {
  TestApp();
  QtWindow window;
  frmWendral form(window);
  window.Attach(&form);
  // The standard set is checked before the window is even shown.
  EXPECT_TRUE(window.MenuAction(Menu::Style, item::StandardColours)->isChecked());
  window.show();
  auto finished = [&] { return form.RunState() == CycleStage::Idle && !form.DrawPending(); };
  ASSERT_TRUE(WaitFor(finished));
  const SeedDigits digits = form.MazeDigits();
  // The standard set's shade 6 is the floor colour; the first picture must show over 1000 such
  // pixels.
  const Rgb floor = ColourSetOf(ColourScheme::Standard).ShadeOf(6);
  EXPECT_GT(Count(window.Picture(), floor), 1000);

  // Set 2 then set 1, so the second switch starts from a non-standard set.
  for (const ColourMenuRow& row : {ColourMenuRows()[2], ColourMenuRows()[1]}) {
    SCOPED_TRACE(row.Name);
    window.MenuAction(Menu::Style, row.Item)->trigger();
    ASSERT_TRUE(WaitFor([&] { return finished() && form.Colours() == row.Scheme; }));
    for (const ColourMenuRow& other : ColourMenuRows()) {
      // Exactly the chosen row's item is checked; every other colour item is unchecked.
      EXPECT_EQ(window.MenuAction(Menu::Style, other.Item)->isChecked(), other.Scheme == row.Scheme) << other.Name;
    }
    const ColourSet& set = ColourSetOf(row.Scheme);
    const QImage picture = window.Picture();
    EXPECT_GT(Count(picture, set.ShadeOf(6)), 1000) << "the floor in the set's grey";
    // Not one pixel of the standard floor may survive the redraw.
    EXPECT_EQ(Count(picture, floor), 0) << "no standard floor left";
    EXPECT_GT(Count(picture, set.Background), 0) << "cleared to the set's background";
    EXPECT_EQ(form.MazeDigits(), digits) << "the same maze";
  }
  window.close();
}

}  // namespace
}  // namespace wendral
