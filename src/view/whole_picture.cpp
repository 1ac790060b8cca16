// The whole picture of a maze, stage after stage, and the finishing drawings over it.
#include "view/whole_picture.h"

namespace wendral {

void DrawFinishing(const RoomStyleDriver& driver, const Painter& painter, const Maze& maze,
                   const PictureFinish& finish) {
  driver.DrawTrail(painter, maze.Layout, finish.WalkGrid, finish.ExitReached);
  if (finish.Solution) driver.DrawSolution(painter, maze);
}

bool DrawWholePicture(RoomStyleDriver& driver, const Painter& painter, const Maze& maze, const PictureFinish& finish) {
  CycleStage stage = CycleStage::SetUpDone;
  while (PictureInProgress(stage)) {
    const std::optional<CycleStage> next = driver.DrawStage(stage, painter, maze);
    if (!next) return false;
    stage = *next;
  }
  DrawFinishing(driver, painter, maze, finish);
  return true;
}

}  // namespace wendral
