// Walking with the keyboard: the trail grid's reset, one step from room to room in either style, and
// the keys of each style.
#include "play/walk.h"

#include "maze/direction_tables.h"
#include "maze/lattice.h"
#include "platform/window.h"

namespace wendral {
namespace {

constexpr int kOther = -1;  // a key of the other style

struct KeyDirections {
  std::int16_t code;
  std::int16_t keypadCode;
  int square;
  int hex;
};

// The base directions each key walks in.
constexpr KeyDirections kKeys[] = {
    {vk::Left, vk::Numpad0 + 4, 0, kOther},   {vk::Right, vk::Numpad0 + 6, 2, kOther},
    {vk::Up, vk::Numpad0 + 8, 3, 2},          {vk::Down, vk::Numpad0 + 2, 1, 3},
    {vk::Home, vk::Numpad0 + 7, kOther, 0},   {vk::End, vk::Numpad0 + 1, kOther, 1},
    {vk::PageUp, vk::Numpad0 + 9, kOther, 4}, {vk::PageDown, vk::Numpad0 + 3, kOther, 5},
};

}  // namespace

KeyMove MoveOfKey(std::int16_t keyCode, RoomStyle style) {
  for (const KeyDirections& k : kKeys) {
    if (k.code != keyCode && k.keypadCode != keyCode) continue;
    const int direction = style == RoomStyle::Hex ? k.hex : k.square;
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
  const FloorSpot centre = lattice.Centre(start);
  walk.PlayerCol = static_cast<std::int16_t>(start.Col);
  walk.PlayerRow = static_cast<std::int16_t>(start.Row);
  walk.PlayerX = centre.x;
  walk.PlayerY = centre.y;
  if (walk.PlayerRow <= gridLastRow && walk.PlayerCol <= gridLastCol) walkGrid[walk.PlayerRow][walk.PlayerCol] = 1;
}

StepResult TakeStep(Walk& walk, const MazeLayout& layout, RoomStyle style, int direction) {
  const bool hex = style == RoomStyle::Hex;
  const int gridLastRow = layout.GridLastRow;
  const int gridLastCol = layout.GridLastCol;
  Grid& walkGrid = walk.WalkGrid;
  StepResult result;
  result.From = FloorPoint{walk.PlayerX, walk.PlayerY};
  result.To = result.From;  // until a step is taken
  const int sc = hex ? HexStepX[0][direction] : SquareStepX[0][direction];
  const int sr = hex ? HexStepY[0][direction] : SquareStepY[0][direction];

  // The wall cell between this room and the next. The outer columns and the top row (the entrance)
  // are never entered; the bottom row is, only at the exit.
  const int midCol = walk.PlayerCol + sc;
  const int midRow = walk.PlayerRow + sr;
  const bool walkGridFits = walkGrid.LastRow() >= gridLastRow && walkGrid.LastCol() >= gridLastCol;
  if (!walkGridFits || midCol <= 0 || midCol >= gridLastCol || midRow <= 0 || midRow > gridLastRow ||
      walkGrid[midRow][midCol] == 0) {
    return result;
  }
  const int tCol = midCol + sc;
  const int tRow = midRow + sr;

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

  FloorPoint to = result.From;
  if (!hex) {
    to.x = walk.PlayerX + sc;
    to.y = walk.PlayerY + sr;
  } else {
    // Hexagonal rooms: 1.5 units between room columns, Sqrt3 between the rooms of one column.
    const int d = tRow - walk.PlayerRow;
    const double across = tCol > walk.PlayerCol ? walk.PlayerX + 1.5 : walk.PlayerX - 1.5;
    if (d == -4) {
      to.y = walk.PlayerY - Sqrt3;
    } else if (d == -2) {
      to.x = across;
      to.y = walk.PlayerY - Sqrt3 / 2;
    } else if (d == 2) {
      to.x = across;
      to.y = Sqrt3 / 2 + walk.PlayerY;
    } else {
      to.y = Sqrt3 + walk.PlayerY;
    }
  }
  result.To = to;
  walk.PlayerRow = static_cast<std::int16_t>(tRow);
  walk.PlayerCol = static_cast<std::int16_t>(tCol);
  walk.PlayerX = to.x;
  walk.PlayerY = to.y;
  return result;
}

}  // namespace wendral
