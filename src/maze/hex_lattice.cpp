// The lattice of hexagonal rooms: where they lie in the grid and on the floor, the steps between their
// centres, and the sides of a room.
#include "maze/hex_lattice.h"

#include <cmath>

#include "maze/direction_tables.h"

namespace wendral {

HexLattice::HexLattice(const MazeLayout& layout) : layout_(layout) {
  // y of the even rows, summed from the top in half-room steps.
  const int count = layout_.GridLastRow / 2 + 3;
  rowY_.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  double y = 0;
  for (int k = 0; k < count; ++k) {
    rowY_.push_back(y);
    y = k == 0 ? Sqrt3 / 2 : y + Sqrt3 / 2;
  }
}

bool HexLattice::IsRoom(GridCell cell) const {
  const int r = cell.Row;
  const int c = cell.Col;
  if (r <= 0 || c <= 0 || r >= layout_.GridLastRow || c >= layout_.GridLastCol) return false;
  if ((c - 3) % 4 != 0) return false;
  const bool longColumn = (c - 3) % 8 == 0;
  return longColumn ? r % 4 == 2 : r % 4 == 0 && r <= layout_.GridLastRow - 4;
}

FloorPoint HexLattice::Centre(GridCell room) const {
  const double x = 1.0 + 1.5 * ((room.Col - 3) / 4.0);
  const int k = room.Row / 2;
  const bool tabled = room.Row >= 0 && room.Row % 2 == 0 && k < static_cast<int>(rowY_.size());
  return FloorPoint{x, tabled ? rowY_[static_cast<std::size_t>(k)] : Sqrt3 * room.Row / 4};
}

std::optional<GridCell> HexLattice::RoomAt(FloorPoint spot) const {
  const int columns = layout_.RoomColumns;
  const int rows = layout_.RoomRows;
  if (columns <= 0 || rows <= 0 || !(spot.x >= 0) || !(spot.y >= 0)) return std::nullopt;
  const double width = HexMazeWidth(columns);
  const double length = rows * Sqrt3 + 0.25;
  if (spot.x > width || spot.y > length) return std::nullopt;
  // The nearest centre among the room columns around the point; each room's share of the floor is the
  // hexagon around it (circumradius 1), a little wider at the maze's edge for the outer walls.
  std::optional<GridCell> best;
  double bestDistance = 0;
  const int near = static_cast<int>(std::lround((spot.x - 1.0) / 1.5));
  for (int i = near - 1; i <= near + 1; ++i) {
    if (i < 0 || i >= columns) continue;
    const bool longColumn = i % 2 == 0;
    const int count = longColumn ? rows : rows - 1;
    const double top = longColumn ? Sqrt3 / 2 : Sqrt3;
    int k = static_cast<int>(std::lround((spot.y - top) / Sqrt3));
    k = k < 0 ? 0 : (k >= count ? count - 1 : k);
    if (k < 0) continue;
    const GridCell cell{(longColumn ? 2 : 4) + 4 * k, 4 * i + 3};
    const FloorPoint centre = Centre(cell);
    const double d = std::hypot(spot.x - centre.x, spot.y - centre.y);
    if (!best || d < bestDistance) {
      best = cell;
      bestDistance = d;
    }
  }
  if (!best) return std::nullopt;
  const FloorPoint centre = Centre(*best);
  constexpr double kReach = 1.25;  // the hexagon's circumradius, with the outer walls
  const double dx = std::fabs(spot.x - centre.x);
  const double dy = std::fabs(spot.y - centre.y);
  if (dy > kReach * Sqrt3 / 2 || Sqrt3 * dx + dy > kReach * Sqrt3) return std::nullopt;
  return best;
}

FloorPoint HexLattice::StepCentre(FloorPoint at, GridCell from, GridCell to) const {
  // 1.5 units between room columns, Sqrt3 between the rooms of one column.
  FloorPoint next = at;
  const int d = to.Row - from.Row;
  const double across = to.Col > from.Col ? at.x + 1.5 : at.x - 1.5;
  if (d == -4) {
    next.y = at.y - Sqrt3;
  } else if (d == -2) {
    next.x = across;
    next.y = at.y - Sqrt3 / 2;
  } else if (d == 2) {
    next.x = across;
    next.y = Sqrt3 / 2 + at.y;
  } else {
    next.y = Sqrt3 + at.y;
  }
  return next;
}

std::pair<FloorPoint, FloorPoint> HexLattice::SideOffsets(int direction) const {
  // The hexagon of circumradius 1 around the centre.
  const double h = std::sqrt(3.0) / 2;
  const FloorPoint e{1, 0}, ne{0.5, -h}, nw{-0.5, -h};
  const FloorPoint w{-1, 0}, sw{-0.5, h}, se{0.5, h};
  switch (direction) {
    case 0:
      return {w, nw};  // up-left
    case 1:
      return {sw, w};  // down-left
    case 2:
      return {nw, ne};  // up
    case 3:
      return {se, sw};  // down
    case 4:
      return {ne, e};  // up-right
    default:
      return {e, se};  // down-right
  }
}

FloorPoint HexLattice::WallLineExtent() const {
  return {1.5 * (layout_.RoomColumns - 1) + 2, std::sqrt(3.0) * layout_.RoomRows};
}

double HexLattice::HalfRoomDepth() const { return std::sqrt(3.0) / 2; }

}  // namespace wendral
