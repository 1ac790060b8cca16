// A main window on the test double, loaded and with a clock the test sets: `clock` is the reading,
// or `readClock` a whole clock of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/form.h"
#include "support/form_probe.h"
#include "support/fake_window.h"

namespace wendral::testing {

class FormFixture : public ::testing::Test {
 protected:
  FormFixture() {
    window.Attach(&form);
    window.Load();
  }

  // Shows the window at a client size in pixels (its first resize).
  void Show(int widthPx = 400, int heightPx = 298) { window.ResizeClient(widthPx, heightPx); }

  // What the game is built with: the fixture's clock (for a second game of a test, too).
  FormParts Parts() {
    return FormParts{[this] { return readClock(); }, {}};
  }

  float clock = 45123.4531f;
  std::function<float()> readClock = [this] { return clock; };
  FakeWindow window;
  frmWendral form{window, Parts()};
  FormProbe probe{form};
};

}  // namespace wendral::testing
