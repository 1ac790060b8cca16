// The real window under the offscreen platform in hexagonal rooms: Ctrl+H draws a hexagonal maze to
// the end, its solution walked with the hexagonal keys ends in "Congratulations!", Solve paints red,
// and Ctrl+Q goes back to square rooms with a new maze.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "app/form.h"
#include "support/qt_app.h"
#include "platform/qt/qt_window.h"
#include "support/hex_test_support.h"

namespace wendral {
namespace {

using testing::TestApp;
using testing::WaitFor;

void SendKey(QtWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&window, &press);
}

// The navigation key, or with `keypad` the keypad digit, that a game key code stands for.
int QtKeyOf(std::int16_t code, bool keypad) {
  switch (code) {
    case vk::Home: return keypad ? Qt::Key_7 : Qt::Key_Home;
    case vk::End: return keypad ? Qt::Key_1 : Qt::Key_End;
    case vk::Up: return keypad ? Qt::Key_8 : Qt::Key_Up;
    case vk::Down: return keypad ? Qt::Key_2 : Qt::Key_Down;
    case vk::PageUp: return keypad ? Qt::Key_9 : Qt::Key_PageUp;
    default: return keypad ? Qt::Key_3 : Qt::Key_PageDown;
  }
}

int PixelsOf(const QImage& image, QColor colour) { return testing::PixelsOf(image, colour.rgb()); }

TEST(HexEndToEnd, DrawWalkSolveAndGoBackToSquareRooms) {
  TestApp();
  QtWindow window;
  frmWendral form(window);
  window.Attach(&form);
  window.show();
  window.resize(640, 480);
  auto idle = [&] { return form.RunState() == CycleStage::Idle && !form.DrawPending(); };
  ASSERT_TRUE(WaitFor(idle));

  SendKey(window, Qt::Key_H, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return idle() && testing::StatusTextOf(window) == text::kHexInstruction; }));
  EXPECT_TRUE(window.MenuAction(Menu::Style, item::Hexagonal)->isChecked());
  EXPECT_FALSE(window.MenuAction(Menu::Style, item::Square)->isChecked());
  EXPECT_EQ(form.GetMaze().Layout.GridLastCol, (form.GetMaze().Layout.RoomColumns / 2) * 8 + 6);
  EXPECT_EQ(form.GetMaze().Layout.GridLastRow, form.GetMaze().Layout.RoomRows * 4);
  // Floor, wall tops and the green entrance segment are in the picture; nothing red yet.
  const QImage drawn = window.Picture();
  EXPECT_GT(PixelsOf(drawn, ToQColor(form.GetShades().ShadeColors[6])), 1000);
  EXPECT_GT(PixelsOf(drawn, ToQColor(form.GetShades().ShadeColors[12])), 1000);
  EXPECT_GT(PixelsOf(drawn, ToQColor(form.GetShades().ShadeColors[kShadeGreen])), 0);
  EXPECT_EQ(PixelsOf(drawn, ToQColor(form.GetShades().ShadeColors[kShadeRed])), 0);

  // Walk the solution, every other step on the keypad.
  const std::vector<std::int16_t> keys = testing::SolutionKeys(form.GetMaze().Grid, RoomStyle::Hex);
  ASSERT_FALSE(keys.empty());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const bool keypad = i % 2 == 1;
    SendKey(window, QtKeyOf(keys[i], keypad), keypad ? Qt::KeypadModifier : Qt::NoModifier);
  }
  ASSERT_TRUE(WaitFor([&] { return testing::StatusTextOf(window) == text::kCongratulations; }));
  EXPECT_TRUE(form.ExitReached());

  SendKey(window, Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return PixelsOf(window.Picture(), ToQColor(form.GetShades().ShadeColors[kShadeRed])) > 50; }));
  EXPECT_TRUE(form.SolutionShown());
  EXPECT_EQ(testing::StatusTextOf(window), "");

  const std::string hexSeed = form.SeedText();
  SendKey(window, Qt::Key_Q, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return idle() && testing::StatusTextOf(window) == text::kSquareInstruction; }));
  EXPECT_TRUE(window.MenuAction(Menu::Style, item::Square)->isChecked());
  EXPECT_EQ(form.GetMaze().Layout.GridLastCol, 2 * form.GetMaze().Layout.RoomColumns);
  EXPECT_FALSE(form.SolutionShown());
  EXPECT_FALSE(form.ExitReached());
  EXPECT_EQ(PixelsOf(window.Picture(), ToQColor(form.GetShades().ShadeColors[kShadeRed])), 0);
  window.close();
}

}  // namespace
}  // namespace wendral
