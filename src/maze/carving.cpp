// What the carvers of all room styles share: the thread's workspace and scratch, the bookkeeping of the
// start and last rooms, and the plain solution walk for grids the carver did not make.
#include "maze/carving.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "maze/carve_steps.h"
#include "maze/maze.h"

namespace wendral::detail {

// One workspace per thread that carves. A page built without threads has one thread, and its
// WebAssembly has no thread-local storage without atomics: a plain static there.
CarveWorkspace& ThreadWorkspace() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static CarveWorkspace workspace;
#else
  thread_local CarveWorkspace workspace;
#endif
  return workspace;
}

void FitMaze(Maze& maze) {
  const MazeLayout& l = maze.Layout;
  if (maze.Grid.LastRow() != l.GridLastRow || maze.Grid.LastCol() != l.GridLastCol || maze.Grid.Empty()) {
    maze.Grid.Resize(l.GridLastRow, l.GridLastCol);
  }
  if (maze.PathStack.size() < static_cast<std::size_t>(l.RoomCount) + 1) maze.PathStack.resize(l.RoomCount + 1);
}

void PrepareWorkspace(CarveWorkspace& ws, int roomCount, std::size_t gridStorage) {
  const std::size_t rooms = static_cast<std::size_t>(roomCount) + 1;
  if (ws.roomStack.size() < rooms) ws.roomStack.resize(rooms);
  if (ws.firstChain.size() < rooms) ws.firstChain.resize(rooms);
  if (ws.secondChain.size() < rooms) ws.secondChain.resize(rooms);
  if (ws.open.size() < gridStorage) ws.open.resize(gridStorage);
}

// The entrance (row 0) 1 and the exit (the last row) 2, each `fromSide` columns in from its side.
void MarkEnds(CarveStart& t, Grid& grid, int fromSide) {
  const std::ptrdiff_t origin = grid.Origin() - grid.Storage();
  t.cells[static_cast<std::size_t>(origin + fromSide)] = kCellPath;
  t.cells[static_cast<std::size_t>(origin + static_cast<std::ptrdiff_t>(grid.LastRow()) * t.stride + grid.LastCol() -
                                   fromSide)] = kCellOpen;
}

// The scratch vectors only grow, and are sized whenever tables are made, so tables made for grid's
// bounds (and not moved away since) mean that the scratch fits them too.
bool MadeFor(const CarveStart& t, const Grid& grid) {
  return t.lastRow == grid.LastRow() && t.lastCol == grid.LastCol() && t.cells.size() == grid.StorageSize();
}

std::ptrdiff_t EnterSpecialRoom(CarveWorkspace& ws, std::int32_t startRoom, std::ptrdiff_t depth, std::ptrdiff_t low,
                                bool& seenFirst, bool lastStep) {
  const std::int32_t* rooms = ws.roomStack.data();
  if (!seenFirst) {
    std::copy(rooms, rooms + depth + 1, ws.firstChain.data());
    ws.firstDepth = static_cast<int>(depth);
    ws.startRoomFirst = rooms[depth] == startRoom;
    seenFirst = true;
    return depth;
  }
  ws.secondOnStack = lastStep;
  if (!lastStep) std::copy(rooms + low, rooms + depth + 1, ws.secondChain.data());
  ws.secondDepth = static_cast<int>(depth);
  ws.commonDepth = static_cast<int>(low);
  return low;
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
