// The walked trail and the solution path over a finished square-room picture, as lines at the height
// of the wall tops. Room centres in maze units, and the solution's rooms, come from the square lattice.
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
  const Lattice lattice(Style(), layout);
  const PaintSession session(painter);
  for (int r = 1; r < gridLastRow; r += 2) {
    for (int c = 1; c < gridLastCol; c += 2) {
      const Byte here = walkGrid[r][c];
      if (!Walked(here)) continue;
      const FloorPoint centre = lattice.Centre(GridCell{r, c});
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
  const Grid& grid = maze.Grid;
  const int lastRow = maze.Layout.GridLastRow < grid.LastRow() ? maze.Layout.GridLastRow : grid.LastRow();
  const int lastCol = grid.LastCol();
  // A grid too small for a room shows no solution, not even the entrance segment.
  if (lastRow < 1 || lastCol < 2) return;
  const Lattice lattice(Style(), maze.Layout);
  const SolutionWalk walk = WalkSolution(lattice, grid);
  const PaintSession session(painter);
  auto line = [&](FloorPoint from, FloorPoint to) { painter.DrawPathLine({from.x, from.y}, {to.x, to.y}, kShadeRed); };
  // From the entrance into the start room, then a whole step from centre to centre for each room.
  FloorPoint here = lattice.Centre(walk.Rooms.front());
  line({here.x, 0.125}, here);
  // A path visits every room at most once and then leaves: on a grid whose marks run in a ring, at
  // most one step per room is drawn, the step out by the exit included.
  const std::size_t rooms = static_cast<std::size_t>(lastRow / 2) * static_cast<std::size_t>(lastCol / 2);
  std::size_t steps = 0;
  for (std::size_t i = 1; i < walk.Rooms.size() && steps < rooms; ++i, ++steps) {
    const FloorPoint next = lattice.Centre(walk.Rooms[i]);
    line(here, next);
    here = next;
  }
  if (walk.LeavesByExit && steps < rooms) line(here, {here.x, painter.View().MazeLength});
}

}  // namespace wendral
