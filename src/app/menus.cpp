// The menu commands (New, Solve, Clear, Exit, the two room styles) and the About box. Each command
// changes the game state and hands the rest to the event cycle; only Solve draws directly.
#include "app/form.h"

namespace wendral {

std::string frmWendral::AboutMessage() {
  const std::string cr(1, '\r');
  const std::string copyright = std::string("Copyright ") + "\xC2\xA9" + " 2026 the Wendral authors";
  return std::string(text::kTitle) + cr + cr + copyright + cr + cr +
         "Wendral is free software under the MIT licence.";
}

void frmWendral::mnuActionItem_Click(std::int16_t index) {
  switch (index) {
    case item::New:
      SolutionShown = false;
      Form_Resize();
      break;
    case item::Solve: {
      if (!MazePlayable()) break;
      SolutionShown = true;
      window_.SetStatusText("");
      if (HexStyleSelected()) {
        DrawHexSolution(GridLastRow, Grid, MazeWidth, OffsetX, MazeLength, TiltCos, TiltSin, ScaleX, ScaleY,
                        ViewDistance);
      } else {
        DrawSquareSolution(GridLastRow, Grid, MazeWidth, OffsetX, MazeLength, TiltCos, TiltSin, ScaleX, ScaleY,
                           ViewDistance);
      }
      break;
    }
    case item::Clear:
      if (!MazePlayable()) break;
      ExitReached = false;
      SolutionShown = false;
      ViewDirty = true;
      RunState = run::StartOver;
      ResetWalking();
      window_.Refresh();
      break;
    case item::Exit:
      RunState = run::Closing;
      window_.SetTimerArmed(false);
      ReleaseGameObjects();
      window_.EndProgram();
      break;
    default:
      break;  // the separator and anything else: nothing
  }
}

void frmWendral::mnuStyleItem_Click(std::int16_t index) {
  if (index != item::Hexagonal && index != item::Square) return;
  const std::int16_t other = index == item::Hexagonal ? item::Square : item::Hexagonal;
  if (!window_.MenuChecked(Menu::Style, other)) return;  // already the chosen style
  window_.SetMenuChecked(Menu::Style, other, false);
  window_.SetMenuChecked(Menu::Style, index, true);
  SolutionShown = false;
  Form_Resize();
}

void frmWendral::mnuHelpItem_Click(std::int16_t /*index*/) {
  window_.MessageBox(text::kTitle, AboutMessage());
}

}  // namespace wendral
