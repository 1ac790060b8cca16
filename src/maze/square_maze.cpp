// Square-room generation and evaluation on the flat grid.
#include "maze/square_maze.h"

#include <cstring>

#include "maze/carving.h"
#include "maze/direction_tables.h"
#include "maze/draw_generator.h"
#include "maze/maze.h"
#include "maze/square_draws.h"

namespace wendral {
namespace {

struct SquareStyle {
  static constexpr int kDirections = kSquareDirections;
};

detail::StepOffsets<4> SquareSteps(int stride) {
  detail::StepOffsets<4> steps{};
  for (int j = 0; j < 4; ++j) {
    steps.one[j] = detail::kSquareBaseStepY[j] * stride + detail::kSquareBaseStepX[j];
    steps.two[j] = 2 * steps.one[j];
  }
  return steps;
}

// Every cell 0, the margin 1.
void WriteEmptyCells(Grid& grid) {
  const int stride = grid.Stride();
  const int gridLastRow = grid.LastRow();
  const int gridLastCol = grid.LastCol();
  Byte* origin = grid.Origin();
  std::memset(grid.Storage(), kCellPath, grid.StorageSize());
  for (int r = 0; r <= gridLastRow; ++r) std::memset(origin + r * stride, kCellSolid, gridLastCol + 1);
}

}  // namespace

void GenerateSquareMaze(Maze& maze, const SeedDigits& candidateDigits) {
  const MazeLayout& layout = maze.Layout;
  const int gridLastCol = layout.GridLastCol;
  const int gridLastRow = layout.GridLastRow;
  const int roomColumns = layout.RoomColumns;
  const int roomRows = layout.RoomRows;
  const int roomCount = roomColumns * roomRows;
  detail::FitMaze(maze);
  Grid& grid = maze.Grid;
  detail::CarveWorkspace& ws = maze.Scratch;
  detail::PrepareWorkspace(ws, roomCount);

  detail::ResetCells(ws.squareStart, grid, WriteEmptyCells);
  const int stride = grid.Stride();
  Byte* storage = grid.Storage();
  Byte* origin = grid.Origin();

  // The first six draws choose the room where the carving begins, then one order for every room is
  // drawn up front (the draws do not depend on the carving); draws of 24..28 are discarded.
  static constexpr detail::RemainderTable<29, Byte> kRemainders;
  detail::BlockDraw<29> draw(candidateDigits);
  int first[8];
  draw.Next4(first, kRemainders.value);
  draw.Next4(first + 4, kRemainders.value);
  const int column = 2 * (((first[0] * 29 + first[1]) * 29 + first[2]) % roomColumns) + 1;
  const int row = 2 * (((first[3] * 29 + first[4]) * 29 + first[5]) % roomRows) + 1;
  Byte* orders = ws.orders.data();
  int k = 0;
  orders[k] = static_cast<Byte>(first[6]);
  k += first[6] < kSquareOrders;
  orders[k] = static_cast<Byte>(first[7]);
  k += first[7] < kSquareOrders;
  // After eight draws the generator's eight values are those draws.
  detail::DrawSquareOrders(detail::ActiveDrawPath(), first, orders, k, roomCount);

  Byte* start = origin + row * stride + column;
  *start = kCellOpen;
  Byte* startRoom = origin + stride + 1;
  Byte* lastRoom = origin + (gridLastRow - 1) * stride + gridLastCol - 1;
  const Byte* nextOrder = ws.orders.data();
  detail::CarveRooms<SquareStyle>(detail::CarveEnds{start, startRoom, lastRoom}, maze.PathStack.data(),
                                  detail::SquareOrderOffsets(ws, stride), [&nextOrder] { return *nextOrder++; }, ws);

  origin[1] = kCellPath;
  origin[gridLastRow * stride + gridLastCol - 1] = kCellOpen;
  ws.carvedStorage = storage;
  ws.carvedSize = grid.StorageSize();
  ws.carvedStride = stride;
  ws.fresh = true;
}

PathMeasures EvaluateSquareMaze(Maze& maze) {
  detail::CarveWorkspace& ws = maze.Scratch;
  Grid& grid = maze.Grid;
  if (!detail::FreshCarving(ws, grid)) {
    ws.fresh = false;
    if (grid.Empty()) return PathMeasures{};
    return detail::WalkSolution(maze.PathStack, grid,
                                detail::WalkStyle{1, 1, detail::kSquareBaseStepX, detail::kSquareBaseStepY,
                                                  kSquareDirections});
  }
  ws.fresh = false;
  const int stride = grid.Stride();
  Byte* exitCell = grid.Origin() + grid.LastRow() * stride + grid.LastCol() - 1;
  const int length = detail::MarkTreePath(exitCell, maze.PathStack.data(), detail::SquareDirByHalfStep(ws), ws);
  // Room by room the count costs eight cell tests per path room; row by row, a few vector instructions
  // per sixteen cells of the whole grid, which costs less once a row holds a whole vector.
  const int touches = detail::CanCountSquareTouchesByRows(grid)
                          ? detail::CountSquareTouchesByRows(grid, ws.squareTouchWeights)
                          : detail::PathTouches(ws, length, SquareSteps(stride));
  return PathMeasures{static_cast<std::int16_t>(length), static_cast<std::int16_t>(touches)};
}

}  // namespace wendral
