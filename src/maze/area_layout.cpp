// The room layout of a drawing area within the maze search's limits, for both room styles.
#include "maze/area_layout.h"

#include <algorithm>
#include <cmath>

namespace wendral {

RoomCounts SquareRoomsWithinLimits(double width, double height) {
  RoomCounts rooms = SquareRoomsForArea(width, height);
  if (CheckSquareRoomCounts(rooms.RoomColumns, rooms.RoomRows) != LayoutCheck::TooManyRooms) {
    return rooms;
  }
  // Too many rooms for the 16-bit counts of the maze search: shrink both counts by one factor, so
  // the maze keeps the area's aspect, then give the columns whatever room the rows leave.
  constexpr long long kMax = kMaxSquareRoomCount;
  const double factor =
      std::sqrt(static_cast<double>(kMax) /
                (static_cast<double>(rooms.RoomColumns) * static_cast<double>(rooms.RoomRows)));
  long long rows = static_cast<long long>(std::floor(static_cast<double>(rooms.RoomRows) * factor));
  rows = std::clamp<long long>(rows, kMinSquareRoomRows, kMax / kMinSquareRoomColumns);
  rooms.RoomRows = rows;
  rooms.RoomColumns = std::min(rooms.RoomColumns, kMax / rows);
  return rooms;
}

MazeLayout HexLayoutForArea(double width, double height) {
  const RoomCounts rooms = HexRoomsForArea(width, height);
  long long columns = rooms.RoomColumns;
  long long rows = rooms.RoomRows;
  if (CheckHexRoomCounts(columns, rows) == LayoutCheck::TooManyRooms) {
    // Shrink both counts alike, so the maze keeps about the area's aspect, then take as many rows as
    // the room limit allows for the columns kept.
    const double count = static_cast<double>(columns) * static_cast<double>(rows) - static_cast<double>(columns / 2);
    const double f = std::sqrt(static_cast<double>(kMaxHexRoomCount) / count);
    columns = static_cast<long long>(std::floor(static_cast<double>(columns) * f));
    if (columns % 2 == 0) --columns;
    // With two rows, c columns hold 2c - c div 2 rooms: 5459 is the most odd columns that fit.
    constexpr long long kMaxColumns = (kMaxHexRoomCount - 2) / 3 * 2 + 1;
    columns = std::clamp<long long>(columns, kMinHexRoomColumns, kMaxColumns);
    rows = std::min(rows, (kMaxHexRoomCount + columns / 2) / columns);
    rows = std::max<long long>(rows, kMinHexRoomRows);
  }
  return HexLayout(static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows));
}

}  // namespace wendral
