// render's picture where there is no Qt (Windows): painted by the page's pixel surface, which fills
// polygons and draws lines without anti-aliasing as the desktop window does.
#include "canvas.h"
#include "platform/web/pixel_surface.h"

namespace wendral::tool {

RgbPicture PaintPicture(int width, int height, const std::function<void(Surface&)>& paint) {
  PixelSurface surface;
  surface.Resize(width, height);
  paint(surface);
  RgbPicture picture{width, height, {}};
  picture.Rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = surface.PixelAt(x, y);  // red in the low byte
      picture.Rgb.push_back(static_cast<std::uint8_t>(pixel));
      picture.Rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
      picture.Rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
    }
  }
  return picture;
}

}  // namespace wendral::tool
