// The sixteen shades, the choice between palette indices and red-green-blue colours, and the palette
// bracket.
#include "view/shades.h"

namespace wendral {

void Shades::InitShades(HDC dc) {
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

  PaletteRecord = LOGPALETTE{};
  for (int i = 0; i <= 12; ++i) {
    const auto v = static_cast<std::uint8_t>(256 * i / 13);
    PaletteRecord.palPalEntry[static_cast<std::size_t>(i)] = PALETTEENTRY{v, v, v, PC_NOCOLLAPSE};
    ShadeColors[static_cast<std::size_t>(i)] = RGB(v, v, v);
  }
  PaletteRecord.palPalEntry[13] = PALETTEENTRY{255, 255, 0, PC_NOCOLLAPSE};
  PaletteRecord.palPalEntry[14] = PALETTEENTRY{0, 255, 0, PC_NOCOLLAPSE};
  PaletteRecord.palPalEntry[15] = PALETTEENTRY{255, 0, 0, PC_NOCOLLAPSE};
  ShadeColors[13] = RGB(255, 255, 0);
  ShadeColors[14] = RGB(0, 255, 0);
  ShadeColors[15] = RGB(255, 0, 0);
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
