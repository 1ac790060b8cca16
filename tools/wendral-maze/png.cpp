// PNG encoding of render's picture, the same on every platform (stb_image_write).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <stdexcept>

#include "canvas.h"

namespace wendral::tool {

// Encodes an RGB picture as PNG bytes in memory: stb_image_write hands its output in pieces to a
// callback that appends them to a string, and a bad size or a failed encode throws
// std::runtime_error instead of returning partial bytes.
std::string EncodePng(const RgbPicture& picture) {
  std::string bytes;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  // The pixels must be exactly Width*Height*3 bytes (red, green and blue per pixel, rows Width*3
  // apart; 64x64 needs 12288). The check runs before the encoder, so a short buffer is never
  // passed to it.
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Rgb.size() != static_cast<std::size_t>(picture.Width) * picture.Height * 3 ||
      !stbi_write_png_to_func(append, &bytes, picture.Width, picture.Height, 3, picture.Rgb.data(), picture.Width * 3)) {
    throw std::runtime_error("the picture could not be encoded as PNG");
  }
  return bytes;
}

}  // namespace wendral::tool
