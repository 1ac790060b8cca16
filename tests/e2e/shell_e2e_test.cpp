// The real window under the offscreen platform: it starts, is resized, and its event cycle runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "app/form.h"
#include "support/qt_app.h"
#include "platform/qt/qt_window.h"

namespace wendral {
namespace {

using testing::TestApp;
using testing::WaitFor;

TEST(ShellEndToEnd, WindowStartsResizesAndRunsItsCycle) {
  TestApp();
  QtWindow window;
  frmWendral form(window);
  window.Attach(&form);
  EXPECT_TRUE(window.MenuAction(Menu::Style, item::Square)->isChecked());
  EXPECT_FALSE(window.MenuAction(Menu::Action, item::Solve)->isEnabled());
  window.show();
  ASSERT_TRUE(WaitFor([&] { return !form.SeedText().empty(); })) << "the first resize takes a seed";
  EXPECT_TRUE(form.DrawPending());
  // The cycle runs to its end through the timer.
  ASSERT_TRUE(WaitFor([&] { return form.RunState() == CycleStage::Idle && !form.DrawPending(); }));
  EXPECT_TRUE(window.MenuAction(Menu::Action, item::Solve)->isEnabled());

  window.resize(640, 480);
  ASSERT_TRUE(WaitFor([&] { return form.RunState() == CycleStage::Idle && !form.DrawPending(); }));
  EXPECT_EQ(window.Picture().width(), window.ClientWidthPixels());
  EXPECT_EQ(window.Picture().height(), window.ClientHeightPixels());
  window.close();
  EXPECT_EQ(form.RunState(), CycleStage::Closing);
  EXPECT_FALSE(window.TimerArmed());
}

}  // namespace
}  // namespace wendral
