// The walked trail and the solution path over a finished hexagonal picture, as lines at the height of
// the wall tops, in maze units. The trail takes room centres from the hexagonal lattice; the solution
// takes its rooms from the lattice's walk and sums its centres along it in the lattice's steps.
#include <algorithm>

#include "maze/lattice.h"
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

bool Walked(Byte code) { return code == 1 || code == 3; }

bool Inside(const Grid& grid, int row, int col) {
  return row >= 0 && col >= 0 && row <= grid.LastRow() && col <= grid.LastCol();
}

}  // namespace

void HexDriver::DrawTrail(const Painter& painter, const MazeLayout& layout, const Grid& walkGrid,
                          bool exitReached) const {
  const int gridLastCol = layout.GridLastCol;
  const int gridLastRow = layout.GridLastRow;
  const Lattice lattice(Style(), layout);
  const PaintSession session(painter);
  Shade pen = kShadeGreen;
  auto line = [&](double x1, double y1, double x2, double y2) { painter.DrawPathLine({x1, y1}, {x2, y2}, pen); };
  // Passes down the grid, two grid rows apart: the long room columns (3, 11, ...) in the first pass and
  // every other one after it, the short ones (7, 15, ...) in the passes between.
  bool longColumns = true;
  for (int r = 2; r < gridLastRow; r += 2) {
    for (int c = longColumns ? 3 : 7; c < gridLastCol; c += 8) {
      if (Inside(walkGrid, r, c) && Walked(walkGrid[r][c])) {
        const FloorPoint centre = lattice.Centre(GridCell{r, c});
        const double x = centre.x;
        const double y = centre.y;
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
    }
    longColumns = !longColumns;
  }
}

void HexDriver::DrawSolution(const Painter& painter, const Maze& maze) const {
  const Grid& grid = maze.Grid;
  const double mazeLength = painter.View().MazeLength;
  const PaintSession session(painter);
  auto line = [&](double x1, double y1, double x2, double y2) { painter.DrawPathLine({x1, y1}, {x2, y2}, kShadeRed); };
  const Lattice lattice(Style(), maze.Layout);
  const SolutionWalk walk = WalkSolution(lattice, grid);
  FloorPoint here = lattice.Centre(walk.Rooms.front());
  line(here.x, 0.0, here.x, here.y);
  for (std::size_t i = 1; i < walk.Rooms.size(); ++i) {
    const FloorPoint next = lattice.StepCentre(here, walk.Rooms[i - 1], walk.Rooms[i]);
    line(here.x, here.y, next.x, next.y);
    here = next;
  }
  if (walk.LeavesByExit) line(here.x, here.y, here.x, mazeLength);
}

}  // namespace wendral
