// The walked trail and the solution path over a finished square-room picture, as lines at the height
// of the wall tops. Room centres in maze units: x = 0.625 + (column - 1) / 2, y = 0.625 + (row - 1) / 2.
#include "app/form.h"

namespace wendral {
namespace {

bool Walked(Byte code) { return code == 1 || code == 3; }

}  // namespace

void frmWendral::DrawSquareTrail(std::int16_t gridLastCol, std::int16_t gridLastRow, const MazeGrid& walkGrid,
                                 double mazeWidth, double offsetX, double mazeLength, double tiltCos, double tiltSin,
                                 double scaleX, double scaleY, double viewDistance) {
  // Each walked room draws the halves of its segments from its centre to the opening.
  if (walkGrid.LastRow() < gridLastRow || walkGrid.LastCol() < gridLastCol) return;
  const HPALETTE old = OpenPalette();
  double y = 0.625;
  for (int r = 1; r < gridLastRow; r += 2, y += 1.0) {
    double x = 0.625;
    for (int c = 1; c < gridLastCol; c += 2, x += 1.0) {
      const Byte here = walkGrid[r][c];
      if (!Walked(here)) continue;
      for (int i = 0; i < 4; ++i) {
        const int sc = SquareStepX[0][i];
        const int sr = SquareStepY[0][i];
        const int openRow = r + sr;
        const int openCol = c + sc;
        if (walkGrid[openRow][openCol] == 0) continue;
        if (openRow == 0) {
          PenShade = kShadeGreen;
          DrawPathLine(x, 0.125, x, y, mazeWidth, offsetX, mazeLength, tiltCos, tiltSin, scaleX, scaleY,
                       viewDistance);
        } else if (openRow == gridLastRow) {
          if (ExitReached) {
            PenShade = kShadeGreen;
            DrawPathLine(x, y, x, mazeLength, mazeWidth, offsetX, mazeLength, tiltCos, tiltSin, scaleX, scaleY,
                         viewDistance);
          }
        } else {
          const int nRow = r + 2 * sr;
          const int nCol = c + 2 * sc;
          if (nCol <= 0 || nCol >= gridLastCol || nRow <= 0 || nRow >= gridLastRow) continue;
          const Byte there = walkGrid[nRow][nCol];
          if (!Walked(there)) continue;
          PenShade = here == 1 && there == 1 ? kShadeGreen : kShadeYellow;
          DrawPathLine(x, y, x + sc / 2.0, y + sr / 2.0, mazeWidth, offsetX, mazeLength, tiltCos, tiltSin, scaleX,
                       scaleY, viewDistance);
        }
      }
    }
  }
  ClosePalette(old);
}

void frmWendral::DrawSquareSolution(std::int16_t gridLastRow, const MazeGrid& grid, double mazeWidth,
                                    double offsetX, double mazeLength, double tiltCos, double tiltSin, double scaleX,
                                    double scaleY, double viewDistance) {
  // The path is followed from the start room, at each room the first marked opening that does not
  // lead back. On a grid without a proper path the walk stops where no opening qualifies, never
  // reads outside the grid, and never takes more steps than there are rooms.
  const int lastRow = gridLastRow < grid.LastRow() ? gridLastRow : grid.LastRow();
  const int lastCol = grid.LastCol();
  if (lastRow < 1 || lastCol < 2) return;
  const HPALETTE old = OpenPalette();
  PenShade = kShadeRed;
  double x = 0.625;
  double y = 0.625;
  DrawPathLine(0.625, 0.125, 0.625, 0.625, mazeWidth, offsetX, mazeLength, tiltCos, tiltSin, scaleX, scaleY,
               viewDistance);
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
      DrawPathLine(x, y, x, mazeLength, mazeWidth, offsetX, mazeLength, tiltCos, tiltSin, scaleX, scaleY,
                   viewDistance);
      break;
    }
    if (nextRow < 1 || nextCol < 1 || nextCol >= lastCol) break;  // no room beyond this opening
    DrawPathLine(x, y, x + sc, y + sr, mazeWidth, offsetX, mazeLength, tiltCos, tiltSin, scaleX, scaleY,
                 viewDistance);
    prevRow = row;
    prevCol = col;
    row = nextRow;
    col = nextCol;
    x += sc;
    y += sr;
  }
  ClosePalette(old);
}

}  // namespace wendral
