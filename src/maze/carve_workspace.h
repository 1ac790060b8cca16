// Internal to the maze code: the carver's working storage, one per thread: its stacks and chains, the
// starting cells and step tables made once per grid size, and the record of the carving in hand, which
// the solution marking of the same step reads. No maze value holds any of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "maze/grid.h"

namespace wendral {

namespace detail {

// What every carving of one grid size and room style starts from, made once per size and then copied.
// Positions are byte offsets into the grid's storage (margin included).
struct CarveStart {
  int lastRow = -1;
  int lastCol = -1;
  int stride = 0;
  int directions = 0;
  std::size_t size = 0;
  // The grid at the start of a carving: the initial codes, every room already 2 (every room is reached
  // by the end of a carving), the entrance 1 and the exit 2.
  std::vector<Byte> cells;
  // Per room: bit j set where the room two steps away in base direction j is one the carver may enter
  // (it is within the grid and starts as 0). The carver clears a room's bit in its neighbours when it
  // enters it, so a room's byte is always the set of its neighbours not yet reached.
  std::vector<Byte> open;
  // Per room: the base directions in which the cell two steps away lies outside the grid.
  std::vector<Byte> outside;
  // The base direction of a step from one room to the next, by half the step's offset, centred on 0.
  std::vector<Byte> dirByHalfStep;
  // Two-step offsets of the base directions.
  std::array<int, 6> twoSteps{};
};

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

struct CarveWorkspace {
  std::vector<Byte> open;                // the rooms' open sets during a carving, laid out as the grid
  std::vector<std::int32_t> roomStack;   // the room at each depth of the carver's stack
  std::vector<std::int32_t> firstChain;  // rooms from the first room to the special room entered first
  std::vector<std::int32_t> secondChain; // rooms from the common ancestor to the one entered second,
                                         // where the carving went on past it
  std::vector<Byte> orders;              // the order numbers of the rooms in the order they are entered
  std::vector<std::uint16_t> hexOrders;  // the same for hexagonal rooms

  SquareCarveTables square;
  HexCarveTables hex;

  // What the carving in hand records for the solution marking (depths on the carver's stack).
  bool startRoomFirst = false;  // the start room was entered before the last room
  int firstDepth = 0;
  int secondDepth = 0;
  int commonDepth = 0;
  bool secondOnStack = false;  // the second chain is still roomStack's, from commonDepth (the search)

  CarveWorkspace() = default;
  // A workspace belongs to its thread; nothing copies it.
  CarveWorkspace(const CarveWorkspace&) = delete;
  CarveWorkspace& operator=(const CarveWorkspace&) = delete;
};

}  // namespace detail
}  // namespace wendral
