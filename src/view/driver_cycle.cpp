// What both build drivers do between stages and at the end of a cycle: yield to the window's
// pending events, look at RunState afterwards, re-arm the timer or finish the picture.
#include "app/form.h"

namespace wendral {

void frmWendral::AfterStage(bool wallStage) {
  window_.DoEvents();
  if (RunState < run::Idle) {
    window_.SetTimerArmed(true);
  } else if (RunState == run::Idle && wallStage) {
    FinishCycle();
  }
}

void frmWendral::FinishCycle() {
  DrawPending = false;
  // The maze on screen decides: the style menu may have changed during the last yield.
  const bool hex = LaidOutHex;
  if (hex) {
    DrawHexTrail(GridLastCol, GridLastRow, WalkGrid, MazeWidth, OffsetX, MazeLength, TiltCos, TiltSin, ScaleX, ScaleY,
                 ViewDistance);
  } else {
    DrawSquareTrail(GridLastCol, GridLastRow, WalkGrid, MazeWidth, OffsetX, MazeLength, TiltCos, TiltSin, ScaleX,
                    ScaleY, ViewDistance);
  }
  if (SolutionShown) {
    if (hex) {
      DrawHexSolution(GridLastRow, Grid, MazeWidth, OffsetX, MazeLength, TiltCos, TiltSin, ScaleX, ScaleY,
                      ViewDistance);
    } else {
      DrawSquareSolution(GridLastRow, Grid, MazeWidth, OffsetX, MazeLength, TiltCos, TiltSin, ScaleX, ScaleY,
                         ViewDistance);
    }
    window_.SetStatusText("");
  } else if (ExitReached) {
    window_.SetStatusText(text::kCongratulations);
  } else {
    window_.SetStatusText(hex ? text::kHexInstruction : text::kSquareInstruction);
  }
  window_.SetMenuEnabled(Menu::Action, item::Solve, true);
  window_.SetMenuEnabled(Menu::Action, item::Clear, true);
}

}  // namespace wendral
