// The walked trail and the solution path over a finished square-room picture, as lines at the height
// of the wall tops. Room centres in maze units come from the square lattice.
#include "maze/lattice.h"
#include "view/square_driver.h"

namespace wendral {
namespace {

bool Walked(Byte code) { return code == 1 || code == 3; }

}  // namespace

void SquareDriver::DrawTrail(const Painter& painter, const MazeLayout& layout, const Grid& walkGrid,
                             bool exitReached) const {
  const int gridLastCol = layout.GridLastCol;
  const int gridLastRow = layout.GridLastRow;
  const double mazeLength = painter.View().MazeLength;
  Shade pen = kShadeGreen;
  auto line = [&](double x1, double y1, double x2, double y2) { painter.DrawPathLine({x1, y1}, {x2, y2}, pen); };
  // Each walked room draws the halves of its segments from its centre to the opening.
  if (walkGrid.LastRow() < gridLastRow || walkGrid.LastCol() < gridLastCol) return;
  const Lattice lattice(RoomStyle::Square, layout);
  const PaintSession session(painter);
  for (int r = 1; r < gridLastRow; r += 2) {
    for (int c = 1; c < gridLastCol; c += 2) {
      const Byte here = walkGrid[r][c];
      if (!Walked(here)) continue;
      const FloorSpot centre = lattice.Centre(GridCell{r, c});
      const double x = centre.x;
      const double y = centre.y;
      for (int i = 0; i < 4; ++i) {
        const int sc = SquareStepX[0][i];
        const int sr = SquareStepY[0][i];
        const int openRow = r + sr;
        const int openCol = c + sc;
        if (walkGrid[openRow][openCol] == 0) continue;
        if (openRow == 0) {
          pen = kShadeGreen;
          line(x, 0.125, x, y);
        } else if (openRow == gridLastRow) {
          if (exitReached) {
            pen = kShadeGreen;
            line(x, y, x, mazeLength);
          }
        } else {
          const int nRow = r + 2 * sr;
          const int nCol = c + 2 * sc;
          if (nCol <= 0 || nCol >= gridLastCol || nRow <= 0 || nRow >= gridLastRow) continue;
          const Byte there = walkGrid[nRow][nCol];
          if (!Walked(there)) continue;
          pen = here == 1 && there == 1 ? kShadeGreen : kShadeYellow;
          line(x, y, x + sc / 2.0, y + sr / 2.0);
        }
      }
    }
  }
}

void SquareDriver::DrawSolution(const Painter& painter, const Maze& maze) const {
  const int gridLastRow = maze.Layout.GridLastRow;
  const Grid& grid = maze.Grid;
  const double mazeLength = painter.View().MazeLength;
  Shade pen = kShadeGreen;
  auto line = [&](double x1, double y1, double x2, double y2) { painter.DrawPathLine({x1, y1}, {x2, y2}, pen); };
  // The path is followed from the start room, at each room the first marked opening that does not
  // lead back. On a grid without a proper path the walk stops where no opening qualifies, never
  // reads outside the grid, and never takes more steps than there are rooms. (Unlike the lattice's
  // WalkSolution it stops at a marked opening towards no room rather than trying the next direction,
  // and draws nothing on a grid too small for a room; the pictures of such grids are kept as they are.)
  const int lastRow = gridLastRow < grid.LastRow() ? gridLastRow : grid.LastRow();
  const int lastCol = grid.LastCol();
  if (lastRow < 1 || lastCol < 2) return;
  const PaintSession session(painter);
  pen = kShadeRed;
  double x = 0.625;
  double y = 0.625;
  line(0.625, 0.125, 0.625, 0.625);
  int row = 1, col = 1;
  int prevRow = -1, prevCol = 1;
  // A path visits every room at most once and then leaves: at most one step per room.
  const long long rooms = static_cast<long long>(lastRow / 2) * (lastCol / 2);
  for (long long steps = 0; steps < rooms; ++steps) {
    int found = -1;
    for (int i = 0; i < 4 && found < 0; ++i) {
      const int sc = SquareStepX[0][i];
      const int sr = SquareStepY[0][i];
      const int openRow = row + sr, openCol = col + sc;
      if (openRow < 0 || openRow > lastRow || openCol < 0 || openCol > lastCol) continue;
      if (grid[openRow][openCol] != kCellPath) continue;
      const int nextRow = row + 2 * sr, nextCol = col + 2 * sc;
      if (nextRow == prevRow && nextCol == prevCol) continue;
      found = i;
    }
    if (found < 0) break;
    const int sc = SquareStepX[0][found];
    const int sr = SquareStepY[0][found];
    const int nextRow = row + 2 * sr, nextCol = col + 2 * sc;
    if (nextRow >= gridLastRow) {
      line(x, y, x, mazeLength);
      break;
    }
    if (nextRow < 1 || nextCol < 1 || nextCol >= lastCol) break;  // no room beyond this opening
    line(x, y, x + sc, y + sr);
    prevRow = row;
    prevCol = col;
    row = nextRow;
    col = nextCol;
    x += sc;
    y += sr;
  }
}

}  // namespace wendral
