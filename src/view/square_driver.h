// The build driver of square rooms, and its trail and solution drawings.
//
// Maze space of the square style: one room pitch is 1 unit; rooms are 0.75 units square, walls, posts
// and the border 0.25 thick; every solid cell is a block kWallHeight (2 units) tall. Room centres come
// from the square lattice (maze/square_lattice.h).
#pragma once

#include <array>
#include <cstdint>

#include "view/room_style_driver.h"

namespace wendral {

class SquareDriver final : public RoomStyleDriver {
 public:
  RoomStyle Style() const override { return RoomStyle::Square; }
  const char* Instruction() const override;
  MazeLayout LayoutForArea(const DrawingArea& twips) const override;
  ViewGeometry ComputeView(const MazeLayout& layout, double tiltDegrees, const DrawingArea& device) const override;
  std::optional<CycleStage> DrawStage(CycleStage stage, const Painter& painter, const Maze& maze) override;
  void DrawTrail(const Painter& painter, const MazeLayout& layout, const Grid& walkGrid,
                 bool exitReached) const override;
  void DrawSolution(const Painter& painter, const Maze& maze) const override;

  // The side faces of one block that can be seen: the one towards the picture's vertical centre line.
  static void DrawSquareSides(const Painter& painter, const std::array<FloorPoint, 4>& corners);

 private:
  // Working fields of the wall stages. ShapeTemplate[corner][slot]: corner k of footprint kind f keeps
  // x in slot 2f, y in slot 2f + 1; ShapeCorners holds the footprints being drawn.
  std::array<std::array<double, 12>, 4> ShapeTemplate{};
  std::array<std::array<double, 12>, 4> ShapeCorners{};
  std::int16_t DrawRow = 0;
  std::int16_t DrawColumn = 0;
  double RowOffsetY = 0;

  // Each returns the stage that comes next.
  CycleStage SquareFloorStage(const Painter& painter);
  CycleStage SquareWallStage(const Painter& painter, const Maze& maze);
  // One grid row of blocks on RowOffsetY, `evenKind` at its even columns and `oddKind` at its odd ones
  // (or only the even ones, for kind -1): the sides of the even ones' blocks, then every front and top.
  void DrawWallRow(const Painter& painter, const Byte* cells, std::int16_t gridLastCol, int evenKind, int oddKind);
};

}  // namespace wendral
