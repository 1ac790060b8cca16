// Projection of maze space onto the client area, and the painting of faces and lines. Every brush,
// region and pen is made for one face or line and deleted before the call returns.
#include <cmath>
#include <cstdint>

#include "app/form.h"

namespace wendral {
namespace {

// A pixel coordinate as a 32-bit integer; values beyond its range (a degenerate view) are held at its ends.
std::int32_t ClampToInt32(double v) {
  // NaN is the one value that is not equal to itself, and it becomes 0; values out of range are
  // held at the ends before the cast, because casting them would be undefined.
  if (!(v == v)) return 0;
  if (v <= -2147483648.0) return INT32_MIN;
  if (v >= 2147483647.0) return INT32_MAX;
  return static_cast<std::int32_t>(v);
}

}  // namespace

WindowPoint frmWendral::ProjectPoint(double x, double y, double z, double scaleX, double scaleY, double tiltCos,
                                     double tiltSin, double viewDistance, double mazeWidth, double offsetX,
                                     double mazeLength) {
  // The point is turned by the tilt about the near edge (y = mazeLength): depth grows away from
  // the viewer and height grows up the screen. At tilt 0, cos is 1 and sin is 0, so depth =
  // mazeLength - y and height = z.
  const double depth = (mazeLength - y) * tiltCos - z * tiltSin;
  const double height = (mazeLength - y) * tiltSin + z * tiltCos;
  // A point at depth 0 keeps its size (f = 1), and deeper points shrink toward the maze centre.
  // With viewDistance 10.25 and the far edge at depth 10.25, f = 0.5, so x = 0 of a 10.25-wide
  // maze lands at X = 2.5625. A zero denominator gives a non-finite value, which ClampToInt32 then
  // holds.
  const double f = viewDistance / (viewDistance + depth);
  const double Y = (height - mazeLength / 2) * f + mazeLength / 2;
  const double X = (x - mazeWidth / 2) * f + mazeWidth / 2;
  // Pixels of the client area; the drawing area ends at the top of the status line. The height is
  // read afresh in pixels at every point (single precision, as the window reports it).
  const ScaleUnit unit = window_.GetScaleUnit();
  // The scale unit is switched to pixels only for this reading and set back at once, so the
  // caller's unit is unchanged afterwards.
  if (unit != ScaleUnit::Pixels) window_.SetScaleUnit(ScaleUnit::Pixels);
  const float avail = window_.ScaleHeight() - window_.StatusHeight();
  if (unit != ScaleUnit::Pixels) window_.SetScaleUnit(unit);
  const double px = std::floor((X + offsetX) * scaleX);
  // Window y runs down while maze height runs up: with 400 pixels available and Y * scaleY =
  // 123.7, py = 400 - 123 = 277.
  const double py = std::nearbyint(static_cast<double>(avail) - std::floor(Y * scaleY));
  return WindowPoint{ClampToInt32(px), ClampToInt32(py)};
}

// The brush is made first, then the polygon region with alternate filling; the brush is deleted on
// every path once made, and the region only when it was made.
void frmWendral::FillQuad(const std::array<WindowPoint, 4>& points, Shade shade) {
  const HBRUSH brush = CreateSolidBrush(ShadeColor(shade));
  if (brush == 0) return;
  const HRGN region = CreatePolygonRgn(points.data(), 4, ALTERNATE);
  if (region != 0) {
    FillRgn(hdc(), region, brush);
    DeleteObject(region);
  }
  DeleteObject(brush);
}

void frmWendral::FillTriangle(const std::array<WindowPoint, 3>& points, Shade shade) {
  const HBRUSH brush = CreateSolidBrush(ShadeColor(shade));
  if (brush == 0) return;
  const HRGN region = CreatePolygonRgn(points.data(), 3, ALTERNATE);
  if (region != 0) {
    FillRgn(hdc(), region, brush);
    DeleteObject(region);
  }
  DeleteObject(brush);
}

// Each corner goes through ProjectPoint with the same view values and in the order given, so the
// filled outline follows p0 to p3.
void frmWendral::DrawQuad(double mazeWidth, double offsetX, double mazeLength, const MazePoint& p0,
                          const MazePoint& p1, const MazePoint& p2, const MazePoint& p3, double scaleX,
                          double scaleY, double tiltCos, double tiltSin, double viewDistance, Shade shade) {
  std::array<WindowPoint, 4> points;
  const MazePoint* corners[4] = {&p0, &p1, &p2, &p3};
  for (std::size_t i = 0; i < 4; ++i) {
    points[i] = ProjectPoint(corners[i]->x, corners[i]->y, corners[i]->z, scaleX, scaleY, tiltCos, tiltSin,
                             viewDistance, mazeWidth, offsetX, mazeLength);
  }
  FillQuad(points, shade);
}

void frmWendral::DrawTriangle(double mazeWidth, double offsetX, double mazeLength, const MazePoint& p0,
                              const MazePoint& p1, const MazePoint& p2, double scaleX, double scaleY,
                              double tiltCos, double tiltSin, double viewDistance, Shade shade) {
  std::array<WindowPoint, 3> points;
  const MazePoint* corners[3] = {&p0, &p1, &p2};
  for (std::size_t i = 0; i < 3; ++i) {
    points[i] = ProjectPoint(corners[i]->x, corners[i]->y, corners[i]->z, scaleX, scaleY, tiltCos, tiltSin,
                             viewDistance, mazeWidth, offsetX, mazeLength);
  }
  FillTriangle(points, shade);
}

// The parameters here come in a different order from DrawQuad's (tilt before scale), so callers
// must follow this list. Both ends are projected at height 2, the wall tops.
void frmWendral::DrawPathLine(double x1, double y1, double x2, double y2, double mazeWidth, double offsetX,
                              double mazeLength, double tiltCos, double tiltSin, double scaleX, double scaleY,
                              double viewDistance) {
  const WindowPoint from =
      ProjectPoint(x1, y1, 2.0, scaleX, scaleY, tiltCos, tiltSin, viewDistance, mazeWidth, offsetX, mazeLength);
  const WindowPoint to =
      ProjectPoint(x2, y2, 2.0, scaleX, scaleY, tiltCos, tiltSin, viewDistance, mazeWidth, offsetX, mazeLength);
  // The pen is 2 pixels wide whatever the device pixel ratio, in the colour of the form's
  // PenShade.
  const HPEN pen = CreatePen(PS_SOLID, 2, ShadeColor(PenShade));
  if (pen == 0) return;
  const HGDIOBJ old = SelectObject(hdc(), pen);
  MoveToEx(hdc(), from.x, from.y, nullptr);
  LineTo(hdc(), to.x, to.y);
  SelectObject(hdc(), old);
  DeleteObject(pen);
}

void frmWendral::DrawBlockFrontTop(double mazeWidth, double offsetX, double mazeLength,
                                   const std::array<PlanePoint, 4>& c, double scaleX, double scaleY,
                                   double tiltCos, double tiltSin, double viewDistance, Shade shade) {
  // The near face between c[3] and c[2] is drawn first, then the top in shade 12, so the top
  // covers the face where they meet.
  DrawQuad(mazeWidth, offsetX, mazeLength, {c[3].x, c[3].y, 2.0}, {c[2].x, c[2].y, 2.0}, {c[2].x, c[2].y, 0},
           {c[3].x, c[3].y, 0}, scaleX, scaleY, tiltCos, tiltSin, viewDistance, shade);
  DrawQuad(mazeWidth, offsetX, mazeLength, {c[0].x, c[0].y, 2.0}, {c[1].x, c[1].y, 2.0}, {c[2].x, c[2].y, 2.0},
           {c[3].x, c[3].y, 2.0}, scaleX, scaleY, tiltCos, tiltSin, viewDistance, 12);
}

}  // namespace wendral
