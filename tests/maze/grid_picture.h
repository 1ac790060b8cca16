// Test helper: builds a Grid from a picture, one string of cell digits per row (spaces are ignored),
// and turns a Grid back into such rows, so that test mazes read like the maze they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maze/grid.h"

namespace wendral::testing {

// Rows of the picture from row 0 down; every row must have the same number of digits.
inline Grid GridFromPicture(const std::vector<std::string_view>& rows) {
  Grid grid;
  std::vector<std::string> digits;
  for (std::string_view row : rows) {
    std::string line;
    for (char ch : row) {
      if (ch != ' ') line.push_back(ch);
    }
    digits.push_back(line);
  }
  if (digits.empty() || digits[0].empty()) return grid;
  grid.Resize(static_cast<std::int16_t>(digits.size() - 1), static_cast<std::int16_t>(digits[0].size() - 1));
  for (std::size_t r = 0; r < digits.size(); ++r) {
    for (std::size_t c = 0; c < digits[r].size() && c < digits[0].size(); ++c) {
      grid[static_cast<int>(r)][c] = static_cast<Byte>(digits[r][c] - '0');
    }
  }
  return grid;
}

// One string of digits per row, no spaces.
inline std::vector<std::string> PictureOf(const Grid& grid) {
  std::vector<std::string> rows;
  for (int r = 0; r <= grid.LastRow(); ++r) {
    std::string line;
    for (int c = 0; c <= grid.LastCol(); ++c) line.push_back(static_cast<char>('0' + grid[r][c]));
    rows.push_back(line);
  }
  return rows;
}

// The same rows with the spaces removed, for comparing with PictureOf.
inline std::vector<std::string> Picture(const std::vector<std::string_view>& rows) {
  std::vector<std::string> out;
  for (std::string_view row : rows) {
    std::string line;
    for (char ch : row) {
      if (ch != ' ') line.push_back(ch);
    }
    out.push_back(line);
  }
  return out;
}

}  // namespace wendral::testing
