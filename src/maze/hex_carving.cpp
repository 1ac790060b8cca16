// The carver of hexagonal rooms: its start tables and move tables, made once per grid size, and its
// depth-first carving loop.
#include "maze/hex_carving.h"

#include <algorithm>
#include <cstring>

#include "maze/carve_steps.h"
#include "maze/carving.h"
#include "maze/direction_tables.h"
#include "maze/hex_draws.h"
#include "maze/hex_lattice.h"

namespace wendral::detail {
namespace {

// The hexagonal initial codes by row mod 4 and column mod 8; column 7 of rows 0 and GridLastRow is 2
// besides.
constexpr Byte kHexPattern[4][8] = {
    {2, 2, 0, 0, 0, 2, 2, 0},
    {2, 0, 2, 2, 2, 0, 2, 2},
    {0, 2, 2, 0, 2, 2, 0, 0},
    {2, 0, 2, 2, 2, 0, 2, 2},
};

// The initial hexagonal pattern in every row, the margin 1: four rows by the table, the rest copied
// from them in doubling blocks.
void WriteHexPattern(Grid& grid) {
  // Rows 0..3 come straight from the table, and each gets a path cell at column -1 and at column
  // GridLastCol + 1.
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
  // Each later block is copied whole strides at a time, from column -1 of row 0 onward, and the
  // block size doubles. Every block but the last starts at a multiple of 4, so each row keeps its
  // row-mod-4 codes. For example, 11 rows are filled as rows 4..7 and then 8..10.
  int copied = std::min(4, rows);
  while (copied < rows) {
    const int chunk = std::min(copied, rows - copied);
    std::memcpy(origin + copied * stride - 1, origin - 1, static_cast<std::size_t>(chunk) * stride);
    copied += chunk;
  }
  // Only columns 7, 15, 23, ... of the first and last rows change here; all other rows keep the
  // copied codes.
  for (int c = 7; c <= gridLastCol; c += 8) {
    origin[c] = kCellOpen;
    origin[gridLastRow * stride + c] = kCellOpen;
  }
  // The margin rows above row 0 and below the last row become path cells. The lower one starts at
  // column -1 of row `rows`, which lines up with the row copies.
  const std::size_t marginBytes = static_cast<std::size_t>(Grid::kMarginRows) * stride;
  std::memset(grid.Storage(), kCellPath, marginBytes);
  std::memset(origin + rows * stride - 1, kCellPath, marginBytes);
}

// Room centres sit in columns 3, 7, 11, ... up to LastCol - 3. Even column indexes (col - 3) / 4
// hold rows 2, 6, 10, ... up to LastRow - 2, and odd ones hold rows 4, 8, ... up to LastRow - 4.
// With LastRow 12, column 7 (index 1) has rooms in rows 4 and 8.
bool HexRoomAt(const Grid& grid, int row, int col) {
  if (row < 0 || col < 3 || row > grid.LastRow() || col > grid.LastCol() - 3 || (col - 3) % 4 != 0) return false;
  if (((col - 3) / 4) % 2 == 0) return row >= 2 && row <= grid.LastRow() - 2 && (row - 2) % 4 == 0;
  return row >= 4 && row <= grid.LastRow() - 4 && row % 4 == 0;
}

// The position of each direction in each order.
template <std::size_t N, std::size_t Orders>
std::array<std::array<Byte, N>, Orders> PositionsOf(const std::array<std::array<std::uint8_t, N>, Orders>& dirs) {
  // Inverts each permutation, so positions[p][d] is the index at which direction d stands in order
  // p.
  std::array<std::array<Byte, N>, Orders> positions{};
  for (std::size_t p = 0; p < Orders; ++p) {
    for (std::size_t k = 0; k < N; ++k) positions[p][dirs[p][k]] = static_cast<Byte>(k);
  }
  return positions;
}

void MakeHexTables(HexCarveTables& t, Grid& grid) {
  MakeStart<6>(t, grid, WriteHexPattern, HexRoomAt, kHexBaseStepX, kHexBaseStepY);
  MarkEnds(t, grid, HexLattice::StartRoomOf().Col);
  // The static is built once and is then shared by every later table build.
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
  // Half 0 has one row per q = order div 6, taken from order 6q; half 1 has one row per high id.
  // Entry m of a row is the smallest key among the open directions 3*half + jj whose bit jj is set
  // in m, which is the one the order tries first. For m = 0 the entry stays 0xFFFFFFFF, so it
  // loses every comparison with a real key.
  for (int half = 0; half < 2; ++half) {
    for (int q = 0; q < 120; ++q) {
      const int p = half == 0 ? 6 * q : firstOfId[static_cast<std::size_t>(q)];
      for (unsigned m = 0; m < 8; ++m) {
        std::uint32_t best = 0xFFFFFFFFu;
        for (int jj = 0; jj < 3; ++jj) {
          if (!(m >> jj & 1)) continue;
          const int dir = 3 * half + jj;
          // Bit 5 - dir stands for the opposite direction, so keep strips the way back from the
          // room just entered. For dir 2, keep is 0x37.
          const std::uint32_t keep = 0x3Fu & ~(1u << (5 - dir));
          // Direction 2 at position 4 gives 4 << 29 | 0x37 << 23 | 2 << 20 | (twoSteps[2] + 2^19).
          // The bias keeps negative steps within the low 20 bits as long as |offset| < 2^19.
          const std::uint32_t key =
              static_cast<std::uint32_t>(positions[static_cast<std::size_t>(p)][static_cast<std::size_t>(dir)]) << 29 |
              keep << 23 | static_cast<std::uint32_t>(dir) << 20 |
              static_cast<std::uint32_t>(t.twoSteps[static_cast<std::size_t>(dir)] + (1 << 19));
          best = std::min(best, key);
        }
        (half == 0 ? t.low : t.high)[static_cast<std::size_t>(q * 8) + m] = best;
      }
    }
  }
  for (int p = 0; p < kHexOrders; ++p) {
    // The low row base goes in the upper 16 bits and the high row base in the lower 16. For
    // example, order 13 has low row base 16.
    t.rowOf[static_cast<std::size_t>(p)] = ((p / 6) * 8) << 16 | (highId[static_cast<std::size_t>(p)] * 8);
  }
}

}  // namespace

// The tables and scratch are rebuilt only when the grid's bounds change. The cells and open sets
// are copied in on every call, so each carving starts from the untouched pattern.
void StartHexCarving(CarveWorkspace& ws, Grid& grid, int roomCount) {
  HexCarveSlot& slot = ws.hex;
  if (!MadeFor(slot.tables, grid)) {
    MakeHexTables(slot.tables, grid);
    PrepareWorkspace(ws, roomCount, grid.StorageSize());
    // The order buffer needs room for the extra entries that DrawHexOrders may write past its
    // count.
    const std::size_t orders = static_cast<std::size_t>(roomCount) + 1 + kHexOrderSlack;
    if (slot.orders.size() < orders) slot.orders.resize(orders);
  }
  std::memcpy(grid.Storage(), slot.tables.cells.data(), slot.tables.size);
  std::memcpy(ws.open.data(), slot.tables.open.data(), slot.tables.size);
}

namespace {

template <bool WholeMaze>
void CarveHex(const CarveJob& job, const std::uint16_t* orders, CarveWorkspace& ws) {
  const HexCarveTables& t = ws.hex.tables;
  Byte* const open = ws.open.data();
  Byte* const cells = job.cells;
  std::int32_t* const rooms = ws.roomStack.data();
  PathStackEntry* const stack = job.stack;
  const std::int32_t w2 = 2 * t.stride;
  const std::uint16_t* const ordersEnd = orders + job.roomCount;
  // These flags send the carver to EnterSpecialRoom whenever it steps into the entrance or exit
  // room.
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
    // Byte j holds neighbour j's open set as it was before the clear.
    return n[0] | n[1] << 8 | n[2] << 16 | n[3] << 24 | n[4] << 32 | n[5] << 40;
  };

  std::ptrdiff_t depth = 0;
  std::int32_t at = job.start;
  std::uint32_t order = *orders++;
  rooms[0] = at;
  std::uint64_t near = neighbours(at, true);
  unsigned entered = open[at];
  // entered can carry kSpecialRoom as well as the open bits; m keeps only the open bits.
  unsigned m = entered & kOpenBits;
  // Only the search stops early: once this reaches 0.
  int specialsLeft = 2;
  for (;;) {
    if (entered & kSpecialRoom) {
      // low, the smallest depth backed off to, is passed to EnterSpecialRoom, whose return value
      // becomes the new low.
      low = EnterSpecialRoom(ws, job.startRoom, depth, low, seenFirst, !WholeMaze && specialsLeft == 1);
      if (!WholeMaze && --specialsLeft == 0) return;
    }
    for (;;) {
      // One order is taken per room entered, the start room included, so the carving ends after
      // roomCount - 1 moves.
      if (orders >= ordersEnd) return;
      // On a dead end, rooms are popped until one still has an open bit. Its open byte already
      // reflects the clears from rooms entered since it was left. Its order is read back from the
      // stack entry written when it was left, and its neighbours are reread without clearing.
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
      // m & 7 indexes the low row and m >> 3 the high row. The smaller key wins because position
      // sits in the top bits.
      const std::uint32_t row = static_cast<std::uint32_t>(t.rowOf[order]);
      const std::uint32_t lowKey = t.low[(row >> 16) + (m & 7)];
      const std::uint32_t highKey = t.high[(row & 0xFFFF) + (m >> 3)];
      const std::uint32_t key = lowKey < highKey ? lowKey : highKey;
      const std::int32_t offset = static_cast<std::int32_t>(key & 0xFFFFF) - (1 << 19);
      // The entry records the chosen direction's position and this room's order number;
      // backtracking reads the order number back.
      PutEntry(stack + depth, key >> 29 | order << 16);
      // Only a whole-maze carving opens the wall cell halfway along the step, at offset >> 1.
      if constexpr (WholeMaze) cells[at + (offset >> 1)] = kCellOpen;
      at += offset;
      ++depth;
      rooms[depth] = at;
      // (key >> 17) & 0x38 equals dir * 8, which picks the byte of the neighbour just stepped
      // into. That snapshot still holds its bit back to the old room, and keep removes that bit on
      // the next line.
      entered = static_cast<std::uint32_t>(near >> ((key >> 17) & 0x38));
      m = entered & (key >> 23 & 0x3F);
      near = neighbours(at, true);
      order = *orders++;
      // Leaves the inner loop so the outer loop can handle the special room before carving on.
      if (entered & kSpecialRoom) [[unlikely]]
        break;
    }
  }
}

}  // namespace

void CarveHexRooms(const CarveJob& job, const std::uint16_t* orders, CarveWorkspace& ws) {
  if (job.wholeMaze) {
    CarveHex<true>(job, orders, ws);
  } else {
    CarveHex<false>(job, orders, ws);
  }
}

}  // namespace wendral::detail
