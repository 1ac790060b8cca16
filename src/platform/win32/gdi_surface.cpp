// The retained picture on a memory device context, drawn with the system's brushes, regions and pens.
#include "platform/win32/gdi_surface.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The system's headers come after the game's: their RGB, PALETTEINDEX and GetRValue are macros.
#include <windows.h>

namespace wendral {
namespace {

// Far beyond any screen, and well inside the system's 27-bit coordinate space.
constexpr int kFar = 1 << 22;
int Near(int v) { return std::clamp(v, -kFar, kFar); }

::HDC Dc(void* p) { return static_cast<::HDC>(p); }

// With the game's palette selected, a colour names the palette's nearest entry (the exact one: the
// game draws only in its own shades).
COLORREF SystemColor(COLORREF rgb, bool palette) {
  const ::COLORREF c = rgb & 0xffffffu;
  return palette ? (0x02000000u | c) : c;
}

}  // namespace

GdiSurface::GdiSurface() { memDc_ = ::CreateCompatibleDC(nullptr); }

GdiSurface::~GdiSurface() {
  ::HDC dc = Dc(memDc_);
  if (oldPalette_ != nullptr) ::SelectPalette(dc, static_cast<::HPALETTE>(oldPalette_), FALSE);
  if (oldBitmap_ != nullptr) ::SelectObject(dc, static_cast<::HGDIOBJ>(oldBitmap_));
  if (bitmap_ != nullptr) ::DeleteObject(static_cast<::HGDIOBJ>(bitmap_));
  if (palette_ != nullptr) ::DeleteObject(static_cast<::HGDIOBJ>(palette_));
  if (dc != nullptr) ::DeleteDC(dc);
}

void GdiSurface::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_ && bitmap_ != nullptr) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP next = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (next == nullptr) return;  // out of memory: the old picture stays
  std::memset(bits, 0xff, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  ::HDC dc = Dc(memDc_);
  if (bitmap_ != nullptr) {
    // Keep what was shown until the game paints again.
    ::HDC old = ::CreateCompatibleDC(nullptr);
    ::HGDIOBJ was = ::SelectObject(old, next);
    ::BitBlt(old, 0, 0, std::min(width, width_), std::min(height, height_), dc, 0, 0, SRCCOPY);
    ::SelectObject(old, was);
    ::DeleteDC(old);
  }
  ::HGDIOBJ previous = ::SelectObject(dc, next);
  if (oldBitmap_ == nullptr) oldBitmap_ = previous;
  if (bitmap_ != nullptr) ::DeleteObject(static_cast<::HGDIOBJ>(bitmap_));
  bitmap_ = next;
  width_ = width;
  height_ = height;
}

void GdiSurface::Painted(PixelRect r) {
  r.Left = std::max<std::int32_t>(r.Left, 0);
  r.Top = std::max<std::int32_t>(r.Top, 0);
  r.Right = std::min<std::int32_t>(r.Right, width_);
  r.Bottom = std::min<std::int32_t>(r.Bottom, height_);
  if (!r.Empty() && onPainted_) onPainted_(r);
}

void GdiSurface::FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) {
  if (bitmap_ == nullptr || points.size() < 3) return;
  std::vector<POINT> corners(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) corners[i] = POINT{Near(points[i].x), Near(points[i].y)};
  ::HRGN region = ::CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), ALTERNATE);
  ::HBRUSH brush = ::CreateSolidBrush(SystemColor(rgb, paletteSelected_));
  if (region != nullptr && brush != nullptr) ::FillRgn(Dc(memDc_), region, brush);
  if (brush != nullptr) ::DeleteObject(brush);
  if (region != nullptr) ::DeleteObject(region);
  Painted(PolygonBounds(points));
}

void GdiSurface::DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) {
  if (bitmap_ == nullptr) return;
  ::HDC dc = Dc(memDc_);
  const ::COLORREF color = SystemColor(rgb, paletteSelected_);
  // A wide pen is geometric with round ends; a line of one pixel ends on its last point too, as the
  // game's other windows draw it.
  ::HPEN pen = ::CreatePen(PS_SOLID, std::max(width, 1), color);
  if (pen == nullptr) return;
  ::HGDIOBJ old = ::SelectObject(dc, pen);
  const POINT a{Near(from.x), Near(from.y)}, b{Near(to.x), Near(to.y)};
  ::MoveToEx(dc, a.x, a.y, nullptr);
  ::LineTo(dc, b.x, b.y);
  if (width <= 1) ::SetPixelV(dc, b.x, b.y, color);
  ::SelectObject(dc, old);
  ::DeleteObject(pen);
  Painted(LineBounds(WindowPoint{a.x, a.y}, WindowPoint{b.x, b.y}, width));
}

void GdiSurface::Clear(COLORREF rgb) {
  if (bitmap_ == nullptr) return;
  ::HBRUSH brush = ::CreateSolidBrush(SystemColor(rgb, paletteSelected_));
  if (brush == nullptr) return;
  const RECT all{0, 0, width_, height_};
  ::FillRect(Dc(memDc_), &all, brush);
  ::DeleteObject(brush);
  Painted(PixelRect{0, 0, width_, height_});
}

void GdiSurface::PaletteSelected(const LOGPALETTE* palette) {
  ::HDC dc = Dc(memDc_);
  if (palette == nullptr) {
    if (oldPalette_ != nullptr) ::SelectPalette(dc, static_cast<::HPALETTE>(oldPalette_), FALSE);
    oldPalette_ = nullptr;
    paletteSelected_ = false;
    return;
  }
  // One system palette for the game's one record, made again only if the record changes.
  const bool same = palette_ != nullptr && palette->palNumEntries == record_.palNumEntries &&
                    std::memcmp(palette->palPalEntry.data(), record_.palPalEntry.data(),
                                sizeof(PALETTEENTRY) * record_.palPalEntry.size()) == 0;
  if (!same) {
    const std::size_t n = std::min<std::size_t>(palette->palNumEntries, palette->palPalEntry.size());
    std::vector<unsigned char> buffer(sizeof(::LOGPALETTE) + n * sizeof(::PALETTEENTRY));
    auto* system = reinterpret_cast<::LOGPALETTE*>(buffer.data());
    system->palVersion = palette->palVersion;
    system->palNumEntries = static_cast<WORD>(n);
    for (std::size_t i = 0; i < n; ++i) {
      const PALETTEENTRY& e = palette->palPalEntry[i];
      system->palPalEntry[i] = ::PALETTEENTRY{e.peRed, e.peGreen, e.peBlue, e.peFlags};
    }
    ::HPALETTE made = ::CreatePalette(system);
    if (made == nullptr) return;  // the display refused it: colours stay as they are
    if (oldPalette_ != nullptr) ::SelectPalette(dc, static_cast<::HPALETTE>(oldPalette_), FALSE);
    oldPalette_ = nullptr;
    if (palette_ != nullptr) ::DeleteObject(static_cast<::HGDIOBJ>(palette_));
    palette_ = made;
    record_ = *palette;
  }
  ::HPALETTE was = ::SelectPalette(dc, static_cast<::HPALETTE>(palette_), FALSE);
  if (oldPalette_ == nullptr) oldPalette_ = was;
  paletteSelected_ = true;
}

void GdiSurface::PaletteRealized() {
  if (paletteSelected_) ::RealizePalette(Dc(memDc_));
}

}  // namespace wendral
