// The table of live drawing objects and the drawing calls over a device context's surface.
#include "platform/gdi.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <variant>

namespace wendral {
namespace {

// Handles from Add start at 0x100, so this value never names a created object, and it is never in
// the table.
constexpr HGDIOBJ kDefaultPen = 1;  // the stock pen a device context starts with; never deleted

struct Brush { COLORREF color; };
struct Pen { int style; int width; COLORREF color; };
struct Region { std::vector<WindowPoint> points; };
using Object = std::variant<LOGPALETTE, Brush, Pen, Region>;

// Holds every created object under its handle. The handles only grow, so a deleted handle is never
// reused, and Find reports it as missing.
struct Table {
  std::unordered_map<HGDIOBJ, Object> objects;
  HGDIOBJ next = 0x100;
};

// Bounds are worked out in 64 bits so that a coordinate near the int32 limits, with its margin
// added, does not overflow before it is clamped back.
std::int32_t ClampToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// One table is shared by every device context and built on first use, so LiveGdiObjects counts
// objects across all contexts.
Table& Objects() {
  static Table table;
  return table;
}

// The indexes follow the order of the alternatives in Object; if that order changes, this switch
// must change with it.
GdiKind KindOf(const Object& o) {
  switch (o.index()) {
    case 0: return GdiKind::Palette;
    case 1: return GdiKind::Brush;
    case 2: return GdiKind::Pen;
    default: return GdiKind::Region;
  }
}

// With a null dc no refusal is asked. Otherwise the dc's refuse hook can decline a kind, which
// gives handle 0, the failure value every caller returns.
HGDIOBJ Add(HDC dc, Object object) {
  if (dc != nullptr && dc->refuse && dc->refuse(KindOf(object))) return 0;
  Table& t = Objects();
  const HGDIOBJ h = t.next++;
  t.objects.emplace(h, std::move(object));
  return h;
}

// Gives null both for an unknown handle and for a handle of another kind, so Find<Pen> on a brush
// handle fails.
template <typename T>
const T* Find(HGDIOBJ h) {
  auto& objects = Objects().objects;
  const auto it = objects.find(h);
  return it == objects.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

int GetDeviceCaps(HDC dc, int index) {
  if (dc == nullptr) return 0;
  switch (index) {
    case PLANES: return dc->planes;
    case BITSPIXEL: return dc->bitsPerPixel;
    case NUMCOLORS: return dc->numColors;
    default: return 0;
  }
}

HPALETTE CreatePalette(HDC dc, const LOGPALETTE& palette) { return Add(dc, palette); }

// Palette 0 deselects, and the surface is then told of a null record. An unknown non-zero handle
// fails with 0 and leaves the dc unchanged.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, bool /*forceBackground*/) {
  if (dc == nullptr) return 0;
  const LOGPALETTE* record = Find<LOGPALETTE>(palette);
  if (palette != 0 && record == nullptr) return 0;
  if (dc->surface != nullptr) dc->surface->PaletteSelected(record);
  return std::exchange(dc->palette, palette);
}

// Gives the selected palette's entry count, or 0 when none is selected or it has been deleted.
unsigned RealizePalette(HDC dc) {
  const LOGPALETTE* p = dc == nullptr ? nullptr : Find<LOGPALETTE>(dc->palette);
  if (p != nullptr && dc->surface != nullptr) dc->surface->PaletteRealized();
  return p == nullptr ? 0u : p->palNumEntries;
}

HBRUSH CreateSolidBrush(HDC dc, COLORREF color) { return Add(dc, Brush{color}); }

HRGN CreatePolygonRgn(HDC dc, const WindowPoint* points, int count, int fillMode) {
  if (points == nullptr || count < 2 || fillMode != ALTERNATE) return 0;
  return Add(dc, Region{std::vector<WindowPoint>(points, points + count)});
}

bool FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  const Region* r = Find<Region>(region);
  const Brush* b = Find<Brush>(brush);
  if (dc == nullptr || r == nullptr || b == nullptr) return false;
  if (dc->surface != nullptr) dc->surface->FillPolygon(r->points, ResolveColor(dc, b->color));
  return true;
}

HPEN CreatePen(HDC dc, int style, int width, COLORREF color) { return Add(dc, Pen{style, width, color}); }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (dc == nullptr) return 0;
  // Only pens are ever selected by the game; kDefaultPen puts the default pen back.
  if (object == kDefaultPen) object = 0;
  else if (Find<Pen>(object) == nullptr) return 0;
  // A dc with no pen reports kDefaultPen, so passing that result back to SelectObject restores the
  // default.
  const HGDIOBJ old = dc->pen;
  dc->pen = object;
  return old == 0 ? kDefaultPen : old;
}

bool MoveToEx(HDC dc, int x, int y, WindowPoint* previous) {
  if (dc == nullptr) return false;
  if (previous != nullptr) *previous = dc->position;
  dc->position = WindowPoint{x, y};
  return true;
}

bool LineTo(HDC dc, int x, int y) {
  if (dc == nullptr) return false;
  const WindowPoint to{x, y};
  // A deleted or default pen draws 1 pixel wide in black. A zero-length line draws nothing, but
  // the position still moves.
  const Pen* pen = Find<Pen>(dc->pen);
  const int width = pen == nullptr ? 1 : pen->width;
  const COLORREF color = pen == nullptr ? RGB(0, 0, 0) : ResolveColor(dc, pen->color);
  if (dc->surface != nullptr && !(dc->position == to)) dc->surface->DrawLine(dc->position, to, width, color);
  dc->position = to;
  return true;
}

// This succeeds even while the object is selected. Afterwards Find misses it, and drawing falls
// back to the defaults.
bool DeleteObject(HGDIOBJ object) { return Objects().objects.erase(object) == 1; }

int LiveGdiObjects(GdiKind kind) {
  int n = 0;
  for (const auto& [h, o] : Objects().objects) n += KindOf(o) == kind ? 1 : 0;
  return n;
}

int LiveGdiObjects() { return static_cast<int>(Objects().objects.size()); }

// A top byte of 1 marks a palette index in the low 16 bits: 0x01000003 is entry 3 of the selected
// palette. Any other top byte is dropped. An index past the entry count or past the stored entries
// gives black.
COLORREF ResolveColor(HDC dc, COLORREF color) {
  if ((color >> 24) != 1) return color & 0xffffff;
  const int index = static_cast<int>(color & 0xffff);
  const LOGPALETTE* p = dc == nullptr ? nullptr : Find<LOGPALETTE>(dc->palette);
  if (p == nullptr || index >= p->palNumEntries || index >= static_cast<int>(p->palPalEntry.size())) {
    return RGB(0, 0, 0);  // the default palette's first entry
  }
  const PALETTEENTRY& e = p->palPalEntry[static_cast<std::size_t>(index)];
  return RGB(e.peRed, e.peGreen, e.peBlue);
}

// The result is empty for fewer than 3 points. Right and Bottom are exclusive, so +2 adds one
// pixel past the last one covered: x 10..20 gives Left 9, Right 22.
PixelRect PolygonBounds(const std::vector<WindowPoint>& points) {
  if (points.size() < 3) return PixelRect{};
  std::int64_t left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
  for (const WindowPoint& p : points) {
    left = std::min<std::int64_t>(left, p.x);
    right = std::max<std::int64_t>(right, p.x);
    top = std::min<std::int64_t>(top, p.y);
    bottom = std::max<std::int64_t>(bottom, p.y);
  }
  // A pixel of margin: rasterisers differ on the pixels along an edge.
  return PixelRect{ClampToInt32(left - 1), ClampToInt32(top - 1), ClampToInt32(right + 2), ClampToInt32(bottom + 2)};
}

// Width 5 gives reach 4, so (0,0)–(10,0) gives {-4,-4,15,5}. A width of 0 or less is treated as 1.
PixelRect LineBounds(WindowPoint from, WindowPoint to, int width) {
  const std::int64_t reach = std::max(width, 1) / 2 + 2;  // the round ends and a pixel of margin
  return PixelRect{ClampToInt32(std::min<std::int64_t>(from.x, to.x) - reach),
                   ClampToInt32(std::min<std::int64_t>(from.y, to.y) - reach),
                   ClampToInt32(std::max<std::int64_t>(from.x, to.x) + reach + 1),
                   ClampToInt32(std::max<std::int64_t>(from.y, to.y) + reach + 1)};
}

// An empty rectangle is skipped so that it cannot stretch the other one toward its own corner.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return PixelRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                   std::max(a.Bottom, b.Bottom)};
}

}  // namespace wendral
