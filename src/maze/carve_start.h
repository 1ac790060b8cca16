// Internal to the maze code: what every carving of one grid size and room style starts from, made once
// per size and then copied; each style's carver adds its own move tables to it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "maze/grid.h"

namespace wendral::detail {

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

}  // namespace wendral::detail
