// A window without a screen, for tools that draw pictures: a drawing area of a fixed size in pixels on
// a surface the caller provides, with no tilt bar, no status line and no events. The tilt bar's value
// can still be set and read, so a picture can be drawn at any tilt. Like a screen of high density it
// may have several device pixels per pixel; the surface then takes the picture in device pixels
// (ToDevicePixels of each side).
#pragma once

#include "platform/window.h"

namespace wendral {

class OffscreenWindow final : public WindowBase {
 public:
  // widthPx x heightPx pixels on `surface`, which must outlive the window, at `devicePixelRatio`
  // device pixels per pixel (above 0).
  OffscreenWindow(int widthPx, int heightPx, Surface& surface, double devicePixelRatio = 1.0);

  double DevicePixelRatio() const override { return ratio_; }
  bool IsMinimized() const override { return false; }
  void Cls() override;
  void Refresh() override {}
  HDC Hdc() override { return &dc_; }
  void SetStatusText(const std::string& /*text*/) override {}
  std::int16_t ScrollValue() const override { return scrollValue_; }
  void SetScrollValue(std::int16_t value) override;
  void SetTimerArmed(bool /*armed*/) override {}
  void SetTimer2Armed(bool /*armed*/) override {}
  bool TouchFirst() const override { return false; }
  void SetMenuEnabled(Menu /*menu*/, int /*index*/, bool /*enabled*/) override {}
  bool MenuChecked(Menu /*menu*/, int /*index*/) const override { return false; }
  void SetMenuChecked(Menu /*menu*/, int /*index*/, bool /*checked*/) override {}
  void DoEvents() override {}
  void MessageBox(const std::string& /*title*/, const std::string& /*text*/) override {}
  void Beep() override {}
  void EndProgram() override {}

 private:
  DeviceContext dc_;
  double ratio_ = 1.0;
  std::int16_t scrollValue_ = WindowDesign::kScrollInitial;
};

}  // namespace wendral
