// The entries of the room style table: square rooms and hexagonal rooms.
#include "maze/room_styles.h"

#include "maze/area_layout.h"
#include "maze/carving.h"
#include "maze/direction_tables.h"
#include "maze/hex_lattice.h"
#include "maze/hex_maze.h"
#include "maze/square_lattice.h"
#include "maze/square_maze.h"

namespace wendral {
namespace {

MazeLayout SquareLayoutForArea(double width, double height) {
  const RoomCounts rooms = SquareRoomsWithinLimits(width, height);
  return SquareLayout(static_cast<std::int16_t>(rooms.RoomColumns), static_cast<std::int16_t>(rooms.RoomRows));
}

// One template yields each style's MakeLattice as a plain function pointer of the field's type. It
// builds the style's lattice on the layout and hands it out as a shared const RoomLattice.
template <class StyleLattice>
std::shared_ptr<const RoomLattice> MakeLatticeOf(const MazeLayout& layout) {
  return std::make_shared<const StyleLattice>(layout);
}

// Entries must follow RoomStyle's order, because StyleFacts indexes by StyleIndex. The designated
// initializers must follow RoomStyleFacts' field order.
constexpr std::array<RoomStyleFacts, kRoomStyleCount> kStyles = {{
    {.Style = RoomStyle::Square,
     .Name = "square",
     .Adjective = "square",
     .MinRoomColumns = kMinSquareRoomColumns,
     .MinRoomRows = kMinSquareRoomRows,
     .MaxRoomCount = kMaxSquareRoomCount,
     .TouchesPerRoom = 2,
     .Directions = kSquareDirections,
     .StepX = SquareStepX[0],
     .StepY = SquareStepY[0],
     .CheckRoomCounts = CheckSquareRoomCounts,
     .Layout = SquareLayout,
     .RoomsForArea = SquareRoomsForArea,
     .LayoutForArea = SquareLayoutForArea,
     .MakeLattice = MakeLatticeOf<SquareLattice>,
     .Generate = GenerateSquareMaze,
     .Evaluate = EvaluateSquareMaze,
     .Carve = detail::GenerateSquareRooms,
     .MarkCarvedPath = detail::MarkCarvedSquarePath},
    {.Style = RoomStyle::Hex,
     .Name = "hex",
     .Adjective = "hexagonal",
     .MinRoomColumns = kMinHexRoomColumns,
     .MinRoomRows = kMinHexRoomRows,
     .MaxRoomCount = kMaxHexRoomCount,
     .TouchesPerRoom = 4,
     .Directions = kHexDirections,
     .StepX = HexStepX[0],
     .StepY = HexStepY[0],
     .CheckRoomCounts = CheckHexRoomCounts,
     .Layout = HexLayout,
     .RoomsForArea = HexRoomsForArea,
     .LayoutForArea = HexLayoutForArea,
     .MakeLattice = MakeLatticeOf<HexLattice>,
     .Generate = GenerateHexMaze,
     .Evaluate = EvaluateHexMaze,
     .Carve = detail::GenerateHexRooms,
     .MarkCarvedPath = detail::MarkCarvedHexPath},
}};

// Compilation fails unless the table has kRoomStyleCount entries and each entry's Style equals its
// position.
static_assert(ListsStylesInOrder(kStyles), "the table lists the styles in the order of RoomStyle");
#ifndef WENDRAL_UBSAN  // see CMakeLists.txt: checked in every other build
// Every listed pointer field must be non-null. Builds that define WENDRAL_UBSAN skip this check.
static_assert(FillsEveryRow(kStyles, &RoomStyleFacts::Name, &RoomStyleFacts::Adjective, &RoomStyleFacts::StepX,
                            &RoomStyleFacts::StepY, &RoomStyleFacts::CheckRoomCounts, &RoomStyleFacts::Layout,
                            &RoomStyleFacts::RoomsForArea, &RoomStyleFacts::LayoutForArea, &RoomStyleFacts::MakeLattice,
                            &RoomStyleFacts::Generate, &RoomStyleFacts::Evaluate, &RoomStyleFacts::Carve,
                            &RoomStyleFacts::MarkCarvedPath),
              "every style has its layout rules, its lattice, its generators and its carver");
#endif

}  // namespace

const std::array<RoomStyleFacts, kRoomStyleCount>& RoomStyles() { return kStyles; }

// A value outside the table, such as RoomStyle::Count, gets the default style's entry rather than
// a read past the array.
const RoomStyleFacts& StyleFacts(RoomStyle style) {
  const std::size_t k = StyleIndex(style);
  return kStyles[k < kStyles.size() ? k : StyleIndex(kDefaultRoomStyle)];
}

std::string StyleNameList() {
  std::string list;
  for (std::size_t k = 0; k < kStyles.size(); ++k) {
    // The separator goes before every name but the first: " or " before the last and ", "
    // otherwise. Two entries give "square or hex", and three would give "a, b or c".
    if (k > 0) list += k + 1 == kStyles.size() ? " or " : ", ";
    list += kStyles[k].Name;
  }
  return list;
}

// This dispatches through the table, so an out-of-range style is checked by the default style's
// rules.
LayoutCheck CheckRoomCounts(RoomStyle style, long long roomColumns, long long roomRows) {
  return StyleFacts(style).CheckRoomCounts(roomColumns, roomRows);
}

// The counts are assumed already checked. The layout comes from the style's own Layout function,
// with the same fallback as StyleFacts.
MazeLayout LayoutFor(RoomStyle style, std::int16_t roomColumns, std::int16_t roomRows) {
  return StyleFacts(style).Layout(roomColumns, roomRows);
}

}  // namespace wendral
