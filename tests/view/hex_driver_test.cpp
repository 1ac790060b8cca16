// The hexagonal build driver on its own: the layout and view of a drawing area, the order and number of
// its stage calls, the corner tables of one period as the faces show them, the floor bands and edge
// pieces, the posts and their side faces, and the walls of each grid row in its phase, with their
// shades and painter's order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "maze/area_layout.h"
#include "support/stage_bench.h"
#include "view/hex_driver.h"

namespace wendral {
namespace {

using testing::FilledMaze;
using testing::ShadesOf;
using testing::StageBench;

const double s = std::sqrt(3.0);

using Calls = std::vector<std::vector<PaintOp>>;

// The design window's maze, 9 by 5 rooms (GridLastCol 38: five periods, the last without a shape-4
// wall), every cell `cell`, in a window of widthPx by heightPx pixels.
StageBench NineByFive(Byte cell, int widthPx = 400, int heightPx = 298) {
  return StageBench(RoomStyle::Hex, FilledMaze(RoomStyle::Hex, 9, 5, cell), widthPx, heightPx);
}

// Runs a whole picture; the fills of each wall stage call, by the grid row it draws (one more call,
// the last, ends the picture).
Calls WallRows(StageBench& bench) {
  bench.RunUpTo(CycleStage::Walls);
  return bench.RunUntil(CycleStage::Walls, CycleStage::Idle);
}

std::vector<int> ShadesOfCall(const StageBench& bench, const std::vector<PaintOp>& call) {
  return ShadesOf(call, bench.GetShades());
}

// The corners of a drawn face are the pixels of maze points (given to four decimals: within a pixel).
void ExpectFace(StageBench& bench, const PaintOp& face, const std::vector<FloorPoint>& corners, double z,
                double dy = 0) {
  ASSERT_EQ(face.points.size(), corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const WindowPoint want = bench.Pixel(corners[i].x, corners[i].y + dy, z);
    EXPECT_NEAR(face.points[i].x, want.x, 1) << "corner " << i;
    EXPECT_NEAR(face.points[i].y, want.y, 1) << "corner " << i;
  }
}

// The four posts of period (0, 0), three corners each, in maze units.
const std::vector<FloorPoint> kPosts[4] = {
    {{0, 1.1160}, {0, 0.8660}, {0.2165, 0.9910}},
    {{0.4278, 0.125}, {0.6443, 0}, {0.6443, 0.25}},
    {{1.5, 0.25}, {1.5, 0}, {1.7165, 0.125}},
    {{1.9278, 0.9910}, {2.1443, 0.8660}, {2.1443, 1.1160}},
};

TEST(HexDriver, LayoutAndViewOfDrawingAreas) {
  const HexDriver driver;
  struct Case {
    int width, height;  // the window in pixels
    int columns, rows;
    double mazeWidth, mazeLength;
  };
  // The design window (a drawing area of 5748 by 4182 twips); 120 by 80 pixels (1548 by 912 twips),
  // the smallest maze; 16 pixels, narrower than the tilt bar (16.8): no drawing area at all.
  const Case cases[] = {{400, 298, 9, 5, 14.1443, 8.9103}, {120, 80, 3, 2, 5.1443, 3.7141}, {16, 298, 3, 2, 5.1443, 3.7141}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    FakeWindow window;
    window.ResizeClient(c.width, c.height);
    const MazeLayout layout = driver.LayoutForArea(TwipsArea(window.Geometry()));
    EXPECT_EQ(layout, HexLayout(static_cast<std::int16_t>(c.columns), static_cast<std::int16_t>(c.rows)));
    const ViewGeometry v = driver.ComputeView(layout, 45, DeviceArea(window.Geometry()));
    EXPECT_NEAR(v.MazeWidth, c.mazeWidth, 5e-5);
    EXPECT_NEAR(v.MazeLength, c.mazeLength, 5e-5);
    for (double x : {v.ScaleX, v.ScaleY, v.OffsetX, v.ViewDistance}) EXPECT_TRUE(std::isfinite(x));
    EXPECT_NEAR(v.TiltSin, std::sqrt(0.5), 1e-12);
    if (c.width == 400) {
      EXPECT_EQ(layout.RoomCount, 41);
      EXPECT_EQ(layout.GridLastCol, 38);
      EXPECT_EQ(layout.GridLastRow, 20);
      EXPECT_NEAR(v.OffsetX, 1.1647, 5e-5);
      EXPECT_NEAR(v.ScaleX, 23.2006, 5e-5);
      EXPECT_NEAR(v.ScaleY, 30.4206, 5e-5);
      EXPECT_DOUBLE_EQ(v.ViewDistance, v.MazeWidth);
    }
  }
}

TEST(HexDriver, StagesRunInOrderWithTheirCallsAndFaces) {
  StageBench bench = NineByFive(kCellSolid);
  EXPECT_EQ(bench.Run(CycleStage::SetUpDone), CycleStage::HexFloor);
  EXPECT_EQ(bench.window.surface.FillCount(), 0u) << "the set-up only builds tables";
  // One floor call per room row and one more; the first band lacks its far pieces, the last its near
  // piece; the change to the edges draws nothing.
  const Calls floor = bench.RunUntil(CycleStage::HexFloor, CycleStage::HexEdges);
  std::vector<std::size_t> fills;
  for (const auto& call : floor) fills.push_back(call.size());
  EXPECT_EQ(fills, (std::vector<std::size_t>{2, 4, 4, 4, 3, 0}));
  // Each band one room row below the last, every piece of it: the far strip and trapezoid, the
  // full-width strip at y = s / 2 + k s, and the near trapezoid.
  const double m = bench.View().MazeWidth, in = 0.25 / s + 0.5;
  const std::vector<FloorPoint> pieces[4] = {
      {{in, 0}, {m - in, 0}, {m - in, 0.25}, {in, 0.25}},
      {{0, s / 2}, {m, s / 2}, {m - in, 0.25}, {in, 0.25}},
      {{0, s / 2}, {m, s / 2}, {m, s / 2 + 0.25}, {0, s / 2 + 0.25}},
      {{0, s / 2 + 0.25}, {m, s / 2 + 0.25}, {m - in, s}, {in, s}},
  };
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const std::size_t first = k == 0 ? 2 : 0;
    for (std::size_t i = 0; i < floor[k].size(); ++i) ExpectFace(bench, floor[k][i], pieces[first + i], 0, static_cast<double>(k) * s);
  }
  // One edge call per long room column and one more, each a period to the right.
  const Calls edges = bench.RunUntil(CycleStage::HexEdges, CycleStage::Walls);
  fills.clear();
  for (const auto& call : edges) fills.push_back(call.size());
  EXPECT_EQ(fills, (std::vector<std::size_t>{6, 6, 6, 6, 6, 0}));
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const double dx = 3.0 * static_cast<double>(k);
    ExpectFace(bench, edges[k][0],
               {{kPosts[1][0].x + dx, kPosts[1][0].y}, {kPosts[1][1].x + dx, kPosts[1][1].y},
                {kPosts[2][1].x + dx, kPosts[2][1].y}, {kPosts[2][2].x + dx, kPosts[2][2].y}},
               0);
  }
  // One wall call per grid row and one more; every row in its phase, one room row further down after
  // every fourth: the first post top of rows 0, 4, ... and of rows 2, 6, ...
  const Calls walls = bench.RunUntil(CycleStage::Walls, CycleStage::Idle);
  ASSERT_EQ(walls.size(), 21u + 1u);
  EXPECT_TRUE(walls.back().empty());
  for (std::size_t r = 0; r <= 20; ++r) {
    SCOPED_TRACE(r);
    // The faces of the row's phase, as rows 4 to 7 show them (see the phases' own test below).
    EXPECT_EQ(ShadesOfCall(bench, walls[r]), ShadesOfCall(bench, walls[4 + r % 4]));
    if (r % 2 == 1) continue;
    const double dy = static_cast<double>(r / 4) * s;
    if (r % 4 == 0) {
      ASSERT_EQ(walls[r].size(), 6u + 5u * 6u);
      ExpectFace(bench, walls[r][7], kPosts[1], 2, dy);
    } else {
      ASSERT_EQ(walls[r].size(), 4u + 4u * 6u + 4u);
      ExpectFace(bench, walls[r][5], kPosts[0], 2, dy);
    }
  }
}

TEST(HexDriver, CornerTablesHoldThePeriodsPostsWallsAndFirstFloorBand) {
  // A large window, so that a pixel is a small part of a maze unit.
  StageBench bench = NineByFive(kCellSolid, 4000, 2980);
  ASSERT_NEAR(bench.View().MazeWidth, 14.1443, 5e-5);
  ASSERT_NE(bench.Run(CycleStage::SetUpDone), std::nullopt);
  const Calls floor = bench.RunUntil(CycleStage::HexFloor, CycleStage::HexEdges);
  bench.RunUntil(CycleStage::HexEdges, CycleStage::Walls);
  const Calls walls = bench.RunUntil(CycleStage::Walls, CycleStage::Idle);

  // The tops of period 0's posts: posts 1 and 2 in the rows of phase 0, posts 0 and 3 in phase 2.
  for (auto [post, face] : {std::pair{1, &walls[0][7]}, {2, &walls[0][11]}, {0, &walls[2][5]}, {3, &walls[2][7]}}) {
    SCOPED_TRACE(::testing::Message() << "post " << post);
    ExpectFace(bench, *face, kPosts[post], 2);
  }
  // The tops of period 0's walls, one shape for each edge of the period.
  const std::vector<FloorPoint> shapes[6] = {
      {{0.2165, 0.9910}, {0.6443, 1.7321}, {0.4278, 1.8571}, {0, 1.1160}},
      {{0, 0.8660}, {0.4278, 0.125}, {0.6443, 0.25}, {0.2165, 0.9910}},
      {{0.6443, 0}, {1.5, 0}, {1.5, 0.25}, {0.6443, 0.25}},
      {{1.7165, 0.125}, {2.1443, 0.8660}, {1.9278, 0.9910}, {1.5, 0.25}},
      {{2.1443, 0.8660}, {3, 0.8660}, {3, 1.1160}, {2.1443, 1.1160}},
      {{1.5, 1.7321}, {1.9278, 0.9910}, {2.1443, 1.1160}, {1.7165, 1.8571}},
  };
  const PaintOp* tops[6] = {&walls[3][1], &walls[1][1], &walls[0][9], &walls[1][3], &walls[2][9], &walls[3][3]};
  for (std::size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(::testing::Message() << "wall shape " << k);
    ExpectFace(bench, *tops[k], shapes[k], 2);
  }
  // The four floor pieces of the first room row: the far ones are drawn one row down, with the second
  // band, the near ones with the first.
  const double m = 14.1443;
  const std::vector<FloorPoint> pieces[4] = {
      {{0.6443, 0}, {13.5, 0}, {13.5, 0.25}, {0.6443, 0.25}},
      {{0, 0.8660}, {m, 0.8660}, {13.5, 0.25}, {0.6443, 0.25}},
      {{0, 0.8660}, {m, 0.8660}, {m, 1.1160}, {0, 1.1160}},
      {{0, 1.1160}, {m, 1.1160}, {13.5, 1.7321}, {0.6443, 1.7321}},
  };
  ExpectFace(bench, floor[1][0], pieces[0], 0, s);
  ExpectFace(bench, floor[1][1], pieces[1], 0, s);
  ExpectFace(bench, floor[0][0], pieces[2], 0);
  ExpectFace(bench, floor[0][1], pieces[3], 0);
}

TEST(HexDriver, PostsShowTheSideThatFacesTheCentreLine) {
  StageBench bench = NineByFive(kCellSolid);  // MazeWidth 14.1443: the centre line at 7.0722, in period 2
  struct PostCase {
    int post;
    double dx;      // translation of the period's posts
    double halfAt;  // when positive: the maze width is twice this (the centre line at that x)
    int shade;      // the side face's shade, or -1 for none
  };
  const PostCase cases[] = {
      {1, 6, 0, 3},        // corner 1 at 6.6443: left of the centre, its +x side
      {2, 6, 0, 9},        // corner 1 at 7.5: right of the centre, its -x side
      {0, 6, 0, -1},       // corner 1 at 6: left of the centre, its side faces away
      {3, 6, 0, -1},       // corner 1 at 8.1443: right of the centre, its side faces away
      {3, 0, 0, 3},        // period 0: far left
      {0, 12, 0, 9},       // period 4: far right
      {1, 0, 0.6443, -1},  // exactly on the centre line: nothing
  };
  const ViewGeometry view = bench.View();
  for (const PostCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "post " << c.post << " moved by " << c.dx);
    std::array<FloorPoint, 3> corners;
    for (std::size_t k = 0; k < 3; ++k) {
      corners[k] = kPosts[c.post][k];
      corners[k].x += c.dx;
    }
    ViewGeometry v = view;
    if (c.halfAt > 0) v.MazeWidth = 2 * c.halfAt;
    bench.SetView(v);
    bench.window.surface.Forget();
    HexDriver::DrawHexPost(bench.MakePainter(), corners, true, 5);
    if (c.shade < 0) {
      EXPECT_TRUE(bench.FillShades().empty());
      continue;
    }
    ASSERT_EQ(bench.FillShades(), std::vector<int>{c.shade});
    // The side parallel to y: from corner 1 to corner 2 facing +x, from corner 0 to corner 1 facing -x.
    const FloorPoint a = c.shade == 3 ? corners[2] : corners[1];
    const FloorPoint b = c.shade == 3 ? corners[1] : corners[0];
    EXPECT_EQ(bench.window.surface.Fills()[0].points,
              (std::vector<WindowPoint>{bench.Pixel(a.x, a.y, 2), bench.Pixel(b.x, b.y, 2), bench.Pixel(b.x, b.y, 0),
                                        bench.Pixel(a.x, a.y, 0)}));
  }

  // A full post: its near face from corner 0 to corner 2 in the given shade, then its top.
  bench.SetView(view);
  const std::array<FloorPoint, 3> p = {kPosts[2][0], kPosts[2][1], kPosts[2][2]};
  bench.window.surface.Forget();
  HexDriver::DrawHexPost(bench.MakePainter(), p, false, 5);
  ASSERT_EQ(bench.FillShades(), (std::vector<int>{5, 12}));
  EXPECT_EQ(bench.window.surface.Fills()[0].points,
            (std::vector<WindowPoint>{bench.Pixel(p[0].x, p[0].y, 2), bench.Pixel(p[2].x, p[2].y, 2),
                                      bench.Pixel(p[2].x, p[2].y, 0), bench.Pixel(p[0].x, p[0].y, 0)}));
  EXPECT_EQ(bench.window.surface.Fills()[1].points,
            (std::vector<WindowPoint>{bench.Pixel(p[0].x, p[0].y, 2), bench.Pixel(p[1].x, p[1].y, 2),
                                      bench.Pixel(p[2].x, p[2].y, 2)}));
}

TEST(HexDriver, FloorOfATwoRowMazeAndItsZigzagEdges) {
  // 3 by 2 rooms: MazeWidth 5.1443, MazeLength 3.7141.
  StageBench bench(RoomStyle::Hex, FilledMaze(RoomStyle::Hex, 3, 2, kCellSolid), 120, 80);
  const double m = bench.View().MazeWidth, in = 0.25 / s + 0.5, l = bench.View().MazeLength;
  ASSERT_NEAR(m, 5.1443, 5e-5);
  auto floorQuad = [&](std::initializer_list<FloorPoint> corners) {
    std::vector<WindowPoint> out;
    for (const FloorPoint& p : corners) out.push_back(bench.Pixel(p.x, p.y, 0));
    return out;
  };
  ASSERT_EQ(bench.Run(CycleStage::SetUpDone), CycleStage::HexFloor);

  bench.Run(CycleStage::HexFloor);  // the first room row: the full-width strip and the near trapezoid
  auto fills = bench.window.surface.Fills();
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].points, floorQuad({{0, s / 2}, {m, s / 2}, {m, s / 2 + 0.25}, {0, s / 2 + 0.25}}));
  EXPECT_EQ(fills[1].points, floorQuad({{0, s / 2 + 0.25}, {m, s / 2 + 0.25}, {m - in, s}, {in, s}}));

  bench.Run(CycleStage::HexFloor);  // the last room row: the far strip, the far trapezoid and the full-width strip
  fills = bench.window.surface.Fills();
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].points, floorQuad({{in, s}, {m - in, s}, {m - in, s + 0.25}, {in, s + 0.25}}));
  EXPECT_EQ(fills[1].points, floorQuad({{0, 1.5 * s}, {m, 1.5 * s}, {m - in, s + 0.25}, {in, s + 0.25}}));
  EXPECT_EQ(fills[2].points, floorQuad({{0, 1.5 * s}, {m, 1.5 * s}, {m, 1.5 * s + 0.25}, {0, 1.5 * s + 0.25}}));
  for (int shade : bench.FillShades()) EXPECT_EQ(shade, 6);

  ASSERT_EQ(bench.Run(CycleStage::HexFloor), CycleStage::HexEdges);
  // Each long room column: three pieces at the far edge, each followed by its mirror at the near edge.
  for (double dx : {0.0, 3.0}) {
    SCOPED_TRACE(dx);
    ASSERT_EQ(bench.Run(CycleStage::HexEdges), CycleStage::HexEdges);
    fills = bench.window.surface.Fills();
    ASSERT_EQ(fills.size(), 6u);
    const FloorPoint pieces[3][4] = {
        {{(1 - 0.25 / s) / 2, 0.125}, {in, 0}, {1.5, 0}, {(0.25 / s + 1) * 1.5, 0.125}},
        {{0, s / 2}, {(1 - 0.25 / s) / 2, 0.125}, {(0.25 / s + 1) * 1.5, 0.125}, {0.25 / s + 2, s / 2}},
        {{0, s / 2 + 0.25}, {0, s / 2}, {0.25 / s + 2, s / 2}, {0.25 / s + 2, s / 2 + 0.25}},
    };
    for (std::size_t k = 0; k < 3; ++k) {
      const auto& q = pieces[k];
      EXPECT_EQ(fills[2 * k].points, floorQuad({{q[0].x + dx, q[0].y}, {q[1].x + dx, q[1].y}, {q[2].x + dx, q[2].y},
                                                {q[3].x + dx, q[3].y}}));
      EXPECT_EQ(fills[2 * k + 1].points,
                floorQuad({{q[0].x + dx, l - q[0].y}, {q[1].x + dx, l - q[1].y}, {q[2].x + dx, l - q[2].y},
                           {q[3].x + dx, l - q[3].y}}));
    }
  }
  EXPECT_EQ(bench.Run(CycleStage::HexEdges), CycleStage::Walls);
}

TEST(HexDriver, EachPhaseDrawsItsPostsAndWallsInShadesAndPaintersOrder) {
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
    std::size_t row;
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
    StageBench bench = NineByFive(c.cells);
    const Calls rows = WallRows(bench);
    ASSERT_GT(rows.size(), c.row);
    EXPECT_EQ(ShadesOfCall(bench, rows[c.row]), c.shades);
  }
}

TEST(HexDriver, WallsSitOnTheirEdgesTranslatedByWholePeriods) {
  StageBench bench = NineByFive(kCellSolid);
  const Calls rows = WallRows(bench);
  struct WallCase {
    std::size_t row;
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
    const std::vector<int> shades = ShadesOfCall(bench, rows[c.row]);
    std::vector<PaintOp> ofShade;
    for (std::size_t i = 0; i < shades.size(); ++i) {
      if (shades[i] == c.shade) ofShade.push_back(rows[c.row][i]);
    }
    ASSERT_GT(ofShade.size(), c.index);
    const auto a = c.nearLeft, b = c.nearRight;
    EXPECT_EQ(ofShade[c.index].points, (std::vector<WindowPoint>{bench.Pixel(a.x, a.y, 2), bench.Pixel(b.x, b.y, 2),
                                                                 bench.Pixel(b.x, b.y, 0), bench.Pixel(a.x, a.y, 0)}));
  }
}

TEST(HexDriver, TheEntranceGetsNoFarWall) {
  StageBench bench = NineByFive(kCellSolid);
  bench.GetMaze().Grid[0][3] = kCellPath;  // the entrance
  bench.GetMaze().Grid[2][3] = kCellPath;  // the start room
  const Calls rows = WallRows(bench);
  const std::vector<int> shades = ShadesOfCall(bench, rows[0]);
  std::vector<PaintOp> walls;
  for (std::size_t i = 0; i < shades.size(); ++i) {
    if (shades[i] == 7) walls.push_back(rows[0][i]);
  }
  // Far walls at columns 11, 19, 27 and 35 (periods 1 to 4), none at the entrance (column 3).
  ASSERT_EQ(walls.size(), 4u);
  const double t = 0.25 / s;
  for (std::size_t p = 1; p <= 4; ++p) {
    EXPECT_EQ(walls[p - 1].points[0], bench.Pixel(t + 0.5 + 3.0 * static_cast<double>(p), 0.25, 2));
  }
}

}  // namespace
}  // namespace wendral
