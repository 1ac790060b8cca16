// The menu commands (New, Solve, Clear, Exit, the two room styles, the colour sets) and the About box.
// Each command changes the game state and hands the rest to the event cycle; only Solve draws directly.
#include <array>

#include "app/form.h"

namespace wendral {

std::string frmWendral::AboutMessage() {
  const std::string cr(1, '\r');
  const std::string copyright = std::string("Copyright ") + "\xC2\xA9" + " 2026 the Wendral authors";
  return std::string(text::kTitle) + cr + cr + copyright + cr + cr + "Wendral is free software under the MIT licence.";
}

std::string frmWendral::HowToPlayMessage(bool touchFirst, ColourScheme colours) {
  const std::string cr(1, '\r');
  const std::string goal = "Walk from the entrance at the far edge of the maze to the exit at the near edge.";
  // The lines as each colour set draws them.
  constexpr std::array<const char*, kColourSchemeCount> kTrailWords = {
      "The green line is your trail; it turns yellow where you turn back. Solve shows the way in red.",
      "The wide black line is your trail; it turns thin and blue where you turn back. Solve shows the way "
      "in crimson.",
      "The wide cyan line is your trail; it turns thin and yellow where you turn back. Solve shows the way "
      "in salmon.",
  };
  const auto set = static_cast<std::size_t>(colours);
  const std::string trail = kTrailWords[set < kTrailWords.size() ? set : 0];
  if (touchFirst) {
    return goal + cr + cr + "Swipe to take a step; swipe and hold to keep walking." + cr +
           "Tap a room to walk towards it: the walk stops where the way branches, so each choice is yours." +
           cr + "Tap below the maze to walk out through the exit." + cr + cr + trail + cr +
           "The bar on the right tilts the view.";
  }
  return goal + cr + cr + "Square rooms: the arrow keys." + cr +
         "Hexagonal rooms: Home, Up Arrow, PgUp, End, Down Arrow and PgDn, or the keypad." + cr + cr +
         "Click a room to walk towards it: the walk stops where the way branches, so each choice is yours." +
         cr + "Click below the maze to walk out through the exit." + cr + cr + trail + cr +
         "The bar on the right tilts the view.";
}

void frmWendral::mnuActionItem_Click(std::int16_t index) {
  StopWalkToRoom();  // every command ends a walk to a clicked room
  switch (index) {
    case item::New:
      AskForNewMaze();
      break;
    case item::Solve:
      if (!MazePlayable()) break;
      solutionShown_ = true;
      window_.SetStatusText("");
      mazeDriver_->DrawSolution(MakePainter(), maze_);
      break;
    case item::Clear:
      if (!MazePlayable()) break;
      exitReached_ = false;
      solutionShown_ = false;
      RestartPicture();
      ResetWalk(walk_, maze_, MazeStyle());
      window_.Refresh();
      break;
    case item::Exit:
      CloseDown();
      window_.EndProgram();
      break;
    default:
      break;  // the separator and anything else: nothing
  }
}

void frmWendral::mnuStyleItem_Click(std::int16_t index) {
  if (const std::optional<ColourScheme> colours = ColoursOfMenuItem(index)) {
    // Other colours: the same maze and trail drawn again (a repaint), the solution if it was shown.
    if (*colours == colours_ || runState_ == CycleStage::Closing) return;
    colours_ = *colours;
    UseChosenColours();
    if (window_.IsMinimized()) return;
    if (TooSmallForMaze(window_.Geometry())) {
      window_.Cls();  // no picture there: only the empty area in the new background
      return;
    }
    window_.Refresh();
    return;
  }
  const std::optional<RoomStyle> chosen = StyleOfMenuItem(index);
  if (!chosen) return;
  if (*chosen == selectedStyle_) return;  // already the chosen style
  selectedStyle_ = *chosen;
  ShowStyleChecks();
  AskForNewMaze();
}

void frmWendral::mnuHelpItem_Click(std::int16_t index) {
  if (index == item::HowToPlay) {
    window_.MessageBox(text::kHowToPlayTitle, HowToPlayMessage(window_.TouchFirst(), colours_));
    return;
  }
  window_.MessageBox(text::kTitle, AboutMessage());
}

}  // namespace wendral
