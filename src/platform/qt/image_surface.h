// The client area's retained picture: an image the drawing calls paint into and the window shows.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/gdi.h"

namespace wendral {

class ImageSurface : public Surface {
 public:
  explicit ImageSurface(QImage& image) : image_(image) {}
  ~ImageSurface() override { End(); }
  void FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) override;
  void DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) override;
  void Clear(COLORREF rgb) override;
  // Ends the painting in progress, so the image can be shown or replaced.
  void End() { painter_.reset(); }
  // Called after every painting call with the image's pixels it may have changed (the window schedules
  // a repaint of those).
  void SetOnPainted(std::function<void(const PixelRect&)> onPainted) { onPainted_ = std::move(onPainted); }

 private:
  QPainter& Painter();
  QImage& image_;
  std::unique_ptr<QPainter> painter_;
  std::function<void(const PixelRect&)> onPainted_;
};

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace wendral
