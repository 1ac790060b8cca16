// The lattices of square and hexagonal rooms, and the paths through a maze's grid that they list.
#include "maze/lattice.h"

#include <cmath>
#include <deque>

#include "maze/direction_tables.h"
#include "maze/room_styles.h"

namespace wendral {
namespace {

bool InGrid(const Grid& grid, GridCell cell) {
  return cell.Row >= 0 && cell.Col >= 0 && cell.Row <= grid.LastRow() && cell.Col <= grid.LastCol();
}

}  // namespace

Lattice::Lattice(RoomStyle style, const MazeLayout& layout)
    : style_(style),
      layout_(layout),
      directions_(StyleFacts(style).Directions),
      stepX_(StyleFacts(style).StepX),
      stepY_(StyleFacts(style).StepY) {
  if (style_ != RoomStyle::Hex) return;
  // y of the even rows, summed from the top in half-room steps.
  const int count = layout_.GridLastRow / 2 + 3;
  rowY_.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  double y = 0;
  for (int k = 0; k < count; ++k) {
    rowY_.push_back(y);
    y = k == 0 ? Sqrt3 / 2 : y + Sqrt3 / 2;
  }
}

GridCell Lattice::StartRoom() const { return style_ == RoomStyle::Hex ? GridCell{2, 3} : GridCell{1, 1}; }

GridCell Lattice::LastRoom() const {
  if (style_ == RoomStyle::Hex) return GridCell{layout_.GridLastRow - 2, layout_.GridLastCol - 3};
  return GridCell{layout_.GridLastRow - 1, layout_.GridLastCol - 1};
}

GridCell Lattice::Entrance() const { return style_ == RoomStyle::Hex ? GridCell{0, 3} : GridCell{0, 1}; }

GridCell Lattice::Exit() const {
  const GridCell last = LastRoom();
  return GridCell{layout_.GridLastRow, last.Col};
}

bool Lattice::IsRoom(GridCell cell) const {
  const int r = cell.Row;
  const int c = cell.Col;
  if (r <= 0 || c <= 0 || r >= layout_.GridLastRow || c >= layout_.GridLastCol) return false;
  if (style_ != RoomStyle::Hex) return r % 2 == 1 && c % 2 == 1;
  if ((c - 3) % 4 != 0) return false;
  const bool longColumn = (c - 3) % 8 == 0;
  return longColumn ? r % 4 == 2 : r % 4 == 0 && r <= layout_.GridLastRow - 4;
}

FloorSpot Lattice::Centre(GridCell room) const {
  if (style_ != RoomStyle::Hex) return FloorSpot{0.625 + (room.Col - 1) / 2.0, 0.625 + (room.Row - 1) / 2.0};
  const double x = 1.0 + 1.5 * ((room.Col - 3) / 4.0);
  const int k = room.Row / 2;
  const bool tabled = room.Row >= 0 && room.Row % 2 == 0 && k < static_cast<int>(rowY_.size());
  return FloorSpot{x, tabled ? rowY_[static_cast<std::size_t>(k)] : Sqrt3 * room.Row / 4};
}

Neighbour Lattice::NeighbourOf(GridCell room, int direction) const {
  const int sc = stepX_[direction];
  const int sr = stepY_[direction];
  return Neighbour{GridCell{room.Row + sr, room.Col + sc}, GridCell{room.Row + 2 * sr, room.Col + 2 * sc}};
}

std::optional<GridCell> Lattice::RoomAt(FloorSpot spot) const {
  const int columns = layout_.RoomColumns;
  const int rows = layout_.RoomRows;
  if (columns <= 0 || rows <= 0 || !(spot.x >= 0) || !(spot.y >= 0)) return std::nullopt;
  if (style_ != RoomStyle::Hex) {
    // Rooms one unit apart, their shares of the floor meeting halfway through the 0.25 walls.
    if (spot.x > columns + 0.25 || spot.y > rows + 0.25) return std::nullopt;
    auto index = [](double v, int count) {
      const int i = static_cast<int>(std::floor(v - 0.125));
      return i < 0 ? 0 : (i >= count ? count - 1 : i);
    };
    return GridCell{2 * index(spot.y, rows) + 1, 2 * index(spot.x, columns) + 1};
  }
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
    const FloorSpot centre = Centre(cell);
    const double d = std::hypot(spot.x - centre.x, spot.y - centre.y);
    if (!best || d < bestDistance) {
      best = cell;
      bestDistance = d;
    }
  }
  if (!best) return std::nullopt;
  const FloorSpot centre = Centre(*best);
  constexpr double kReach = 1.25;  // the hexagon's circumradius, with the outer walls
  const double dx = std::fabs(spot.x - centre.x);
  const double dy = std::fabs(spot.y - centre.y);
  if (dy > kReach * Sqrt3 / 2 || Sqrt3 * dx + dy > kReach * Sqrt3) return std::nullopt;
  return best;
}

FloorSpot Lattice::StepCentre(FloorSpot at, GridCell from, GridCell to) const {
  FloorSpot next = at;
  if (style_ != RoomStyle::Hex) {
    next.x = at.x + (to.Col - from.Col) / 2;
    next.y = at.y + (to.Row - from.Row) / 2;
    return next;
  }
  // Hexagonal rooms: 1.5 units between room columns, Sqrt3 between the rooms of one column.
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

double Lattice::ExitHalfWidth() const { return style_ == RoomStyle::Hex ? 0.75 : 0.5; }

double Lattice::WallLineOffset() const { return style_ == RoomStyle::Hex ? 0.0 : 0.125; }

std::pair<FloorSpot, FloorSpot> Lattice::SideOffsets(int direction) const {
  if (style_ != RoomStyle::Hex) {
    switch (direction) {
      case 0: return {{-0.5, -0.5}, {-0.5, 0.5}};  // left
      case 1: return {{-0.5, 0.5}, {0.5, 0.5}};    // down
      case 2: return {{0.5, -0.5}, {0.5, 0.5}};    // right
      default: return {{-0.5, -0.5}, {0.5, -0.5}};  // up
    }
  }
  // The hexagon of circumradius 1 around the centre.
  const double h = std::sqrt(3.0) / 2;
  const FloorSpot e{1, 0}, ne{0.5, -h}, nw{-0.5, -h};
  const FloorSpot w{-1, 0}, sw{-0.5, h}, se{0.5, h};
  switch (direction) {
    case 0: return {w, nw};   // up-left
    case 1: return {sw, w};   // down-left
    case 2: return {nw, ne};  // up
    case 3: return {se, sw};  // down
    case 4: return {ne, e};   // up-right
    default: return {e, se};  // down-right
  }
}

FloorSpot Lattice::WallLineExtent() const {
  if (style_ != RoomStyle::Hex) {
    return {static_cast<double>(layout_.RoomColumns), static_cast<double>(layout_.RoomRows)};
  }
  return {1.5 * (layout_.RoomColumns - 1) + 2, std::sqrt(3.0) * layout_.RoomRows};
}

double Lattice::HalfRoomDepth() const { return style_ == RoomStyle::Hex ? std::sqrt(3.0) / 2 : 0.5; }

std::vector<GridCell> PathBetween(const Lattice& lattice, const Grid& grid, GridCell from, GridCell to) {
  if (!lattice.IsRoom(from) || !lattice.IsRoom(to) || !InGrid(grid, from) || !InGrid(grid, to)) return {};
  if (grid[from.Row][from.Col] == kCellSolid || grid[to.Row][to.Col] == kCellSolid) return {};
  // A breadth-first search from `from`, each room remembering the room it was reached from; the maze is
  // a tree, so the way back from `to` is its one path.
  const int stride = grid.LastCol() + 1;
  auto key = [stride](GridCell c) {
    return static_cast<std::size_t>(c.Row) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(c.Col);
  };
  std::vector<int> cameFrom(static_cast<std::size_t>(grid.LastRow() + 1) * static_cast<std::size_t>(stride), -2);
  std::deque<GridCell> queue{from};
  cameFrom[key(from)] = -1;
  while (!queue.empty() && cameFrom[key(to)] == -2) {
    const GridCell room = queue.front();
    queue.pop_front();
    for (int d = 0; d < lattice.Directions(); ++d) {
      const Neighbour n = lattice.NeighbourOf(room, d);
      if (!lattice.IsRoom(n.Room) || !InGrid(grid, n.Room) || !InGrid(grid, n.Wall)) continue;
      if (grid[n.Wall.Row][n.Wall.Col] == kCellSolid || grid[n.Room.Row][n.Room.Col] == kCellSolid) continue;
      if (cameFrom[key(n.Room)] != -2) continue;
      cameFrom[key(n.Room)] = static_cast<int>(key(room));
      queue.push_back(n.Room);
    }
  }
  if (cameFrom[key(to)] == -2) return {};
  std::vector<GridCell> path;
  for (int k = static_cast<int>(key(to)); k >= 0; k = cameFrom[static_cast<std::size_t>(k)]) {
    path.push_back(GridCell{k / stride, k % stride});
  }
  return std::vector<GridCell>(path.rbegin(), path.rend());
}

SolutionWalk WalkSolution(const Lattice& lattice, const Grid& grid) {
  SolutionWalk walk;
  GridCell room = lattice.StartRoom();
  const GridCell entrance = lattice.Entrance();
  GridCell previous{2 * entrance.Row - room.Row, entrance.Col};  // beyond the entrance
  const int gridLastRow = lattice.Layout().GridLastRow;
  // A path visits each room once: at most as many rooms as the grid has cells.
  const long long limit = static_cast<long long>(grid.LastRow() + 1) * (grid.LastCol() + 1);
  walk.Rooms.push_back(room);
  for (long long step = 0; step < limit; ++step) {
    std::optional<GridCell> next;
    for (int d = 0; d < lattice.Directions() && !next; ++d) {
      const Neighbour n = lattice.NeighbourOf(room, d);
      if (!InGrid(grid, n.Wall) || grid[n.Wall.Row][n.Wall.Col] != kCellPath || n.Room == previous) continue;
      // Only the exit leads out of the grid.
      if (n.Room.Row < gridLastRow && !InGrid(grid, n.Room)) continue;
      next = n.Room;
    }
    if (!next) break;  // the marks end
    if (next->Row >= gridLastRow) {
      walk.LeavesByExit = true;
      break;
    }
    previous = room;
    room = *next;
    walk.Rooms.push_back(room);
  }
  return walk;
}

std::vector<GridCell> SolutionRooms(const Lattice& lattice, const Grid& grid) {
  if (!InGrid(grid, lattice.StartRoom())) return {};
  return WalkSolution(lattice, grid).Rooms;
}

}  // namespace wendral
