// Helpers for tests of the hexagonal style: a main window on the test double switched to hexagonal
// rooms with a clock that moves on at every reading (so the timed maze search ends) and a grid a test
// may fill by hand, the solution of a grid as key presses, and the pixel a maze point lands on.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/form.h"
#include "support/form_fixture.h"
#include "maze/maze_library.h"
#include "support/solution_walk.h"

namespace wendral::testing {

// The keys of the six base hexagonal directions (0 up-left, 1 down-left, 2 up, 3 down, 4 up-right,
// 5 down-right).
inline constexpr std::int16_t kHexKeys[6] = {vk::Home, vk::End, vk::Up, vk::Down, vk::PageUp, vk::PageDown};

class HexFixture : public FormFixture {
 protected:
  HexFixture() : FormFixture([this](Maze& maze, RoomStyle style) { return mazes.Choose(maze, style); }) {
    readClock = [this] {
      clock += 0.05f;
      return clock;
    };
  }

  // Shows the window at a client size in pixels and switches to hexagonal rooms; the cycle is then
  // pending (the timer armed, RunState 0).
  void ShowHex(int widthPx = 400, int heightPx = 298) {
    Show(widthPx, heightPx);
    window.ClickMenu(Menu::Style, item::Hexagonal);
  }

  // Shows the window in hexagonal rooms and runs the whole cycle.
  void DrawHex(int widthPx = 400, int heightPx = 298) {
    ShowHex(widthPx, heightPx);
    window.RunTimer();
    ASSERT_EQ(form.RunState(), CycleStage::Idle);
  }

  // The pixel of a maze point under the form's current view.
  WindowPoint Pixel(double x, double y, double z) {
    return form.ProjectPoint({x, y, z});
  }

  // A test may fill the next maze's grid by hand (FillNext); otherwise the game's search chooses.
  HandMadeMazes mazes{form, [this] { return readClock(); }};
};

}  // namespace wendral::testing
