// Test oracle: the maze generators, evaluators and selection rule written out step by step in the
// plainest form, on a vector-of-rows grid with every bounds test spelled out. The fast code in
// src/maze must give exactly the same cells, measures and stack entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maze/direction_tables.h"
#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral::reference {

struct Maze {
  int lastRow = 0;
  int lastCol = 0;
  std::vector<std::vector<int>> cells;  // [row][column]
  std::vector<PathStackEntry> stack;
  int pathLength = 0;
  int pathTouches = 0;
};

struct Draws {
  int r[8];
  explicit Draws(const SeedDigits& digits) {
    for (int k = 0; k < 8; ++k) r[k] = digits[k] + 1;
  }
  int Next(int m) {
    int v = r[0];
    for (int k = 1; k < 8; ++k) {
      r[k - 1] = r[k];
      v += r[k];
      if (v >= m) v -= m;
    }
    r[7] = v;
    return v;
  }
};

inline int HexPattern(int row, int col, int lastRow) {
  static const int kPattern[4][8] = {
      {2, 2, 0, 0, 0, 2, 2, 0}, {2, 0, 2, 2, 2, 0, 2, 2}, {0, 2, 2, 0, 2, 2, 0, 0}, {2, 0, 2, 2, 2, 0, 2, 2}};
  if (col % 8 == 7 && (row == 0 || row == lastRow)) return 2;
  return kPattern[row % 4][col % 8];
}

// What the carving of a style draws from: the modulus of its draws, its number of direction orders
// and of directions, and its [order][position] step tables with `directions` columns.
struct CarveTables {
  int modulus;
  int orders;
  int directions;
  const std::int16_t* stepX;
  const std::int16_t* stepY;
};

// The depth-first carving shared by both styles, exactly as the numbered steps give it.
inline void Carve(Maze& m, int r, int c, Draws& draws, const CarveTables& tables) {
  const auto [modulus, orders, directions, stepX, stepY] = tables;
  auto sx = [&](int p, int d) { return stepX[p * directions + d]; };
  auto sy = [&](int p, int d) { return stepY[p * directions + d]; };
  m.cells[r][c] = 2;
  int top = -1;
  for (;;) {
    int d = 0;
    int p;
    do {
      p = draws.Next(modulus);
    } while (p >= orders);
    bool found = false;
    int nr = 0;
    int nc = 0;
    for (;;) {
      while (d < directions && !found) {
        nr = r + 2 * sy(p, d);
        nc = c + 2 * sx(p, d);
        if (nc <= 0 || nc > m.lastCol || nr <= 0 || nr > m.lastRow || m.cells[nr][nc] != 0) {
          ++d;
        } else {
          found = true;
        }
      }
      if (found || top < 0) break;
      d = m.stack[top].DirPos;
      p = m.stack[top].OrderNo;
      --top;
      r -= 2 * sy(p, d);
      c -= 2 * sx(p, d);
      ++d;
    }
    if (found) {
      ++top;
      m.stack[top] = PathStackEntry{static_cast<Byte>(d), static_cast<std::int16_t>(p)};
      m.cells[(r + nr) / 2][(c + nc) / 2] = 2;
      m.cells[nr][nc] = 2;
      r = nr;
      c = nc;
    }
    if (top < 0) break;
  }
}

inline Maze GenerateSquare(int roomColumns, int roomRows, const SeedDigits& digits) {
  Maze m;
  m.lastCol = 2 * roomColumns;
  m.lastRow = 2 * roomRows;
  m.cells.assign(m.lastRow + 1, std::vector<int>(m.lastCol + 1, 0));
  m.stack.assign(roomColumns * roomRows + 1, PathStackEntry{0, 0});
  Draws draws(digits);
  int s = 0;
  for (int k = 0; k < 3; ++k) s = 29 * s + draws.Next(29);
  const int c = 2 * (s % roomColumns) + 1;
  s = 0;
  for (int k = 0; k < 3; ++k) s = 29 * s + draws.Next(29);
  const int r = 2 * (s % roomRows) + 1;
  Carve(m, r, c, draws, CarveTables{29, 24, 4, &SquareStepX[0][0], &SquareStepY[0][0]});
  m.cells[0][1] = 1;
  m.cells[m.lastRow][m.lastCol - 1] = 2;
  return m;
}

inline Maze GenerateHex(int roomColumns, int roomRows, const SeedDigits& digits) {
  Maze m;
  m.lastCol = (roomColumns / 2) * 8 + 6;
  m.lastRow = 4 * roomRows;
  m.cells.assign(m.lastRow + 1, std::vector<int>(m.lastCol + 1, 0));
  for (int r = 0; r <= m.lastRow; ++r) {
    for (int c = 0; c <= m.lastCol; ++c) m.cells[r][c] = HexPattern(r, c, m.lastRow);
  }
  m.stack.assign(roomColumns * roomRows - roomColumns / 2 + 1, PathStackEntry{0, 0});
  Draws draws(digits);
  const int i = draws.Next(727) % roomColumns;
  const int c = 4 * i + 3;
  const int s = draws.Next(727);
  const int r = (i % 2 == 1) ? 4 * (s % (roomRows - 1)) + 4 : 4 * (s % roomRows) + 2;
  Carve(m, r, c, draws, CarveTables{727, 720, 6, &HexStepX[0][0], &HexStepY[0][0]});
  m.cells[0][3] = 1;
  m.cells[m.lastRow][m.lastCol - 3] = 2;
  return m;
}

inline bool Outside(const Maze& m, int r, int c) { return r < 0 || r > m.lastRow || c < 0 || c > m.lastCol; }

// Touches of one room, base directions only.
inline int RoomTouches(const Maze& m, int r, int c, int directions, const std::int16_t* stepX,
                       const std::int16_t* stepY) {
  int count = 0;
  for (int d = 0; d < directions; ++d) {
    if (m.cells[r + stepY[d]][c + stepX[d]] != 0) continue;
    const int br = r + 2 * stepY[d];
    const int bc = c + 2 * stepX[d];
    if (Outside(m, br, bc) || m.cells[br][bc] == 1) ++count;
  }
  return count;
}

// The walk and count of both evaluators.
inline void Evaluate(Maze& m, int startRow, int startCol, int directions, const std::int16_t* stepX,
                     const std::int16_t* stepY) {
  m.pathLength = 1;
  m.pathTouches = 0;
  int r = startRow;
  int c = startCol;
  m.cells[r][c] = 1;
  int top = -1;
  for (;;) {
    int d = 0;
    bool found = false;
    for (;;) {
      while (d < directions && !found) {
        if (m.cells[r + stepY[d]][c + stepX[d]] == 2) {
          found = true;
        } else {
          ++d;
        }
      }
      if (found) break;
      d = m.stack[top--].DirPos;
      m.cells[r][c] = 2;
      r -= stepY[d];
      c -= stepX[d];
      m.cells[r][c] = 2;
      r -= stepY[d];
      c -= stepX[d];
      ++d;
    }
    m.cells[r + stepY[d]][c + stepX[d]] = 1;
    const int nr = r + 2 * stepY[d];
    const int nc = c + 2 * stepX[d];
    if (nr <= m.lastRow) {
      m.stack[++top].DirPos = static_cast<Byte>(d);
      m.cells[nr][nc] = 1;
      r = nr;
      c = nc;
    }
    if (nr >= m.lastRow) break;
  }
  while (top >= 0) {
    m.pathTouches += RoomTouches(m, r, c, directions, stepX, stepY);
    const int d = m.stack[top--].DirPos;
    r -= 2 * stepY[d];
    c -= 2 * stepX[d];
    ++m.pathLength;
  }
  m.pathTouches += RoomTouches(m, r, c, directions, stepX, stepY);
}

inline void EvaluateSquare(Maze& m) { Evaluate(m, 1, 1, 4, SquareStepX[0], SquareStepY[0]); }
inline void EvaluateHex(Maze& m) { Evaluate(m, 2, 3, 6, HexStepX[0], HexStepY[0]); }

// How often the best maze so far was replaced by a maze of as few touches and a longer path, and by
// one of fewer touches and a shorter path.
struct Replacements {
  int ByTie = 0;
  int ByFewerTouchesShorter = 0;
};

// The selection rule over exactly `candidates` candidates; gives the chosen digits, and counts its
// replacements into `replacements` when given.
inline SeedDigits Select(RoomStyle style, const std::string& seedText, int roomColumns, int roomRows,
                         long long candidates, Replacements* replacements = nullptr) {
  int* replacementsByTie = replacements != nullptr ? &replacements->ByTie : nullptr;
  int* replacementsByFewerTouchesShorter = replacements != nullptr ? &replacements->ByFewerTouchesShorter : nullptr;
  SeedDigits seed = SeedToDigits(seedText);
  HashSeedDigits(seed);
  const bool square = style == RoomStyle::Square;
  const int roomCount = square ? roomColumns * roomRows : roomColumns * roomRows - roomColumns / 2;
  SeedDigits best = seed;
  int bestTouches = (square ? 2 : 4) * roomCount + 1;
  int bestLength = 0;
  for (long long n = 0; n < candidates; ++n) {
    Maze m = square ? GenerateSquare(roomColumns, roomRows, seed) : GenerateHex(roomColumns, roomRows, seed);
    if (square) {
      EvaluateSquare(m);
    } else {
      EvaluateHex(m);
    }
    if (3 * m.pathLength >= roomCount) {
      if (m.pathTouches < bestTouches) {
        if (replacementsByFewerTouchesShorter && m.pathLength < bestLength) ++*replacementsByFewerTouchesShorter;
        bestTouches = m.pathTouches;
        bestLength = m.pathLength;
        best = seed;
      } else if (m.pathTouches == bestTouches && m.pathLength > bestLength) {
        if (replacementsByTie) ++*replacementsByTie;
        bestLength = m.pathLength;
        best = seed;
      }
    }
    IncrementSeedDigits(seed);
  }
  return best;
}

}  // namespace wendral::reference
