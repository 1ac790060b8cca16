// A loaded main window on the test double, for the square view and play: a clock that moves on at
// every reading (so each maze choice tries one candidate), a maze laid out from a picture, and the
// lines that were drawn, in maze units where a test wants them.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/form_fixture.h"

namespace wendral::testing {

class SquareFixture : public FormFixture {
 protected:
  SquareFixture() : FormFixture([this](Maze& maze, RoomStyle style) { return mazes.Choose(maze, style); }) {
    readClock = [this] {
      clock += 0.5f;  // more than the maze choice's budget at every reading
      return clock;
    };
  }

  // Shows the window and draws its first picture.
  void ShowAndDraw(int widthPx = 800, int heightPx = 600) {
    Show(widthPx, heightPx);
    window.RunTimer();
  }

  // Lays out the maze of `rows` as the next maze (the first, or a new one through the menu) and draws
  // its picture; the trail starts afresh and the view follows the maze. What was drawn is forgotten.
  void UseMaze(const std::vector<std::string_view>& rows) {
    mazes.LayOutNext(SquareMazeOfPicture(rows));
    if (form.MazeLaidOut()) {
      window.ClickMenu(Menu::Action, item::New);
      window.RunTimer();
    } else {
      ShowAndDraw();
    }
    ASSERT_FALSE(mazes.Pending()) << "the maze was not laid out";
    ASSERT_EQ(form.RunState(), CycleStage::Idle);
    window.surface.Forget();
  }

  // The pixel of a point of maze space at the height of the wall tops.
  WindowPoint At(double x, double y) {
    return form.ProjectPoint({x, y, 2.0});
  }

  // A line from one maze point to another in a shade, as the recorder would see it.
  Line Expected(double x1, double y1, double x2, double y2, Shade shade) {
    return Line{At(x1, y1), At(x2, y2), form.GetShades().ShadeColors[static_cast<std::size_t>(shade)]};
  }
  std::vector<Line> LinesDrawn() const {
    std::vector<Line> out;
    for (const PaintOp& op : window.surface.Lines()) out.push_back(Line{op.points[0], op.points[1], op.rgb});
    return out;
  }
  COLORREF Rgb(Shade shade) const { return form.GetShades().ShadeColors[static_cast<std::size_t>(shade)]; }

  HandMadeMazes mazes{form, [this] { return readClock(); }};
};

}  // namespace wendral::testing
