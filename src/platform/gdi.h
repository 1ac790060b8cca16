// The drawing calls the game makes on the window's client area: palettes, solid brushes, polygon
// regions, pens and lines, with handles to a table of live objects. Painting goes to a Surface,
// which is an image in the real window and a recorder in tests. Coordinates are client-area pixels.
// Each object is made for a device context, whose display may refuse it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace wendral {

using COLORREF = std::uint32_t;  // red in the low byte, then green, then blue; top byte 1 = palette index
using HGDIOBJ = std::uintptr_t;  // 0 = no object
using HPALETTE = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPEN = HGDIOBJ;
using HRGN = HGDIOBJ;

// A pixel of the client area: x from the left edge, y from the top edge.
struct WindowPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr COLORREF PALETTEINDEX(int index) { return 0x01000000u | static_cast<COLORREF>(index & 0xffff); }
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xff); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xff); }

constexpr int PLANES = 14;
constexpr int BITSPIXEL = 12;
constexpr int NUMCOLORS = 24;
constexpr int ALTERNATE = 1;
constexpr int PS_SOLID = 0;
constexpr std::uint8_t PC_NOCOLLAPSE = 4;

struct PALETTEENTRY {
  std::uint8_t peRed = 0;
  std::uint8_t peGreen = 0;
  std::uint8_t peBlue = 0;
  std::uint8_t peFlags = 0;
};

// The logical palette record of the game: version 0x300, 16 entries.
struct LOGPALETTE {
  std::uint16_t palVersion = 0x300;
  std::uint16_t palNumEntries = 16;
  std::array<PALETTEENTRY, 16> palPalEntry{};
};

// A rectangle of the client area's pixels, left and top in it, right and bottom just beyond it: the area
// a drawing call may have changed, which a window shows again (and no more) after that call.
struct PixelRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
// The pixels a filled polygon can touch; empty for fewer than three points.
PixelRect PolygonBounds(const std::vector<WindowPoint>& points);
// The pixels a line of `width` pixels with round ends can touch.
PixelRect LineBounds(WindowPoint from, WindowPoint to, int width);
// The smallest rectangle holding both (an empty one adds nothing).
PixelRect Union(const PixelRect& a, const PixelRect& b);

// What a device context paints on. Colours arrive resolved to red-green-blue.
class Surface {
 public:
  virtual ~Surface() = default;
  // Fills the polygon's inside by the alternate (even-odd) rule, no outline.
  virtual void FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) = 0;
  // A solid line of the given width from `from` to `to`.
  virtual void DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) = 0;
  // Fills the whole surface with one colour.
  virtual void Clear(COLORREF rgb) = 0;
  // The device context's palette was selected (null: the default palette) and realized. A surface over
  // a real display selects and realizes the same colours there; the colours of the other calls still
  // arrive resolved.
  virtual void PaletteSelected(const LOGPALETTE* /*palette*/) {}
  virtual void PaletteRealized() {}
};

enum class GdiKind { Palette, Brush, Pen, Region };

// The client area's device context: the surface, what is selected into it, and what it reports.
struct DeviceContext {
  Surface* surface = nullptr;
  int planes = 1;
  int bitsPerPixel = 32;
  int numColors = -1;
  HPALETTE palette = 0;  // selected palette; 0 = the default palette
  HPEN pen = 0;          // selected pen; 0 = the default black pen of width 1
  WindowPoint position;  // current position for LineTo
  // A display short of resources: a creation for this context for which it returns true fails
  // (returns 0). Empty: every creation succeeds.
  std::function<bool(GdiKind)> refuse;
};
using HDC = DeviceContext*;

int GetDeviceCaps(HDC dc, int index);
// The Create calls make an object for `dc` (null: for no display in particular, never refused).
HPALETTE CreatePalette(HDC dc, const LOGPALETTE& palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, bool forceBackground);
unsigned RealizePalette(HDC dc);
HBRUSH CreateSolidBrush(HDC dc, COLORREF color);
HRGN CreatePolygonRgn(HDC dc, const WindowPoint* points, int count, int fillMode);
bool FillRgn(HDC dc, HRGN region, HBRUSH brush);
HPEN CreatePen(HDC dc, int style, int width, COLORREF color);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
bool MoveToEx(HDC dc, int x, int y, WindowPoint* previous);
bool LineTo(HDC dc, int x, int y);
bool DeleteObject(HGDIOBJ object);

// The table of live drawing objects, for tests and checks.
int LiveGdiObjects(GdiKind kind);
int LiveGdiObjects();  // all kinds
// The colour a reference stands for on this device context (a palette index through its palette).
COLORREF ResolveColor(HDC dc, COLORREF color);

}  // namespace wendral
