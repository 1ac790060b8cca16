// The walked trail and the solution path over a finished hexagonal picture, as lines at the height of
// the wall tops. Room centres are in maze units: the room at grid row r, column c lies at
// x = 1.0 + 1.5 (c - 3) / 4, y = Sqrt3 r / 4; both drawings keep x and y as running sums.
#include <algorithm>

#include "view/hex_driver.h"

namespace wendral {
namespace {

// The base hexagonal directions as (column step, row step): 0 up-left, 1 down-left, 2 up, 3 down,
// 4 up-right, 5 down-right. One step reaches the wall cell, two the neighbour's centre.
constexpr int kDirections = 6;

// A move in maze units by the row difference d of the move (in grid rows) and the sign of its column
// difference: x moves by `across` times that sign, y by `down` times Sqrt3.
struct Move {
  double across;
  double down;
};

// Half a segment, by the wall cell's row less the room's: -2 up, -1 up-left/up-right,
// +1 down-left/down-right, anything else down.
Move HalfSegment(int d) {
  switch (d) {
    case -2:
      return {0.0, -0.5};
    case -1:
      return {0.75, -0.25};
    case 1:
      return {0.75, 0.25};
    default:
      return {0.0, 0.5};
  }
}

// A whole step from centre to centre, by the next room's row less the current one's: -4 up,
// -2 up-left/up-right, +2 down-left/down-right, anything else down.
Move SolutionStep(int d) {
  switch (d) {
    case -4:
      return {0.0, -1.0};
    case -2:
      return {1.5, -0.5};
    case 2:
      return {1.5, 0.5};
    default:
      return {0.0, 1.0};
  }
}

bool Walked(Byte code) { return code == 1 || code == 3; }

bool Inside(const Grid& grid, int row, int col) {
  return row >= 0 && col >= 0 && row <= grid.LastRow() && col <= grid.LastCol();
}

}  // namespace

void HexDriver::DrawTrail(const Painter& painter, const MazeLayout& layout, const Grid& walkGrid,
                          bool exitReached) const {
  const int gridLastCol = layout.GridLastCol;
  const int gridLastRow = layout.GridLastRow;
  const HPALETTE old = painter.OpenPalette();
  Shade pen = kShadeGreen;
  auto line = [&](double x1, double y1, double x2, double y2) { painter.DrawPathLine({x1, y1}, {x2, y2}, pen); };
  // Passes down the grid, two grid rows apart: the long room columns (3, 11, ...) in the first pass and
  // every other one after it, the short ones (7, 15, ...) in the passes between.
  double y = Sqrt3 / 2;
  bool longColumns = true;
  for (int r = 2; r < gridLastRow; r += 2) {
    double x = longColumns ? 1.0 : 2.5;
    for (int c = longColumns ? 3 : 7; c < gridLastCol; c += 8) {
      if (Inside(walkGrid, r, c) && Walked(walkGrid[r][c])) {
        for (int i = 0; i < kDirections; ++i) {
          const int sc = HexStepX[0][i];
          const int sr = HexStepY[0][i];
          const int wallRow = r + sr;
          const int wallCol = c + sc;
          if (!Inside(walkGrid, wallRow, wallCol) || walkGrid[wallRow][wallCol] == kCellSolid) continue;
          if (wallRow == 0) {
            pen = kShadeGreen;
            line(1.0, 0.0, x, y);
          } else if (wallRow == gridLastRow) {
            if (exitReached) {
              pen = kShadeGreen;
              line(x, y, x, y + Sqrt3 / 2);
            }
          } else {
            const int nr = r + 2 * sr;
            const int nc = c + 2 * sc;
            if (nc > 0 && nc < gridLastCol && nr > 0 && nr < gridLastRow && Inside(walkGrid, nr, nc) &&
                Walked(walkGrid[nr][nc])) {
              pen = walkGrid[r][c] == 1 && walkGrid[nr][nc] == 1 ? kShadeGreen : kShadeYellow;
              const Move half = HalfSegment(wallRow - r);
              const double sign = wallCol > c ? 1.0 : -1.0;
              line(x, y, x + sign * half.across, y + half.down * Sqrt3);
            }
          }
        }
      }
      x += 3.0;
    }
    y += Sqrt3 / 2;
    longColumns = !longColumns;
  }
  painter.ClosePalette(old);
}

void HexDriver::DrawSolution(const Painter& painter, const Maze& maze) const {
  const int gridLastRow = maze.Layout.GridLastRow;
  const Grid& grid = maze.Grid;
  const double mazeLength = painter.View().MazeLength;
  const HPALETTE old = painter.OpenPalette();
  auto line = [&](double x1, double y1, double x2, double y2) { painter.DrawPathLine({x1, y1}, {x2, y2}, kShadeRed); };
  double x = 1.0;
  double y = Sqrt3 / 2;
  line(1.0, 0.0, 1.0, Sqrt3 / 2);
  int row = 2, col = 3;
  int prevRow = -2, prevCol = 3;
  // A path through the grid visits each room once; a grid whose marked cells are no such path (a loop)
  // stops after as many steps as the grid has cells.
  const long long maxSteps = static_cast<long long>(grid.LastRow() + 1) * static_cast<long long>(grid.LastCol() + 1);
  for (long long step = 0; step < maxSteps; ++step) {
    int found = -1;
    int nextRow = 0, nextCol = 0;
    for (int i = 0; i < kDirections && found < 0; ++i) {
      const int sc = HexStepX[0][i];
      const int sr = HexStepY[0][i];
      if (!Inside(grid, row + sr, col + sc) || grid[row + sr][col + sc] != kCellPath) continue;
      const int br = row + 2 * sr;
      const int bc = col + 2 * sc;
      if (br == prevRow && bc == prevCol) continue;
      // Only the exit leads out of the grid; a marked opening towards any other outside place leads
      // nowhere.
      if (br < gridLastRow && !Inside(grid, br, bc)) continue;
      found = i;
      nextRow = br;
      nextCol = bc;
    }
    if (found < 0) break;
    if (nextRow >= gridLastRow) {
      line(x, y, x, mazeLength);
      break;
    }
    const Move move = SolutionStep(nextRow - row);
    const double sign = nextCol > col ? 1.0 : -1.0;
    const double nx = x + sign * move.across;
    const double ny = y + move.down * Sqrt3;
    line(x, y, nx, ny);
    prevRow = row;
    prevCol = col;
    row = nextRow;
    col = nextCol;
    x = nx;
    y = ny;
  }
  painter.ClosePalette(old);
}

}  // namespace wendral
