// The way a player who knows the solution walks: the base directions that follow the cells marked 1
// in a maze grid from the start room out through the exit, and the keys of those directions.
#pragma once

#include <cstdint>
#include <vector>

#include "maze/grid.h"
#include "platform/window.h"

namespace wendral::testing {

// At each room the first marked opening that does not lead back is taken (as the solution drawing
// takes it). Square directions: 0 left, 1 down, 2 right, 3 up; hexagonal: 0 up-left, 1 down-left,
// 2 up, 3 down, 4 up-right, 5 down-right. Empty if the marks do not lead out through the exit.
inline std::vector<int> SolutionDirections(const Grid& grid, RoomStyle style) {
  static const int kSquare[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};                   // row, column
  static const int kHex[6][2] = {{-1, -2}, {1, -2}, {-2, 0}, {2, 0}, {-1, 2}, {1, 2}};  // row, column
  const bool hex = style == RoomStyle::Hex;
  const int count = hex ? 6 : 4;
  const int lastRow = grid.LastRow(), lastCol = grid.LastCol();
  std::vector<int> directions;
  int r = hex ? 2 : 1, c = hex ? 3 : 1, fromR = -1, fromC = -1;
  const long long rooms = static_cast<long long>(lastRow + 1) * (lastCol + 1);
  while (static_cast<long long>(directions.size()) <= rooms) {
    int next = -1;
    for (int d = 0; d < count && next < 0; ++d) {
      const int dr = hex ? kHex[d][0] : kSquare[d][0], dc = hex ? kHex[d][1] : kSquare[d][1];
      const int wr = r + dr, wc = c + dc;
      if (wr <= 0 || wr > lastRow || wc < 0 || wc > lastCol) continue;
      if (grid[wr][wc] != kCellPath || (r + 2 * dr == fromR && c + 2 * dc == fromC)) continue;
      next = d;
    }
    if (next < 0) return {};  // no way on
    directions.push_back(next);
    const int dr = hex ? kHex[next][0] : kSquare[next][0], dc = hex ? kHex[next][1] : kSquare[next][1];
    if (r + dr == lastRow) return directions;  // through the exit
    fromR = r, fromC = c, r += 2 * dr, c += 2 * dc;
  }
  return {};
}

// The virtual key of a base direction.
inline std::int16_t KeyOfDirection(int direction, RoomStyle style) {
  static const std::int16_t kSquareKeys[4] = {vk::Left, vk::Down, vk::Right, vk::Up};
  static const std::int16_t kHexKeys[6] = {vk::Home, vk::End, vk::Up, vk::Down, vk::PageUp, vk::PageDown};
  return style == RoomStyle::Hex ? kHexKeys[direction] : kSquareKeys[direction];
}

// The keys that walk the solution.
inline std::vector<std::int16_t> SolutionKeys(const Grid& grid, RoomStyle style) {
  std::vector<std::int16_t> keys;
  for (int d : SolutionDirections(grid, style)) keys.push_back(KeyOfDirection(d, style));
  return keys;
}

}  // namespace wendral::testing
