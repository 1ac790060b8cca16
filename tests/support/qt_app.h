// The one QApplication of an end-to-end test program, waiting for a condition while the event loop
// runs, and counting a picture's pixels of one colour.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <functional>

#include "platform/qt/qt_window.h"

namespace wendral::testing {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "wendral-test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives for the whole test program
  return *app;
}

// The text of a window's status line (Text1), as shown.
inline QString StatusTextOf(const QtWindow& window) { return static_cast<QLineEdit*>(window.StatusLine())->text(); }

// Runs the event loop until `done` holds or `timeoutMs` passed; returns whether it holds.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000) {
  TestApp();
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Pixels of `image` in exactly the colour `colour` (its alpha ignored).
inline int PixelsOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? 1 : 0;
  }
  return n;
}

}  // namespace wendral::testing
