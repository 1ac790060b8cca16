// Walking with the keyboard: the trail grid and the player's position, their reset for a new maze,
// and the key-down handler that moves the player one room per key, in either room style.
#include "app/form.h"

namespace wendral {
namespace {

constexpr int kNotAKey = -1;  // a key the game does not read
constexpr int kBeep = -2;     // a key of the other style: beep and consume it

struct KeyMove {
  std::int16_t code;
  std::int16_t keypadCode;
  int squareDirection;
  int hexDirection;
};

// The base directions each key walks in. Square: 0 left, 1 down, 2 right, 3 up. Hexagonal:
// 0 up-left, 1 down-left, 2 up, 3 down, 4 up-right, 5 down-right.
constexpr KeyMove kKeyMoves[] = {
    {vk::Left, vk::Numpad0 + 4, 0, kBeep},     {vk::Right, vk::Numpad0 + 6, 2, kBeep},
    {vk::Up, vk::Numpad0 + 8, 3, 2},           {vk::Down, vk::Numpad0 + 2, 1, 3},
    {vk::Home, vk::Numpad0 + 7, kBeep, 0},     {vk::End, vk::Numpad0 + 1, kBeep, 1},
    {vk::PageUp, vk::Numpad0 + 9, kBeep, 4},   {vk::PageDown, vk::Numpad0 + 3, kBeep, 5},
};

int DirectionOfKey(std::int16_t keyCode, bool hex) {
  for (const KeyMove& k : kKeyMoves) {
    if (k.code == keyCode || k.keypadCode == keyCode) return hex ? k.hexDirection : k.squareDirection;
  }
  return kNotAKey;
}

}  // namespace

void frmWendral::ResetWalking() {
  // The trail grid has the bounds of the maze grid: closed where the maze is solid, open elsewhere.
  if (Grid.LastRow() < GridLastRow || Grid.LastCol() < GridLastCol || GridLastRow < 0 || GridLastCol < 0) return;
  if (WalkGrid.LastRow() != GridLastRow || WalkGrid.LastCol() != GridLastCol) {
    WalkGrid.Resize(GridLastRow, GridLastCol);
  }
  for (int r = 0; r <= GridLastRow; ++r) {
    const Byte* from = Grid[r];
    Byte* to = WalkGrid[r];
    for (int c = 0; c <= GridLastCol; ++c) to[c] = from[c] != kCellSolid ? 2 : 0;
  }
  if (HexStyleSelected()) {
    PlayerCol = 3;
    PlayerRow = 2;
    PlayerX = 1.0;
    PlayerY = Sqrt3 / 2;
  } else {
    PlayerCol = 1;
    PlayerRow = 1;
    PlayerX = 0.625;
    PlayerY = 0.625;
  }
  if (PlayerRow <= GridLastRow && PlayerCol <= GridLastCol) WalkGrid[PlayerRow][PlayerCol] = 1;
}

void frmWendral::Form_KeyDown(std::int16_t& keyCode, std::int16_t /*shift*/) {
  if (RunState != run::Idle || SolutionShown || ExitReached || !MazePlayable()) return;
  const bool hex = HexStyleSelected();
  const int direction = DirectionOfKey(keyCode, hex);
  if (direction == kNotAKey) return;
  keyCode = 0;
  if (direction == kBeep) {
    window_.Beep();
    return;
  }
  const int sc = hex ? HexStepX[0][direction] : SquareStepX[0][direction];
  const int sr = hex ? HexStepY[0][direction] : SquareStepY[0][direction];

  // The wall cell between this room and the next. The outer columns and the top row (the entrance)
  // are never entered; the bottom row is, only at the exit.
  const int midCol = PlayerCol + sc;
  const int midRow = PlayerRow + sr;
  const bool walkGridFits = WalkGrid.LastRow() >= GridLastRow && WalkGrid.LastCol() >= GridLastCol;
  if (!walkGridFits || midCol <= 0 || midCol >= GridLastCol || midRow <= 0 || midRow > GridLastRow ||
      WalkGrid[midRow][midCol] == 0) {
    window_.Beep();
    return;
  }
  const int tCol = midCol + sc;
  const int tRow = midRow + sr;

  if (tRow >= GridLastRow) {
    // Out through the exit: the trail runs on to the near edge of the maze.
    PenShade = kShadeGreen;
    const HPALETTE old = OpenPalette();
    DrawPathLine(PlayerX, PlayerY, PlayerX, MazeLength, MazeWidth, OffsetX, MazeLength, TiltCos, TiltSin, ScaleX,
                 ScaleY, ViewDistance);
    ClosePalette(old);
    ExitReached = true;
    window_.SetStatusText(text::kCongratulations);
    PlayerRow = static_cast<std::int16_t>(tRow);
    PlayerCol = static_cast<std::int16_t>(tCol);
    return;
  }
  if (tCol < 0 || tCol > GridLastCol || tRow < 0) {
    // No room behind the opening (only a grid that breaks the layout rules has such a cell).
    window_.Beep();
    return;
  }

  if (WalkGrid[tRow][tCol] == 1) {
    // Back onto the trail: the room being left drops off it.
    PenShade = kShadeYellow;
    WalkGrid[PlayerRow][PlayerCol] = 3;
  } else {
    PenShade = kShadeGreen;
    WalkGrid[tRow][tCol] = 1;
  }

  double newX = PlayerX;
  double newY = PlayerY;
  if (!hex) {
    newX = PlayerX + sc;
    newY = PlayerY + sr;
  } else {
    // Hexagonal rooms: 1.5 units between room columns, Sqrt3 between the rooms of one column.
    const int d = tRow - PlayerRow;
    const double across = tCol > PlayerCol ? PlayerX + 1.5 : PlayerX - 1.5;
    if (d == -4) {
      newY = PlayerY - Sqrt3;
    } else if (d == -2) {
      newX = across;
      newY = PlayerY - Sqrt3 / 2;
    } else if (d == 2) {
      newX = across;
      newY = Sqrt3 / 2 + PlayerY;
    } else {
      newY = Sqrt3 + PlayerY;
    }
  }

  const HPALETTE old = OpenPalette();
  DrawPathLine(PlayerX, PlayerY, newX, newY, MazeWidth, OffsetX, MazeLength, TiltCos, TiltSin, ScaleX, ScaleY,
               ViewDistance);
  ClosePalette(old);
  PlayerRow = static_cast<std::int16_t>(tRow);
  PlayerCol = static_cast<std::int16_t>(tCol);
  PlayerX = newX;
  PlayerY = newY;
}

}  // namespace wendral
