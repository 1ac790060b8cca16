// The lattice of square rooms: rooms on the odd rows and columns of the grid, one unit apart on the
// floor, the start room at the top left and the last room at the bottom right.
#pragma once

#include "maze/lattice.h"

namespace wendral {

class SquareLattice final : public RoomLattice {
 public:
  explicit SquareLattice(const MazeLayout& layout) : layout_(layout) {}

  // The start and last rooms of a layout, for the generators, which need no lattice value.
  static constexpr GridCell StartRoomOf() { return GridCell{1, 1}; }
  static constexpr GridCell LastRoomOf(const MazeLayout& layout) {
    return GridCell{layout.GridLastRow - 1, layout.GridLastCol - 1};
  }

  GridCell StartRoom() const override { return StartRoomOf(); }
  GridCell LastRoom() const override { return LastRoomOf(layout_); }
  bool IsRoom(GridCell cell) const override;
  FloorPoint Centre(GridCell room) const override;
  std::optional<GridCell> RoomAt(FloorPoint spot) const override;
  FloorPoint StepCentre(FloorPoint at, GridCell from, GridCell to) const override;
  double WallLineOffset() const override { return 0.125; }
  std::pair<FloorPoint, FloorPoint> SideOffsets(int direction) const override;
  FloorPoint WallLineExtent() const override;
  double HalfRoomDepth() const override { return 0.5; }
  bool RightAngledWalls() const override { return true; }
  int TextCellWidth() const override { return 2; }

 private:
  MazeLayout layout_;
};

}  // namespace wendral
