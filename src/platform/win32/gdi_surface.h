// The Win32 window's retained picture: a memory device context holding a 32-bit DIB section of the
// client area in device pixels, on which the game's drawing calls become the system's own GDI calls.
#pragma once

#include <functional>

#include "platform/gdi.h"

namespace wendral {

class GdiSurface : public Surface {
 public:
  GdiSurface();
  ~GdiSurface() override;
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  // A white picture of width by height device pixels, with as much of the old one as fits.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The memory device context (an HDC of the system), for showing the picture with BitBlt.
  void* MemoryDc() const { return memDc_; }
  // The system's palette made from the game's record, or null while the game uses none.
  void* GamePalette() const { return palette_; }

  void FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) override;
  void DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) override;
  void Clear(COLORREF rgb) override;
  void PaletteSelected(const LOGPALETTE* palette) override;
  void PaletteRealized() override;

  // Called after every painting call with the device pixels it may have changed.
  void SetOnPainted(std::function<void(const PixelRect&)> onPainted) { onPainted_ = std::move(onPainted); }

 private:
  void Painted(PixelRect r);

  void* memDc_ = nullptr;     // HDC
  void* bitmap_ = nullptr;    // HBITMAP, the DIB section
  void* oldBitmap_ = nullptr;
  void* palette_ = nullptr;   // HPALETTE made from the game's record
  void* oldPalette_ = nullptr;
  LOGPALETTE record_{};
  bool paletteSelected_ = false;
  int width_ = 0, height_ = 0;
  std::function<void(const PixelRect&)> onPainted_;
};

}  // namespace wendral
