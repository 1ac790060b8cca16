// The desktop window's pointer and keyboard details under the offscreen platform: a mouse click on a
// room walks there at the walk's pace, the keyboard focus starts on the picture (arrow keys during
// the first drawing leave the tilt alone), the controls have accessible names, and Ctrl+L copies the
// name of the maze on screen.
#include <gtest/gtest.h>

#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/form.h"
#include "support/qt_app.h"
#include "maze/lattice.h"
#include "platform/qt/qt_window.h"
#include "support/solution_walk.h"
#include "view/room_pick.h"

namespace wendral {
namespace {

using testing::TestApp;
using testing::WaitFor;

class PointerGame : public ::testing::Test {
 protected:
  PointerGame() {
    TestApp();
    window = std::make_unique<QtWindow>();
    form = std::make_unique<frmWendral>(*window);
    window->Attach(form.get());
  }
  ~PointerGame() override {
    window->close();
    window.reset();
    form.reset();
  }

  bool WaitForPicture() {
    return WaitFor([&] { return form->RunState() == CycleStage::Idle && !form->DrawPending() && form->MazeLaidOut(); });
  }

  // A left click on the picture at a point of the wall tops' plane, in pixels of the client area.
  void ClickAt(FloorPoint spot) {
    const WindowPoint p = form->ProjectPoint({spot.x, spot.y, kPickHeight});
    const double ratio = window->DevicePixelRatio();
    const QPointF at((p.x + 0.5) / ratio, (p.y + 0.5) / ratio);
    QMouseEvent press(QEvent::MouseButtonPress, at, window->ClientWidget()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->ClientWidget(), &press);
  }

  void PressOn(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(target, &press);
    QApplication::processEvents();
  }

  std::unique_ptr<QtWindow> window;
  std::unique_ptr<frmWendral> form;
};

TEST_F(PointerGame, AMouseClickWalksToTheRoomAtTheWalksPace) {
  window->resize(600, 450);
  window->show();
  ASSERT_TRUE(WaitForPicture());
  const Lattice lattice(form->MazeStyle(), form->GetMaze().Layout);
  const std::vector<int> solution = testing::SolutionDirections(form->GetMaze().Grid, RoomStyle::Square);
  const std::size_t steps = solution.size() - 1;
  ASSERT_GE(steps, 2u);
  // To the last room by keys; then a click on the start room walks the whole trail back (a way with no
  // choice left in it).
  static const int kKeys[4] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
  for (std::size_t i = 0; i < steps; ++i) PressOn(window->ClientWidget(), kKeys[solution[i]]);
  ASSERT_EQ(form->GetWalk().PlayerRow, lattice.LastRoom().Row);
  QElapsedTimer clock;
  clock.start();
  ClickAt(lattice.Centre(lattice.StartRoom()));
  ASSERT_TRUE(WaitFor([&] { return !form->WalkingToRoom(); }, 60000));
  const qint64 elapsed = clock.elapsed();
  EXPECT_EQ(form->GetWalk().PlayerRow, lattice.StartRoom().Row);
  EXPECT_EQ(form->GetWalk().PlayerCol, lattice.StartRoom().Col);
  // The first step at once, then one per 40 ms (a timer may run a little early on a busy machine).
  EXPECT_GE(elapsed, static_cast<qint64>(steps - 1) * WindowDesign::kWalkStepMs * 3 / 4);
  EXPECT_FALSE(window->Timer2Armed());
}

TEST_F(PointerGame, KeysDuringTheFirstPictureLeaveTheTiltAlone) {
  window->show();
  // The focus starts on the picture, so arrow keys the game does not take fall on it.
  EXPECT_EQ(window->focusWidget(), window->ClientWidget());
  auto* tilt = static_cast<QScrollBar*>(window->TiltBar());
  for (int i = 0; i < 5; ++i) PressOn(window->focusWidget(), Qt::Key_Down);
  ASSERT_TRUE(WaitForPicture());
  EXPECT_EQ(tilt->value(), WindowDesign::kScrollInitial);
  EXPECT_EQ(form->TiltDegrees(), 45.0);
  // The tilt bar takes keys once it has the focus, as before (while a picture is drawn, when the game
  // takes none).
  window->MenuAction(Menu::Action, item::Clear)->trigger();
  ASSERT_NE(form->RunState(), CycleStage::Idle);
  tilt->setFocus();
  PressOn(tilt, Qt::Key_Down);
  EXPECT_EQ(tilt->value(), WindowDesign::kScrollInitial + 1);
}

TEST_F(PointerGame, ControlsHaveAccessibleNames) {
  EXPECT_EQ(window->TiltBar()->accessibleName(), "Tilt");
  EXPECT_EQ(window->StatusLine()->accessibleName(), "Status");
  EXPECT_FALSE(window->ClientWidget()->accessibleName().isEmpty());
}

// A step's words reach a screen reader as the picture's accessible description.
TEST_F(PointerGame, AStepIsSaidAsThePicturesDescription) {
  window->show();
  ASSERT_TRUE(WaitForPicture());
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(window->ClientWidget());
  ASSERT_NE(picture, nullptr);
  const std::vector<int> solution = testing::SolutionDirections(form->GetMaze().Grid, RoomStyle::Square);
  static const int kKeys[4] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
  PressOn(window->ClientWidget(), kKeys[solution.at(0)]);
  EXPECT_TRUE(picture->text(QAccessible::Description).startsWith("Room 2 of your trail. Open:"))
      << picture->text(QAccessible::Description).toStdString();
  PressOn(window->ClientWidget(), kKeys[(solution.at(0) + 2) % 4]);
  PressOn(window->ClientWidget(), Qt::Key_Up);  // from the start room: the entrance, a wall
  EXPECT_EQ(picture->text(QAccessible::Description), "A wall up.");
}

TEST_F(PointerGame, CtrlLCopiesTheNameOfTheMazeOnScreen) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  // No maze yet: nothing to copy (the window beeps).
  PressOn(window.get(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "before");

  window->show();
  ASSERT_TRUE(WaitForPicture());
  ASSERT_EQ(window->CopyNameAction()->shortcut(), QKeySequence("Ctrl+L"));
  EXPECT_EQ(window->CopyNameAction()->text(), "Copy maze &link");
  PressOn(window.get(), Qt::Key_L, Qt::ControlModifier);
  const std::string expected = window->MazeName();
  EXPECT_EQ(expected.rfind("style=square&rooms=", 0), 0u) << expected;
  EXPECT_EQ(clipboard->text().toStdString(), expected);
  // Said on the status line for a moment; then the game's own text is back.
  const auto status = [&] { return static_cast<QLineEdit*>(window->StatusLine())->text(); };
  EXPECT_EQ(status(), "Link copied.");
  EXPECT_TRUE(WaitFor([&] { return status() == QString::fromUtf8(text::kSquareInstruction); }, 10000));
  // The name reads back as the maze on screen.
  const NamedMazeReading read = ReadMazeFragment(clipboard->text().toStdString());
  ASSERT_TRUE(read.Maze.has_value()) << read.Why;
  EXPECT_EQ(read.Maze->RoomColumns, form->GetMaze().Layout.RoomColumns);
  EXPECT_EQ(read.Maze->RoomRows, form->GetMaze().Layout.RoomRows);
  EXPECT_EQ(read.Maze->Digits, form->MazeDigits());
  // The game's own items keep their places; the new one comes after Exit.
  EXPECT_EQ(window->MenuAction(Menu::Action, item::Exit)->text(), "E&xit");
}

}  // namespace
}  // namespace wendral
