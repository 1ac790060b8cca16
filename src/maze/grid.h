// The maze grid and the generators' stack: rooms, walls, corner posts and the border are all cells of
// one byte grid indexed [row][column]; plus the layout rules of both room styles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendral {

using Byte = std::uint8_t;

// Cell codes of the maze grid.
inline constexpr Byte kCellSolid = 0;
inline constexpr Byte kCellPath = 1;
inline constexpr Byte kCellOpen = 2;

// A byte grid with rows 0..LastRow() and columns 0..LastCol(), stored row after row in one block.
//
// Around the cells there is a hidden margin (kMarginRows rows above and below, kMarginCols columns left
// and right) that the maze code fills with kCellPath: the generators then need no bounds tests (a margin
// cell is never free) and the touch count sees "outside the grid" as a marked cell. Callers index only
// rows 0..LastRow() and columns 0..LastCol().
class Grid {
 public:
  static constexpr int kMarginRows = 2;
  static constexpr int kMarginCols = 1;

  Grid() = default;

  // Re-creates the grid with rows 0..lastRow and columns 0..lastCol, every cell 0 (margin included);
  // old contents are discarded. Negative bounds give an empty grid.
  void Resize(std::int16_t lastRow, std::int16_t lastCol);
  void Release();
  bool Empty() const { return cells_.empty(); }

  std::int16_t LastRow() const { return lastRow_; }
  std::int16_t LastCol() const { return lastCol_; }

  Byte* operator[](int row) { return Origin() + static_cast<std::ptrdiff_t>(row) * stride_; }
  const Byte* operator[](int row) const { return Origin() + static_cast<std::ptrdiff_t>(row) * stride_; }

  // Distance in bytes from a cell to the cell below it.
  int Stride() const { return stride_; }
  // The cell at row 0, column 0; the margin lies at negative offsets and past the last row.
  Byte* Origin() { return cells_.data() + originOffset_; }
  const Byte* Origin() const { return cells_.data() + originOffset_; }
  // The whole storage including the margin, first margin row first.
  Byte* Storage() { return cells_.data(); }
  std::size_t StorageSize() const { return cells_.size(); }

 private:
  std::vector<Byte> cells_;
  std::int16_t lastRow_ = -1;
  std::int16_t lastCol_ = -1;
  int stride_ = 0;
  std::ptrdiff_t originOffset_ = 0;
};

// One entry of the depth-first stack shared by the generators and evaluators.
// Generators: DirPos is the position in the room's direction order at which the step was taken and
// OrderNo the number of that order. Evaluators: DirPos is the base direction of the step; OrderNo is
// left as the generator wrote it.
struct PathStackEntry {
  Byte DirPos;
  std::int16_t OrderNo;
};

// Entries 0..RoomCount.
using PathStack = std::vector<PathStackEntry>;

// The two measures of a maze's solution that the search decides on: the rooms on the path (start and
// last room included) and the closed walls of path rooms beyond which lies the outside of the grid or
// another cell of the path.
struct PathMeasures {
  std::int16_t PathLength = 0;
  std::int16_t PathTouches = 0;
  friend bool operator==(const PathMeasures&, const PathMeasures&) = default;
};

// Room styles and their layouts; maze/room_styles.h holds the table of what each style is.
// Count is no style but the number of them: a style added before it needs its row in every table that
// the tables' compile-time checks cover (maze/room_styles.h).
enum class RoomStyle { Square, Hex, Count };
// The style of a new game, and the style the game shows before any maze is laid out.
inline constexpr RoomStyle kDefaultRoomStyle = RoomStyle::Square;

// Largest room counts for which the selection rule stays within 16-bit arithmetic
// (3 x PathLength, and 2 x RoomCount + 1 or 4 x RoomCount + 1 as the first best touches).
inline constexpr int kMaxSquareRoomCount = 10922;
inline constexpr int kMaxHexRoomCount = 8191;

// Smallest room columns and rows of each style; hexagonal room columns are odd.
inline constexpr int kMinSquareRoomColumns = 2;
inline constexpr int kMinSquareRoomRows = 2;
inline constexpr int kMinHexRoomColumns = 3;
inline constexpr int kMinHexRoomRows = 2;

// The grid bounds and room count that follow from room columns and rows.
struct MazeLayout {
  std::int16_t RoomColumns = 0;
  std::int16_t RoomRows = 0;
  std::int16_t RoomCount = 0;
  std::int16_t GridLastCol = 0;
  std::int16_t GridLastRow = 0;
  friend bool operator==(const MazeLayout&, const MazeLayout&) = default;
};

// Why a pair of room columns and rows cannot be laid out, or Ok.
enum class LayoutCheck { Ok, TooFewColumns, TooFewRows, EvenHexColumns, TooManyRooms };

// Checks room columns and rows of a style against its minimums, the odd hexagonal column count and the
// 16-bit limits. Takes wide integers so that a caller can check any value it was given. (The style's
// entry in the room style table, maze/room_styles.h, says which check applies.)
LayoutCheck CheckRoomCounts(RoomStyle style, long long roomColumns, long long roomRows);
LayoutCheck CheckSquareRoomCounts(long long roomColumns, long long roomRows);
LayoutCheck CheckHexRoomCounts(long long roomColumns, long long roomRows);

// Square rooms: GridLastCol = 2 x columns, GridLastRow = 2 x rows, RoomCount = columns x rows.
// Hexagonal rooms: GridLastCol = (columns div 2) x 8 + 6, GridLastRow = 4 x rows,
// RoomCount = columns x rows - (columns div 2). Precondition: CheckRoomCounts gives Ok.
MazeLayout SquareLayout(std::int16_t roomColumns, std::int16_t roomRows);
MazeLayout HexLayout(std::int16_t roomColumns, std::int16_t roomRows);
MazeLayout LayoutFor(RoomStyle style, std::int16_t roomColumns, std::int16_t roomRows);

// Room columns and rows for a drawing area of width by height units of 1/1440 inch (the window's
// client area less the scroll bar and the status line), by the build drivers' set-up rules: about a
// quarter inch per room (square) or per maze unit (hexagonal), the maze with about the aspect of the
// area, never below the style's minimums. A width of zero or less, or a value that is not finite, gives
// the minimum layout. The results are wide; check them with CheckRoomCounts before laying out a maze.
struct RoomCounts {
  long long RoomColumns = 0;
  long long RoomRows = 0;
};
RoomCounts SquareRoomsForArea(double width, double height);
RoomCounts HexRoomsForArea(double width, double height);
// The width of a hexagonal maze of `roomColumns` room columns in maze units: the centre lines of its
// walls and the half of the outer walls beyond them.
double HexMazeWidth(long long roomColumns);

}  // namespace wendral
