// How stage 0 of both build drivers fills a newly laid-out grid: the maze search of the room style
// under its time budget, or a chooser put in by a tool or a test.
#include "app/form.h"
#include "platform/clock.h"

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
  } else {
    Maze maze;
    maze.Layout = MazeLayout{RoomColumns, RoomRows, RoomCount, GridLastCol, GridLastRow};
    maze.Grid = std::move(Grid);
    maze.PathStack = std::move(PathStack);
    SearchLimit limit;
    limit.TimeBudget = kTimeBudget;
    limit.Clock = ReadClock;
    if (style == RoomStyle::Hex) {
      SelectHexMaze(SeedText, maze, limit);
    } else {
      SelectSquareMaze(SeedText, maze, limit);
    }
    Grid = std::move(maze.Grid);
    PathStack = std::move(maze.PathStack);
  }
}

}  // namespace wendral
