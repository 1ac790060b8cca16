// Walking with the keyboard: the trail grid's reset, one step from room to room in either style, and
// the keys of each style.
#include "play/walk.h"

#include <array>

#include "maze/lattice.h"
#include "maze/room_styles.h"
#include "platform/window.h"

namespace wendral {
namespace {

constexpr int kOther = -1;  // a key of another style

// A key, and the base direction it walks in for each room style (by StyleIndex).
struct KeyDirections {
  std::int16_t code;
  std::int16_t keypadCode;
  std::array<int, kRoomStyleCount> direction;  // square, hex
};

// A column of directions for each style: a new style's column is written in, not left to zeros.
static_assert(kRoomStyleCount == 2, "kKeys has one column of directions per room style");

// The base directions each key walks in.
constexpr KeyDirections kKeys[] = {
    {vk::Left, vk::Numpad0 + 4, {0, kOther}},   {vk::Right, vk::Numpad0 + 6, {2, kOther}},
    {vk::Up, vk::Numpad0 + 8, {3, 2}},          {vk::Down, vk::Numpad0 + 2, {1, 3}},
    {vk::Home, vk::Numpad0 + 7, {kOther, 0}},   {vk::End, vk::Numpad0 + 1, {kOther, 1}},
    {vk::PageUp, vk::Numpad0 + 9, {kOther, 4}}, {vk::PageDown, vk::Numpad0 + 3, {kOther, 5}},
};

}  // namespace

KeyMove MoveOfKey(std::int16_t keyCode, RoomStyle style) {
  for (const KeyDirections& k : kKeys) {
    if (k.code != keyCode && k.keypadCode != keyCode) continue;
    const int direction = k.direction[StyleIndex(style)];
    if (direction == kOther) return KeyMove{KeyMove::OtherStyle, 0};
    return KeyMove{KeyMove::Move, direction};
  }
  return KeyMove{};
}

void ResetWalk(Walk& walk, const Maze& maze, RoomStyle style) {
  const std::int16_t gridLastRow = maze.Layout.GridLastRow;
  const std::int16_t gridLastCol = maze.Layout.GridLastCol;
  const Grid& grid = maze.Grid;
  if (grid.LastRow() < gridLastRow || grid.LastCol() < gridLastCol || gridLastRow < 0 || gridLastCol < 0) return;
  Grid& walkGrid = walk.WalkGrid;
  if (walkGrid.LastRow() != gridLastRow || walkGrid.LastCol() != gridLastCol) walkGrid.Resize(gridLastRow, gridLastCol);
  for (int r = 0; r <= gridLastRow; ++r) {
    const Byte* from = grid[r];
    Byte* to = walkGrid[r];
    for (int c = 0; c <= gridLastCol; ++c) to[c] = from[c] != kCellSolid ? 2 : 0;
  }
  // The start room of the style, at its centre.
  const Lattice lattice(style, maze.Layout);
  const GridCell start = lattice.StartRoom();
  const FloorPoint centre = lattice.Centre(start);
  walk.PlayerCol = static_cast<std::int16_t>(start.Col);
  walk.PlayerRow = static_cast<std::int16_t>(start.Row);
  walk.PlayerX = centre.x;
  walk.PlayerY = centre.y;
  if (walk.PlayerRow <= gridLastRow && walk.PlayerCol <= gridLastCol) walkGrid[walk.PlayerRow][walk.PlayerCol] = 1;
}

StepResult TakeStep(Walk& walk, const MazeLayout& layout, RoomStyle style, int direction) {
  const Lattice lattice(style, layout);
  const int gridLastRow = layout.GridLastRow;
  const int gridLastCol = layout.GridLastCol;
  Grid& walkGrid = walk.WalkGrid;
  StepResult result;
  result.From = FloorPoint{walk.PlayerX, walk.PlayerY};
  result.To = result.From;  // until a step is taken
  const GridCell from{walk.PlayerRow, walk.PlayerCol};
  const Neighbour next = lattice.NeighbourOf(from, direction);

  // The wall cell between this room and the next. The outer columns and the top row (the entrance)
  // are never entered; the bottom row is, only at the exit.
  const int midCol = next.Wall.Col;
  const int midRow = next.Wall.Row;
  const bool walkGridFits = walkGrid.LastRow() >= gridLastRow && walkGrid.LastCol() >= gridLastCol;
  if (!walkGridFits || midCol <= 0 || midCol >= gridLastCol || midRow <= 0 || midRow > gridLastRow ||
      walkGrid[midRow][midCol] == 0) {
    return result;
  }
  const int tCol = next.Room.Col;
  const int tRow = next.Room.Row;

  if (tRow >= gridLastRow) {
    // Out through the exit: the trail runs on to the near edge of the maze.
    result.Outcome = StepOutcome::ReachedExit;
    walk.PlayerRow = static_cast<std::int16_t>(tRow);
    walk.PlayerCol = static_cast<std::int16_t>(tCol);
    return result;
  }
  if (tCol < 0 || tCol > gridLastCol || tRow < 0) return result;  // no room behind the opening

  if (walkGrid[tRow][tCol] == 1) {
    result.Outcome = StepOutcome::Back;
    walkGrid[walk.PlayerRow][walk.PlayerCol] = 3;
  } else {
    result.Outcome = StepOutcome::Forward;
    walkGrid[tRow][tCol] = 1;
  }

  const FloorPoint to = lattice.StepCentre(FloorPoint{walk.PlayerX, walk.PlayerY}, from, next.Room);
  result.To = FloorPoint{to.x, to.y};
  walk.PlayerRow = static_cast<std::int16_t>(tRow);
  walk.PlayerCol = static_cast<std::int16_t>(tCol);
  walk.PlayerX = to.x;
  walk.PlayerY = to.y;
  return result;
}

}  // namespace wendral
