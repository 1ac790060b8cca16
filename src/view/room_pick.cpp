// The room under a point of the picture and the room direction nearest a direction on screen.
#include "view/room_pick.h"

#include <cmath>

namespace wendral {
std::optional<GridCell> RoomAtPoint(const ViewGeometry& view, const Lattice& lattice, double x, double y,
                                    float drawingHeight) {
  // The point is taken back through the view onto the plane of the wall tops; if no floor point is
  // found, no room is returned.
  const std::optional<FloorPoint> spot = FloorPointAt(view, x, y, kPickHeight, drawingHeight);
  if (!spot) return std::nullopt;
  return lattice.RoomAt(FloorPoint{spot->x, spot->y});
}

FloorPoint ScreenDirection(const ViewGeometry& view, const Lattice& lattice, GridCell room, int direction) {
  const FloorPoint from = lattice.Centre(room);
  const FloorPoint to = lattice.Centre(lattice.NeighbourOf(room, direction).Room);
  // Only the difference of the two projections is returned, so both are made with the same drawing
  // height, 0.
  const WindowPoint a = ProjectPoint(view, MazePoint{from.x, from.y, kPickHeight}, 0);
  const WindowPoint b = ProjectPoint(view, MazePoint{to.x, to.y, kPickHeight}, 0);
  return FloorPoint{static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y};
}

int NearestDirection(const ViewGeometry& view, const Lattice& lattice, GridCell room, double dx, double dy) {
  const double length = std::hypot(dx, dy);
  // The negated test also catches NaN, so a zero, NaN or infinite direction gives -1.
  if (!(length > 0) || !std::isfinite(length)) return -1;
  int best = -1;
  // This starting value lies below every cosine (-1 to 1), so the first direction with a nonzero
  // screen vector is taken, and the strict test keeps the earlier of two equal ones. For example,
  // with (dx, dy) = (1, 0), a vector (3, 4) scores 0.6 and a vector (0, -5) scores 0.
  double bestCos = -2;
  for (int d = 0; d < lattice.Directions(); ++d) {
    const FloorPoint v = ScreenDirection(view, lattice, room, d);
    const double vLength = std::hypot(v.x, v.y);
    if (!(vLength > 0)) continue;
    const double cos = (v.x * dx + v.y * dy) / (vLength * length);
    if (cos > bestCos) {
      bestCos = cos;
      best = d;
    }
  }
  return best;
}

}  // namespace wendral
