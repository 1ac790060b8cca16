// The real window at the edge of too small, under the offscreen platform: a client area exactly three
// status lines high (as the status line stands on screen, in whole pixels) is large enough and one
// pixel less is not; then the status line moves to the bottom of the client area, so the message can
// be read, and nothing else moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <ostream>

#include "app/form.h"
#include "support/qt_app.h"
#include "platform/qt/qt_window.h"

// Rectangles in failure messages.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace wendral {
namespace {

using testing::TestApp;
using testing::WaitFor;

class TooSmallWindow : public ::testing::Test {
 protected:
  TooSmallWindow() : app_(TestApp()) {
    form = std::make_unique<frmWendral>(window);
    window.Attach(form.get());
    window.show();
    status = window.findChild<QLineEdit*>();
    bar = window.findChild<QScrollBar*>();
  }
  ~TooSmallWindow() override { window.close(); }

  // Sizes the window so that its client area is `clientHeight` pixels high.
  bool ResizeClientHeight(int clientHeight) {
    const auto sized = [&] { return window.ClientHeightPixels() == clientHeight; };
    for (int attempt = 0; attempt < 5 && !sized(); ++attempt) {
      window.resize(window.width(), window.height() + clientHeight - window.ClientHeightPixels());
      WaitFor(sized, 2000);
    }
    QApplication::processEvents();
    return sized();
  }

  bool TooSmallShown() const { return testing::StatusTextOf(window) == QString(text::kTooSmall); }

  // Dark pixels (the message's letters) inside the status line, as the client area shows it.
  int DarkPixelsInStatusLine() {
    const QImage shot = window.centralWidget()->grab().toImage();
    const QRect line = status->geometry().intersected(shot.rect());
    int dark = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
      for (int x = line.left(); x <= line.right(); ++x) dark += qGray(shot.pixel(x, y)) < 128;
    }
    return dark;
  }

  QApplication& app_;  // made before the window
  QtWindow window;
  std::unique_ptr<frmWendral> form;
  QLineEdit* status = nullptr;
  QScrollBar* bar = nullptr;
};

TEST_F(TooSmallWindow, ThreeStatusLinesAreEnoughOnePixelLessShowsTheMessageAtTheBottom) {
  ASSERT_NE(status, nullptr);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(WaitFor([&] { return form->RunState() == CycleStage::Idle && !form->DrawPending(); }));
  const int h = status->height();
  ASSERT_EQ(h, 19) << "the status line, 288 twips, stands 19 whole pixels high";

  ASSERT_TRUE(ResizeClientHeight(3 * h));
  EXPECT_FALSE(TooSmallShown()) << "a client area of exactly 3 x " << h << " pixels is not too small";
  EXPECT_NE(form->RunState(), CycleStage::Idle);
  EXPECT_EQ(status->geometry(), QRect(0, 2 * h, window.ClientWidthPixels(), h));
  ASSERT_TRUE(WaitFor([&] { return form->RunState() == CycleStage::Idle && !form->DrawPending(); }));
  const QRect barBefore = bar->geometry();

  ASSERT_TRUE(ResizeClientHeight(3 * h - 1));
  EXPECT_TRUE(TooSmallShown()) << "3 x " << h << " - 1 pixels is too small";
  EXPECT_EQ(form->RunState(), CycleStage::Idle);
  // The message stands in the bottom line of the client area, where the player can read it.
  EXPECT_EQ(status->geometry(), QRect(0, 3 * h - 1 - h, window.ClientWidthPixels(), h));
  EXPECT_TRUE(status->isVisible());
  EXPECT_GT(DarkPixelsInStatusLine(), 20) << "the message's letters show";
  EXPECT_EQ(bar->geometry(), barBefore) << "the tilt bar does not move";

  // Large enough again: a new maze is drawn and the message goes.
  ASSERT_TRUE(ResizeClientHeight(3 * h + 40));
  ASSERT_TRUE(WaitFor([&] { return form->RunState() == CycleStage::Idle && !form->DrawPending(); }));
  EXPECT_FALSE(TooSmallShown());
  EXPECT_EQ(status->geometry(), QRect(0, 2 * h + 40, window.ClientWidthPixels(), h));
}

}  // namespace
}  // namespace wendral
