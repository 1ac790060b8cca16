// The entries of the room style table: square rooms and hexagonal rooms.
#include "maze/room_styles.h"

#include "maze/area_layout.h"
#include "maze/carving.h"
#include "maze/hex_maze.h"
#include "maze/square_maze.h"

namespace wendral {
namespace {

MazeLayout SquareLayoutForArea(double width, double height) {
  const RoomCounts rooms = SquareRoomsWithinLimits(width, height);
  return SquareLayout(static_cast<std::int16_t>(rooms.RoomColumns), static_cast<std::int16_t>(rooms.RoomRows));
}

constexpr std::array<RoomStyleFacts, kRoomStyleCount> kStyles = {{
    {RoomStyle::Square, "square", "square", kMinSquareRoomColumns, kMinSquareRoomRows, kMaxSquareRoomCount, 2,
     CheckSquareRoomCounts, SquareLayout, SquareRoomsForArea, SquareLayoutForArea, GenerateSquareMaze,
     EvaluateSquareMaze, detail::GenerateSquareRooms, detail::MarkCarvedSquarePath},
    {RoomStyle::Hex, "hex", "hexagonal", kMinHexRoomColumns, kMinHexRoomRows, kMaxHexRoomCount, 4,
     CheckHexRoomCounts, HexLayout, HexRoomsForArea, HexLayoutForArea, GenerateHexMaze, EvaluateHexMaze,
     detail::GenerateHexRooms, detail::MarkCarvedHexPath},
}};

constexpr bool InStyleOrder() {
  for (std::size_t k = 0; k < kStyles.size(); ++k) {
    if (StyleIndex(kStyles[k].Style) != k) return false;
  }
  return true;
}
static_assert(InStyleOrder(), "the table lists the styles in the order of RoomStyle");

}  // namespace

const std::array<RoomStyleFacts, kRoomStyleCount>& RoomStyles() { return kStyles; }

const RoomStyleFacts& StyleFacts(RoomStyle style) {
  const std::size_t k = StyleIndex(style);
  return kStyles[k < kStyles.size() ? k : StyleIndex(kDefaultRoomStyle)];
}

std::string StyleNameList() {
  std::string list;
  for (std::size_t k = 0; k < kStyles.size(); ++k) {
    if (k > 0) list += k + 1 == kStyles.size() ? " or " : ", ";
    list += kStyles[k].Name;
  }
  return list;
}

LayoutCheck CheckRoomCounts(RoomStyle style, long long roomColumns, long long roomRows) {
  return StyleFacts(style).CheckRoomCounts(roomColumns, roomRows);
}

MazeLayout LayoutFor(RoomStyle style, std::int16_t roomColumns, std::int16_t roomRows) {
  return StyleFacts(style).Layout(roomColumns, roomRows);
}

}  // namespace wendral
