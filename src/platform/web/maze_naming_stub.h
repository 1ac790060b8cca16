// STAND-IN until the game itself has frmWendral::StartWithMaze and calls Window::ShowMazeName after
// each new maze and tilt change. Until then the web page does both from outside the game: it chooses
// the game's mazes through frmWendral::MazeChooser (the named maze first, then the timed search as
// the game runs it), remembers the digits chosen, and shows the name of the maze on screen after
// every event. When the game has both, web_main.cpp calls form.StartWithMaze and this file goes.
#pragma once

#include <optional>
#include <string>

#include "app/form.h"
#include "app/maze_name.h"
#include "platform/web/web_window.h"

namespace wendral {

class MazeNamingStub {
 public:
  MazeNamingStub(frmWendral& form, WebWindow& window);
  // Before Form_Load: the first maze laid out is this one, in its room counts, from its digits.
  void StartWithMaze(const NamedMaze& maze);
  // After Form_Load, before the first Form_Resize: the named maze's style and tilt.
  void AfterLoad();
  // After every event: the name of the maze on screen, when it or its tilt changed.
  void AfterEvent();

 private:
  void Choose(frmWendral& form, RoomStyle style);

  frmWendral& form_;
  WebWindow& window_;
  std::optional<NamedMaze> pending_;
  std::optional<NamedMaze> chosen_;
  std::string shown_;
};

}  // namespace wendral
