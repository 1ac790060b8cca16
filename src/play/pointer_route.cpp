// The walk by pointer's rooms: the maze's path cut short at the first room where the player must
// choose.
#include "play/pointer_route.h"

namespace wendral {
namespace {

bool InGrid(const Grid& grid, GridCell cell) {
  return cell.Row >= 0 && cell.Col >= 0 && cell.Row <= grid.LastRow() && cell.Col <= grid.LastCol();
}

// True for a room of the player's trail, the way from the start room to where the player stands.
bool OnTrail(const Walk& walk, GridCell room) {
  return InGrid(walk.WalkGrid, room) && walk.WalkGrid[room.Row][room.Col] == kCellPath;
}

}  // namespace

int WaysOn(const Lattice& lattice, const Grid& grid, GridCell room) {
  int ways = 0;
  for (int d = 0; d < lattice.Directions(); ++d) {
    const Neighbour n = lattice.NeighbourOf(room, d);
    if (!InGrid(grid, n.Wall) || grid[n.Wall.Row][n.Wall.Col] == kCellSolid) continue;
    if (lattice.IsRoom(n.Room) || n.Wall == lattice.Exit()) ++ways;
  }
  return ways;
}

std::vector<GridCell> PointerRoute(const Lattice& lattice, const Grid& mazeGrid, const Walk& walk,
                                   PointerTarget target) {
  const GridCell here{walk.PlayerRow, walk.PlayerCol};
  std::vector<GridCell> path = PathBetween(lattice, mazeGrid, here, target.Room);
  if (path.empty()) return {};
  if (target.ThroughExit) path.push_back(lattice.Exit());
  // path[0] is the player's room; each room after it, short of the end, is a place to stop.
  std::size_t end = path.size();
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    const bool backAlongTrail = OnTrail(walk, path[i + 1]);
    if (!backAlongTrail && WaysOn(lattice, mazeGrid, path[i]) > 2) {
      end = i + 1;
      break;
    }
  }
  return std::vector<GridCell>(path.begin() + 1, path.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace wendral
