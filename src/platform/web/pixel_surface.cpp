// Painting the drawing calls into the browser's retained picture: polygons by scanlines through the
// pixel centres with the alternate rule, lines as round-ended strokes, no anti-aliasing, so faces meet
// edge to edge without seams.
#include "platform/web/pixel_surface.h"

#include <algorithm>
#include <cmath>

namespace wendral {
namespace {

// Far beyond any screen: keeps the arithmetic of a point thrown far off by the projection finite
// and exact.
constexpr double kFar = 1 << 22;
double Near(std::int32_t v) { return std::clamp(static_cast<double>(v), -kFar, kFar); }

// Opaque, red in the low byte: the byte order of the canvas's pixels.
std::uint32_t PixelOf(COLORREF rgb) { return (rgb & 0x00ffffffu) | 0xff000000u; }

constexpr std::uint32_t kWhite = 0xffffffffu;

}  // namespace

void PixelSurface::Changed(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (right <= left || bottom <= top) return;
  if (changed_.Empty()) {
    changed_ = Rect{left, top, right, bottom};
    return;
  }
  changed_.Left = std::min(changed_.Left, left);
  changed_.Top = std::min(changed_.Top, top);
  changed_.Right = std::max(changed_.Right, right);
  changed_.Bottom = std::max(changed_.Bottom, bottom);
}

PixelSurface::Rect PixelSurface::TakeChanged() {
  const Rect r = changed_;
  changed_ = Rect{};
  return r;
}

void PixelSurface::FillSpan(int y, int left, int right, std::uint32_t pixel) {
  left = std::max(left, 0);
  right = std::min(right, width_);
  if (right <= left) return;
  std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
  std::fill(row + left, row + right, pixel);
}

void PixelSurface::FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) {
  if (points.size() < 3 || width_ == 0 || height_ == 0) return;
  double minY = kFar, maxY = -kFar, minX = kFar, maxX = -kFar;
  for (const WindowPoint& p : points) {
    minY = std::min(minY, Near(p.y));
    maxY = std::max(maxY, Near(p.y));
    minX = std::min(minX, Near(p.x));
    maxX = std::max(maxX, Near(p.x));
  }
  // Rows whose centre y + 0.5 lies in [minY, maxY).
  const int top = std::max(0, static_cast<int>(std::ceil(minY - 0.5)));
  const int bottom = std::min(height_, static_cast<int>(std::ceil(maxY - 0.5)));
  const std::uint32_t pixel = PixelOf(rgb);
  const std::size_t n = points.size();
  for (int y = top; y < bottom; ++y) {
    const double cy = y + 0.5;
    crossings_.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const double x0 = Near(points[i].x), y0 = Near(points[i].y);
      const double x1 = Near(points[(i + 1) % n].x), y1 = Near(points[(i + 1) % n].y);
      if (y0 == y1) continue;
      // Each edge holds its upper end and not its lower one, so a vertex counts once.
      if ((cy >= y0 && cy < y1) || (cy >= y1 && cy < y0)) {
        crossings_.push_back(x0 + (cy - y0) * (x1 - x0) / (y1 - y0));
      }
    }
    std::sort(crossings_.begin(), crossings_.end());
    for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
      // Pixels whose centre x + 0.5 lies in [a, b).
      FillSpan(y, static_cast<int>(std::ceil(crossings_[k] - 0.5)), static_cast<int>(std::ceil(crossings_[k + 1] - 0.5)),
               pixel);
    }
  }
  Changed(static_cast<int>(std::floor(minX)) - 1, top, static_cast<int>(std::ceil(maxX)) + 1, bottom);
}

void PixelSurface::DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) {
  if (width_ == 0 || height_ == 0 || from == to) return;
  const double r = std::max(width, 1) / 2.0;
  const double ax = Near(from.x), ay = Near(from.y), bx = Near(to.x), by = Near(to.y);
  const double dx = bx - ax, dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  const int left = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - r)));
  const int right = std::min(width_, static_cast<int>(std::ceil(std::max(ax, bx) + r)) + 1);
  const int top = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r)));
  const int bottom = std::min(height_, static_cast<int>(std::ceil(std::max(ay, by) + r)) + 1);
  const std::uint32_t pixel = PixelOf(rgb);
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    const double py = y + 0.5 - ay;
    for (int x = left; x < right; ++x) {
      const double px = x + 0.5 - ax;
      const double t = std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
      const double ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= r * r) row[x] = pixel;
    }
  }
  Changed(left, top, right, bottom);
}

void PixelSurface::Clear(COLORREF rgb) {
  std::fill(pixels_.begin(), pixels_.end(), PixelOf(rgb));
  Changed(0, 0, width_, height_);
}

void PixelSurface::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height, kWhite);
  const int w = std::min(width, width_), h = std::min(height, height_);
  for (int y = 0; y < h; ++y) {
    std::copy_n(pixels_.data() + static_cast<std::size_t>(y) * width_, w, next.data() + static_cast<std::size_t>(y) * width);
  }
  pixels_.swap(next);
  width_ = width;
  height_ = height;
  changed_ = Rect{};
  Changed(0, 0, width_, height_);
}

}  // namespace wendral
