// The client area's retained picture in the browser: a block of RGBA pixels that the drawing calls
// paint into without anti-aliasing, and that the page copies onto its canvas. Coordinates are
// client-area pixels; nothing here knows of the browser.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi.h"

namespace wendral {

class PixelSurface : public Surface {
 public:
  // A part of the picture, from (Left, Top) inclusive to (Right, Bottom) exclusive.
  struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
  };

  // A pixel is filled when its centre lies inside the polygon by the alternate rule.
  void FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) override;
  // Pixels whose centres lie within half the width of the segment (round ends); a segment from a
  // point to itself draws nothing.
  void DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) override;
  void Clear(COLORREF rgb) override;

  // A new size; what was drawn stays at the top left, new pixels are white.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Four bytes a pixel, red first, row after row.
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
  std::uint32_t PixelAt(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // The part painted since the last call, and forgets it.
  Rect TakeChanged();

 private:
  void Changed(int left, int top, int right, int bottom);
  void FillSpan(int y, int left, int right, std::uint32_t pixel);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  Rect changed_;
  std::vector<double> crossings_;
};

}  // namespace wendral
