// Internal to the maze code: the depth-first carving and the solution marking shared by both room
// styles, working on the flat cells of a Grid with its margin (so that no step needs a bounds test).
//
// The carver keeps, besides the stack of (position, order) entries, the room each entry was taken
// from, so that the rooms on the stack are always the chain from the first room to the current one.
// When it enters the start room or the last room it copies that chain; between the two entries it
// notes how low the stack fell, which is the depth of the rooms' nearest common ancestor. The solution
// is then the two copied chains joined at that ancestor, found without walking any dead end again.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "maze/direction_tables.h"
#include "maze/grid.h"
#include "maze/maze_scratch.h"

namespace wendral {
struct Maze;
}

namespace wendral::detail {

using CarveWorkspace = MazeScratch;

// Re-creates maze.Grid and maze.PathStack if they were not sized for maze.Layout.
void FitMaze(Maze& maze);

// Sizes the scratch for a maze of roomCount rooms.
void PrepareWorkspace(CarveWorkspace& ws, int roomCount);

// The offsets of one step (room to wall) and two steps (room to room) of each base direction.
template <int N>
struct StepOffsets {
  int one[N];
  int two[N];
};

// Puts the starting cells into grid: from the cache when it was made for the same bounds, else by
// write(grid), which then fills the cache.
template <class Write>
inline void ResetCells(InitialCells& cache, Grid& grid, Write write) {
  if (cache.lastRow == grid.LastRow() && cache.lastCol == grid.LastCol() && cache.cells.size() == grid.StorageSize()) {
    std::memcpy(grid.Storage(), cache.cells.data(), cache.cells.size());
    return;
  }
  write(grid);
  cache.cells.assign(grid.Storage(), grid.Storage() + grid.StorageSize());
  cache.lastRow = grid.LastRow();
  cache.lastCol = grid.LastCol();
}

// The two-step offsets of every order at every position for a grid of the given stride, made when the
// stride changes. The carver loads a room's neighbours in its order's own sequence, so that the free
// positions come out as a bit set without any translation.
const int* SquareOrderOffsets(CarveWorkspace& ws, int stride);
const int* HexOrderOffsets(CarveWorkspace& ws, int stride);

// The centre of ws's direction-by-half-step table for the stride last given to the offsets above.
inline const Byte* SquareDirByHalfStep(const CarveWorkspace& ws) {
  return ws.squareDirByHalfStep.data() + ws.squareDirByHalfStep.size() / 2;
}
inline const Byte* HexDirByHalfStep(const CarveWorkspace& ws) {
  return ws.hexDirByHalfStep.data() + ws.hexDirByHalfStep.size() / 2;
}

// Tests *cell for 0 and, if it is, replaces `chosen` by `ifSolid`, without a branch: the carver's
// choice of the next room must not depend on a guess about the maze. Shifts `free` left by one and
// puts the test's outcome (1 if the cell is 0) into its lowest bit. On x86-64 the test leaves the
// outcome in the carry flag, which both the select and the shift take from there.
inline void SelectIfSolid(const Byte* cell, std::ptrdiff_t ifSolid, std::ptrdiff_t& chosen, unsigned& free) {
#if defined(__x86_64__) && defined(__GNUC__)
  static_assert(kCellSolid == 0, "the carry test below is 'cell < 1'");
  asm("cmpb $1, %[cell]\n\tcmovb %[ifSolid], %[chosen]\n\tadcl %[free], %[free]"
      : [chosen] "+r"(chosen), [free] "+r"(free)
      : [cell] "m"(*cell), [ifSolid] "r"(ifSolid)
      : "cc");
#else
  const unsigned solid = *cell == kCellSolid;
  const std::ptrdiff_t mask = -static_cast<std::ptrdiff_t>(solid);
  chosen = (ifSolid & mask) | (chosen & ~mask);
  free = (free << 1) | solid;
#endif
}

// Shifts `free` left by one and puts 1 into its lowest bit if *cell is 0, else 0.
inline void AppendIfSolid(const Byte* cell, unsigned& free) {
#if defined(__x86_64__) && defined(__GNUC__)
  asm("cmpb $1, %[cell]\n\tadcl %[free], %[free]" : [free] "+r"(free) : [cell] "m"(*cell) : "cc");
#else
  free = (free << 1) | static_cast<unsigned>(*cell == kCellSolid);
#endif
}

// The depth-first carving from `start` (already marked 2); nextOrder() gives the order of each room
// entered, the first room first. Style supplies kDirections.
// The cells that a carving starts from and notes on its way: the room where it begins, the start
// room below the entrance and the last room above the exit.
struct CarveEnds {
  Byte* start;
  Byte* startRoom;
  Byte* lastRoom;
};

template <class Style, class NextOrder>
inline void CarveRooms(const CarveEnds& ends, PathStackEntry* stack, const int* orderOffsets, NextOrder nextOrder,
                       CarveWorkspace& ws) {
  constexpr int N = Style::kDirections;
  Byte* const start = ends.start;
  Byte* const startRoom = ends.startRoom;
  Byte* const lastRoom = ends.lastRoom;
  Byte** rooms = ws.roomStack.data();

  std::ptrdiff_t depth = 0;  // pointer-wide, as it only indexes
  std::ptrdiff_t low = 0;
  bool seenFirst = false;
  Byte* cur = start;
  unsigned order = static_cast<unsigned>(nextOrder());

  // Called on entering the start room or the last room (including the first room, if it is one).
  auto noteSpecial = [&](Byte* room) {
    if (!seenFirst) {
      std::copy(rooms, rooms + depth, ws.firstChain.data());
      ws.firstChain[depth] = room;
      ws.firstDepth = static_cast<int>(depth);
      ws.startRoomFirst = room == startRoom;
      low = depth;
      seenFirst = true;
    } else {
      std::copy(rooms + low, rooms + depth, ws.secondChain.data());
      ws.secondChain[depth - low] = room;
      ws.secondDepth = static_cast<int>(depth);
      ws.commonDepth = static_cast<int>(low);
    }
  };
  if (cur == startRoom || cur == lastRoom) noteSpecial(cur);

  // The neighbours of `room` in the sequence of `offsets`: bit k set if the room at position k is 0.
  auto freePositions = [](const Byte* room, const int* offsets) {
    unsigned free = 0;
    for (int k = N - 1; k >= 0; --k) AppendIfSolid(room + offsets[k], free);
    return free;
  };
  // One step forward from the current room to the room at `offset`, taken at `position` of its order.
  auto stepTo = [&](unsigned position, std::ptrdiff_t offset) {
    stack[depth] = PathStackEntry{static_cast<Byte>(position), static_cast<std::int16_t>(order)};
    rooms[depth] = cur;
    ++depth;
    cur[offset >> 1] = kCellOpen;  // offsets are even
    cur += offset;
    *cur = kCellOpen;
    order = static_cast<unsigned>(nextOrder());
    if (cur == startRoom || cur == lastRoom) [[unlikely]] {
      noteSpecial(cur);
    }
  };

  for (;;) {
    // Forward while the current room has a free neighbour. The offset of the first free position is
    // picked by selects straight from the cell tests, which keeps the step from one room to the next
    // short: load the neighbours, compare, select, add.
    for (;;) {
      const int* offsets = orderOffsets + order * N;
      // Pointer-wide, so that the step from one room to the next needs no widening of the offset.
      std::ptrdiff_t chosen = offsets[N - 1];
      unsigned free = 0;
      AppendIfSolid(cur + chosen, free);
      for (int k = N - 2; k >= 0; --k) SelectIfSolid(cur + offsets[k], offsets[k], chosen, free);
      if (free == 0) break;
      stepTo(static_cast<unsigned>(std::countr_zero(free)), chosen);
    }
    // Back until a room on the stack has a free neighbour at a later position of its order than the
    // step last taken from it; step there and go forward again.
    for (;;) {
      if (depth == 0) return;
      --depth;
      cur = rooms[depth];
      order = static_cast<unsigned>(stack[depth].OrderNo);
      const unsigned tried = stack[depth].DirPos;
      low = depth < low ? depth : low;
      const int* offsets = orderOffsets + order * N;
      const unsigned free = freePositions(cur, offsets) & (0xFEu << tried);
      if (free != 0) {
        const unsigned position = static_cast<unsigned>(std::countr_zero(free));
        stepTo(position, offsets[position]);
        break;
      }
    }
  }
}

// Marks the tree path from the start room to the last room with 1 (rooms and the walls between them,
// and the exit cell), writes its base directions into the stack and returns its length in rooms. Uses
// the chains that CarveRooms left in ws, and leaves the path's rooms in ws.pathRooms.
inline int MarkTreePath(Byte* exitCell, PathStackEntry* stack, const Byte* dirByHalfStep, CarveWorkspace& ws) {
  Byte** path = ws.pathRooms.data();
  const int common = ws.commonDepth;
  const int firstLength = ws.firstDepth - common;    // steps from the common ancestor to the first room
  const int secondLength = ws.secondDepth - common;  // and to the second
  Byte* const* first = ws.firstChain.data() + common;
  Byte* const* second = ws.secondChain.data();
  int length = 0;
  if (ws.startRoomFirst) {
    for (int i = firstLength; i >= 0; --i) path[length++] = first[i];
    for (int i = 1; i <= secondLength; ++i) path[length++] = second[i];
  } else {
    for (int i = secondLength; i >= 0; --i) path[length++] = second[i];
    for (int i = 1; i <= firstLength; ++i) path[length++] = first[i];
  }

  for (int i = 0; i + 1 < length; ++i) {
    const std::ptrdiff_t step = path[i + 1] - path[i];
    stack[i].DirPos = dirByHalfStep[step / 2];
    *path[i] = kCellPath;
    path[i][step / 2] = kCellPath;
  }
  *path[length - 1] = kCellPath;
  *exitCell = kCellPath;
  return length;
}

// The touches of the path that MarkTreePath just marked, room by room: each path room's closed walls
// beyond which lies a marked cell (another path room or the margin).
template <int N>
inline int PathTouches(const CarveWorkspace& ws, int length, const StepOffsets<N>& steps) {
  Byte* const* path = ws.pathRooms.data();
  int touches = 0;
  for (int i = 0; i < length; ++i) {
    const Byte* r = path[i];
    for (int j = 0; j < N; ++j) {
      touches += (r[steps.one[j]] == kCellSolid) & (r[steps.two[j]] == kCellPath);
    }
  }
  return touches;
}

// True when ws describes the carving just made in grid and not yet evaluated.
bool FreshCarving(const CarveWorkspace& ws, const Grid& grid);

// The plain walk of the evaluators, for a grid that the carver did not just produce (a grid built by
// hand, say). Follows the base directions from the start room, marks the path with 1, backs out of
// dead ends setting them to 2, and counts the touches. Stops without a path if the grid has none.
struct WalkStyle {
  int startRow;
  int startCol;
  const std::int16_t* stepX;  // the base directions' steps
  const std::int16_t* stepY;
  int directions;
};
PathMeasures WalkSolution(PathStack& pathStack, Grid& grid, const WalkStyle& style);

}  // namespace wendral::detail
