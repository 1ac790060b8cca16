// Internal to the carvers: what the carver of every room style shares: the flags in its open sets, the
// start tables' making, the bookkeeping of the start and last rooms, and the marking of the path.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "maze/carve_workspace.h"
#include "maze/grid.h"

namespace wendral::detail {

// The open-set bits of a room, and the flag of the start room and the last room during a carving.
inline constexpr unsigned kOpenBits = 0x3F;
inline constexpr Byte kSpecialRoom = 0x80;

// The start cells, open sets and outside directions of grid's bounds, from the initial codes that
// write(grid) puts into grid; entrance and exit at the columns given.
template <int N, class Write, class IsRoom>
void MakeStart(CarveStart& t, Grid& grid, Write write, IsRoom isRoom, const std::int16_t (&baseX)[N],
               const std::int16_t (&baseY)[N]) {
  write(grid);
  const int stride = grid.Stride();
  const int lastRow = grid.LastRow();
  const int lastCol = grid.LastCol();
  const Byte* initial = grid.Storage();
  const std::ptrdiff_t originOffset = grid.Origin() - grid.Storage();
  t.stride = stride;
  t.directions = N;
  t.size = grid.StorageSize();
  t.cells.assign(initial, initial + t.size);
  t.open.assign(t.size, 0);
  t.outside.assign(t.size, 0);
  int reach = 0;
  for (int j = 0; j < N; ++j) {
    t.twoSteps[j] = 2 * (baseY[j] * stride + baseX[j]);
    reach = std::max(reach, std::abs(baseY[j] * stride + baseX[j]));
  }
  t.dirByHalfStep.assign(2 * static_cast<std::size_t>(reach) + 1, 0);
  for (int j = 0; j < N; ++j) {
    t.dirByHalfStep[static_cast<std::size_t>(reach + baseY[j] * stride + baseX[j])] = static_cast<Byte>(j);
  }
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      if (!isRoom(grid, r, c)) continue;
      const std::ptrdiff_t at = originOffset + static_cast<std::ptrdiff_t>(r) * stride + c;
      Byte open = 0;
      Byte outside = 0;
      for (int j = 0; j < N; ++j) {
        const int nr = r + 2 * baseY[j];
        const int nc = c + 2 * baseX[j];
        // The margin holds 1, so a neighbour outside the grid is never open.
        if (initial[at + t.twoSteps[j]] == kCellSolid) open = static_cast<Byte>(open | 1u << j);
        if (nr < 0 || nr > lastRow || nc < 0 || nc > lastCol) ++outside;
      }
      t.open[static_cast<std::size_t>(at)] = open;
      t.outside[static_cast<std::size_t>(at)] = outside;
      t.cells[static_cast<std::size_t>(at)] = kCellOpen;
    }
  }
  t.lastRow = lastRow;
  t.lastCol = lastCol;
}

// The entrance (row 0) 1 and the exit (the last row) 2, each `fromSide` columns in from its side.
void MarkEnds(CarveStart& t, Grid& grid, int fromSide);

// The scratch vectors only grow, and are sized whenever tables are made, so tables made for grid's
// bounds (and not moved away since) mean that the scratch fits them too.
bool MadeFor(const CarveStart& t, const Grid& grid);

// The bookkeeping of the start room and the last room: the first of them entered copies the chain of
// rooms, the second the part of the chain below their common ancestor, unless `lastStep` (the carving
// stops there, so the chain stays on the stack as it is: a copy fewer per candidate of the search,
// which in WebAssembly is a call out of the compiled code). Returns the new lowest depth.
[[gnu::noinline]] std::ptrdiff_t EnterSpecialRoom(CarveWorkspace& ws, std::int32_t startRoom, std::ptrdiff_t depth,
                                                  std::ptrdiff_t low, bool& seenFirst, bool lastStep);

// A stack entry as one 32-bit word: DirPos in the low byte, OrderNo in the high half.
static_assert(sizeof(PathStackEntry) == 4 && offsetof(PathStackEntry, OrderNo) == 2);
inline void PutEntry(PathStackEntry* entry, std::uint32_t word) { std::memcpy(entry, &word, sizeof word); }

// Marks the rooms of `path` in sequence (and the walls between them) and counts, as each room is
// marked, its neighbours already marked, and its outside sides.
template <int N>
class PathMarker {
 public:
  PathMarker(Byte* cells, PathStackEntry* stack, const CarveStart& tables)
      : cells_(cells),
        stack_(stack),
        dirByHalfStep_(tables.dirByHalfStep.data() + tables.dirByHalfStep.size() / 2),
        outside_(tables.outside.data()) {
    for (int j = 0; j < N; ++j) two_[j] = tables.twoSteps[static_cast<std::size_t>(j)];
  }

  void First(std::int32_t room) {
    Mark(room);
    previous_ = room;
  }

  void Next(std::int32_t room) {
    const std::int32_t half = (room - previous_) >> 1;  // steps are even
    stack_[length_ - 1].DirPos = dirByHalfStep_[half];
    cells_[previous_ + half] = kCellPath;
    Mark(room);
    previous_ = room;
  }

  int Length() const { return length_; }
  // 2E + P - 2 x length, with marked = E + P.
  int Touches() const { return 2 * marked_ - sides_ - 2 * length_; }

 private:
  void Mark(std::int32_t room) {
    int near = 0;
    for (int j = 0; j < N; ++j) near += cells_[room + two_[j]] == kCellPath;
    marked_ += near;
    sides_ += outside_[room];
    cells_[room] = kCellPath;
    ++length_;
  }

  Byte* cells_;
  PathStackEntry* stack_;
  const Byte* dirByHalfStep_;
  const Byte* outside_;
  int two_[N];
  std::int32_t previous_ = 0;
  int length_ = 0;
  int marked_ = 0;
  int sides_ = 0;
};

// Touches: once the path is marked, the cell two steps from a path room holds 1 exactly where it is
// another path room or outside the grid (the margin). The wall toward it is open only between rooms
// that follow each other on the path (the maze is a tree), and toward the entrance and the exit. So with
// E the pairs of neighbouring path rooms and P the outside sides of the path rooms, the touches are
// 2E + P - 2 x length; counting, as each room is marked, its neighbours already marked gives E + P.
// MarkPath<N> marks the tree path from the start room to the last room with 1 (rooms and the walls
// between them, and the exit cell), writes its base directions into the stack and returns its length
// and touches, from the chains that the carver left in ws and the tables of its room style.
template <int N>
PathMeasures MarkPath(Byte* cells, std::int32_t exitCell, PathStackEntry* stack, const CarveStart& tables,
                      const CarveWorkspace& ws) {
  PathMarker<N> marker(cells, stack, tables);
  const int common = ws.commonDepth;
  const int firstLength = ws.firstDepth - common;    // steps from the common ancestor to the first room
  const int secondLength = ws.secondDepth - common;  // and to the second
  const std::int32_t* first = ws.firstChain.data() + common;
  const std::int32_t* second = ws.secondOnStack ? ws.roomStack.data() + common : ws.secondChain.data();
  if (ws.startRoomFirst) {
    marker.First(first[firstLength]);
    for (int i = firstLength - 1; i >= 0; --i) marker.Next(first[i]);
    for (int i = 1; i <= secondLength; ++i) marker.Next(second[i]);
  } else {
    marker.First(second[secondLength]);
    for (int i = secondLength - 1; i >= 0; --i) marker.Next(second[i]);
    for (int i = 1; i <= firstLength; ++i) marker.Next(first[i]);
  }
  cells[exitCell] = kCellPath;
  return PathMeasures{static_cast<std::int16_t>(marker.Length()), static_cast<std::int16_t>(marker.Touches())};
}

}  // namespace wendral::detail
