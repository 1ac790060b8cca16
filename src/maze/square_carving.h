// Internal to the maze code: the carver of square rooms, its tables and its slot in the thread's
// workspace (the tables made for the grid size in hand, and the rooms' orders).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "maze/carve_start.h"

namespace wendral::detail {

struct CarveJob;
struct CarveWorkspace;

// The square carver's move from a room with order p and open set m (4 bits), the first open direction
// of the order: the offset to the room entered, the shift that takes its open set out of the four
// neighbour bytes read before (byte j = neighbour in direction j), the mask that drops the way back
// from it, and the position of the direction in the order.
struct SquareMove {
  std::int32_t offset;
  Byte shift;
  Byte keep;
  Byte position;
  Byte unused;
};

struct SquareCarveTables : CarveStart {
  std::array<SquareMove, 24 * 16> moves{};  // [16 x order + open set]
};

// The square carver's part of a thread's workspace.
struct SquareCarveSlot {
  SquareCarveTables tables;
  std::vector<Byte> orders;  // the order numbers of the rooms in the order they are entered
};

// Makes the slot's tables for grid's bounds (a maze of roomCount rooms) unless they were made for them,
// and then sizes the scratch; puts the starting cells into grid and the starting open sets into ws.open.
void StartSquareCarving(CarveWorkspace& ws, Grid& grid, int roomCount);
// One carving of square rooms with the orders drawn into the slot.
void CarveSquareRooms(const CarveJob& job, const Byte* orders, CarveWorkspace& ws);

}  // namespace wendral::detail
