// The one table of room styles: each style's name, layout rules, limits, lattice and generators, so that
// the code above the maze asks the table rather than testing a style by name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

struct Maze;
class RoomLattice;

namespace detail {
struct CarveOptions;
struct CarveWorkspace;
}  // namespace detail

// What the maze code knows of one room style. Room counts are rooms; areas are in 1/1440 inch.
struct RoomStyleFacts {
  RoomStyle Style;
  const char* Name;       // in maze names, options and links: "square", "hex"
  const char* Adjective;  // in messages: "square", "hexagonal"
  int MinRoomColumns;
  int MinRoomRows;
  int MaxRoomCount;    // the most rooms the search's 16-bit arithmetic allows
  int TouchesPerRoom;  // the search starts from TouchesPerRoom x RoomCount + 1 touches, more than any maze has

  // The lattice's base directions (maze/lattice.h): how many, and each one's step in grid cells from a
  // room to the wall beyond it (the neighbour's room lies two steps away).
  int Directions;
  const std::int16_t* StepX;
  const std::int16_t* StepY;

  // Layout rules: the check of room counts, the layout of checked counts, the rooms for a drawing area
  // (perhaps beyond the limits) and the layout for a drawing area within the limits.
  LayoutCheck (*CheckRoomCounts)(long long roomColumns, long long roomRows);
  MazeLayout (*Layout)(std::int16_t roomColumns, std::int16_t roomRows);
  RoomCounts (*RoomsForArea)(double width, double height);
  MazeLayout (*LayoutForArea)(double width, double height);

  // The style's own lattice on a layout (maze/lattice.h).
  std::shared_ptr<const RoomLattice> (*MakeLattice)(const MazeLayout& layout);

  // The generator pair: a whole maze and the walk of its solution on any grid, and the search's step
  // (carving, then marking the solution by the carving's record). Called once per maze, never per room.
  void (*Generate)(Maze& maze, const SeedDigits& candidateDigits);
  PathMeasures (*Evaluate)(Maze& maze);
  void (*Carve)(Maze& maze, const SeedDigits& candidateDigits, const detail::CarveOptions& options,
                detail::CarveWorkspace& ws);
  PathMeasures (*MarkCarvedPath)(Maze& maze, detail::CarveWorkspace& ws);
};

inline constexpr std::size_t kRoomStyleCount = static_cast<std::size_t>(RoomStyle::Count);

// Every style, in the order of RoomStyle's values.
const std::array<RoomStyleFacts, kRoomStyleCount>& RoomStyles();
// The entry of a style; its position in RoomStyles() is StyleIndex(style).
inline constexpr std::size_t StyleIndex(RoomStyle style) { return static_cast<std::size_t>(style); }

// True if a table kept beside this one (entries with a `Style` field, one per style) lists every style
// at its StyleIndex: the compile-time check of each such table.
template <typename Table>
constexpr bool ListsStylesInOrder(const Table& table) {
  if (table.size() != kRoomStyleCount) return false;
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (StyleIndex(table[k].Style) != k) return false;
  }
  return true;
}

// True if every entry of a table names all it must (none of the listed fields left empty): with
// ListsStylesInOrder, the compile-time check that a style added to RoomStyle has its row in each table.
template <typename Table, typename... Fields>
constexpr bool FillsEveryRow(const Table& table, Fields... fields) {
  for (const auto& row : table) {
    if (((row.*fields == nullptr) || ...)) return false;
  }
  return true;
}

const RoomStyleFacts& StyleFacts(RoomStyle style);

// The style names as a message lists them: "square or hex".
std::string StyleNameList();

}  // namespace wendral
