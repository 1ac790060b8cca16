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

std::optional<FloorPoint> FloorPointAt(const ViewGeometry& view, double x, double y, double z, float drawingHeight) {
  if (!(view.ScaleX > 0) || !(view.ScaleY > 0) || !(view.ViewDistance > 0)) return std::nullopt;
  // Undo the scaling: ProjectPoint floors X and Y x ScaleY, so a pixel holds the values from its own
  // edge to the next; its centre answers the middle of them.
  const double X = x / view.ScaleX - view.OffsetX;
  const double Y = (static_cast<double>(drawingHeight) + 1 - y) / view.ScaleY - view.OffsetY;
  // With u = MazeLength - y: depth = u cos - z sin, height = u sin + z cos, and
  // Y - L/2 = (height - L/2) f with f = D / (D + depth); solved for u.
  const double L = view.MazeLength;
  const double D = view.ViewDistance;
  const double c = view.TiltCos;
  const double s = view.TiltSin;
  const double a = Y - L / 2;
  const double below = s * D - a * c;
  if (!(below > 0)) return std::nullopt;  // the horizon or above
  const double u = (a * D + (L / 2) * D - z * c * D - a * z * s) / below;
  const double eye = D + u * c - z * s;
  if (!(eye > 0)) return std::nullopt;  // behind the eye
  const double f = D / eye;
  return FloorPoint{(X - view.MazeWidth / 2) / f + view.MazeWidth / 2, L - u};
}

DrawingArea InDevicePixels(const DrawingArea& pixels, double ratio) {
  const auto scaled = [ratio](float size) { return static_cast<float>(static_cast<double>(size) * ratio); };
  return DrawingArea{scaled(pixels.ClientWidth), scaled(pixels.ClientHeight), scaled(pixels.ScrollWidth),
                     scaled(pixels.StatusHeight)};
}

DrawingArea TwipsArea(const WindowGeometry& window) {
  return DrawingArea{ToTwips(window.ClientWidthPixels), ToTwips(window.ClientHeightPixels), window.ScrollWidthTwips,
                     window.StatusHeightTwips};
}

DrawingArea PixelArea(const WindowGeometry& window) {
  return DrawingArea{static_cast<float>(window.ClientWidthPixels), static_cast<float>(window.ClientHeightPixels),
                     ToPixels(window.ScrollWidthTwips), ToPixels(window.StatusHeightTwips)};
}

DrawingArea DeviceArea(const WindowGeometry& window) {
  return InDevicePixels(PixelArea(window), window.DevicePixelRatio);
}

float DrawingHeight(const WindowGeometry& window) {
  const DrawingArea device = DeviceArea(window);
  return device.ClientHeight - device.StatusHeight;
}

int LineWidthInDevicePixels(double ratio, int pixels) {
  const double width = std::round(static_cast<double>(pixels) * ratio);
  if (!(width >= 1)) return 1;
  return width > 64 ? 64 : static_cast<int>(width);
}

}  // namespace wendral
