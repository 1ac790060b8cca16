// Internal to the maze code: the carver's working storage, one per thread (no maze value holds any of
// it): its stacks and chains, each style's slot, and the record of the carving in hand.
#pragma once

#include <cstdint>
#include <vector>

#include "maze/grid.h"
#include "maze/hex_carving.h"
#include "maze/square_carving.h"

namespace wendral::detail {

struct CarveWorkspace {
  std::vector<Byte> open;                 // the rooms' open sets during a carving, laid out as the grid
  std::vector<std::int32_t> roomStack;    // the room at each depth of the carver's stack
  std::vector<std::int32_t> firstChain;   // rooms from the first room to the special room entered first
  std::vector<std::int32_t> secondChain;  // rooms from the common ancestor to the one entered second,
                                          // where the carving went on past it

  // Each style's own tables and orders.
  SquareCarveSlot square;
  HexCarveSlot hex;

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

}  // namespace wendral::detail
