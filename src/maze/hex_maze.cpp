// Hexagonal-room generation and evaluation on the flat grid.
#include "maze/hex_maze.h"

#include <algorithm>
#include <cstring>

#include "maze/carve_steps.h"
#include "maze/carving.h"
#include "maze/direction_tables.h"
#include "maze/draw_generator.h"
#include "maze/hex_carving.h"
#include "maze/hex_draws.h"
#include "maze/hex_lattice.h"
#include "maze/maze.h"

namespace wendral {

// Uses the default carve options and the calling thread's workspace.
void GenerateHexMaze(Maze& maze, const SeedDigits& candidateDigits) {
  detail::GenerateHexRooms(maze, candidateDigits, detail::CarveOptions{}, detail::ThreadWorkspace());
}

void detail::GenerateHexRooms(Maze& maze, const SeedDigits& candidateDigits, const CarveOptions& options,
                              CarveWorkspace& ws) {
  const MazeLayout& layout = maze.Layout;
  const int roomColumns = layout.RoomColumns;
  const int roomRows = layout.RoomRows;
  // Long columns (even index) hold RoomRows rooms and short ones hold RoomRows - 1, with columns /
  // 2 short columns. For example, 5 columns of 4 rows give 20 - 2 = 18 rooms.
  const int roomCount = roomColumns * roomRows - roomColumns / 2;
  detail::FitMaze(maze);
  Grid& grid = maze.Grid;
  detail::StartHexCarving(ws, grid, roomCount);
  // DrawHexOrders accepts only a supported path, so any other path falls back to the plain one.
  const DrawPath draws = DrawPathSupported(options.draws) ? options.draws : DrawPath::Plain;

  detail::FastDraw<727> draw(candidateDigits);
  // The first draw picks the starting room's column and the second picks its row, using the same
  // rows as the room test. For example, room column 1, s = 10 and 4 room rows give row 4 * (10 %
  // 3) + 4 = 8 in column 7.
  const int roomColumn = draw.Next() % roomColumns;
  const int column = 4 * roomColumn + 3;
  const int s = draw.Next();
  const int row = (roomColumn & 1) ? 4 * (s % (roomRows - 1)) + 4 : 4 * (s % roomRows) + 2;

  const int stride = grid.Stride();
  Byte* storage = grid.Storage();
  // The origin is kept as an index, so every position in the job is an offset into storage.
  const std::int32_t origin = static_cast<std::int32_t>(grid.Origin() - storage);
  // One order for every room is drawn up front (the draws do not depend on the carving); draws of
  // 720..726 are discarded.
  const int newest[8] = {draw.r0, draw.r1, draw.r2, draw.r3, draw.r4, draw.r5, draw.r6, draw.r7};
  // The orders continue the generator from its eight newest values, which already include the two
  // draws above. StartHexCarving gave this buffer room for roomCount entries plus the slack.
  detail::DrawHexOrders(draws, newest, ws.hex.orders.data(), roomCount);
  // The starting cells hold every room as 2 already, the entrance 1 and the exit 2.
  constexpr GridCell startRoom = HexLattice::StartRoomOf();
  const GridCell lastRoom = HexLattice::LastRoomOf(layout);
  // The carving starts at the drawn room; the entrance and exit rooms go in separately as the
  // special rooms.
  const detail::CarveJob job{storage,
                             maze.PathStack.data(),
                             roomCount,
                             origin + row * stride + column,
                             origin + startRoom.Row * stride + startRoom.Col,
                             origin + lastRoom.Row * stride + lastRoom.Col,
                             options.wholeMaze};
  detail::CarveHexRooms(job, ws.hex.orders.data(), ws);
}

PathMeasures detail::MarkCarvedHexPath(Maze& maze, CarveWorkspace& ws) {
  Grid& grid = maze.Grid;
  // The exit cell lies in the grid's last row, directly below the last room.
  const GridCell exit{grid.LastRow(), HexLattice::LastRoomOf(maze.Layout).Col};
  const std::int32_t exitCell =
      static_cast<std::int32_t>(grid.Origin() - grid.Storage()) + exit.Row * grid.Stride() + exit.Col;
  return MarkPath<kHexDirections>(grid.Storage(), exitCell, maze.PathStack.data(), ws.hex.tables, ws);
}

PathMeasures EvaluateHexMaze(Maze& maze) {
  Grid& grid = maze.Grid;
  // An empty grid returns default measures without walking.
  if (grid.Empty()) return PathMeasures{};
  constexpr GridCell start = HexLattice::StartRoomOf();
  return detail::WalkSolution(
      maze.PathStack, grid,
      detail::WalkStyle{start.Row, start.Col, detail::kHexBaseStepX, detail::kHexBaseStepY, kHexDirections});
}

}  // namespace wendral
