// A room style's driver on its own: a maze (from a grid picture, or laid out and filled by hand), the
// driver's view of it for a window of a given size, and painters over the test double's recording
// surface, so that a test runs the drawing stages itself and reads what each one painted.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "maze/grid.h"
#include "maze/grid_picture.h"
#include "maze/maze.h"
#include "support/fake_window.h"
#include "view/geometry.h"
#include "view/room_style_driver.h"
#include "view/shades.h"

namespace wendral::testing {

// A line as the recorder saw it: end points in pixels and its colour.
struct Line {
  WindowPoint from, to;
  COLORREF rgb;
  friend bool operator==(const Line&, const Line&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << "(" << l.from.x << "," << l.from.y << ")-(" << l.to.x << "," << l.to.y << ") #" << std::hex << l.rgb
            << std::dec;
}

// The shade of every painted face, in painting order (-1 for a colour that is no shade).
inline std::vector<int> ShadesOf(const std::vector<PaintOp>& ops, const Shades& shades) {
  std::vector<int> out;
  for (const PaintOp& op : ops) {
    int shade = -1;
    for (int k = 0; k < 16; ++k) {
      if (shades.ShadeColors[static_cast<std::size_t>(k)] == op.rgb) shade = k;
    }
    out.push_back(shade);
  }
  return out;
}

class StageBench {
 public:
  // A window of widthPx by heightPx pixels (the tilt bar and status line of the design window) showing
  // `maze` in `style` at a tilt of `tiltDegrees`.
  StageBench(RoomStyle style, Maze maze, int widthPx = 400, int heightPx = 298, double tiltDegrees = 45)
      : maze_(std::move(maze)), driver_(MakeDriver(style)) {
    window.ResizeClient(widthPx, heightPx);
    shades_.Remake(window.Hdc());
    view_ = driver_->ComputeView(maze_.Layout, tiltDegrees, DeviceArea(window.Geometry()));
  }

  RoomStyleDriver& Driver() { return *driver_; }
  Maze& GetMaze() { return maze_; }
  const ViewGeometry& View() const { return view_; }
  void SetView(const ViewGeometry& view) { view_ = view; }
  const wendral::Shades& GetShades() const { return shades_.Get(); }
  COLORREF Rgb(Shade shade) const { return GetShades().ShadeColors[static_cast<std::size_t>(shade)]; }

  // A painter of the bench's shades and view.
  Painter MakePainter() { return Painter(window, GetShades(), view_); }
  // The pixel of a maze point under the bench's view.
  WindowPoint Pixel(double x, double y, double z) { return MakePainter().Project({x, y, z}); }

  // Runs one stage and returns the stage that comes next (nothing for a stage the style does not
  // have); what was painted before is forgotten, so the surface holds only this stage's drawing.
  std::optional<CycleStage> Run(CycleStage stage) {
    window.surface.Forget();
    return driver_->DrawStage(stage, MakePainter(), maze_);
  }

  // Runs the stages from `from` until `until` comes next (or a stage gives nothing, or `limit`
  // calls), returning the fills of each call in order.
  std::vector<std::vector<PaintOp>> RunUntil(CycleStage from, CycleStage until, int limit = 1000) {
    std::vector<std::vector<PaintOp>> calls;
    std::optional<CycleStage> stage = from;
    while (stage && *stage != until && static_cast<int>(calls.size()) < limit) {
      stage = Run(*stage);
      calls.push_back(window.surface.Fills());
    }
    return calls;
  }

  // The stages from SetUpDone to the first call of `stage`, which is then the next to run.
  void RunUpTo(CycleStage stage) { RunUntil(CycleStage::SetUpDone, stage); }

  // The lines drawn, and a line from one maze point to another at the height of the wall tops in a
  // shade as the recorder would see it.
  std::vector<Line> LinesDrawn() const {
    std::vector<Line> out;
    for (const PaintOp& op : window.surface.Lines()) out.push_back(Line{op.points[0], op.points[1], op.rgb});
    return out;
  }
  Line Expected(double x1, double y1, double x2, double y2, Shade shade) {
    return Line{Pixel(x1, y1, 2.0), Pixel(x2, y2, 2.0), Rgb(shade)};
  }

  std::vector<int> FillShades() const { return ShadesOf(window.surface.Fills(), GetShades()); }

  FakeWindow window;

 private:
  Maze maze_;
  std::unique_ptr<RoomStyleDriver> driver_;
  ScopedShades shades_;
  ViewGeometry view_;
};

// The square maze of a picture of its grid (see maze/grid_picture.h), its path stack sized for its
// rooms; a solution marked in the picture is the maze's.
inline Maze SquareMazeOfPicture(const std::vector<std::string_view>& rows) {
  Maze maze;
  maze.Grid = GridFromPicture(rows);
  const auto columns = static_cast<std::int16_t>(maze.Grid.LastCol() / 2);
  const auto roomRows = static_cast<std::int16_t>(maze.Grid.LastRow() / 2);
  maze.Layout = MazeLayout{columns, roomRows, static_cast<std::int16_t>(columns * roomRows), maze.Grid.LastCol(),
                           maze.Grid.LastRow()};
  maze.PathStack.resize(static_cast<std::size_t>(maze.Layout.RoomCount) + 1);
  return maze;
}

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

// A maze of a style laid out at a size, every cell `cell`.
inline Maze FilledMaze(RoomStyle style, std::int16_t roomColumns, std::int16_t roomRows, Byte cell) {
  Maze maze;
  maze.LayOut(LayoutFor(style, roomColumns, roomRows));
  for (int r = 0; r <= maze.Grid.LastRow(); ++r) {
    for (int c = 0; c <= maze.Grid.LastCol(); ++c) maze.Grid[r][c] = cell;
  }
  return maze;
}

}  // namespace wendral::testing
