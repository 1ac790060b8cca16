// Build driver of the square room style: one stage per timer event (1 floor, 4 two grid rows of walls
// per call) after the set-up, plus the side faces of one wall block.
#include "view/square_driver.h"

#include <cmath>

#include "maze/area_layout.h"

namespace wendral {
namespace {

// Footprint kinds of one cell pitch, by their slot pair in ShapeTemplate / ShapeCorners.
constexpr int kPost = 0;            // even row, even column
constexpr int kHorizontalWall = 1;  // even row, odd column
constexpr int kVerticalWall = 3;    // odd row, even column
constexpr int kNoBlock = -1;        // odd row, odd column: a room

constexpr Shade kFloorShade = 6;
constexpr Shade kLeftSideShade = 10;
constexpr Shade kRightSideShade = 4;
constexpr Shade kNearFaceShade = 7;

// The footprints of one cell pitch: far-left, far-right, near-right, near-left, in maze units.
constexpr FloorPoint kPostFootprint[4] = {{0, 0}, {0.25, 0}, {0.25, 0.25}, {0, 0.25}};
constexpr FloorPoint kHorizontalFootprint[4] = {{0.25, 0}, {1, 0}, {1, 0.25}, {0.25, 0.25}};
constexpr FloorPoint kVerticalFootprint[4] = {{0, 0.25}, {0.25, 0.25}, {0.25, 1}, {0, 1}};

using ShapeTable = std::array<std::array<double, 12>, 4>;

void PutFootprint(ShapeTable& table, int kind, const FloorPoint (&corners)[4]) {
  for (std::size_t k = 0; k < 4; ++k) {
    table[k][static_cast<std::size_t>(2 * kind)] = corners[k].x;
    table[k][static_cast<std::size_t>(2 * kind + 1)] = corners[k].y;
  }
}

// The template footprint of a kind, its y moved down by offsetY, into the working corners.
void PlaceFootprint(ShapeTable& corners, const ShapeTable& templ, int kind, double offsetY) {
  const auto sx = static_cast<std::size_t>(2 * kind);
  for (std::size_t k = 0; k < 4; ++k) {
    corners[k][sx] = templ[k][sx];
    corners[k][sx + 1] = templ[k][sx + 1] + offsetY;
  }
}

void MoveFootprintRight(ShapeTable& corners, int kind) {
  const auto sx = static_cast<std::size_t>(2 * kind);
  for (std::size_t k = 0; k < 4; ++k) corners[k][sx] += 1.0;
}

std::array<FloorPoint, 4> Footprint(const ShapeTable& corners, int kind) {
  const auto sx = static_cast<std::size_t>(2 * kind);
  std::array<FloorPoint, 4> out;
  for (std::size_t k = 0; k < 4; ++k) out[k] = FloorPoint{corners[k][sx], corners[k][sx + 1]};
  return out;
}

}  // namespace

std::unique_ptr<RoomStyleDriver> MakeSquareDriver() { return std::make_unique<SquareDriver>(); }

const char* SquareDriver::Instruction() const { return text::kSquareInstruction; }

MazeLayout SquareDriver::LayoutForArea(const DrawingArea& twips) const {
  // Left of the tilt bar, above the status line. An area no wider than the tilt bar gets the smallest
  // maze (the layout divides by the width).
  const double w = static_cast<double>(twips.ClientWidth - twips.ScrollWidth);
  const double h = static_cast<double>(twips.ClientHeight - twips.StatusHeight);
  const RoomCounts rooms = SquareRoomsWithinLimits(w, h);
  return SquareLayout(static_cast<std::int16_t>(rooms.RoomColumns), static_cast<std::int16_t>(rooms.RoomRows));
}

ViewGeometry SquareDriver::ComputeView(const MazeLayout& layout, double tiltDegrees, const DrawingArea& device) const {
  ViewGeometry v;
  const double a = (std::atan(1.0) / 45.0) * tiltDegrees;
  v.TiltSin = std::sin(a);
  v.TiltCos = std::cos(a);
  v.MazeWidth = layout.RoomColumns + 0.25;
  // Single precision, as the window reports the drawing area.
  const float wp = device.ClientWidth - device.ScrollWidth;
  v.ScaleX = static_cast<double>(wp - 1.0f) / ((v.MazeWidth / (v.MazeWidth - 2)) * v.MazeWidth);
  v.OffsetX = (2 / (v.MazeWidth - 2)) * (v.MazeWidth / 2);
  v.MazeLength = layout.RoomRows + 0.25;
  const float hp = device.ClientHeight - device.StatusHeight;
  v.ScaleY = static_cast<double>(hp - 1.0f) / std::sqrt(v.MazeLength * v.MazeLength + 4);
  v.ViewDistance = v.MazeLength > v.MazeWidth ? v.MazeLength : v.MazeWidth;
  return v;
}

std::optional<CycleStage> SquareDriver::DrawStage(CycleStage stage, const Painter& painter, const Maze& maze) {
  if (stage == CycleStage::SetUpDone) return SquareFloorStage(painter);
  if (stage == CycleStage::Walls) return SquareWallStage(painter, maze);
  return std::nullopt;
}

CycleStage SquareDriver::SquareFloorStage(const Painter& painter) {
  const ViewGeometry& v = painter.View();
  PutFootprint(ShapeTemplate, kPost, kPostFootprint);
  PutFootprint(ShapeTemplate, kHorizontalWall, kHorizontalFootprint);
  PutFootprint(ShapeTemplate, kVerticalWall, kVerticalFootprint);
  const FloorPoint floor[4] = {{0, 0}, {v.MazeWidth, 0}, {v.MazeWidth, v.MazeLength}, {0, v.MazeLength}};
  PutFootprint(ShapeCorners, kPost, floor);

  const PaintSession session(painter);
  painter.DrawQuad({floor[0].x, floor[0].y, 0}, {floor[1].x, floor[1].y, 0}, {floor[2].x, floor[2].y, 0},
                   {floor[3].x, floor[3].y, 0}, kFloorShade);
  RowOffsetY = 0;
  DrawRow = 0;
  return CycleStage::Walls;
}

CycleStage SquareDriver::SquareWallStage(const Painter& painter, const Maze& maze) {
  const std::int16_t gridLastRow = maze.Layout.GridLastRow;
  const std::int16_t gridLastCol = maze.Layout.GridLastCol;
  const PaintSession session(painter);
  if (DrawRow > gridLastRow) return CycleStage::Idle;

  // The even row: posts at even columns, horizontal walls at odd ones.
  DrawWallRow(painter, maze.Grid[DrawRow], gridLastCol, kPost, kHorizontalWall);

  // The odd row below it: vertical walls at even columns; the rooms show the floor.
  DrawRow = static_cast<std::int16_t>(DrawRow + 1);
  if (DrawRow <= gridLastRow) {
    DrawWallRow(painter, maze.Grid[DrawRow], gridLastCol, kVerticalWall, kNoBlock);
    DrawRow = static_cast<std::int16_t>(DrawRow + 1);
  }
  RowOffsetY += 1.0;
  return CycleStage::Walls;
}

void SquareDriver::DrawWallRow(const Painter& painter, const Byte* cells, std::int16_t gridLastCol, int evenKind,
                               int oddKind) {
  // The sides first, for the blocks of the even columns only (a horizontal wall's sides lie against
  // its posts), so that the fronts and tops drawn after them cover them where they overlap.
  PlaceFootprint(ShapeCorners, ShapeTemplate, evenKind, RowOffsetY);
  for (DrawColumn = 0; DrawColumn <= gridLastCol; DrawColumn = static_cast<std::int16_t>(DrawColumn + 2)) {
    if (cells[DrawColumn] == kCellSolid) DrawSquareSides(painter, Footprint(ShapeCorners, evenKind));
    MoveFootprintRight(ShapeCorners, evenKind);
  }
  // Then the front and top of every block, left to right: every column, or the even ones of a row
  // with rooms at its odd columns.
  PlaceFootprint(ShapeCorners, ShapeTemplate, evenKind, RowOffsetY);
  if (oddKind != kNoBlock) PlaceFootprint(ShapeCorners, ShapeTemplate, oddKind, RowOffsetY);
  const int step = oddKind != kNoBlock ? 1 : 2;
  for (DrawColumn = 0; DrawColumn <= gridLastCol; DrawColumn = static_cast<std::int16_t>(DrawColumn + step)) {
    const int kind = DrawColumn % 2 == 0 ? evenKind : oddKind;
    if (cells[DrawColumn] == kCellSolid) painter.DrawBlockFrontTop(Footprint(ShapeCorners, kind), kNearFaceShade);
    MoveFootprintRight(ShapeCorners, kind);
  }
}

void SquareDriver::DrawSquareSides(const Painter& painter, const std::array<FloorPoint, 4>& c) {
  // Only the face towards the vertical centre line of the picture can be seen; a block that touches
  // or straddles the line shows neither.
  const double mazeWidth = painter.View().MazeWidth;
  if (2 * c[0].x > mazeWidth) {
    painter.DrawQuad({c[0].x, c[0].y, 2}, {c[3].x, c[3].y, 2}, {c[3].x, c[3].y, 0}, {c[0].x, c[0].y, 0},
                     kLeftSideShade);
  }
  if (2 * c[1].x < mazeWidth) {
    painter.DrawQuad({c[2].x, c[2].y, 2}, {c[1].x, c[1].y, 2}, {c[1].x, c[1].y, 0}, {c[2].x, c[2].y, 0},
                     kRightSideShade);
  }
}

}  // namespace wendral
