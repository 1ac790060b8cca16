// Scratch storage of the carver and the plain solution walk for grids the carver did not make.
#include "maze/carving.h"

#include <cstdlib>

#include "maze/draw_generator.h"
#include "maze/maze.h"
#include "maze/square_draws.h"

namespace wendral::detail {

void FitMaze(Maze& maze) {
  const MazeLayout& l = maze.Layout;
  if (maze.Grid.LastRow() != l.GridLastRow || maze.Grid.LastCol() != l.GridLastCol || maze.Grid.Empty()) {
    maze.Grid.Resize(l.GridLastRow, l.GridLastCol);
  }
  if (maze.PathStack.size() < static_cast<std::size_t>(l.RoomCount) + 1) maze.PathStack.resize(l.RoomCount + 1);
}

void PrepareWorkspace(CarveWorkspace& ws, int roomCount) {
  const std::size_t rooms = static_cast<std::size_t>(roomCount) + 1;
  if (ws.roomStack.size() < rooms) ws.roomStack.resize(rooms);
  if (ws.orders.size() < rooms + kSquareOrderSlack) ws.orders.resize(rooms + kSquareOrderSlack);
  if (ws.hexOrders.size() < rooms + kHexOrderSlack) ws.hexOrders.resize(rooms + kHexOrderSlack);
  if (ws.pathRooms.size() < rooms) ws.pathRooms.resize(rooms);
  if (ws.firstChain.size() < rooms) ws.firstChain.resize(rooms);
  if (ws.secondChain.size() < rooms) ws.secondChain.resize(rooms);
}

namespace {

template <std::size_t N, std::size_t Orders>
void FillOrderOffsets(std::vector<int>& table, std::vector<Byte>& dirByHalfStep,
                      const std::array<std::array<std::uint8_t, N>, Orders>& orderDirs, const std::int16_t* baseX,
                      const std::int16_t* baseY, int stride) {
  table.resize(Orders * N);
  for (std::size_t p = 0; p < Orders; ++p) {
    for (std::size_t k = 0; k < N; ++k) {
      const int dir = orderDirs[p][k];
      table[p * N + k] = 2 * (baseY[dir] * stride + baseX[dir]);
    }
  }
  int reach = 0;
  for (std::size_t d = 0; d < N; ++d) reach = std::max(reach, std::abs(baseY[d] * stride + baseX[d]));
  dirByHalfStep.assign(2 * static_cast<std::size_t>(reach) + 1, 0);
  for (std::size_t d = 0; d < N; ++d) {
    dirByHalfStep[static_cast<std::size_t>(reach + baseY[d] * stride + baseX[d])] = static_cast<Byte>(d);
  }
}

}  // namespace

const int* SquareOrderOffsets(CarveWorkspace& ws, int stride) {
  if (ws.squareOffsetsStride != stride) {
    FillOrderOffsets(ws.squareOrderOffsets, ws.squareDirByHalfStep, kSquareOrderDirs, kSquareBaseStepX, kSquareBaseStepY, stride);
    ws.squareOffsetsStride = stride;
  }
  return ws.squareOrderOffsets.data();
}

const int* HexOrderOffsets(CarveWorkspace& ws, int stride) {
  if (ws.hexOffsetsStride != stride) {
    FillOrderOffsets(ws.hexOrderOffsets, ws.hexDirByHalfStep, kHexOrderDirs, kHexBaseStepX, kHexBaseStepY, stride);
    ws.hexOffsetsStride = stride;
  }
  return ws.hexOrderOffsets.data();
}

bool FreshCarving(const CarveWorkspace& ws, const Grid& grid) {
  return ws.fresh && ws.carvedStorage == const_cast<Grid&>(grid).Storage() &&
         ws.carvedSize == grid.StorageSize() && ws.carvedStride == grid.Stride();
}

PathMeasures WalkSolution(PathStack& pathStack, Grid& grid, const WalkStyle& style) {
  const std::int16_t* stepX = style.stepX;
  const std::int16_t* stepY = style.stepY;
  const int directions = style.directions;
  const int lastRow = grid.LastRow();
  const int lastCol = grid.LastCol();
  auto inside = [&](int r, int c) { return r >= 0 && r <= lastRow && c >= 0 && c <= lastCol; };
  if (!inside(style.startRow, style.startCol)) return PathMeasures{};

  int r = style.startRow;
  int c = style.startCol;
  grid[r][c] = kCellPath;
  std::size_t top = 0;
  int d = 0;
  bool reachedExit = false;
  for (;;) {
    while (d < directions && !(inside(r + stepY[d], c + stepX[d]) && grid[r + stepY[d]][c + stepX[d]] == kCellOpen)) {
      ++d;
    }
    if (d == directions) {
      if (top == 0) break;  // no way out of the start room: the grid has no path
      d = pathStack[--top].DirPos;
      if (d >= directions) break;
      grid[r][c] = kCellOpen;
      r -= stepY[d];
      c -= stepX[d];
      grid[r][c] = kCellOpen;
      r -= stepY[d];
      c -= stepX[d];
      ++d;
      continue;
    }
    grid[r + stepY[d]][c + stepX[d]] = kCellPath;
    const int nextRow = r + 2 * stepY[d];
    const int nextCol = c + 2 * stepX[d];
    if (nextRow <= lastRow) {
      if (top >= pathStack.size() || !inside(nextRow, nextCol)) break;
      pathStack[top++].DirPos = static_cast<Byte>(d);
      grid[nextRow][nextCol] = kCellPath;
      r = nextRow;
      c = nextCol;
    }
    if (nextRow >= lastRow) {
      reachedExit = true;
      break;
    }
    d = 0;
  }
  if (!reachedExit) return PathMeasures{};

  auto touchesOf = [&](int row, int col) {
    int count = 0;
    for (int j = 0; j < directions; ++j) {
      const int wr = row + stepY[j];
      const int wc = col + stepX[j];
      if (!inside(wr, wc) || grid[wr][wc] != kCellSolid) continue;
      const int br = row + 2 * stepY[j];
      const int bc = col + 2 * stepX[j];
      if (!inside(br, bc) || grid[br][bc] == kCellPath) ++count;
    }
    return count;
  };
  int length = 1;
  int touches = 0;
  while (top > 0) {
    touches += touchesOf(r, c);
    d = pathStack[--top].DirPos;
    r -= 2 * stepY[d];
    c -= 2 * stepX[d];
    ++length;
  }
  touches += touchesOf(r, c);
  return PathMeasures{static_cast<std::int16_t>(length), static_cast<std::int16_t>(touches)};
}

}  // namespace wendral::detail
