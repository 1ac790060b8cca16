// The words of a step: the room on the trail and its open ways, a wall, or the exit.
#include "play/step_words.h"

#include <array>

#include "maze/room_styles.h"

namespace wendral {
namespace {

// The words of the base directions of each style, in direction order.
struct StyleDirectionWords {
  RoomStyle Style;
  std::array<const char*, 6> Words;
};
constexpr std::array<StyleDirectionWords, kRoomStyleCount> kDirectionWords = {{
    {RoomStyle::Square, {"left", "down", "right", "up", "", ""}},
    {RoomStyle::Hex, {"up-left", "down-left", "up", "down", "up-right", "down-right"}},
}};
static_assert(ListsStylesInOrder(kDirectionWords), "one row of direction words per room style");

bool InGrid(const Grid& grid, GridCell cell) {
  return cell.Row >= 0 && cell.Col >= 0 && cell.Row <= grid.LastRow() && cell.Col <= grid.LastCol();
}

bool OnTrail(const Walk& walk, GridCell cell) {
  return InGrid(walk.WalkGrid, cell) && walk.WalkGrid[cell.Row][cell.Col] == kCellPath;
}

// The rooms of the trail, the start room and the player's room included.
int TrailRooms(const Lattice& lattice, const Walk& walk) {
  int rooms = 0;
  const Grid& g = walk.WalkGrid;
  for (int r = 0; r <= g.LastRow(); ++r) {
    for (int c = 0; c <= g.LastCol(); ++c) {
      if (g[r][c] == kCellPath && lattice.IsRoom(GridCell{r, c})) ++rooms;
    }
  }
  return rooms;
}

}  // namespace

const char* DirectionWord(RoomStyle style, int direction) {
  const auto& words = kDirectionWords[StyleIndex(style)].Words;
  if (direction < 0 || direction >= StyleFacts(style).Directions) return "";
  return words[static_cast<std::size_t>(direction)];
}

std::string StepWords(const Lattice& lattice, const Grid& grid, const Walk& walk, StepOutcome outcome,
                      int direction) {
  const RoomStyle style = lattice.Style();
  if (outcome == StepOutcome::ReachedExit) return "Out through the exit. Congratulations!";
  if (outcome == StepOutcome::Blocked) return std::string("A wall ") + DirectionWord(style, direction) + ".";
  const GridCell here{walk.PlayerRow, walk.PlayerCol};
  std::string words = "Room " + std::to_string(TrailRooms(lattice, walk)) + " of your trail. Open:";
  bool first = true;
  for (int d = 0; d < lattice.Directions(); ++d) {
    const Neighbour n = lattice.NeighbourOf(here, d);
    if (!InGrid(grid, n.Wall) || grid[n.Wall.Row][n.Wall.Col] == kCellSolid) continue;
    const bool exit = n.Wall == lattice.Exit();
    if (!exit && !lattice.IsRoom(n.Room)) continue;  // the entrance
    words += first ? " " : ", ";
    words += DirectionWord(style, d);
    if (exit) words += " (the exit)";
    else if (OnTrail(walk, n.Room)) words += " (back)";
    first = false;
  }
  if (first) words += " none";
  return words + ".";
}

}  // namespace wendral
