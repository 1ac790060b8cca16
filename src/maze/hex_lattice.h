// The lattice of hexagonal rooms: room columns four grid columns apart, long and short columns in
// turn, the start room at the top of the first column and the last room at the bottom of the last.
#pragma once

#include <vector>

#include "maze/lattice.h"

namespace wendral {

class HexLattice final : public RoomLattice {
 public:
  explicit HexLattice(const MazeLayout& layout);

  // The start and last rooms of a layout, for the generators, which need no lattice value.
  static constexpr GridCell StartRoomOf() { return GridCell{2, 3}; }
  static constexpr GridCell LastRoomOf(const MazeLayout& layout) {
    return GridCell{layout.GridLastRow - 2, layout.GridLastCol - 3};
  }

  GridCell StartRoom() const override { return StartRoomOf(); }
  GridCell LastRoom() const override { return LastRoomOf(layout_); }
  bool IsRoom(GridCell cell) const override;
  FloorPoint Centre(GridCell room) const override;
  std::optional<GridCell> RoomAt(FloorPoint spot) const override;
  FloorPoint StepCentre(FloorPoint at, GridCell from, GridCell to) const override;
  double WallLineOffset() const override { return 0.0; }
  std::pair<FloorPoint, FloorPoint> SideOffsets(int direction) const override;
  FloorPoint WallLineExtent() const override;
  double HalfRoomDepth() const override;
  bool RightAngledWalls() const override { return false; }
  int TextCellWidth() const override { return 1; }

 private:
  MazeLayout layout_;
  std::vector<double> rowY_;  // y of the even rows 0, 2, 4, ... by index row / 2
};

}  // namespace wendral
