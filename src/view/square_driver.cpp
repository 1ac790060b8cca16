// Build driver of the square room style: one stage per timer event (0 set-up, 1 floor, 4 two grid
// rows of walls per call), then the finishing step; plus the side faces of one wall block.
//
// Maze space of the square style: one room pitch is 1 unit; rooms are 0.75 units square, walls,
// posts and the border 0.25 thick; every solid cell is a block 2 units tall.
#include <algorithm>
#include <cmath>

#include "app/form.h"

namespace wendral {
namespace {

// Footprint kinds of one cell pitch, by their slot pair in ShapeTemplate / ShapeCorners.
constexpr int kPost = 0;            // even row, even column
constexpr int kHorizontalWall = 1;  // even row, odd column
constexpr int kVerticalWall = 3;    // odd row, even column

constexpr Shade kFloorShade = 6;
constexpr Shade kLeftSideShade = 10;
constexpr Shade kRightSideShade = 4;
constexpr Shade kNearFaceShade = 7;

// The footprints of one cell pitch: far-left, far-right, near-right, near-left, in maze units.
constexpr PlanePoint kPostFootprint[4] = {{0, 0}, {0.25, 0}, {0.25, 0.25}, {0, 0.25}};
constexpr PlanePoint kHorizontalFootprint[4] = {{0.25, 0}, {1, 0}, {1, 0.25}, {0.25, 0.25}};
constexpr PlanePoint kVerticalFootprint[4] = {{0, 0.25}, {0.25, 0.25}, {0.25, 1}, {0, 1}};

using ShapeTable = std::array<std::array<double, 12>, 4>;

void PutFootprint(ShapeTable& table, int kind, const PlanePoint (&corners)[4]) {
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

std::array<PlanePoint, 4> Footprint(const ShapeTable& corners, int kind) {
  const auto sx = static_cast<std::size_t>(2 * kind);
  std::array<PlanePoint, 4> out;
  for (std::size_t k = 0; k < 4; ++k) out[k] = PlanePoint{corners[k][sx], corners[k][sx + 1]};
  return out;
}

}  // namespace

RoomCounts frmWendral::SquareRoomsWithinLimits(double width, double height) {
  RoomCounts rooms = SquareRoomsForArea(width, height);
  if (CheckRoomCounts(RoomStyle::Square, rooms.RoomColumns, rooms.RoomRows) != LayoutCheck::TooManyRooms) {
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

void frmWendral::PaintSquareMaze() {
  switch (RunState) {
    case run::StartOver: SquareSetUpStage(); break;
    case run::SetUpDone: SquareFloorStage(); break;
    case run::Walls: SquareWallStage(); break;
    default: window_.DoEvents(); break;
  }
}

void frmWendral::SquareSetUpStage() {
  window_.SetStatusText("");
  window_.SetScaleUnit(ScaleUnit::Twips);
  // A maze laid out in the other style (the style changed while the window was too small) is no
  // square maze: it is laid out afresh like a missing one.
  if (!MazePlayable()) LayOutSquareMaze();
  if (ViewDirty) ComputeSquareView();
  if (RunState != run::StartOver) return;
  RunState = run::SetUpDone;
  AfterStage(false);
}

void frmWendral::LayOutSquareMaze() {
  // The drawing area in units of 1/1440 inch: left of the tilt bar, above the status line. An area
  // no wider than the tilt bar gets the smallest maze (the layout divides by the width).
  const double w = static_cast<double>(window_.ScaleWidth() - window_.ScrollWidth());
  const double h = static_cast<double>(window_.ScaleHeight() - window_.StatusHeight());
  const RoomCounts rooms = SquareRoomsWithinLimits(w, h);
  window_.SetScaleUnit(ScaleUnit::Pixels);
  TiltDegrees = static_cast<double>(static_cast<std::int16_t>(90 - window_.ScrollValue()));
  const MazeLayout layout =
      SquareLayout(static_cast<std::int16_t>(rooms.RoomColumns), static_cast<std::int16_t>(rooms.RoomRows));
  LayOutMaze(RoomStyle::Square, layout);
  ViewDirty = true;  // the view geometry follows the room counts
}

void frmWendral::ComputeSquareView() {
  window_.SetScaleUnit(ScaleUnit::Pixels);
  window_.Cls();
  const double a = (std::atan(1.0) / 45.0) * TiltDegrees;
  TiltSin = std::sin(a);
  TiltCos = std::cos(a);
  MazeWidth = RoomColumns + 0.25;
  // The drawing area in pixels, as the window reports it (single precision).
  const float wp = window_.ScaleWidth() - window_.ScrollWidth();
  ScaleX = static_cast<double>(wp - 1.0f) / ((MazeWidth / (MazeWidth - 2)) * MazeWidth);
  OffsetX = (2 / (MazeWidth - 2)) * (MazeWidth / 2);
  MazeLength = RoomRows + 0.25;
  const float hp = window_.ScaleHeight() - window_.StatusHeight();
  ScaleY = static_cast<double>(hp - 1.0f) / std::sqrt(MazeLength * MazeLength + 4);
  ViewDistance = MazeLength > MazeWidth ? MazeLength : MazeWidth;
  ViewDirty = false;
}

void frmWendral::SquareFloorStage() {
  PutFootprint(ShapeTemplate, kPost, kPostFootprint);
  PutFootprint(ShapeTemplate, kHorizontalWall, kHorizontalFootprint);
  PutFootprint(ShapeTemplate, kVerticalWall, kVerticalFootprint);
  const PlanePoint floor[4] = {{0, 0}, {MazeWidth, 0}, {MazeWidth, MazeLength}, {0, MazeLength}};
  PutFootprint(ShapeCorners, kPost, floor);

  OldPalette = OpenPalette();
  DrawQuad(MazeWidth, OffsetX, MazeLength, {floor[0].x, floor[0].y, 0}, {floor[1].x, floor[1].y, 0},
           {floor[2].x, floor[2].y, 0}, {floor[3].x, floor[3].y, 0}, ScaleX, ScaleY, TiltCos, TiltSin,
           ViewDistance, kFloorShade);
  RowOffsetY = 0;
  DrawRow = 0;
  RunState = run::Walls;
  ClosePalette(OldPalette);
  AfterStage(false);
}

void frmWendral::SquareWallStage() {
  OldPalette = OpenPalette();
  if (DrawRow > GridLastRow) {
    RunState = run::Idle;
  } else {
    // The even row: posts at even columns, horizontal walls at odd ones.
    const Byte* cells = Grid[DrawRow];
    PlaceFootprint(ShapeCorners, ShapeTemplate, kPost, RowOffsetY);
    for (DrawColumn = 0; DrawColumn <= GridLastCol; DrawColumn = static_cast<std::int16_t>(DrawColumn + 2)) {
      if (cells[DrawColumn] == kCellSolid) {
        DrawSquareSides(MazeWidth, OffsetX, MazeLength, Footprint(ShapeCorners, kPost), ScaleX, ScaleY, TiltCos,
                        TiltSin, ViewDistance);
      }
      MoveFootprintRight(ShapeCorners, kPost);
    }
    PlaceFootprint(ShapeCorners, ShapeTemplate, kPost, RowOffsetY);
    PlaceFootprint(ShapeCorners, ShapeTemplate, kHorizontalWall, RowOffsetY);
    for (DrawColumn = 0; DrawColumn <= GridLastCol; DrawColumn = static_cast<std::int16_t>(DrawColumn + 1)) {
      const int kind = DrawColumn % 2 == 0 ? kPost : kHorizontalWall;
      if (cells[DrawColumn] == kCellSolid) {
        DrawBlockFrontTop(MazeWidth, OffsetX, MazeLength, Footprint(ShapeCorners, kind), ScaleX, ScaleY, TiltCos,
                          TiltSin, ViewDistance, kNearFaceShade);
      }
      MoveFootprintRight(ShapeCorners, kind);
    }

    // The odd row below it: vertical walls at even columns; the rooms show the floor.
    DrawRow = static_cast<std::int16_t>(DrawRow + 1);
    if (DrawRow <= GridLastRow) {
      const Byte* oddCells = Grid[DrawRow];
      PlaceFootprint(ShapeCorners, ShapeTemplate, kVerticalWall, RowOffsetY);
      for (DrawColumn = 0; DrawColumn <= GridLastCol; DrawColumn = static_cast<std::int16_t>(DrawColumn + 2)) {
        if (oddCells[DrawColumn] == kCellSolid) {
          DrawSquareSides(MazeWidth, OffsetX, MazeLength, Footprint(ShapeCorners, kVerticalWall), ScaleX, ScaleY,
                          TiltCos, TiltSin, ViewDistance);
        }
        MoveFootprintRight(ShapeCorners, kVerticalWall);
      }
      PlaceFootprint(ShapeCorners, ShapeTemplate, kVerticalWall, RowOffsetY);
      for (DrawColumn = 0; DrawColumn <= GridLastCol; DrawColumn = static_cast<std::int16_t>(DrawColumn + 2)) {
        if (oddCells[DrawColumn] == kCellSolid) {
          DrawBlockFrontTop(MazeWidth, OffsetX, MazeLength, Footprint(ShapeCorners, kVerticalWall), ScaleX, ScaleY,
                            TiltCos, TiltSin, ViewDistance, kNearFaceShade);
        }
        MoveFootprintRight(ShapeCorners, kVerticalWall);
      }
      DrawRow = static_cast<std::int16_t>(DrawRow + 1);
    }
    RowOffsetY += 1.0;
  }
  ClosePalette(OldPalette);
  AfterStage(true);
}

void frmWendral::DrawSquareSides(double mazeWidth, double offsetX, double mazeLength,
                                 const std::array<PlanePoint, 4>& c, double scaleX, double scaleY, double tiltCos,
                                 double tiltSin, double viewDistance) {
  // Only the face towards the vertical centre line of the picture can be seen; a block that touches
  // or straddles the line shows neither.
  if (2 * c[0].x > mazeWidth) {
    DrawQuad(mazeWidth, offsetX, mazeLength, {c[0].x, c[0].y, 2}, {c[3].x, c[3].y, 2}, {c[3].x, c[3].y, 0},
             {c[0].x, c[0].y, 0}, scaleX, scaleY, tiltCos, tiltSin, viewDistance, kLeftSideShade);
  }
  if (2 * c[1].x < mazeWidth) {
    DrawQuad(mazeWidth, offsetX, mazeLength, {c[2].x, c[2].y, 2}, {c[1].x, c[1].y, 2}, {c[1].x, c[1].y, 0},
             {c[2].x, c[2].y, 0}, scaleX, scaleY, tiltCos, tiltSin, viewDistance, kRightSideShade);
  }
}

}  // namespace wendral
