// The carvers of both room styles, the tables they are made from, the solution marking, and the plain
// solution walk for grids the carver did not make.
#include "maze/carving.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "maze/direction_tables.h"
#include "maze/hex_draws.h"
#include "maze/maze.h"
#include "maze/square_draws.h"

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
  if (ws.orders.size() < rooms + kSquareOrderSlack) ws.orders.resize(rooms + kSquareOrderSlack);
  if (ws.hexOrders.size() < rooms + kHexOrderSlack) ws.hexOrders.resize(rooms + kHexOrderSlack);
  if (ws.firstChain.size() < rooms) ws.firstChain.resize(rooms);
  if (ws.secondChain.size() < rooms) ws.secondChain.resize(rooms);
  if (ws.open.size() < gridStorage) ws.open.resize(gridStorage);
}

namespace {

// The open-set bits of a room, and the flag of the start room and the last room during a carving.
constexpr unsigned kOpenBits = 0x3F;
constexpr Byte kSpecialRoom = 0x80;

// The hexagonal initial codes by row mod 4 and column mod 8; column 7 of rows 0 and GridLastRow is 2
// besides.
constexpr Byte kHexPattern[4][8] = {
    {2, 2, 0, 0, 0, 2, 2, 0},
    {2, 0, 2, 2, 2, 0, 2, 2},
    {0, 2, 2, 0, 2, 2, 0, 0},
    {2, 0, 2, 2, 2, 0, 2, 2},
};

// Every cell 0, the margin 1: the square grid before its carving.
void WriteEmptyCells(Grid& grid) {
  const int stride = grid.Stride();
  Byte* origin = grid.Origin();
  std::memset(grid.Storage(), kCellPath, grid.StorageSize());
  for (int r = 0; r <= grid.LastRow(); ++r) std::memset(origin + r * stride, kCellSolid, grid.LastCol() + 1);
}

// The initial hexagonal pattern in every row, the margin 1: four rows by the table, the rest copied
// from them in doubling blocks.
void WriteHexPattern(Grid& grid) {
  const int stride = grid.Stride();
  const int gridLastCol = grid.LastCol();
  const int gridLastRow = grid.LastRow();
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

bool SquareRoomAt(const Grid& grid, int row, int col) {
  return row > 0 && col > 0 && row < grid.LastRow() && col < grid.LastCol() && (row & 1) && (col & 1);
}

bool HexRoomAt(const Grid& grid, int row, int col) {
  if (row < 0 || col < 3 || row > grid.LastRow() || col > grid.LastCol() - 3 || (col - 3) % 4 != 0) return false;
  if (((col - 3) / 4) % 2 == 0) return row >= 2 && row <= grid.LastRow() - 2 && (row - 2) % 4 == 0;
  return row >= 4 && row <= grid.LastRow() - 4 && row % 4 == 0;
}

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
void MarkEnds(CarveStart& t, Grid& grid, int fromSide) {
  const std::ptrdiff_t origin = grid.Origin() - grid.Storage();
  t.cells[static_cast<std::size_t>(origin + fromSide)] = kCellPath;
  t.cells[static_cast<std::size_t>(origin + static_cast<std::ptrdiff_t>(grid.LastRow()) * t.stride + grid.LastCol() -
                                   fromSide)] = kCellOpen;
}

// The position of each direction in each order.
template <std::size_t N, std::size_t Orders>
std::array<std::array<Byte, N>, Orders> PositionsOf(const std::array<std::array<std::uint8_t, N>, Orders>& dirs) {
  std::array<std::array<Byte, N>, Orders> positions{};
  for (std::size_t p = 0; p < Orders; ++p) {
    for (std::size_t k = 0; k < N; ++k) positions[p][dirs[p][k]] = static_cast<Byte>(k);
  }
  return positions;
}

void MakeSquareTables(SquareCarveTables& t, Grid& grid) {
  MakeStart<4>(t, grid, WriteEmptyCells, SquareRoomAt, kSquareBaseStepX, kSquareBaseStepY);
  MarkEnds(t, grid, 1);
  for (int p = 0; p < kSquareOrders; ++p) {
    for (unsigned m = 0; m < 16; ++m) {
      SquareMove move{0, 0, 0, 0, 0};
      for (int k = 0; k < kSquareDirections; ++k) {
        const int dir = kSquareOrderDirs[p][k];
        if (!(m >> dir & 1)) continue;
        move.offset = t.twoSteps[dir];
        move.shift = static_cast<Byte>(8 * dir);
        move.keep = static_cast<Byte>(0xFu & ~(1u << (dir ^ 2)));
        move.position = static_cast<Byte>(k);
        break;
      }
      t.moves[static_cast<std::size_t>(p * 16 + static_cast<int>(m))] = move;
    }
  }
}

void MakeHexTables(HexCarveTables& t, Grid& grid) {
  MakeStart<6>(t, grid, WriteHexPattern, HexRoomAt, kHexBaseStepX, kHexBaseStepY);
  MarkEnds(t, grid, 3);
  static const auto positions = PositionsOf(kHexOrderDirs);
  // Number the orders by the positions of directions 3..5.
  std::array<int, kHexOrders> highId{};
  std::vector<int> firstOfId;
  for (int p = 0; p < kHexOrders; ++p) {
    int id = -1;
    for (std::size_t u = 0; u < firstOfId.size() && id < 0; ++u) {
      const auto& q = positions[static_cast<std::size_t>(firstOfId[u])];
      const auto& here = positions[static_cast<std::size_t>(p)];
      if (q[3] == here[3] && q[4] == here[4] && q[5] == here[5]) id = static_cast<int>(u);
    }
    if (id < 0) {
      id = static_cast<int>(firstOfId.size());
      firstOfId.push_back(p);
    }
    highId[static_cast<std::size_t>(p)] = id;
  }
  for (int half = 0; half < 2; ++half) {
    for (int q = 0; q < 120; ++q) {
      const int p = half == 0 ? 6 * q : firstOfId[static_cast<std::size_t>(q)];
      for (unsigned m = 0; m < 8; ++m) {
        std::uint32_t best = 0xFFFFFFFFu;
        for (int jj = 0; jj < 3; ++jj) {
          if (!(m >> jj & 1)) continue;
          const int dir = 3 * half + jj;
          const std::uint32_t keep = 0x3Fu & ~(1u << (5 - dir));
          const std::uint32_t key = static_cast<std::uint32_t>(positions[static_cast<std::size_t>(p)][static_cast<std::size_t>(dir)]) << 29 |
                                    keep << 23 | static_cast<std::uint32_t>(dir) << 20 |
                                    static_cast<std::uint32_t>(t.twoSteps[static_cast<std::size_t>(dir)] + (1 << 19));
          best = std::min(best, key);
        }
        (half == 0 ? t.low : t.high)[static_cast<std::size_t>(q * 8) + m] = best;
      }
    }
  }
  for (int p = 0; p < kHexOrders; ++p) {
    t.rowOf[static_cast<std::size_t>(p)] = ((p / 6) * 8) << 16 | (highId[static_cast<std::size_t>(p)] * 8);
  }
}

// The scratch vectors only grow, and are sized whenever tables are made, so tables made for grid's
// bounds (and not moved away since) mean that the scratch fits them too.
bool MadeFor(const CarveStart& t, const Grid& grid) {
  return t.lastRow == grid.LastRow() && t.lastCol == grid.LastCol() && t.cells.size() == grid.StorageSize();
}

// The bookkeeping of the start room and the last room: the first of them entered copies the chain of
// rooms, the second the part of the chain below their common ancestor, unless `lastStep` (the carving
// stops there, so the chain stays on the stack as it is: a copy fewer per candidate of the search,
// which in WebAssembly is a call out of the compiled code). Returns the new lowest depth.
[[gnu::noinline]] std::ptrdiff_t EnterSpecialRoom(CarveWorkspace& ws, std::int32_t startRoom, std::ptrdiff_t depth,
                                                  std::ptrdiff_t low, bool& seenFirst, bool lastStep) {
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

// A stack entry as one 32-bit word: DirPos in the low byte, OrderNo in the high half.
static_assert(sizeof(PathStackEntry) == 4 && offsetof(PathStackEntry, OrderNo) == 2);
inline void PutEntry(PathStackEntry* entry, std::uint32_t word) { std::memcpy(entry, &word, sizeof word); }

}  // namespace

void StartSquareCarving(CarveWorkspace& ws, Grid& grid, int roomCount) {
  if (!MadeFor(ws.square, grid)) {
    MakeSquareTables(ws.square, grid);
    PrepareWorkspace(ws, roomCount, grid.StorageSize());
  }
  std::memcpy(grid.Storage(), ws.square.cells.data(), ws.square.size);
  std::memcpy(ws.open.data(), ws.square.open.data(), ws.square.size);
}

void StartHexCarving(CarveWorkspace& ws, Grid& grid, int roomCount) {
  if (!MadeFor(ws.hex, grid)) {
    MakeHexTables(ws.hex, grid);
    PrepareWorkspace(ws, roomCount, grid.StorageSize());
  }
  std::memcpy(grid.Storage(), ws.hex.cells.data(), ws.hex.size);
  std::memcpy(ws.open.data(), ws.hex.open.data(), ws.hex.size);
}

// The carvers keep the current room as a position in the grid's storage (the open sets are laid out
// like the grid, so the same position finds both); rooms on the stack are kept as positions. While
// searching (wholeMaze false) the walls between rooms are not opened: the path's marking reads only the
// rooms and opens the path's own walls, and the maze chosen is carved again whole.
//
// The steps between the start room and the last room run in a loop that makes no call, so that the
// compiler can keep its values in registers: WebAssembly's engines keep none across a call, and with
// the call inside the loop every step stored and reloaded them (in Node.js a quarter of the time of a
// square carving). The loop leaves at each of the two rooms.

namespace {

template <bool WholeMaze>
void CarveSquare(const CarveJob& job, const Byte* orders, CarveWorkspace& ws) {
  const SquareMove* const moves = ws.square.moves.data();
  Byte* const open = ws.open.data();
  Byte* const cells = job.cells;
  std::int32_t* const rooms = ws.roomStack.data();
  PathStackEntry* const stack = job.stack;
  const std::int32_t down = 2 * ws.square.stride;
  const Byte* const ordersEnd = orders + job.roomCount;
  // The start room and the last room carry kSpecialRoom in their open sets while they are carved.
  open[job.startRoom] |= kSpecialRoom;
  open[job.lastRoom] |= kSpecialRoom;
  bool seenFirst = false;
  std::ptrdiff_t low = 0;

  // Entering a room clears its bit in its four neighbours (base directions left, down, right, up), and
  // returns their open sets as they were, byte j the neighbour in direction j.
  const auto enter = [open, down](std::int32_t room) {
    Byte* const q = open + room;
    const std::uint32_t a = q[-2], b = q[down], c = q[2], d = q[-down];
    q[-2] = static_cast<Byte>(a & ~4u);
    q[down] = static_cast<Byte>(b & ~8u);
    q[2] = static_cast<Byte>(c & ~1u);
    q[-down] = static_cast<Byte>(d & ~2u);
    return a | b << 8 | c << 16 | d << 24;
  };
  std::ptrdiff_t depth = 0;
  std::int32_t at = job.start;
  unsigned order = *orders++;
  rooms[0] = at;
  std::uint32_t near = enter(at);
  unsigned entered = open[at];
  unsigned m = entered & kOpenBits;
  // Only the search stops early: once this reaches 0.
  int specialsLeft = 2;
  for (;;) {
    if (entered & kSpecialRoom) {
      low = EnterSpecialRoom(ws, job.startRoom, depth, low, seenFirst, !WholeMaze && specialsLeft == 1);
      if (!WholeMaze && --specialsLeft == 0) return;
    }
    for (;;) {
      if (orders >= ordersEnd) return;
      if (m == 0) [[unlikely]] {
        // A dead end: back to the nearest room on the stack with a neighbour not yet reached.
        do {
          --depth;
          at = rooms[depth];
          m = open[at] & kOpenBits;
        } while (m == 0);
        low = std::min(low, depth);
        order = static_cast<unsigned>(stack[depth].OrderNo);
        const Byte* const q = open + at;
        near = q[-2] | q[down] << 8 | q[2] << 16 | static_cast<std::uint32_t>(q[-down]) << 24;
      }
      const SquareMove move = moves[order * 16 + m];
      PutEntry(stack + depth, move.position | order << 16);
      if constexpr (WholeMaze) cells[at + (move.offset >> 1)] = kCellOpen;  // the wall between; offsets are even
      at += move.offset;
      ++depth;
      rooms[depth] = at;
      entered = near >> move.shift;
      m = entered & move.keep;
      near = enter(at);
      order = *orders++;
      if (entered & kSpecialRoom) [[unlikely]] break;
    }
  }
}

template <bool WholeMaze>
void CarveHex(const CarveJob& job, const std::uint16_t* orders, CarveWorkspace& ws) {
  const HexCarveTables& t = ws.hex;
  Byte* const open = ws.open.data();
  Byte* const cells = job.cells;
  std::int32_t* const rooms = ws.roomStack.data();
  PathStackEntry* const stack = job.stack;
  const std::int32_t w2 = 2 * t.stride;
  const std::uint16_t* const ordersEnd = orders + job.roomCount;
  open[job.startRoom] |= kSpecialRoom;
  open[job.lastRoom] |= kSpecialRoom;
  bool seenFirst = false;
  std::ptrdiff_t low = 0;

  // Reads the open sets of the six neighbours of the room at `room` into one word (byte j = the
  // neighbour in base direction j; two steps are -2W-4, 2W-4, -4W, 4W, -2W+4, 2W+4), and when `enter`
  // clears the room's bit in each of them.
  const auto neighbours = [open, w2](std::int32_t room, bool enter) {
    Byte* const at = open + room;
    Byte* const where[6] = {at - w2 - 4, at + w2 - 4, at - 2 * w2, at + 2 * w2, at - w2 + 4, at + w2 + 4};
    std::uint64_t n[6];
    for (int j = 0; j < 6; ++j) n[j] = *where[j];
    if (enter) {
      for (int j = 0; j < 6; ++j) *where[j] = static_cast<Byte>(n[j] & ~(32u >> j));
    }
    return n[0] | n[1] << 8 | n[2] << 16 | n[3] << 24 | n[4] << 32 | n[5] << 40;
  };

  std::ptrdiff_t depth = 0;
  std::int32_t at = job.start;
  std::uint32_t order = *orders++;
  rooms[0] = at;
  std::uint64_t near = neighbours(at, true);
  unsigned entered = open[at];
  unsigned m = entered & kOpenBits;
  // Only the search stops early: once this reaches 0.
  int specialsLeft = 2;
  for (;;) {
    if (entered & kSpecialRoom) {
      low = EnterSpecialRoom(ws, job.startRoom, depth, low, seenFirst, !WholeMaze && specialsLeft == 1);
      if (!WholeMaze && --specialsLeft == 0) return;
    }
    for (;;) {
      if (orders >= ordersEnd) return;
      if (m == 0) [[unlikely]] {
        do {
          --depth;
          at = rooms[depth];
          m = open[at] & kOpenBits;
        } while (m == 0);
        low = std::min(low, depth);
        order = static_cast<std::uint32_t>(stack[depth].OrderNo);
        near = neighbours(at, false);
      }
      const std::uint32_t row = static_cast<std::uint32_t>(t.rowOf[order]);
      const std::uint32_t lowKey = t.low[(row >> 16) + (m & 7)];
      const std::uint32_t highKey = t.high[(row & 0xFFFF) + (m >> 3)];
      const std::uint32_t key = lowKey < highKey ? lowKey : highKey;
      const std::int32_t offset = static_cast<std::int32_t>(key & 0xFFFFF) - (1 << 19);
      PutEntry(stack + depth, key >> 29 | order << 16);
      if constexpr (WholeMaze) cells[at + (offset >> 1)] = kCellOpen;
      at += offset;
      ++depth;
      rooms[depth] = at;
      entered = static_cast<std::uint32_t>(near >> ((key >> 17) & 0x38));
      m = entered & (key >> 23 & 0x3F);
      near = neighbours(at, true);
      order = *orders++;
      if (entered & kSpecialRoom) [[unlikely]] break;
    }
  }
}

}  // namespace

void CarveSquareRooms(const CarveJob& job, const Byte* orders, CarveWorkspace& ws) {
  if (job.wholeMaze) {
    CarveSquare<true>(job, orders, ws);
  } else {
    CarveSquare<false>(job, orders, ws);
  }
}

void CarveHexRooms(const CarveJob& job, const std::uint16_t* orders, CarveWorkspace& ws) {
  if (job.wholeMaze) {
    CarveHex<true>(job, orders, ws);
  } else {
    CarveHex<false>(job, orders, ws);
  }
}

namespace {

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

}  // namespace

// Touches: once the path is marked, the cell two steps from a path room holds 1 exactly where it is
// another path room or outside the grid (the margin). The wall toward it is open only between rooms
// that follow each other on the path (the maze is a tree), and toward the entrance and the exit. So with
// E the pairs of neighbouring path rooms and P the outside sides of the path rooms, the touches are
// 2E + P - 2 x length; counting, as each room is marked, its neighbours already marked gives E + P.
PathMeasures MarkTreePath(Byte* cells, std::int32_t exitCell, PathStackEntry* stack, const CarveStart& tables,
                          CarveWorkspace& ws) {
  if (tables.directions == kHexDirections) return MarkPath<kHexDirections>(cells, exitCell, stack, tables, ws);
  return MarkPath<kSquareDirections>(cells, exitCell, stack, tables, ws);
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
