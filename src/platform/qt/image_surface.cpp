// Painting the drawing calls into the client area's image: polygons filled by the alternate rule
// without outline, lines with a solid round-capped pen, no anti-aliasing.
#include "platform/qt/image_surface.h"

#include <QPolygon>

namespace wendral {
namespace {

// Far beyond any screen, and well inside what the rasteriser's fixed-point arithmetic can hold.
constexpr int kFar = 1 << 22;
int Near(int v) { return v < -kFar ? -kFar : (v > kFar ? kFar : v); }

}  // namespace

QPainter& ImageSurface::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
  }
  return *painter_;
}

void ImageSurface::FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) {
  if (image_.isNull() || points.size() < 3) return;
  QPolygon polygon(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    polygon.setPoint(static_cast<int>(i), Near(points[i].x), Near(points[i].y));
  }
  QPainter& p = Painter();
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(rgb));
  p.drawPolygon(polygon, Qt::OddEvenFill);
  if (onPainted_) onPainted_(PolygonBounds(points));
}

void ImageSurface::DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) {
  if (image_.isNull()) return;
  QPainter& p = Painter();
  p.setPen(QPen(ToQColor(rgb), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(Near(from.x), Near(from.y), Near(to.x), Near(to.y));
  if (onPainted_) onPainted_(LineBounds(from, to, width));
}

void ImageSurface::Clear(COLORREF rgb) {
  if (image_.isNull()) return;
  End();
  image_.fill(ToQColor(rgb));
  if (onPainted_) onPainted_(PixelRect{0, 0, image_.width(), image_.height()});
}

}  // namespace wendral
