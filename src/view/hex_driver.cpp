// Build driver of the hexagonal room style: stage 0 lays out and chooses a maze and computes the view,
// stage 1 builds the corner tables, stages 2 and 3 paint the floor, stage 4 the posts and walls row by
// row, one slice per timer event.
#include <algorithm>
#include <cmath>

#include "app/form.h"

namespace wendral {

MazeLayout frmWendral::HexLayoutForArea(double width, double height) {
  const RoomCounts rooms = HexRoomsForArea(width, height);
  long long columns = rooms.RoomColumns;
  long long rows = rooms.RoomRows;
  if (CheckRoomCounts(RoomStyle::Hex, columns, rows) == LayoutCheck::TooManyRooms) {
    // Shrink both counts alike, so the maze keeps about the area's aspect, then take as many rows as
    // the room limit allows for the columns kept.
    const double count = static_cast<double>(columns) * static_cast<double>(rows) - static_cast<double>(columns / 2);
    const double f = std::sqrt(static_cast<double>(kMaxHexRoomCount) / count);
    columns = static_cast<long long>(std::floor(static_cast<double>(columns) * f));
    if (columns % 2 == 0) --columns;
    // With two rows, c columns hold 2c - c div 2 rooms: 5459 is the most odd columns that fit.
    constexpr long long kMaxColumns = (kMaxHexRoomCount - 2) / 3 * 2 + 1;
    columns = std::clamp<long long>(columns, kMinHexRoomColumns, kMaxColumns);
    rows = std::min(rows, (kMaxHexRoomCount + columns / 2) / columns);
    rows = std::max<long long>(rows, kMinHexRoomRows);
  }
  return HexLayout(static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows));
}

void frmWendral::PaintHexMaze() {
  switch (RunState) {
    case run::StartOver: {
      window_.SetStatusText("");
      window_.SetScaleUnit(ScaleUnit::Twips);
      // A grid laid out for square rooms (the style changed while the window was too small or
      // minimized) is no hexagonal maze either.
      const bool layOut = !MazePlayable();
      if (layOut) {
        // The drawing area in 1/1440 inch: the client area less the tilt bar and the status line.
        const double w = static_cast<double>(window_.ScaleWidth()) - static_cast<double>(window_.ScrollWidth());
        const double h = static_cast<double>(window_.ScaleHeight()) - static_cast<double>(window_.StatusHeight());
        window_.SetScaleUnit(ScaleUnit::Pixels);
        const MazeLayout layout = HexLayoutForArea(w, h);
        TiltDegrees = static_cast<double>(static_cast<std::int16_t>(90 - window_.ScrollValue()));
        LayOutMaze(RoomStyle::Hex, layout);
      }
      // A new maze needs its view even if nothing else asked for one.
      if (ViewDirty || layOut) {
        window_.SetScaleUnit(ScaleUnit::Pixels);
        window_.Cls();
        const double a = (std::atan(1.0) / 45) * TiltDegrees;
        TiltSin = std::sin(a);
        TiltCos = std::cos(a);
        MazeWidth = static_cast<double>((RoomColumns - 1) * 3) / 2 + 2 + 0.25 / Sqrt3;
        const double wp = static_cast<double>(window_.ScaleWidth()) - static_cast<double>(window_.ScrollWidth());
        ScaleX = (wp - 1) / ((MazeWidth / (MazeWidth - 2)) * MazeWidth);
        OffsetX = (2 / (MazeWidth - 2)) * (MazeWidth / 2);
        MazeLength = RoomRows * Sqrt3 + 0.25;
        const double hp = static_cast<double>(window_.ScaleHeight()) - static_cast<double>(window_.StatusHeight());
        ScaleY = (hp - 1) / std::sqrt(MazeLength * MazeLength + 4);
        ViewDistance = MazeLength > MazeWidth ? MazeLength : MazeWidth;
        ViewDirty = false;
      }
      if (RunState != run::StartOver) return;
      RunState = run::SetUpDone;
      AfterStage(false);
      return;
    }
    case run::SetUpDone:
      BuildHexTemplates();
      DrawRow = 0;
      RunState = run::HexFloor;
      AfterStage(false);
      return;
    case run::HexFloor: {
      const HPALETTE old = OpenPalette();
      if (DrawRow <= GridLastRow - 1) {
        DrawHexFloorBand();
        DrawRow = static_cast<std::int16_t>(DrawRow + 4);
      } else {
        PrepareHexEdgePieces();
        DrawColumn = 0;
        RunState = run::HexEdges;
      }
      ClosePalette(old);
      AfterStage(false);
      return;
    }
    case run::HexEdges: {
      const HPALETTE old = OpenPalette();
      if (DrawColumn <= GridLastCol) {
        DrawHexEdgePieces();
        DrawColumn = static_cast<std::int16_t>(DrawColumn + 8);
      } else {
        RowPhase = 0;
        RowOffsetY = 0;
        DrawRow = 0;
        RunState = run::Walls;
      }
      ClosePalette(old);
      AfterStage(false);
      return;
    }
    case run::Walls: {
      const HPALETTE old = OpenPalette();
      if (DrawRow > GridLastRow) {
        RunState = run::Idle;
      } else {
        DrawHexWallRow();
        RowPhase = static_cast<std::uint8_t>(RowPhase + 1);
        if (RowPhase >= 4) {
          RowPhase = 0;
          RowOffsetY = Sqrt3 + RowOffsetY;
        }
        DrawRow = static_cast<std::int16_t>(DrawRow + 1);
      }
      ClosePalette(old);
      AfterStage(true);
      return;
    }
    default:
      window_.DoEvents();
      return;
  }
}

}  // namespace wendral
