// Internal to the maze code: the carver of hexagonal rooms, its tables and its slot in the thread's
// workspace (the tables made for the grid size in hand, and the rooms' orders).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "maze/carve_start.h"

namespace wendral::detail {

struct CarveJob;
struct CarveWorkspace;

// The hexagonal carver's moves: for the first open direction among 0..2 (low) and among 3..5 (high) of
// an order, a key whose top bits are its position in the order, so that the smaller of the two keys is
// the direction the order tries first: position << 29 | keep << 23 | direction << 20 | (offset + 2^19).
// 0xFFFFFFFF where none is open. The positions of directions 0..2 in an order depend on the order div 6
// only, those of 3..5 take 120 values too; rowOf[order] = (low row) << 16 | (high row), rows of 8.
struct HexCarveTables : CarveStart {
  std::array<std::uint32_t, 120 * 8> low{};
  std::array<std::uint32_t, 120 * 8> high{};
  std::array<std::int32_t, 720> rowOf{};
};

// The hexagonal carver's part of a thread's workspace.
struct HexCarveSlot {
  HexCarveTables tables;
  std::vector<std::uint16_t> orders;  // the order numbers of the rooms in the order they are entered
};

// Makes the slot's tables for grid's bounds (a maze of roomCount rooms) unless they were made for them,
// and then sizes the scratch; puts the starting cells into grid and the starting open sets into ws.open.
void StartHexCarving(CarveWorkspace& ws, Grid& grid, int roomCount);
// One carving of hexagonal rooms with the orders drawn into the slot.
void CarveHexRooms(const CarveJob& job, const std::uint16_t* orders, CarveWorkspace& ws);

}  // namespace wendral::detail
