// The faces of the hexagonal view: the corner tables, the floor bands and edge pieces, the posts and
// their side faces, and the walls of one grid row in each of the four phases, with their shades and
// painter's order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/hex_test_support.h"

namespace wendral {
namespace {

using testing::HexFixture;

const double s = std::sqrt(3.0);

class HexFacesTest : public HexFixture {
 protected:
  // The shade of each painted face, in painting order.
  std::vector<int> Shades() {
    std::vector<int> out;
    for (const PaintOp& op : window.surface.Fills()) {
      int shade = -1;
      for (int k = 0; k < 16; ++k) {
        if (form.GetShades().ShadeColors[static_cast<std::size_t>(k)] == op.rgb) shade = k;
      }
      out.push_back(shade);
    }
    return out;
  }

  // The pixels of a floor quadrilateral of maze points (z = 0).
  std::vector<WindowPoint> FloorQuad(std::initializer_list<FloorPoint> corners) {
    std::vector<WindowPoint> out;
    for (const FloorPoint& p : corners) out.push_back(Pixel(p.x, p.y, 0));
    return out;
  }

  // A driver of the test's own, its corner tables built for the window's maze, which the test's copy
  // of that maze goes with.
  void BuildTemplates() {
    maze = form.GetMaze();
    hex.BuildHexTemplates(form.View().MazeWidth);
  }

  void FillGrid(Byte code) {
    for (int r = 0; r <= maze.Layout.GridLastRow; ++r) {
      for (int c = 0; c <= maze.Layout.GridLastCol; ++c) maze.Grid[r][c] = code;
    }
  }

  // The painter of the window's shades and view.
  Painter WindowPainter() { return Painter(window, form.GetShades(), form.View()); }

  // Draws one grid row of the test's maze in its phase at its room row's offset, recording only that row.
  void DrawWallRow(int row) {
    hex.DrawRow = static_cast<std::int16_t>(row);
    hex.RowPhase = static_cast<std::uint8_t>(row % 4);
    hex.RowOffsetY = (row / 4) * s;
    window.surface.Forget();
    hex.DrawHexWallRow(WindowPainter(), maze.Grid, maze.Layout.GridLastCol);
  }

  HexDriver hex;
  Maze maze;
};

void ExpectPoint(const FloorPoint& got, double x, double y) {
  EXPECT_NEAR(got.x, x, 5e-5);
  EXPECT_NEAR(got.y, y, 5e-5);
}

TEST_F(HexFacesTest, CornerTablesHoldThePeriodsPostsWallsAndFirstFloorBand) {
  DrawHex();  // 9 room columns: MazeWidth 14.1443
  BuildTemplates();
  const double posts[4][3][2] = {
      {{0, 1.1160}, {0, 0.8660}, {0.2165, 0.9910}},
      {{0.4278, 0.125}, {0.6443, 0}, {0.6443, 0.25}},
      {{1.5, 0.25}, {1.5, 0}, {1.7165, 0.125}},
      {{1.9278, 0.9910}, {2.1443, 0.8660}, {2.1443, 1.1160}},
  };
  for (std::size_t p = 0; p < 4; ++p) {
    for (std::size_t c = 0; c < 3; ++c) {
      SCOPED_TRACE(::testing::Message() << "post " << p << " corner " << c);
      ExpectPoint(hex.PostTemplate[p][c], posts[p][c][0], posts[p][c][1]);
    }
  }
  const double shapes[6][4][2] = {
      {{0.2165, 0.9910}, {0.6443, 1.7321}, {0.4278, 1.8571}, {0, 1.1160}},
      {{0, 0.8660}, {0.4278, 0.125}, {0.6443, 0.25}, {0.2165, 0.9910}},
      {{0.6443, 0}, {1.5, 0}, {1.5, 0.25}, {0.6443, 0.25}},
      {{1.7165, 0.125}, {2.1443, 0.8660}, {1.9278, 0.9910}, {1.5, 0.25}},
      {{2.1443, 0.8660}, {3, 0.8660}, {3, 1.1160}, {2.1443, 1.1160}},
      {{1.5, 1.7321}, {1.9278, 0.9910}, {2.1443, 1.1160}, {1.7165, 1.8571}},
  };
  const double m = 14.1443;
  const double floor[4][4][2] = {
      {{0.6443, 0}, {13.5, 0}, {13.5, 0.25}, {0.6443, 0.25}},
      {{0, 0.8660}, {m, 0.8660}, {13.5, 0.25}, {0.6443, 0.25}},
      {{0, 0.8660}, {m, 0.8660}, {m, 1.1160}, {0, 1.1160}},
      {{0, 1.1160}, {m, 1.1160}, {13.5, 1.7321}, {0.6443, 1.7321}},
  };
  for (std::size_t c = 0; c < 4; ++c) {
    for (std::size_t k = 0; k < 6; ++k) {
      SCOPED_TRACE(::testing::Message() << "wall shape " << k << " corner " << c);
      ExpectPoint({hex.ShapeTemplate[c][2 * k], hex.ShapeTemplate[c][2 * k + 1]}, shapes[k][c][0], shapes[k][c][1]);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE(::testing::Message() << "floor piece " << k << " corner " << c);
      ExpectPoint({hex.ShapeCorners[c][2 * k], hex.ShapeCorners[c][2 * k + 1]}, floor[k][c][0], floor[k][c][1]);
    }
  }
}

TEST_F(HexFacesTest, PostsShowTheSideThatFacesTheCentreLine) {
  DrawHex();  // 9 room columns: the centre line lies at x = 7.0722, inside period 2
  struct PostCase {
    int post;
    double dx;       // translation of the period's posts
    double halfAt;   // when positive: the maze width is twice this (the centre line at that x)
    int shade;       // the side face's shade, or -1 for none
  };
  const PostCase cases[] = {
      {1, 6, 0, 3},       // corner 1 at 6.6443: left of the centre, its +x side
      {2, 6, 0, 9},       // corner 1 at 7.5: right of the centre, its -x side
      {0, 6, 0, -1},      // corner 1 at 6: left of the centre, its side faces away
      {3, 6, 0, -1},      // corner 1 at 8.1443: right of the centre, its side faces away
      {3, 0, 0, 3},       // period 0: far left
      {0, 12, 0, 9},      // period 4: far right
      {1, 0, 0.5 + 0.25 / s, -1},  // exactly on the centre line: nothing
  };
  for (const PostCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "post " << c.post << " moved by " << c.dx);
    std::array<FloorPoint, 3> corners = Hex().PostTemplate[static_cast<std::size_t>(c.post)];
    for (auto& p : corners) p.x += c.dx;
    const double mazeWidth = c.halfAt > 0 ? 2 * c.halfAt : form.View().MazeWidth;
    window.surface.Forget();
    ViewGeometry view = form.View();
    view.MazeWidth = mazeWidth;
    HexDriver::DrawHexPost(Painter(window, form.GetShades(), view), corners, true, 5);
    if (c.shade < 0) {
      EXPECT_TRUE(Shades().empty());
      continue;
    }
    ASSERT_EQ(Shades(), std::vector<int>{c.shade});
    // The side parallel to y: from corner 1 to corner 2 facing +x, from corner 0 to corner 1 facing -x.
    const FloorPoint a = c.shade == 3 ? corners[2] : corners[1];
    const FloorPoint b = c.shade == 3 ? corners[1] : corners[0];
    EXPECT_EQ(window.surface.Fills()[0].points,
              (std::vector<WindowPoint>{Pixel(a.x, a.y, 2), Pixel(b.x, b.y, 2), Pixel(b.x, b.y, 0), Pixel(a.x, a.y, 0)}));
  }

  // A full post: its near face from corner 0 to corner 2 in the given shade, then its top.
  const auto& p = Hex().PostTemplate[2];
  window.surface.Forget();
  HexDriver::DrawHexPost(WindowPainter(), p, false, 5);
  ASSERT_EQ(Shades(), (std::vector<int>{5, 12}));
  EXPECT_EQ(window.surface.Fills()[0].points,
            (std::vector<WindowPoint>{Pixel(p[0].x, p[0].y, 2), Pixel(p[2].x, p[2].y, 2), Pixel(p[2].x, p[2].y, 0),
                                      Pixel(p[0].x, p[0].y, 0)}));
  EXPECT_EQ(window.surface.Fills()[1].points,
            (std::vector<WindowPoint>{Pixel(p[0].x, p[0].y, 2), Pixel(p[1].x, p[1].y, 2), Pixel(p[2].x, p[2].y, 2)}));
}

TEST_F(HexFacesTest, FloorOfATwoRowMazeAndItsZigzagEdges) {
  ShowHex(120, 80);  // 3 by 2 rooms: MazeWidth 5.1443, MazeLength 3.7141
  while (form.RunState() != CycleStage::HexFloor) ASSERT_TRUE(window.FireTimer());
  const double m = form.View().MazeWidth, in = 0.25 / s + 0.5, l = form.View().MazeLength;
  ASSERT_NEAR(m, 5.1443, 5e-5);

  window.surface.Forget();
  window.FireTimer();  // the first room row: the full-width strip and the near trapezoid
  auto fills = window.surface.Fills();
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].points, FloorQuad({{0, s / 2}, {m, s / 2}, {m, s / 2 + 0.25}, {0, s / 2 + 0.25}}));
  EXPECT_EQ(fills[1].points, FloorQuad({{0, s / 2 + 0.25}, {m, s / 2 + 0.25}, {m - in, s}, {in, s}}));

  window.surface.Forget();
  window.FireTimer();  // the last room row: the far strip, the far trapezoid and the full-width strip
  fills = window.surface.Fills();
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].points, FloorQuad({{in, s}, {m - in, s}, {m - in, s + 0.25}, {in, s + 0.25}}));
  EXPECT_EQ(fills[1].points, FloorQuad({{0, 1.5 * s}, {m, 1.5 * s}, {m - in, s + 0.25}, {in, s + 0.25}}));
  EXPECT_EQ(fills[2].points, FloorQuad({{0, 1.5 * s}, {m, 1.5 * s}, {m, 1.5 * s + 0.25}, {0, 1.5 * s + 0.25}}));
  for (int shade : Shades()) EXPECT_EQ(shade, 6);

  window.FireTimer();  // on to the edges
  ASSERT_EQ(form.RunState(), CycleStage::HexEdges);
  // Each long room column: three pieces at the far edge, each followed by its mirror at the near edge.
  for (double dx : {0.0, 3.0}) {
    SCOPED_TRACE(dx);
    window.surface.Forget();
    window.FireTimer();
    fills = window.surface.Fills();
    ASSERT_EQ(fills.size(), 6u);
    const FloorPoint pieces[3][4] = {
        {{(1 - 0.25 / s) / 2, 0.125}, {in, 0}, {1.5, 0}, {(0.25 / s + 1) * 1.5, 0.125}},
        {{0, s / 2}, {(1 - 0.25 / s) / 2, 0.125}, {(0.25 / s + 1) * 1.5, 0.125}, {0.25 / s + 2, s / 2}},
        {{0, s / 2 + 0.25}, {0, s / 2}, {0.25 / s + 2, s / 2}, {0.25 / s + 2, s / 2 + 0.25}},
    };
    for (std::size_t k = 0; k < 3; ++k) {
      const auto& q = pieces[k];
      EXPECT_EQ(fills[2 * k].points, FloorQuad({{q[0].x + dx, q[0].y}, {q[1].x + dx, q[1].y}, {q[2].x + dx, q[2].y},
                                                {q[3].x + dx, q[3].y}}));
      EXPECT_EQ(fills[2 * k + 1].points,
                FloorQuad({{q[0].x + dx, l - q[0].y}, {q[1].x + dx, l - q[1].y}, {q[2].x + dx, l - q[2].y},
                           {q[3].x + dx, l - q[3].y}}));
    }
  }
  window.FireTimer();
  EXPECT_EQ(form.RunState(), CycleStage::Walls);
}

TEST_F(HexFacesTest, EachPhaseDrawsItsPostsAndWallsInShadesAndPaintersOrder) {
  DrawHex();  // 9 room columns, GridLastCol 38: five periods, the last without a shape-4 wall
  BuildTemplates();
  auto repeat = [](std::vector<int> unit, int times, std::vector<int> tail = {}) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), unit.begin(), unit.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
  };
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct PhaseCase {
    int row;
    Byte cells;
    std::vector<int> shades;
  };
  const PhaseCase cases[] = {
      // Side faces first (posts 1 left of the centre, posts 2 right of it), then per period: post 1,
      // the far wall, post 2, each near face followed by its top.
      {4, kCellSolid, join({3, 3, 3, 9, 9, 9}, repeat({8, 12, 7, 12, 5, 12}, 5))},
      {5, kCellSolid, repeat({4, 12, 10, 12}, 5)},
      {6, kCellSolid, join({3, 3, 9, 9}, repeat({5, 12, 8, 12, 7, 12}, 4, {5, 12, 8, 12}))},
      {7, kCellSolid, repeat({10, 12, 4, 12}, 5)},
      // Open walls are not drawn; the posts are.
      {4, kCellOpen, join({3, 3, 3, 9, 9, 9}, repeat({8, 12, 5, 12}, 5))},
      {5, kCellOpen, {}},
      {6, kCellOpen, join({3, 3, 9, 9}, repeat({5, 12, 8, 12}, 5))},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " cells " << int(c.cells));
    FillGrid(c.cells);
    DrawWallRow(c.row);
    EXPECT_EQ(Shades(), c.shades);
  }
}

TEST_F(HexFacesTest, WallsSitOnTheirEdgesTranslatedByWholePeriods) {
  DrawHex();
  BuildTemplates();
  FillGrid(kCellSolid);
  struct WallCase {
    int row;
    std::size_t index;  // of the wall among the row's fills of its shade
    int shade;
    FloorPoint nearLeft, nearRight;  // corner 3 and corner 2 of the wall
  };
  const double t = 0.25 / s;
  const WallCase cases[] = {
      // Row 4 (second room row): the far wall of period 0's long room.
      {4, 0, 7, {t + 0.5, s + 0.25}, {1.5, s + 0.25}},
      // Row 5: the far-right wall of period 4's long room.
      {5, 4, 10, {13.5, s + 0.25}, {2 - 0.25 / (2 * s) + 12, s + (s + 0.25) / 2}},
      // Row 7: the near-left wall of period 1.
      {7, 1, 10, {3, s + s / 2 + 0.25}, {(1 - t) / 2 + 3, 2 * s + 0.125}},
      // Row 6: the far wall of period 3's short room.
      {6, 3, 7, {t + 2 + 9, 1.5 * s + 0.25}, {12, 1.5 * s + 0.25}},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " wall " << c.index);
    DrawWallRow(c.row);
    const std::vector<int> shades = Shades();
    std::vector<PaintOp> ofShade;
    for (std::size_t i = 0; i < shades.size(); ++i) {
      if (shades[i] == c.shade) ofShade.push_back(window.surface.Fills()[i]);
    }
    ASSERT_GT(ofShade.size(), c.index);
    const auto a = c.nearLeft, b = c.nearRight;
    EXPECT_EQ(ofShade[c.index].points,
              (std::vector<WindowPoint>{Pixel(a.x, a.y, 2), Pixel(b.x, b.y, 2), Pixel(b.x, b.y, 0), Pixel(a.x, a.y, 0)}));
  }
}

TEST_F(HexFacesTest, TheEntranceGetsNoFarWall) {
  DrawHex();
  BuildTemplates();
  ASSERT_EQ(form.GetMaze().Grid[0][3], kCellPath);
  DrawWallRow(0);
  const std::vector<int> shades = Shades();
  std::vector<PaintOp> walls;
  for (std::size_t i = 0; i < shades.size(); ++i) {
    if (shades[i] == 7) walls.push_back(window.surface.Fills()[i]);
  }
  // Far walls at columns 11, 19, 27 and 35 (periods 1 to 4), none at the entrance (column 3).
  ASSERT_EQ(walls.size(), 4u);
  const double t = 0.25 / s;
  for (std::size_t p = 1; p <= 4; ++p) {
    EXPECT_EQ(walls[p - 1].points[0], Pixel(t + 0.5 + 3.0 * static_cast<double>(p), 0.25, 2));
  }
}

}  // namespace
}  // namespace wendral
