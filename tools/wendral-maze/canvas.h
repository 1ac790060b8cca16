// The picture that render paints: a white image of the given size in device pixels, the drawing
// calls painted into it, and its pixels read back for the PNG file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace wendral::tool {

// Three bytes a pixel (red, green, blue), row after row from the top.
struct RgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgb;
};

// A width x height picture, white, after `paint` has drawn on its surface.
RgbPicture PaintPicture(int width, int height, const std::function<void(Surface&)>& paint);

// The picture as a PNG file's bytes (8 bits a channel, no alpha).
std::string EncodePng(const RgbPicture& picture);

}  // namespace wendral::tool
