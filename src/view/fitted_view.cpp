// A named maze fitted into a drawing area of any shape.
#include "view/fitted_view.h"

#include <algorithm>
#include <cmath>

namespace wendral {
namespace {

// The projection of ProjectPoint before its rounding: X and Y in maze units (Y upwards).
struct Projected {
  double X = 0;
  double Y = 0;
};

Projected ProjectExactly(const ViewGeometry& v, double x, double y, double z) {
  const double depth = (v.MazeLength - y) * v.TiltCos - z * v.TiltSin;
  const double height = (v.MazeLength - y) * v.TiltSin + z * v.TiltCos;
  const double f = v.ViewDistance / (v.ViewDistance + depth);
  return Projected{(x - v.MazeWidth / 2) * f + v.MazeWidth / 2, (height - v.MazeLength / 2) * f + v.MazeLength / 2};
}

}  // namespace

PictureBounds BoundsOf(const ViewGeometry& view) {
  // The projection divides by a depth that is linear in y and z, so the whole box of the maze (its
  // floor up to the wall tops) lands within the hull of its eight corners.
  PictureBounds b{INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (double x : {0.0, view.MazeWidth}) {
    for (double y : {0.0, view.MazeLength}) {
      for (double z : {0.0, kWallHeight}) {
        const Projected p = ProjectExactly(view, x, y, z);
        const double px = (p.X + view.OffsetX) * view.ScaleX;
        const double py = (p.Y + view.OffsetY) * view.ScaleY;
        b.Left = std::min(b.Left, px);
        b.Right = std::max(b.Right, px);
        b.Bottom = std::min(b.Bottom, py);
        b.Top = std::max(b.Top, py);
      }
    }
  }
  return b;
}

ViewGeometry ViewOfNamedMaze(const RoomStyleDriver& driver, const MazeLayout& layout, double tiltDegrees,
                             const DrawingArea& device, const MazeLayout& areaLayout) {
  ViewGeometry v = driver.ComputeView(layout, tiltDegrees, device);
  if (layout.RoomColumns == areaLayout.RoomColumns && layout.RoomRows == areaLayout.RoomRows) return v;

  // The maze's extent, tilt and eye stay the style's; one maze unit becomes as many pixels across as
  // along, and the whole picture as large as the area allows.
  v.ScaleX = 1;
  v.ScaleY = 1;
  v.OffsetX = 0;
  v.OffsetY = 0;
  const PictureBounds b = BoundsOf(v);
  // A margin of a pixel and a half at each edge keeps the floored and rounded pixels inside the area.
  constexpr double kMargin = 1.5;
  const double width = static_cast<double>(device.ClientWidth) - static_cast<double>(device.ScrollWidth) - 2 * kMargin;
  const double height =
      static_cast<double>(device.ClientHeight) - static_cast<double>(device.StatusHeight) - 2 * kMargin;
  const double s = std::min(width / (b.Right - b.Left), height / (b.Top - b.Bottom));
  if (!(s > 0) || !std::isfinite(s)) return driver.ComputeView(layout, tiltDegrees, device);
  v.ScaleX = s;
  v.ScaleY = s;
  v.OffsetX = (kMargin + (width - (b.Right - b.Left) * s) / 2) / s - b.Left;
  v.OffsetY = (kMargin + (height - (b.Top - b.Bottom) * s) / 2) / s - b.Bottom;
  return v;
}

double FarRoomWidth(const ViewGeometry& view, const MazeLayout& layout) {
  if (layout.RoomColumns <= 0) return 0;
  const Projected left = ProjectExactly(view, 0, 0, kWallHeight);
  const Projected right = ProjectExactly(view, view.MazeWidth, 0, kWallHeight);
  return (right.X - left.X) * view.ScaleX / layout.RoomColumns;
}

MazeLayout TouchLayout(const RoomStyleDriver& driver, double tiltDegrees, const DrawingArea& twips,
                       const DrawingArea& device, double minFarRoom) {
  const MazeLayout own = driver.LayoutForArea(twips);
  MazeLayout layout = own;
  // Each step shrinks the area the rooms are counted for by a tenth; a few dozen steps reach the
  // fewest rooms from any screen.
  double scale = 1.0;
  for (int step = 0; step < 60; ++step) {
    const ViewGeometry view = ViewOfNamedMaze(driver, layout, tiltDegrees, device, own);
    if (FarRoomWidth(view, layout) >= minFarRoom) return layout;
    scale *= 0.9;
    const DrawingArea smaller{twips.ClientWidth * static_cast<float>(scale),
                              twips.ClientHeight * static_cast<float>(scale),
                              twips.ScrollWidth * static_cast<float>(scale),
                              twips.StatusHeight * static_cast<float>(scale)};
    const MazeLayout next = driver.LayoutForArea(smaller);
    if (next == layout) continue;  // the area shrank, the rooms not yet
    if (next.RoomColumns <= 0 || next.RoomRows <= 0) return layout;
    layout = next;
  }
  return layout;
}

}  // namespace wendral
