// Hexagonal-room generation and evaluation on the flat grid.
#include "maze/hex_maze.h"

#include <algorithm>
#include <cstring>

#include "maze/carving.h"
#include "maze/direction_tables.h"
#include "maze/draw_generator.h"
#include "maze/maze.h"

namespace wendral {
namespace {

// The initial codes by row mod 4 and column mod 8; column 7 of rows 0 and GridLastRow is 2 besides.
constexpr Byte kHexPattern[4][8] = {
    {2, 2, 0, 0, 0, 2, 2, 0},
    {2, 0, 2, 2, 2, 0, 2, 2},
    {0, 2, 2, 0, 2, 2, 0, 0},
    {2, 0, 2, 2, 2, 0, 2, 2},
};

struct HexStyle {
  static constexpr int kDirections = kHexDirections;
};

detail::StepOffsets<6> HexSteps(int stride) {
  detail::StepOffsets<6> steps{};
  for (int j = 0; j < 6; ++j) {
    steps.one[j] = detail::kHexBaseStepY[j] * stride + detail::kHexBaseStepX[j];
    steps.two[j] = 2 * steps.one[j];
  }
  return steps;
}

// Writes the initial pattern into every row, the margin included: four rows by the table, the rest
// copied from them in doubling blocks.
void WriteHexPattern(Grid& grid, int gridLastCol, int gridLastRow) {
  const int stride = grid.Stride();
  Byte* origin = grid.Origin();
  const int rows = gridLastRow + 1;
  for (int r = 0; r < 4 && r < rows; ++r) {
    Byte* line = origin + r * stride;
    line[-1] = kCellPath;
    for (int c = 0; c <= gridLastCol; ++c) line[c] = kHexPattern[r][c & 7];
    line[gridLastCol + 1] = kCellPath;
  }
  int copied = std::min(4, rows);
  while (copied < rows) {
    const int chunk = std::min(copied, rows - copied);
    std::memcpy(origin + copied * stride - 1, origin - 1, static_cast<std::size_t>(chunk) * stride);
    copied += chunk;
  }
  for (int c = 7; c <= gridLastCol; c += 8) {
    origin[c] = kCellOpen;
    origin[gridLastRow * stride + c] = kCellOpen;
  }
  const std::size_t marginBytes = static_cast<std::size_t>(Grid::kMarginRows) * stride;
  std::memset(grid.Storage(), kCellPath, marginBytes);
  std::memset(origin + rows * stride - 1, kCellPath, marginBytes);
}

}  // namespace

void GenerateHexMaze(Maze& maze, const SeedDigits& candidateDigits) {
  const MazeLayout& layout = maze.Layout;
  const int gridLastCol = layout.GridLastCol;
  const int gridLastRow = layout.GridLastRow;
  const int roomColumns = layout.RoomColumns;
  const int roomRows = layout.RoomRows;
  const int roomCount = roomColumns * roomRows - roomColumns / 2;
  detail::FitMaze(maze);
  Grid& grid = maze.Grid;
  detail::CarveWorkspace& ws = maze.Scratch;
  detail::PrepareWorkspace(ws, roomCount);
  detail::ResetCells(ws.hexStart, grid, [&](Grid& g) { WriteHexPattern(g, gridLastCol, gridLastRow); });

  detail::FastDraw<727> draw(candidateDigits);
  const int roomColumn = draw.Next() % roomColumns;
  const int column = 4 * roomColumn + 3;
  const int s = draw.Next();
  const int row = (roomColumn & 1) ? 4 * (s % (roomRows - 1)) + 4 : 4 * (s % roomRows) + 2;

  const int stride = grid.Stride();
  Byte* origin = grid.Origin();
  Byte* start = origin + row * stride + column;
  *start = kCellOpen;
  Byte* startRoom = origin + 2 * stride + 3;
  Byte* lastRoom = origin + (gridLastRow - 2) * stride + gridLastCol - 3;
  // One order for every room is drawn up front (the draws do not depend on the carving); draws of
  // 720..726 are discarded.
  const int newest[8] = {draw.r0, draw.r1, draw.r2, draw.r3, draw.r4, draw.r5, draw.r6, draw.r7};
  detail::DrawHexOrders(detail::ActiveDrawPath(), newest, ws.hexOrders.data(), roomCount);
  const std::uint16_t* nextOrder = ws.hexOrders.data();
  auto takeOrder = [&nextOrder] { return *nextOrder++; };
  detail::CarveRooms<HexStyle>(detail::CarveEnds{start, startRoom, lastRoom}, maze.PathStack.data(),
                               detail::HexOrderOffsets(ws, stride), takeOrder, ws);

  origin[3] = kCellPath;
  origin[gridLastRow * stride + gridLastCol - 3] = kCellOpen;
  ws.carvedStorage = grid.Storage();
  ws.carvedSize = grid.StorageSize();
  ws.carvedStride = stride;
  ws.fresh = true;
}

PathMeasures EvaluateHexMaze(Maze& maze) {
  detail::CarveWorkspace& ws = maze.Scratch;
  Grid& grid = maze.Grid;
  if (!detail::FreshCarving(ws, grid)) {
    ws.fresh = false;
    if (grid.Empty()) return PathMeasures{};
    return detail::WalkSolution(maze.PathStack, grid,
                                detail::WalkStyle{2, 3, detail::kHexBaseStepX, detail::kHexBaseStepY,
                                                  kHexDirections});
  }
  ws.fresh = false;
  const int stride = grid.Stride();
  Byte* exitCell = grid.Origin() + grid.LastRow() * stride + grid.LastCol() - 3;
  const int length = detail::MarkTreePath(exitCell, maze.PathStack.data(), detail::HexDirByHalfStep(ws), ws);
  const int touches = detail::PathTouches(ws, length, HexSteps(stride));
  return PathMeasures{static_cast<std::int16_t>(length), static_cast<std::int16_t>(touches)};
}

}  // namespace wendral
