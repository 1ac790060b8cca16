// The lattice of square rooms: where they lie in the grid and on the floor, and the sides of a room.
#include "maze/square_lattice.h"

#include <cmath>

namespace wendral {

bool SquareLattice::IsRoom(GridCell cell) const {
  const int r = cell.Row;
  const int c = cell.Col;
  if (r <= 0 || c <= 0 || r >= layout_.GridLastRow || c >= layout_.GridLastCol) return false;
  return r % 2 == 1 && c % 2 == 1;
}

FloorPoint SquareLattice::Centre(GridCell room) const {
  return FloorPoint{0.625 + (room.Col - 1) / 2.0, 0.625 + (room.Row - 1) / 2.0};
}

std::optional<GridCell> SquareLattice::RoomAt(FloorPoint spot) const {
  const int columns = layout_.RoomColumns;
  const int rows = layout_.RoomRows;
  if (columns <= 0 || rows <= 0 || !(spot.x >= 0) || !(spot.y >= 0)) return std::nullopt;
  // Rooms one unit apart, their shares of the floor meeting halfway through the 0.25 walls.
  if (spot.x > columns + 0.25 || spot.y > rows + 0.25) return std::nullopt;
  auto index = [](double v, int count) {
    const int i = static_cast<int>(std::floor(v - 0.125));
    return i < 0 ? 0 : (i >= count ? count - 1 : i);
  };
  return GridCell{2 * index(spot.y, rows) + 1, 2 * index(spot.x, columns) + 1};
}

FloorPoint SquareLattice::StepCentre(FloorPoint at, GridCell from, GridCell to) const {
  FloorPoint next = at;
  next.x = at.x + (to.Col - from.Col) / 2;
  next.y = at.y + (to.Row - from.Row) / 2;
  return next;
}

std::pair<FloorPoint, FloorPoint> SquareLattice::SideOffsets(int direction) const {
  switch (direction) {
    case 0:
      return {{-0.5, -0.5}, {-0.5, 0.5}};  // left
    case 1:
      return {{-0.5, 0.5}, {0.5, 0.5}};  // down
    case 2:
      return {{0.5, -0.5}, {0.5, 0.5}};  // right
    default:
      return {{-0.5, -0.5}, {0.5, -0.5}};  // up
  }
}

FloorPoint SquareLattice::WallLineExtent() const {
  return {static_cast<double>(layout_.RoomColumns), static_cast<double>(layout_.RoomRows)};
}

}  // namespace wendral
