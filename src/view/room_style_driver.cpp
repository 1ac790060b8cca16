// The drivers of the room styles, one maker per entry of the room style table.
#include "view/room_style_driver.h"

#include <array>

#include "maze/room_styles.h"

namespace wendral {
namespace {

struct DriverMaker {
  RoomStyle Style;
  std::unique_ptr<RoomStyleDriver> (*Make)();
};

// In the order of the room style table.
constexpr std::array<DriverMaker, kRoomStyleCount> kDriverMakers = {{
    {RoomStyle::Square, MakeSquareDriver},
    {RoomStyle::Hex, MakeHexDriver},
}};

static_assert(ListsStylesInOrder(kDriverMakers), "one driver maker per room style, in the order of RoomStyle");
#ifndef WENDRAL_UBSAN  // see CMakeLists.txt: checked in every other build
static_assert(FillsEveryRow(kDriverMakers, &DriverMaker::Make), "every room style has a driver");
#endif

}  // namespace

std::unique_ptr<RoomStyleDriver> MakeDriver(RoomStyle style) {
  const std::size_t k = StyleIndex(style);
  return kDriverMakers[k < kDriverMakers.size() ? k : StyleIndex(kDefaultRoomStyle)].Make();
}

}  // namespace wendral
