// render's picture on the desktop: painted into an image by the game window's own surface, so the
// picture is the window's pixel for pixel.
#include <QImage>

#include "canvas.h"
#include "platform/qt/image_surface.h"

namespace wendral::tool {

RgbPicture PaintPicture(int width, int height, const std::function<void(Surface&)>& paint) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    ImageSurface surface(image);
    paint(surface);
    surface.End();
  }
  RgbPicture picture{width, height, {}};
  picture.Rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      picture.Rgb.push_back(static_cast<std::uint8_t>(qRed(row[x])));
      picture.Rgb.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
      picture.Rgb.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
    }
  }
  return picture;
}

}  // namespace wendral::tool
