// The room under a point of the picture: the point taken back through the view onto the plane of the
// wall tops, where the maze's plan shows between the walls and the trail runs, and the room of the
// lattice whose share of that plane holds it.
#pragma once

#include <optional>

#include "maze/lattice.h"
#include "view/geometry.h"

namespace wendral {

// The height in maze units of the plane in which a point picks a room: the wall tops. A room is seen
// as the cell between the tops of its walls (its floor mostly lies hidden behind its near wall).
inline constexpr double kPickHeight = 2.0;

// The room seen at a point of the drawing area, in continuous pixels of the projection (x from the
// left, y from the top), with `drawingHeight` as for ProjectPoint; none off the maze.
std::optional<GridCell> RoomAtPoint(const ViewGeometry& view, const Lattice& lattice, double x, double y,
                                    float drawingHeight);

// The direction on screen, in pixels (x right, y down), from a room's centre to its neighbour's in a
// base direction, both at the height of the wall tops where the trail is drawn.
FloorPoint ScreenDirection(const ViewGeometry& view, const Lattice& lattice, GridCell room, int direction);

// The base direction whose on-screen direction from `room` lies nearest the direction (dx, dy) in
// pixels; -1 for no direction (a zero or unmeasurable one).
int NearestDirection(const ViewGeometry& view, const Lattice& lattice, GridCell room, double dx, double dy);

}  // namespace wendral
