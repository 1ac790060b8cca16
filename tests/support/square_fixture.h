// A loaded main window on the test double, for the square view and play: a clock that moves on at
// every reading (so each maze choice tries one candidate), a maze laid out from a picture, and the
// lines that were drawn, in maze units where a test wants them.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "support/form_fixture.h"

namespace wendral::testing {

// A line as the recorder saw it: end points in pixels and its colour.
struct Line {
  WindowPoint from, to;
  COLORREF rgb;
  friend bool operator==(const Line&, const Line&) = default;
};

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

// The smallest maze, 2 by 2 rooms; its solution goes right from the start room, then down to the exit.
inline const std::vector<std::string_view> kSmallestMaze = {
    "01000",
    "01110",
    "02010",
    "02010",
    "00010",
};

// 3 by 3 rooms; the solution runs along the top row of rooms, then down the right-hand column.
inline const std::vector<std::string_view> kThreeByThree = {
    "0100000",
    "0111110",
    "0200010",
    "0222010",
    "0200010",
    "0222010",
    "0000010",
};

inline std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << "(" << l.from.x << "," << l.from.y << ")-(" << l.to.x << "," << l.to.y << ") #" << std::hex << l.rgb
            << std::dec;
}

}  // namespace wendral::testing
