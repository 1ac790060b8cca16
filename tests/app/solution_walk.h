// The base directions that walk the solution marked in Grid, from the start room out through the
// exit: what a player who knows the way would press.
#pragma once

#include <vector>

#include "app/form.h"

namespace wendral::testing {

inline std::vector<int> SolutionDirections(const frmWendral& form, bool hex) {
  static const int kSquare[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};                   // row, column
  static const int kHex[6][2] = {{-1, -2}, {1, -2}, {-2, 0}, {2, 0}, {-1, 2}, {1, 2}};  // row, column
  std::vector<int> directions;
  int r = hex ? 2 : 1, c = hex ? 3 : 1, fromR = -1, fromC = -1;
  const int count = hex ? 6 : 4;
  while (directions.size() <= static_cast<std::size_t>(form.GetMaze().Layout.RoomCount)) {
    int next = -1;
    for (int d = 0; d < count && next < 0; ++d) {
      const int dr = hex ? kHex[d][0] : kSquare[d][0], dc = hex ? kHex[d][1] : kSquare[d][1];
      const int wr = r + dr, wc = c + dc;
      if (wr <= 0 || wr > form.GetMaze().Layout.GridLastRow || wc < 0 || wc > form.GetMaze().Layout.GridLastCol) continue;
      if (form.GetMaze().Grid[wr][wc] != 1 || (r + 2 * dr == fromR && c + 2 * dc == fromC)) continue;
      next = d;
    }
    if (next < 0) return {};  // no path
    directions.push_back(next);
    const int dr = hex ? kHex[next][0] : kSquare[next][0], dc = hex ? kHex[next][1] : kSquare[next][1];
    if (r + dr == form.GetMaze().Layout.GridLastRow) return directions;  // through the exit
    fromR = r, fromC = c, r += 2 * dr, c += 2 * dc;
  }
  return {};
}

// Virtual key codes of the base directions of each style.
inline std::int16_t KeyOfDirection(int direction, bool hex) {
  static const std::int16_t kSquareKeys[4] = {vk::Left, vk::Down, vk::Right, vk::Up};
  static const std::int16_t kHexKeys[6] = {vk::Home, vk::End, vk::Up, vk::Down, vk::PageUp, vk::PageDown};
  return hex ? kHexKeys[direction] : kSquareKeys[direction];
}

}  // namespace wendral::testing
