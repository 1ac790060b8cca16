// One whole session in the real window under the offscreen platform: both room styles, a walk to
// the exit, Solve, Clear, New, a resize and closing. The memory check runs this test under valgrind.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "app/form.h"
#include "support/solution_walk.h"
#include "support/qt_app.h"
#include "platform/qt/qt_window.h"

namespace wendral {
namespace {

using testing::TestApp;
using testing::WaitFor;

// Solution directions index 0 to 3 in square style (Left, Down, Right, Up) and 0 to 5 in hex style
// (Home, End, Up, Down, PageUp, PageDown).
int QtKeyOf(int direction, bool hex) {
  static const int kSquare[4] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
  static const int kHex[6] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
  return hex ? kHex[direction] : kSquare[direction];
}

TEST(FullSession, BothStylesWalkSolveClearNewResizeClose) {
  TestApp();
  auto window = std::make_unique<QtWindow>();
  frmWendral form(*window);
  window->Attach(&form);
  // A picture counts as done when the cycle is Idle, no draw is pending and the status shows the
  // expected text. The wait is long because valgrind slows the run.
  auto pictureDone = [&](const char* status) {
    return WaitFor([&] {
      return form.RunState() == CycleStage::Idle && !form.DrawPending() && testing::StatusTextOf(*window) == status;
    }, 120000);
  };
  // Events are processed after the trigger so that its effect has started before the next wait.
  auto choose = [&](Menu menu, int index) {
    window->MenuAction(menu, index)->trigger();
    QApplication::processEvents();
  };
  auto walkOut = [&](bool hex) {
    const std::vector<int> way = testing::SolutionDirections(form.GetMaze().Grid, hex ? RoomStyle::Hex : RoomStyle::Square);
    ASSERT_FALSE(way.empty());
    // Each key goes to the window itself; the exit check waits until all are processed.
    for (int d : way) {
      QKeyEvent press(QEvent::KeyPress, QtKeyOf(d, hex), Qt::NoModifier);
      QApplication::sendEvent(window.get(), &press);
    }
    QApplication::processEvents();
    EXPECT_EQ(testing::StatusTextOf(*window), text::kCongratulations);
  };

  window->show();
  ASSERT_TRUE(pictureDone(text::kSquareInstruction));
  walkOut(false);
  choose(Menu::Action, item::Solve);
  EXPECT_TRUE(form.SolutionShown());
  choose(Menu::Action, item::Clear);
  ASSERT_TRUE(pictureDone(text::kSquareInstruction));
  choose(Menu::Action, item::New);
  ASSERT_TRUE(pictureDone(text::kSquareInstruction));

  choose(Menu::Style, item::Hexagonal);
  ASSERT_TRUE(pictureDone(text::kHexInstruction));
  walkOut(true);
  choose(Menu::Action, item::Solve);
  // The resize comes with the solution shown and must still end in a fresh hex picture.
  window->resize(520, 420);
  ASSERT_TRUE(pictureDone(text::kHexInstruction));
  choose(Menu::Style, item::Square);
  ASSERT_TRUE(pictureDone(text::kSquareInstruction));
  window->close();
  EXPECT_EQ(form.RunState(), CycleStage::Closing);
  // Closing empties the maze grid and leaves no brush, pen or region alive.
  EXPECT_TRUE(form.GetMaze().Grid.Empty());
  EXPECT_EQ(LiveGdiObjects(GdiKind::Brush) + LiveGdiObjects(GdiKind::Pen) + LiveGdiObjects(GdiKind::Region), 0);
}

}  // namespace
}  // namespace wendral
