// The build driver of hexagonal rooms, its faces (floor, posts and walls) and its trail and solution
// drawings.
//
// Maze space of the hexagonal style: everything is built from the corner tables of one period (two
// room columns, one room row: 3 units across, Sqrt3 deep), translated by whole periods. Room centres,
// and the steps between them, come from the hexagonal lattice (maze/hex_lattice.h).
#pragma once

#include <array>
#include <cstdint>

#include "view/room_style_driver.h"

namespace wendral {

class HexDriver final : public RoomStyleDriver {
 public:
  RoomStyle Style() const override { return RoomStyle::Hex; }
  const char* Instruction() const override;
  MazeLayout LayoutForArea(const DrawingArea& twips) const override;
  ViewGeometry ComputeView(const MazeLayout& layout, double tiltDegrees, const DrawingArea& device) const override;
  std::optional<CycleStage> DrawStage(CycleStage stage, const Painter& painter, const Maze& maze) override;
  void DrawTrail(const Painter& painter, const MazeLayout& layout, const Grid& walkGrid,
                 bool exitReached) const override;
  void DrawSolution(const Painter& painter, const Maze& maze) const override;

  // A post of three corners: only its side parallel to y (sidesOnly), or its far face and its top.
  static void DrawHexPost(const Painter& painter, const std::array<FloorPoint, 3>& corners, bool sidesOnly,
                          Shade shade);

 private:
  // Stage 1: the corner tables of one period for a view of width mazeWidth.
  void BuildHexTemplates(double mazeWidth);
  // Stage 2, once per room row: the floor band at ShapeCorners, which then moves one row down.
  void DrawHexFloorBand(const Painter& painter, std::int16_t gridLastRow);
  void PrepareHexEdgePieces();
  // Stage 3, once per period: the floor pieces along the far and near edges.
  void DrawHexEdgePieces(const Painter& painter);
  // Stage 4, once per grid row: the posts and walls of grid row DrawRow.
  void DrawHexWallRow(const Painter& painter, const Grid& grid, std::int16_t gridLastCol);

  // Working fields. ShapeTemplate[corner][slot]: corner k of shape f keeps x in slot 2f, y in slot
  // 2f + 1; ShapeCorners holds the shapes being drawn.
  std::array<std::array<double, 12>, 4> ShapeTemplate{};
  std::array<std::array<double, 12>, 4> ShapeCorners{};
  // The four posts of period (0, 0) of the hexagonal lattice, three corners each, in maze units.
  std::array<std::array<FloorPoint, 3>, 4> PostTemplate{};
  std::int16_t DrawRow = 0;
  std::int16_t DrawColumn = 0;
  std::uint8_t RowPhase = 0;
  double RowOffsetY = 0;
};

}  // namespace wendral
