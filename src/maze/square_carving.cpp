// The carver of square rooms: its start tables and move table, made once per grid size, and its
// depth-first carving loop.
#include "maze/square_carving.h"

#include <cstring>

#include "maze/carve_steps.h"
#include "maze/carving.h"
#include "maze/direction_tables.h"
#include "maze/square_draws.h"
#include "maze/square_lattice.h"

namespace wendral::detail {
namespace {

// Every cell 0, the margin 1: the square grid before its carving.
void WriteEmptyCells(Grid& grid) {
  const int stride = grid.Stride();
  Byte* origin = grid.Origin();
  std::memset(grid.Storage(), kCellPath, grid.StorageSize());
  for (int r = 0; r <= grid.LastRow(); ++r) std::memset(origin + r * stride, kCellSolid, grid.LastCol() + 1);
}

bool SquareRoomAt(const Grid& grid, int row, int col) {
  return row > 0 && col > 0 && row < grid.LastRow() && col < grid.LastCol() && (row & 1) && (col & 1);
}

void MakeSquareTables(SquareCarveTables& t, Grid& grid) {
  MakeStart<4>(t, grid, WriteEmptyCells, SquareRoomAt, kSquareBaseStepX, kSquareBaseStepY);
  MarkEnds(t, grid, SquareLattice::StartRoomOf().Col);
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

}  // namespace

void StartSquareCarving(CarveWorkspace& ws, Grid& grid, int roomCount) {
  SquareCarveSlot& slot = ws.square;
  if (!MadeFor(slot.tables, grid)) {
    MakeSquareTables(slot.tables, grid);
    PrepareWorkspace(ws, roomCount, grid.StorageSize());
    const std::size_t orders = static_cast<std::size_t>(roomCount) + 1 + kSquareOrderSlack;
    if (slot.orders.size() < orders) slot.orders.resize(orders);
  }
  std::memcpy(grid.Storage(), slot.tables.cells.data(), slot.tables.size);
  std::memcpy(ws.open.data(), slot.tables.open.data(), slot.tables.size);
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
  const SquareMove* const moves = ws.square.tables.moves.data();
  Byte* const open = ws.open.data();
  Byte* const cells = job.cells;
  std::int32_t* const rooms = ws.roomStack.data();
  PathStackEntry* const stack = job.stack;
  const std::int32_t down = 2 * ws.square.tables.stride;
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
      if (entered & kSpecialRoom) [[unlikely]]
        break;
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

}  // namespace wendral::detail
