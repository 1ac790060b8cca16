// A main window on the test double, loaded and with a clock the test sets.
#pragma once

#include <gtest/gtest.h>

#include "app/form.h"
#include "support/form_probe.h"
#include "platform/clock.h"
#include "support/fake_window.h"

namespace wendral::testing {

class FormFixture : public ::testing::Test {
 protected:
  FormFixture() {
    SetClockSource([this] { return clock; });
    window.Attach(&form);
    window.Load();
  }
  ~FormFixture() override {
    SetClockSource({});
    SetGdiRefusal({});
  }

  // Shows the window at a client size in pixels (its first resize).
  void Show(int widthPx = 400, int heightPx = 298) { window.ResizeClient(widthPx, heightPx); }

  float clock = 45123.4531f;
  FakeWindow window;
  frmWendral form{window};
  FormProbe probe{form};
};

}  // namespace wendral::testing
