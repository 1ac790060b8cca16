// The sixteen shades of the pictures and how they reach the display: red-green-blue colours, or
// indices into the game's own palette when the display works with a palette.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi.h"

namespace wendral {

// 0..12 greys from black towards white, 13 yellow, 14 green, 15 red.
using Shade = std::int16_t;
constexpr Shade kShadeYellow = 13, kShadeGreen = 14, kShadeRed = 15;

class Shades {
 public:
  // Decides between palette and colours from what the device context reports, fills the colour table
  // and the palette record, and makes the game palette when one is used.
  void InitShades(HDC dc);
  // Deletes the game palette, if one was made.
  void Release();

  // The colour reference of a shade for brushes and pens.
  COLORREF ShadeColor(Shade shade) const;
  // The palette bracket around every piece of drawing (PaintSession holds it): opened before, closed
  // after with what the opening returned. Both do nothing without a palette.
  HPALETTE OpenPalette(HDC dc) const;
  void ClosePalette(HDC dc, HPALETTE old) const;

  bool UsePalette = false;
  std::array<COLORREF, 17> ShadeColors{};
  LOGPALETTE PaletteRecord{};
  HPALETTE GamePalette = 0;
};

// The shades of a picture and the game palette they may have made, owned together: decided from a
// device context (InitShades) on construction or by Remake, the game palette deleted by Reset, by the
// next Remake and on destruction, so no holder has to remember it. An empty holder (default
// constructed, or reset) has no palette and every shade black.
class ScopedShades {
 public:
  ScopedShades() = default;
  explicit ScopedShades(HDC dc) { shades_.InitShades(dc); }
  ~ScopedShades() { shades_.Release(); }
  ScopedShades(const ScopedShades&) = delete;
  ScopedShades& operator=(const ScopedShades&) = delete;

  // Decides the shades afresh from what a device context reports now; a palette made before is deleted.
  void Remake(HDC dc) {
    Reset();
    shades_.InitShades(dc);
  }
  // Empty again, the game palette (if any) deleted.
  void Reset() {
    shades_.Release();
    shades_ = Shades{};
  }

  const Shades& Get() const { return shades_; }

 private:
  Shades shades_;
};

}  // namespace wendral
