// The maze grid's storage and the layout rules of the two room styles (the style table picks them).
#include "maze/grid.h"

#include <cmath>

namespace wendral {

void Grid::Resize(std::int16_t lastRow, std::int16_t lastCol) {
  if (lastRow < 0 || lastCol < 0) {
    Release();
    return;
  }
  lastRow_ = lastRow;
  lastCol_ = lastCol;
  // The stride spans the columns plus one margin column on each side, and the storage adds two
  // margin rows above and below: lastRow 6, lastCol 10 gives stride 13 and 11 rows.
  stride_ = lastCol + 1 + 2 * kMarginCols;
  const std::size_t rows = static_cast<std::size_t>(lastRow) + 1 + 2 * kMarginRows;
  // Every cell, margin included, starts as kCellSolid; assign drops the old contents.
  cells_.assign(rows * static_cast<std::size_t>(stride_), kCellSolid);
  // Skips the two upper margin rows and the left margin column, so operator[] and Origin() index
  // row 0, column 0 directly.
  originOffset_ = static_cast<std::ptrdiff_t>(kMarginRows) * stride_ + kMarginCols;
}

void Grid::Release() {
  // Swapping with an empty vector frees the storage, which clear() would keep.
  std::vector<Byte>().swap(cells_);
  lastRow_ = -1;
  lastCol_ = -1;
  stride_ = 0;
  originOffset_ = 0;
}

LayoutCheck CheckSquareRoomCounts(long long roomColumns, long long roomRows) {
  if (roomColumns < kMinSquareRoomColumns) return LayoutCheck::TooFewColumns;
  if (roomRows < kMinSquareRoomRows) return LayoutCheck::TooFewRows;
  // Checked one factor at a time so that huge values cannot overflow the product.
  if (roomColumns > kMaxSquareRoomCount || roomRows > kMaxSquareRoomCount ||
      roomColumns * roomRows > kMaxSquareRoomCount) {
    return LayoutCheck::TooManyRooms;
  }
  return LayoutCheck::Ok;
}

LayoutCheck CheckHexRoomCounts(long long roomColumns, long long roomRows) {
  if (roomColumns < kMinHexRoomColumns) return LayoutCheck::TooFewColumns;
  // Checked before the rows, so an even column count reports EvenHexColumns even when the rows are
  // also too few.
  if (roomColumns % 2 == 0) return LayoutCheck::EvenHexColumns;
  if (roomRows < kMinHexRoomRows) return LayoutCheck::TooFewRows;
  if (roomColumns > kMaxHexRoomCount || roomRows > kMaxHexRoomCount ||
      roomColumns * roomRows - roomColumns / 2 > kMaxHexRoomCount) {
    return LayoutCheck::TooManyRooms;
  }
  return LayoutCheck::Ok;
}

MazeLayout SquareLayout(std::int16_t roomColumns, std::int16_t roomRows) {
  MazeLayout layout;
  layout.RoomColumns = roomColumns;
  layout.RoomRows = roomRows;
  layout.RoomCount = static_cast<std::int16_t>(roomColumns * roomRows);
  // Rooms sit at even grid positions, with walls and posts between them: 5 by 3 rooms give last
  // column 10 and last row 6.
  layout.GridLastCol = static_cast<std::int16_t>(2 * roomColumns);
  layout.GridLastRow = static_cast<std::int16_t>(2 * roomRows);
  return layout;
}

MazeLayout HexLayout(std::int16_t roomColumns, std::int16_t roomRows) {
  MazeLayout layout;
  layout.RoomColumns = roomColumns;
  layout.RoomRows = roomRows;
  // Every other column has one room fewer: 5 columns by 3 rows give 15 - 2 = 13 rooms, last column
  // 2 x 8 + 6 = 22 and last row 12.
  layout.RoomCount = static_cast<std::int16_t>(roomColumns * roomRows - roomColumns / 2);
  layout.GridLastCol = static_cast<std::int16_t>((roomColumns / 2) * 8 + 6);
  layout.GridLastRow = static_cast<std::int16_t>(roomRows * 4);
  return layout;
}

namespace {

// floor(value) as a wide integer, kept within a range that later arithmetic cannot overflow;
// values that are not numbers count as the low end.
long long FloorClamped(double value) {
  constexpr double kLimit = 1e15;
  // NaN fails the comparison and so counts as the low end.
  if (!(value > -kLimit)) return static_cast<long long>(-kLimit);
  if (value > kLimit) return static_cast<long long>(kLimit);
  return static_cast<long long>(std::floor(value));
}

bool UsableArea(double width, double height) {
  // Only the width must be positive, since it is the divisor; a bad height just falls to the
  // minimum rows.
  return std::isfinite(width) && std::isfinite(height) && width > 0;
}

}  // namespace

RoomCounts SquareRoomsForArea(double width, double height) {
  RoomCounts rooms{kMinSquareRoomColumns, kMinSquareRoomRows};
  if (!UsableArea(width, height)) return rooms;
  // About one column per 360 units: width 3600 gives floor(9.75) = 9.
  rooms.RoomColumns = FloorClamped(width / 360 - 0.25);
  if (rooms.RoomColumns < kMinSquareRoomColumns) rooms.RoomColumns = kMinSquareRoomColumns;
  // The product is taken before the division.
  rooms.RoomRows = FloorClamped(static_cast<double>(rooms.RoomColumns) * height / width);
  if (rooms.RoomRows < kMinSquareRoomRows) rooms.RoomRows = kMinSquareRoomRows;
  return rooms;
}

double HexMazeWidth(long long roomColumns) {
  return static_cast<double>((roomColumns - 1) * 3) / 2 + 2 + 0.25 / std::sqrt(3.0);
}

RoomCounts HexRoomsForArea(double width, double height) {
  RoomCounts rooms{kMinHexRoomColumns, kMinHexRoomRows};
  if (!UsableArea(width, height)) return rooms;
  const double sqrt3 = std::sqrt(3.0);
  // Solves HexMazeWidth for the columns: width 3600 gives floor(6.24) = 6, which is lowered to 5
  // because the count must be odd.
  rooms.RoomColumns = FloorClamped(((width / 360 - 2 - 0.25 / sqrt3) * 2) / 3 + 1);
  if (rooms.RoomColumns % 2 == 0) rooms.RoomColumns -= 1;
  if (rooms.RoomColumns < kMinHexRoomColumns) rooms.RoomColumns = kMinHexRoomColumns;
  const double mazeWidth = HexMazeWidth(rooms.RoomColumns);
  // The rows keep the area's aspect against the width of the columns actually chosen, not the raw
  // area width.
  rooms.RoomRows = FloorClamped((mazeWidth * (height / width) - 0.25) / sqrt3);
  if (rooms.RoomRows < kMinHexRoomRows) rooms.RoomRows = kMinHexRoomRows;
  return rooms;
}

}  // namespace wendral
