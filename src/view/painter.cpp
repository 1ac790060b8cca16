// Painting faces and lines of maze space on the client area.
#include "view/painter.h"

namespace wendral {
namespace {

// Every block top is filled in this one shade, whatever shade its near face is drawn in.
constexpr Shade kTopShade = 12;

template <std::size_t N>
void FillPolygon(HDC dc, const std::array<WindowPoint, N>& points, COLORREF color) {
  // The brush comes first: if it cannot be made, nothing is drawn. Once made, it is deleted on
  // every path, and the region is deleted only when it was made.
  const HBRUSH brush = CreateSolidBrush(dc, color);
  if (brush == 0) return;
  const HRGN region = CreatePolygonRgn(dc, points.data(), static_cast<int>(N), ALTERNATE);
  if (region != 0) {
    FillRgn(dc, region, brush);
    DeleteObject(region);
  }
  DeleteObject(brush);
}

}  // namespace

void Painter::FillQuad(const std::array<WindowPoint, 4>& points, Shade shade) const {
  FillPolygon(window_.Hdc(), points, shades_.ShadeColor(shade));
}

void Painter::FillTriangle(const std::array<WindowPoint, 3>& points, Shade shade) const {
  FillPolygon(window_.Hdc(), points, shades_.ShadeColor(shade));
}

void Painter::DrawQuad(const MazePoint& p0, const MazePoint& p1, const MazePoint& p2, const MazePoint& p3,
                       Shade shade) const {
  FillQuad({Project(p0), Project(p1), Project(p2), Project(p3)}, shade);
}

void Painter::DrawTriangle(const MazePoint& p0, const MazePoint& p1, const MazePoint& p2, Shade shade) const {
  FillTriangle({Project(p0), Project(p1), Project(p2)}, shade);
}

void Painter::DrawBlockFrontTop(const std::array<FloorPoint, 4>& c, Shade shade) const {
  // The near face runs between the near-right and near-left corners, from the wall tops down to
  // the floor; the top is drawn after it, so where the two meet the top covers the face's edge.
  DrawQuad({c[3].x, c[3].y, kWallHeight}, {c[2].x, c[2].y, kWallHeight}, {c[2].x, c[2].y, 0}, {c[3].x, c[3].y, 0},
           shade);
  DrawQuad({c[0].x, c[0].y, kWallHeight}, {c[1].x, c[1].y, kWallHeight}, {c[2].x, c[2].y, kWallHeight},
           {c[3].x, c[3].y, kWallHeight}, kTopShade);
}

void Painter::DrawPathLine(FloorPoint from, FloorPoint to, Shade shade) const {
  const WindowPoint a = Project({from.x, from.y, kWallHeight});
  const WindowPoint b = Project({to.x, to.y, kWallHeight});
  const HDC dc = window_.Hdc();
  // The shade sets both the colour and the width: the colour set's line width for that shade,
  // turned into device pixels with the ratio read at construction.
  const HPEN pen = CreatePen(dc, PS_SOLID, LineWidthInDevicePixels(ratio_, shades_.LinePixels(shade)), shades_.ShadeColor(shade));
  if (pen == 0) return;
  const HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
  // The previous object goes back into the context before the pen is deleted, so the pen is never
  // deleted while it is still selected.
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace wendral
