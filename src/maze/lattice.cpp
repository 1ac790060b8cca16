// What every style's lattice shares: the neighbours of a room, and the paths through a maze's grid.
#include "maze/lattice.h"

#include <deque>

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
      rooms_(StyleFacts(style).MakeLattice(layout)),
      directions_(StyleFacts(style).Directions),
      stepX_(StyleFacts(style).StepX),
      stepY_(StyleFacts(style).StepY) {}

Neighbour Lattice::NeighbourOf(GridCell room, int direction) const {
  const int sc = stepX_[direction];
  const int sr = stepY_[direction];
  return Neighbour{GridCell{room.Row + sr, room.Col + sc}, GridCell{room.Row + 2 * sr, room.Col + 2 * sc}};
}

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
