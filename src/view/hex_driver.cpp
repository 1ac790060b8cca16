// Build driver of the hexagonal room style: stage 1 builds the corner tables, stages 2 and 3 paint the
// floor, stage 4 the posts and walls row by row, one slice per timer event.
#include "view/hex_driver.h"

#include <cmath>

#include "maze/area_layout.h"
#include "maze/direction_tables.h"

namespace wendral {

// Each call gives a new driver with its own working fields, which DrawStage sets stage by stage.
std::unique_ptr<RoomStyleDriver> MakeHexDriver() { return std::make_unique<HexDriver>(); }

const char* HexDriver::Instruction() const { return text::kHexInstruction; }

// Counts rooms for the client area less the tilt bar and the status line, subtracted in double
// precision.
MazeLayout HexDriver::LayoutForArea(const DrawingArea& twips) const {
  // The client area less the tilt bar and the status line.
  const double w = static_cast<double>(twips.ClientWidth) - static_cast<double>(twips.ScrollWidth);
  const double h = static_cast<double>(twips.ClientHeight) - static_cast<double>(twips.StatusHeight);
  return HexLayoutForArea(w, h);
}

ViewGeometry HexDriver::ComputeView(const MazeLayout& layout, double tiltDegrees, const DrawingArea& device) const {
  ViewGeometry v;
  // atan(1) / 45 is pi / 180, so this turns degrees into radians.
  const double a = (std::atan(1.0) / 45) * tiltDegrees;
  v.TiltSin = std::sin(a);
  v.TiltCos = std::cos(a);
  v.MazeWidth = HexMazeWidth(layout.RoomColumns);
  const double wp = static_cast<double>(device.ClientWidth) - static_cast<double>(device.ScrollWidth);
  // Maps a width of M·M/(M−2) maze units onto wp − 1 pixels after shifting x by M/(M−2); for M =
  // 10, ScaleX is (wp − 1)/12.5 and OffsetX is 1.25.
  v.ScaleX = (wp - 1) / ((v.MazeWidth / (v.MazeWidth - 2)) * v.MazeWidth);
  v.OffsetX = (2 / (v.MazeWidth - 2)) * (v.MazeWidth / 2);
  v.MazeLength = layout.RoomRows * Sqrt3 + 0.25;
  const double hp = static_cast<double>(device.ClientHeight) - static_cast<double>(device.StatusHeight);
  // Divides by the diagonal of the maze length and the wall height (4 is kWallHeight squared).
  v.ScaleY = (hp - 1) / std::sqrt(v.MazeLength * v.MazeLength + 4);
  v.ViewDistance = v.MazeLength > v.MazeWidth ? v.MazeLength : v.MazeWidth;
  return v;
}

// Does one slice of work per call and returns the stage for the next timer event; stages of other
// styles give none.
std::optional<CycleStage> HexDriver::DrawStage(CycleStage stage, const Painter& painter, const Maze& maze) {
  const std::int16_t gridLastRow = maze.Layout.GridLastRow;
  const std::int16_t gridLastCol = maze.Layout.GridLastCol;
  switch (stage) {
    case CycleStage::SetUpDone:
      // Needs the view's MazeWidth, so the view must be computed before this stage runs.
      BuildHexTemplates(painter.View().MazeWidth);
      DrawRow = 0;
      return CycleStage::HexFloor;
    case CycleStage::HexFloor: {
      const PaintSession session(painter);
      if (DrawRow <= gridLastRow - 1) {
        DrawHexFloorBand(painter, gridLastRow);
        // A floor band covers one room row, four grid rows.
        DrawRow = static_cast<std::int16_t>(DrawRow + 4);
        return CycleStage::HexFloor;
      }
      // Overwrites ShapeCorners, so it runs only after the last floor band.
      PrepareHexEdgePieces();
      DrawColumn = 0;
      return CycleStage::HexEdges;
    }
    case CycleStage::HexEdges: {
      const PaintSession session(painter);
      if (DrawColumn <= gridLastCol) {
        DrawHexEdgePieces(painter);
        // One period spans eight grid columns.
        DrawColumn = static_cast<std::int16_t>(DrawColumn + 8);
        return CycleStage::HexEdges;
      }
      RowPhase = 0;
      RowOffsetY = 0;
      DrawRow = 0;
      return CycleStage::Walls;
    }
    case CycleStage::Walls: {
      const PaintSession session(painter);
      if (DrawRow > gridLastRow) return CycleStage::Idle;
      DrawHexWallRow(painter, maze.Grid, gridLastCol);
      RowPhase = static_cast<std::uint8_t>(RowPhase + 1);
      // After every four grid rows the templates move one period (Sqrt3) down.
      if (RowPhase >= 4) {
        RowPhase = 0;
        RowOffsetY = Sqrt3 + RowOffsetY;
      }
      DrawRow = static_cast<std::int16_t>(DrawRow + 1);
      return CycleStage::Walls;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace wendral
