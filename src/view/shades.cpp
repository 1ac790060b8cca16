// The sixteen shades, the choice between palette indices and red-green-blue colours, and the palette
// bracket.
#include "view/shades.h"

namespace wendral {

void Shades::InitShades(HDC dc, ColourScheme scheme) {
  const std::int32_t planes = GetDeviceCaps(dc, PLANES);
  const std::int32_t bits = GetDeviceCaps(dc, BITSPIXEL);
  // 32-bit arithmetic as the display reports it; a product of 31 bits or more never needs a palette,
  // and 2 to that power is never formed.
  const std::int64_t p = static_cast<std::int64_t>(planes) * bits;
  if (p >= 31) {
    UsePalette = false;
  } else if (p < 0) {
    UsePalette = false;  // a nonsense report: no palette rather than a negative shift
  } else {
    const std::int64_t n = std::int64_t{1} << p;
    const std::int64_t c = GetDeviceCaps(dc, NUMCOLORS);
    UsePalette = n - c >= 16;
  }

  Set = &ColourSetOf(scheme);
  PaletteRecord = LOGPALETTE{};
  for (std::size_t i = 0; i < 16; ++i) {
    const Rgb c = Set->ShadeRgb[i];
    PaletteRecord.palPalEntry[i] = PALETTEENTRY{c.Red, c.Green, c.Blue, PC_NOCOLLAPSE};
    ShadeColors[i] = RGB(c.Red, c.Green, c.Blue);
  }
  ShadeColors[16] = 0;

  if (UsePalette) GamePalette = CreatePalette(dc, PaletteRecord);
}

void Shades::Release() {
  if (GamePalette != 0) {
    DeleteObject(GamePalette);
    GamePalette = 0;
  }
}

COLORREF Shades::ShadeColor(Shade shade) const {
  if (shade < 0 || shade > 15) shade = 0;  // callers pass only the shades of the views
  if (UsePalette) return PALETTEINDEX(shade);
  return ShadeColors[static_cast<std::size_t>(shade)];
}

HPALETTE Shades::OpenPalette(HDC dc) const {
  if (!UsePalette) return 0;
  const HPALETTE old = SelectPalette(dc, GamePalette, false);
  RealizePalette(dc);
  return old;
}

void Shades::ClosePalette(HDC dc, HPALETTE old) const {
  if (!UsePalette) return;
  SelectPalette(dc, old, false);
}

}  // namespace wendral
