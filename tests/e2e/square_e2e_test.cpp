// The square game in the real window under the offscreen platform: a maze is built to the end,
// walked along its solution to the exit, solved and cleared, and rebuilt when the window is resized
// while the picture is still being drawn.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <vector>

#include "app/form.h"
#include "support/qt_app.h"
#include "support/solution_walk.h"
#include "platform/qt/qt_window.h"
#include "view/square_driver.h"

namespace wendral {
namespace {

using testing::TestApp;
using testing::WaitFor;

class SquareGame : public ::testing::Test {
 protected:
  SquareGame() {
    TestApp();
    window = std::make_unique<QtWindow>();
    form = std::make_unique<frmWendral>(*window);
    window->Attach(form.get());
  }
  ~SquareGame() override {
    window->close();
    window.reset();
    form.reset();
  }

  bool CycleDone() const { return form->RunState() == CycleStage::Idle && !form->DrawPending(); }
  bool WaitForPicture() {
    return WaitFor([&] { return CycleDone() && testing::StatusTextOf(*window) == text::kSquareInstruction; });
  }

  void Press(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &press);
    QApplication::processEvents();
  }

  void Choose(Menu menu, int index) {
    window->MenuAction(menu, index)->trigger();
    QApplication::processEvents();
  }

  int PixelsOf(QRgb colour) const { return testing::PixelsOf(window->Picture(), colour); }

  // The keys that follow the solution marked in the grid, from the start room out through the exit.
  std::vector<int> SolutionKeys() const {
    static const int kKeys[4] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
    std::vector<int> keys;
    for (int d : testing::SolutionDirections(form->GetMaze().Grid, RoomStyle::Square)) keys.push_back(kKeys[d]);
    return keys;
  }

  std::unique_ptr<QtWindow> window;
  std::unique_ptr<frmWendral> form;
};

TEST_F(SquareGame, BuildWalkTheSolutionToTheExit) {
  window->show();
  ASSERT_TRUE(WaitForPicture());
  EXPECT_TRUE(window->MenuAction(Menu::Action, item::Solve)->isEnabled());
  EXPECT_EQ(form->GetMaze().Layout.RoomColumns, static_cast<int>((window->ClientWidthPixels() * 15 - 252) / 360.0 - 0.25));
  EXPECT_GT(PixelsOf(qRgb(118, 118, 118)), 0) << "the floor is painted";
  const std::vector<int> keys = SolutionKeys();
  ASSERT_FALSE(keys.empty());
  ASSERT_EQ(keys.back(), Qt::Key_Down) << "the solution leaves downwards through the exit";
  for (int key : keys) Press(key);
  EXPECT_TRUE(form->ExitReached());
  EXPECT_EQ(testing::StatusTextOf(*window), text::kCongratulations);
  EXPECT_GT(PixelsOf(qRgb(0, 255, 0)), 0) << "the trail is drawn";
  // A repaint draws the picture again and keeps the congratulations.
  window->Refresh();
  ASSERT_TRUE(WaitFor([&] { return CycleDone(); }));
  EXPECT_EQ(testing::StatusTextOf(*window), text::kCongratulations);
}

TEST_F(SquareGame, SolvePaintsRedAndClearRemovesIt) {
  window->show();
  ASSERT_TRUE(WaitForPicture());
  EXPECT_EQ(PixelsOf(qRgb(255, 0, 0)), 0);
  Choose(Menu::Action, item::Solve);
  EXPECT_TRUE(form->SolutionShown());
  EXPECT_GT(PixelsOf(qRgb(255, 0, 0)), 0);
  EXPECT_EQ(testing::StatusTextOf(*window), "");
  Choose(Menu::Action, item::Clear);
  ASSERT_TRUE(WaitForPicture());
  EXPECT_EQ(PixelsOf(qRgb(255, 0, 0)), 0);
}

TEST_F(SquareGame, ResizeDuringTheBuildStartsOverWithANewMaze) {
  window->show();
  // The walls are under way: the tops of the first rows of blocks are on the picture.
  ASSERT_TRUE(WaitFor([&] {
    const COLORREF top = form->GetShades().ShadeColors[12];
    return form->RunState() == CycleStage::Walls && PixelsOf(qRgb(GetRValue(top), GetGValue(top), GetBValue(top))) > 0;
  }));
  const int columns = form->GetMaze().Layout.RoomColumns;
  window->resize(window->width() + 300, window->height() + 100);
  ASSERT_TRUE(WaitForPicture());
  EXPECT_GT(form->GetMaze().Layout.RoomColumns, columns);
  EXPECT_EQ(form->GetMaze().Layout.GridLastCol, 2 * form->GetMaze().Layout.RoomColumns);
  EXPECT_EQ(window->Picture().width(), window->ClientWidthPixels());
  // Walking works in the new maze.
  const std::vector<int> keys = SolutionKeys();
  ASSERT_FALSE(keys.empty());
  Press(keys.front());
  EXPECT_EQ(form->GetWalk().WalkGrid[form->GetWalk().PlayerRow][form->GetWalk().PlayerCol], 1);
  EXPECT_FALSE(form->GetWalk().PlayerRow == 1 && form->GetWalk().PlayerCol == 1);
}

// While a picture is drawn the game leaves the keys alone, so they reach the focused control: an arrow
// moves the tilt bar. Once the picture is finished the same key walks (here into a wall: a beep) and
// the tilt bar stays.
TEST_F(SquareGame, KeysReachTheTiltBarWhileThePictureIsDrawn) {
  auto* bar = window->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  window->show();
  ASSERT_TRUE(WaitFor([&] { return form->RunState() == CycleStage::Walls; }));
  const int before = bar->value();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(bar, &down);
  EXPECT_EQ(bar->value(), before + 1) << "the tilt bar took the key";
  EXPECT_DOUBLE_EQ(form->TiltDegrees(), 90 - (before + 1));

  ASSERT_TRUE(WaitForPicture());
  const int idle = bar->value();
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);  // the entrance is above the start room
  QApplication::sendEvent(bar, &up);
  EXPECT_EQ(bar->value(), idle) << "the game took the key";
  EXPECT_EQ(form->GetWalk().PlayerRow, 1);
}

}  // namespace
}  // namespace wendral
