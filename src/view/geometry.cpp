// The projection of maze space onto the client area.
#include "view/geometry.h"

#include <cmath>

namespace wendral {
namespace {

// A pixel coordinate as a 32-bit integer; values beyond its range (a degenerate view) are held at its ends.
std::int32_t ClampToInt32(double v) {
  if (!(v == v)) return 0;
  if (v <= -2147483648.0) return INT32_MIN;
  if (v >= 2147483647.0) return INT32_MAX;
  return static_cast<std::int32_t>(v);
}

}  // namespace

WindowPoint ProjectPoint(const ViewGeometry& view, const MazePoint& point, float drawingHeight) {
  const double depth = (view.MazeLength - point.y) * view.TiltCos - point.z * view.TiltSin;
  const double height = (view.MazeLength - point.y) * view.TiltSin + point.z * view.TiltCos;
  const double f = view.ViewDistance / (view.ViewDistance + depth);
  const double Y = (height - view.MazeLength / 2) * f + view.MazeLength / 2;
  const double X = (point.x - view.MazeWidth / 2) * f + view.MazeWidth / 2;
  const double px = std::floor((X + view.OffsetX) * view.ScaleX);
  const double py = std::nearbyint(static_cast<double>(drawingHeight) - std::floor((Y + view.OffsetY) * view.ScaleY));
  return WindowPoint{ClampToInt32(px), ClampToInt32(py)};
}

DrawingArea InDevicePixels(const DrawingArea& pixels, double ratio) {
  const auto scaled = [ratio](float size) { return static_cast<float>(static_cast<double>(size) * ratio); };
  return DrawingArea{scaled(pixels.ClientWidth), scaled(pixels.ClientHeight), scaled(pixels.ScrollWidth),
                     scaled(pixels.StatusHeight)};
}

int LineWidthInDevicePixels(double ratio) {
  constexpr double kLineWidth = 2.0;  // pixels
  const double width = std::round(kLineWidth * ratio);
  if (!(width >= 1)) return 1;
  return width > 64 ? 64 : static_cast<int>(width);
}

}  // namespace wendral
