// The painter of maze pictures: faces and lines of maze space, projected with one view geometry and
// filled or drawn in shades on the window's client area. Every brush, region and pen is made for one
// face or line and deleted before the call returns.
#pragma once

#include <array>

#include "platform/window.h"
#include "view/geometry.h"
#include "view/shades.h"

namespace wendral {

class Painter {
 public:
  // The window's geometry (device pixel ratio and drawing height) is read once: a painter lives for
  // one stage or one key, within which the window is neither resized nor moved to another screen.
  Painter(Window& window, const Shades& shades, const ViewGeometry& view)
      : Painter(window, shades, view, window.Geometry()) {}

  const ViewGeometry& View() const { return view_; }

  // The device pixel of a maze point (see Window::DevicePixelRatio; the view geometry is computed for
  // device pixels): ProjectPoint with the painter's drawing height.
  WindowPoint Project(const MazePoint& point) const { return ProjectPoint(view_, point, drawingHeight_); }
  // The height of the drawing area (the client area above the status line) in device pixels, as
  // Project uses it.
  float DrawingHeight() const { return drawingHeight_; }

  void DrawQuad(const MazePoint& p0, const MazePoint& p1, const MazePoint& p2, const MazePoint& p3, Shade shade) const;
  void DrawTriangle(const MazePoint& p0, const MazePoint& p1, const MazePoint& p2, Shade shade) const;
  // The near face and the top of a block 2 units tall on a footprint given far-left, far-right,
  // near-right, near-left.
  void DrawBlockFrontTop(const std::array<FloorPoint, 4>& corners, Shade shade) const;
  // A line at the height of the wall tops, from one floor point to another, as wide as the shades' set
  // draws lines of that pen shade (2 pixels in the standard set; in device pixels, that times the ratio
  // rounded).
  void DrawPathLine(FloorPoint from, FloorPoint to, Shade shade) const;

  void FillQuad(const std::array<WindowPoint, 4>& points, Shade shade) const;
  void FillTriangle(const std::array<WindowPoint, 3>& points, Shade shade) const;

 private:
  friend class PaintSession;

  Painter(Window& window, const Shades& shades, const ViewGeometry& view, const WindowGeometry& geometry)
      : window_(window),
        shades_(shades),
        view_(view),
        ratio_(geometry.DevicePixelRatio),
        drawingHeight_(wendral::DrawingHeight(geometry)) {}

  Window& window_;
  const Shades& shades_;
  const ViewGeometry& view_;
  double ratio_;
  float drawingHeight_;
};

// One piece of drawing with a painter: the game palette, when the shades use one, is selected and
// realised for the session's life and the window's previous palette selected again at its end (see
// Shades). A session ends before any yield to the window's events, so no palette stays selected
// across one.
class PaintSession {
 public:
  explicit PaintSession(const Painter& painter)
      : painter_(painter), old_(painter.shades_.OpenPalette(painter.window_.Hdc())) {}
  ~PaintSession() { painter_.shades_.ClosePalette(painter_.window_.Hdc(), old_); }
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;

 private:
  const Painter& painter_;
  HPALETTE old_;
};

}  // namespace wendral
