// How stage 0 of both build drivers fills a newly laid-out grid: the maze search of the room style
// under its time budget, or a chooser put in by a tool or a test.
#include "app/form.h"

namespace wendral {
namespace {

constexpr double kTimeBudget = 0.25;  // seconds of maze choice

}  // namespace

void frmWendral::LayOutMaze(RoomStyle style, const MazeLayout& layout) {
  RoomColumns = layout.RoomColumns;
  RoomRows = layout.RoomRows;
  RoomCount = layout.RoomCount;
  GridLastCol = layout.GridLastCol;
  GridLastRow = layout.GridLastRow;
  Grid.Resize(GridLastRow, GridLastCol);
  WalkGrid.Resize(GridLastRow, GridLastCol);
  PathStack.assign(static_cast<std::size_t>(RoomCount) + 1, PathStackEntry{});
  ChooseMaze(style);
  MazeLaidOut = true;
  LaidOutHex = style == RoomStyle::Hex;
  ResetWalking();
  NewMazeNeeded = false;
}

void frmWendral::ChooseMaze(RoomStyle style) {
  if (MazeChooser) {
    MazeChooser(*this, style);
  } else if (style == RoomStyle::Hex) {
    SelectHexMaze(SeedText, Grid, GridLastCol, GridLastRow, PathStack, RoomCount, RoomColumns, RoomRows, kTimeBudget);
  } else {
    SelectSquareMaze(SeedText, Grid, GridLastCol, GridLastRow, PathStack, RoomCount, RoomColumns, RoomRows,
                     kTimeBudget);
  }
}

}  // namespace wendral
