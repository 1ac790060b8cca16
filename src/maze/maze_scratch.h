// The working storage that a maze's generator leaves for its evaluator: the carver's stacks and chains,
// the starting cells and step offsets cached per grid size, and the record of the last carving. Owned by
// a Maze, so that whatever generation and evaluation share is in the value they are given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "maze/grid.h"
#include "maze/square_touches.h"

namespace wendral {

namespace detail {

// The cells (margin included) with which every carving of one grid size starts, made once per size and
// then copied: one block copy instead of a pattern written cell by cell.
struct InitialCells {
  std::vector<Byte> cells;
  int lastRow = -1;
  int lastCol = -1;
};

}  // namespace detail

struct MazeScratch {
  std::vector<Byte*> roomStack;          // the room each stack entry was taken from
  std::vector<Byte*> firstChain;         // rooms from the first room to the special room entered first
  std::vector<Byte*> secondChain;        // rooms from the common ancestor to the one entered second
  std::vector<Byte> orders;              // the order numbers of the rooms in the order they are entered
  std::vector<std::uint16_t> hexOrders;  // the same for hexagonal rooms
  std::vector<Byte*> pathRooms;          // the solution's rooms, start room first

  detail::InitialCells squareStart;
  detail::InitialCells hexStart;

  // Two-step offsets [order][position] for the grid stride they were made for.
  std::vector<int> squareOrderOffsets;
  int squareOffsetsStride = -1;
  std::vector<int> hexOrderOffsets;
  int hexOffsetsStride = -1;
  // The base direction of a step from one room to the next, by half the step's offset (centred on 0),
  // for the same strides.
  std::vector<Byte> squareDirByHalfStep;
  std::vector<Byte> hexDirByHalfStep;
  // The lane weights of the square touch count by rows, for the grid width they were made for.
  detail::SquareTouchWeights squareTouchWeights;

  // What the last carving left for the evaluator.
  const Byte* carvedStorage = nullptr;
  std::size_t carvedSize = 0;
  int carvedStride = 0;
  bool fresh = false;
  bool startRoomFirst = false;  // the start room was entered before the last room
  int firstDepth = 0;
  int secondDepth = 0;
  int commonDepth = 0;

  MazeScratch() = default;
  // The chains point into the grid they were made for, so a copy starts empty: the copied maze's
  // evaluator then walks its grid the plain way.
  MazeScratch(const MazeScratch&) {}
  MazeScratch& operator=(const MazeScratch& other) {
    if (this != &other) *this = MazeScratch();
    return *this;
  }
  MazeScratch(MazeScratch&&) noexcept = default;
  MazeScratch& operator=(MazeScratch&&) noexcept = default;
  ~MazeScratch() = default;
};

}  // namespace wendral
