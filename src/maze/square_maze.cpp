// Square-room generation and evaluation on the flat grid.
#include "maze/square_maze.h"

#include <cstring>

#include "maze/carve_steps.h"
#include "maze/carving.h"
#include "maze/direction_tables.h"
#include "maze/draw_generator.h"
#include "maze/maze.h"
#include "maze/square_carving.h"
#include "maze/square_draws.h"
#include "maze/square_lattice.h"

namespace wendral {

void GenerateSquareMaze(Maze& maze, const SeedDigits& candidateDigits) {
  detail::GenerateSquareRooms(maze, candidateDigits, detail::CarveOptions{}, detail::ThreadWorkspace());
}

void detail::GenerateSquareRooms(Maze& maze, const SeedDigits& candidateDigits, const CarveOptions& options,
                                 CarveWorkspace& ws) {
  const MazeLayout& layout = maze.Layout;
  const int roomColumns = layout.RoomColumns;
  const int roomRows = layout.RoomRows;
  const int roomCount = roomColumns * roomRows;
  detail::FitMaze(maze);
  Grid& grid = maze.Grid;
  detail::StartSquareCarving(ws, grid, roomCount);
  const DrawPath draws = DrawPathSupported(options.draws) ? options.draws : DrawPath::Plain;
  const int stride = grid.Stride();
  Byte* storage = grid.Storage();
  const std::int32_t origin = static_cast<std::int32_t>(grid.Origin() - storage);

  // The first six draws choose the room where the carving begins, then one order for every room is
  // drawn up front (the draws do not depend on the carving); draws of 24..28 are discarded.
  static constexpr detail::RemainderTable<29, Byte> kRemainders;
  detail::BlockDraw<29> draw(candidateDigits);
  int first[8];
  draw.Next4(first, kRemainders.value);
  draw.Next4(first + 4, kRemainders.value);
  const int column = 2 * (((first[0] * 29 + first[1]) * 29 + first[2]) % roomColumns) + 1;
  const int row = 2 * (((first[3] * 29 + first[4]) * 29 + first[5]) % roomRows) + 1;
  Byte* orders = ws.square.orders.data();
  int k = 0;
  orders[k] = static_cast<Byte>(first[6]);
  k += first[6] < kSquareOrders;
  orders[k] = static_cast<Byte>(first[7]);
  k += first[7] < kSquareOrders;
  // After eight draws the generator's eight values are those draws.
  detail::DrawSquareOrders(draws, first, orders, k, roomCount);

  // The starting cells hold every room as 2 already, the entrance 1 and the exit 2.
  constexpr GridCell startRoom = SquareLattice::StartRoomOf();
  const GridCell lastRoom = SquareLattice::LastRoomOf(layout);
  const detail::CarveJob job{storage,
                             maze.PathStack.data(),
                             roomCount,
                             origin + row * stride + column,
                             origin + startRoom.Row * stride + startRoom.Col,
                             origin + lastRoom.Row * stride + lastRoom.Col,
                             options.wholeMaze};
  detail::CarveSquareRooms(job, ws.square.orders.data(), ws);
}

PathMeasures detail::MarkCarvedSquarePath(Maze& maze, CarveWorkspace& ws) {
  Grid& grid = maze.Grid;
  const GridCell exit{grid.LastRow(), SquareLattice::LastRoomOf(maze.Layout).Col};
  const std::int32_t exitCell =
      static_cast<std::int32_t>(grid.Origin() - grid.Storage()) + exit.Row * grid.Stride() + exit.Col;
  return MarkPath<kSquareDirections>(grid.Storage(), exitCell, maze.PathStack.data(), ws.square.tables, ws);
}

PathMeasures EvaluateSquareMaze(Maze& maze) {
  Grid& grid = maze.Grid;
  if (grid.Empty()) return PathMeasures{};
  constexpr GridCell start = SquareLattice::StartRoomOf();
  return detail::WalkSolution(
      maze.PathStack, grid,
      detail::WalkStyle{start.Row, start.Col, detail::kSquareBaseStepX, detail::kSquareBaseStepY, kSquareDirections});
}

}  // namespace wendral
