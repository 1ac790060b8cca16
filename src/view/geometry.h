// The view geometry of a maze picture and its projection: maze space (x across, y from the far edge to
// the near edge, z up from the floor, all in maze units) onto pixels of the client area.
#pragma once

#include <cstdint>
#include <optional>

#include "maze/floor_point.h"
#include "platform/gdi.h"
#include "platform/window.h"

namespace wendral {

// The height of every wall, in maze units: the tops that the trail and the solution are drawn on.
inline constexpr double kWallHeight = 2.0;

// A point of maze space, in maze units.
struct MazePoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The numbers that place a maze in the drawing area. MazeWidth and MazeLength are the maze's extent in
// maze units; OffsetX shifts x and OffsetY lifts y before scaling (maze units; OffsetY is 0 but for a
// maze fitted into a drawing area of another shape, see view/fitted_view.h); ScaleX and ScaleY are
// pixels per maze unit; the tilt is the angle between the floor and the line of sight; ViewDistance is
// how far the eye stands in front of the near edge, in maze units.
struct ViewGeometry {
  double MazeWidth = 0;
  double MazeLength = 0;
  double OffsetX = 0;
  double ScaleX = 0;
  double ScaleY = 0;
  double TiltCos = 0;
  double TiltSin = 0;
  double ViewDistance = 0;
  double OffsetY = 0;
};

// The pixel a maze point lands on, for a drawing area `drawingHeight` pixels high (the client area
// above the status line, as the window reports it). x is floored; y counts from the top edge and is
// rounded half to even. Values beyond 32 bits are held at its ends; a point that is not a number
// gives 0.
WindowPoint ProjectPoint(const ViewGeometry& view, const MazePoint& point, float drawingHeight);

// The point of the plane at height `z` (maze units; 0 the floor, 2 the wall tops) that ProjectPoint
// puts at a point of the drawing area: the projection run backwards. x and y are continuous pixels (x
// from the left, y from the top; a pixel's centre lies half a pixel inside it), `drawingHeight` as for
// ProjectPoint. None at or above the plane's horizon, where none of it is seen.
std::optional<FloorPoint> FloorPointAt(const ViewGeometry& view, double x, double y, double z, float drawingHeight);

// A drawing area in one measuring unit: the client area's size, the tilt bar's width and the status
// line's height. Each room style does its own arithmetic on these (single or double precision), so
// each size is converted once, as TwipsArea, PixelArea and DeviceArea do.
struct DrawingArea {
  float ClientWidth = 0;
  float ClientHeight = 0;
  float ScrollWidth = 0;
  float StatusHeight = 0;
};

// A drawing area given in pixels, measured in device pixels on a screen with `ratio` device pixels per
// pixel: each size times the ratio. At ratio 1 the sizes stay exactly as they were.
DrawingArea InDevicePixels(const DrawingArea& pixels, double ratio);

// A window's drawing area in twips (the unit rooms are laid out in), in pixels of the client area, and
// in device pixels (the pixel area at the window's ratio, the unit views are computed in).
DrawingArea TwipsArea(const WindowGeometry& window);
DrawingArea PixelArea(const WindowGeometry& window);
DrawingArea DeviceArea(const WindowGeometry& window);

// The height of a window's drawing area (the client area above the status line) in device pixels,
// single precision: the `drawingHeight` of ProjectPoint for a view computed on DeviceArea.
float DrawingHeight(const WindowGeometry& window);

// The width in device pixels of a trail or solution line `pixels` pixels wide (2 in the standard
// colours): pixels x ratio to the nearest whole device pixel, at least 1 and at most 64.
int LineWidthInDevicePixels(double ratio, int pixels = 2);

}  // namespace wendral
