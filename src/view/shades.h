// The sixteen shades of the pictures and how they reach the display: red-green-blue colours, or
// indices into the game's own palette when the display works with a palette; from one colour set.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi.h"
#include "view/colour_sets.h"

namespace wendral {

class Shades {
 public:
  // Decides between palette and colours from what the device context reports, fills the colour table
  // and the palette record from the colour set of `scheme`, and makes the game palette when one is used.
  void InitShades(HDC dc, ColourScheme scheme = ColourScheme::Standard);
  // Deletes the game palette, if one was made.
  void Release();

  // The colour reference of a shade for brushes and pens.
  COLORREF ShadeColor(Shade shade) const;
  // The width of a line in the pen shade `pen`, in pixels of the client area.
  int LinePixels(Shade pen) const { return Set->LineWidth(pen); }
  // What the client area is cleared to under these shades.
  COLORREF Background() const { return RGB(Set->Background.Red, Set->Background.Green, Set->Background.Blue); }
  // The palette bracket around every piece of drawing (PaintSession holds it): opened before, closed
  // after with what the opening returned. Both do nothing without a palette.
  HPALETTE OpenPalette(HDC dc) const;
  void ClosePalette(HDC dc, HPALETTE old) const;

  const ColourSet* Set = &ColourSetOf(ColourScheme::Standard);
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
  explicit ScopedShades(HDC dc, ColourScheme scheme = ColourScheme::Standard) { shades_.InitShades(dc, scheme); }
  ~ScopedShades() { shades_.Release(); }
  ScopedShades(const ScopedShades&) = delete;
  ScopedShades& operator=(const ScopedShades&) = delete;

  // Decides the shades afresh from what a device context reports now; a palette made before is deleted.
  void Remake(HDC dc, ColourScheme scheme = ColourScheme::Standard) {
    Reset();
    shades_.InitShades(dc, scheme);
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
