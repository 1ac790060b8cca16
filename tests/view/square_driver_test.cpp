// The square build driver on its own: the layout and view of a drawing area, the floor stage, the wall
// stage's rows per call and the order and shades of their faces, and the stages it does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/stage_bench.h"
#include "view/square_driver.h"

namespace wendral {
namespace {

using testing::FilledMaze;
using testing::SquareMazeOfPicture;
using testing::StageBench;

constexpr Shade kFloor = 6, kLeftSide = 10, kRightSide = 4, kNearFace = 7, kTop = 12;

TEST(SquareDriver, DesignWindowLayoutAndView) {
  FakeWindow window;
  window.ResizeClient(400, 298);  // drawing area 5748 by 4182 units of 1/1440 inch
  const SquareDriver driver;
  const MazeLayout layout = driver.LayoutForArea(TwipsArea(window.Geometry()));
  EXPECT_EQ(layout, SquareLayout(15, 10));
  EXPECT_EQ(layout.GridLastCol, 30);
  EXPECT_EQ(layout.GridLastRow, 20);
  EXPECT_EQ(layout.RoomCount, 150);

  const ViewGeometry v = driver.ComputeView(layout, 45, DeviceArea(window.Geometry()));
  EXPECT_DOUBLE_EQ(v.MazeWidth, 15.25);
  EXPECT_DOUBLE_EQ(v.MazeLength, 10.25);
  EXPECT_NEAR(v.OffsetX, 15.25 / 13.25, 1e-12);
  EXPECT_DOUBLE_EQ(v.ViewDistance, 15.25);
  EXPECT_NEAR(v.ScaleX, 21.775, 5e-4);
  EXPECT_NEAR(v.ScaleY, 26.601, 5e-4);
  EXPECT_NEAR(v.TiltCos, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(v.TiltSin, std::sqrt(0.5), 1e-12);

  // A maze longer than it is wide is seen from its length away.
  EXPECT_DOUBLE_EQ(driver.ComputeView(SquareLayout(2, 5), 30, DeviceArea(window.Geometry())).ViewDistance, 5.25);
}

TEST(SquareDriver, FloorStageFillsTheWholeFloorOnce) {
  StageBench bench(RoomStyle::Square, SquareMazeOfPicture(testing::kThreeByThree));
  EXPECT_EQ(bench.Run(CycleStage::SetUpDone), CycleStage::Walls);
  ASSERT_EQ(bench.FillShades(), std::vector<int>{kFloor});
  const double w = bench.View().MazeWidth, l = bench.View().MazeLength;
  EXPECT_EQ(bench.window.surface.Fills()[0].points,
            (std::vector<WindowPoint>{bench.Pixel(0, 0, 0), bench.Pixel(w, 0, 0), bench.Pixel(w, l, 0),
                                      bench.Pixel(0, l, 0)}));
}

// Every call of the wall stage draws two grid rows (an even row of posts and horizontal walls, the odd
// row of vertical walls below it) one room further down, the last call the last even row alone; the
// call after it ends the picture without drawing.
TEST(SquareDriver, WallStageDrawsTwoGridRowsPerCall) {
  StageBench bench(RoomStyle::Square, FilledMaze(RoomStyle::Square, 15, 10, kCellSolid));
  bench.RunUpTo(CycleStage::Walls);
  const std::vector<std::vector<PaintOp>> calls = bench.RunUntil(CycleStage::Walls, CycleStage::Idle);
  ASSERT_EQ(calls.size(), 12u);
  // An even row: one side for each of its 16 posts, a front and a top for its 31 blocks; an odd row:
  // one side and a front and top for each of its 16 vertical walls.
  const std::size_t evenRow = 16 + 2 * 31, oddRow = 16 + 2 * 16;
  for (std::size_t k = 0; k < calls.size(); ++k) {
    SCOPED_TRACE(k);
    const std::size_t expected = k < 10 ? evenRow + oddRow : k == 10 ? evenRow : 0;
    ASSERT_EQ(calls[k].size(), expected);
    if (expected == 0) continue;
    // The first front drawn (after the sides) is the near face of the row's first post, at y = k.
    const double y = static_cast<double>(k);
    const PaintOp& firstFront = calls[k][16];
    EXPECT_EQ(firstFront.points, (std::vector<WindowPoint>{bench.Pixel(0, y + 0.25, 2), bench.Pixel(0.25, y + 0.25, 2),
                                                           bench.Pixel(0.25, y + 0.25, 0), bench.Pixel(0, y + 0.25, 0)}));
    EXPECT_EQ(calls[k][17].points, (std::vector<WindowPoint>{bench.Pixel(0, y, 2), bench.Pixel(0.25, y, 2),
                                                             bench.Pixel(0.25, y + 0.25, 2), bench.Pixel(0, y + 0.25, 2)}));
  }
}

TEST(SquareDriver, SideFacesFaceTheCentreLine) {
  StageBench bench(RoomStyle::Square, FilledMaze(RoomStyle::Square, 4, 3, kCellSolid));
  // A maze 4 rooms wide: the centre line is x = 2.125.
  bench.SetView(ViewGeometry{4.25, 3.25, 4.25 / 2.25, 40, 40, 0.6, 0.8, 4.25});
  struct Case {
    double left;
    int shade;  // -1: no face
  };
  const Case cases[] = {{2.0, -1}, {3.0, kLeftSide}, {1.0, kRightSide}, {0.0, kRightSide}, {4.0, kLeftSide},
                        {1.875, -1}, {2.125, -1} /* touch the line */};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    bench.window.surface.Forget();
    const FloorPoint a{c.left, 1}, b{c.left + 0.25, 1}, n{c.left + 0.25, 1.25}, m{c.left, 1.25};
    SquareDriver::DrawSquareSides(bench.MakePainter(), {a, b, n, m});
    if (c.shade < 0) {
      EXPECT_TRUE(bench.FillShades().empty());
      continue;
    }
    ASSERT_EQ(bench.FillShades(), std::vector<int>{c.shade});
    // The left face runs along the far-left to near-left edge, the right one along the right edge.
    const FloorPoint p = c.shade == kLeftSide ? a : n, q = c.shade == kLeftSide ? m : b;
    EXPECT_EQ(bench.window.surface.Fills()[0].points,
              (std::vector<WindowPoint>{bench.Pixel(p.x, p.y, 2), bench.Pixel(q.x, q.y, 2), bench.Pixel(q.x, q.y, 0),
                                        bench.Pixel(p.x, p.y, 0)}));
  }
}

TEST(SquareDriver, FirstWallCallPaintsSidesBeforeNearFacesAndNoSidesOnHorizontalWalls) {
  StageBench bench(RoomStyle::Square, SquareMazeOfPicture({
                                          "010000000",
                                          "020202020",
                                          "020000020",
                                          "022222220",
                                          "000000010",
                                      }));
  bench.RunUpTo(CycleStage::Walls);
  bench.Run(CycleStage::Walls);  // rows 0 and 1
  const std::vector<int> shades = bench.FillShades();
  const auto count = [&](int shade) { return std::count(shades.begin(), shades.end(), shade); };
  // Row 0: five posts (x = 0, 1 right faces; 3, 4 left faces) and three solid horizontal walls;
  // row 1: five vertical walls, faced the same way as the posts above them.
  EXPECT_EQ(count(kRightSide), 4);
  EXPECT_EQ(count(kLeftSide), 4);
  EXPECT_EQ(count(kNearFace), 5 + 3 + 5);
  EXPECT_EQ(count(kTop), 5 + 3 + 5);
  // The even row's sides, then its fronts and tops, then the odd row's sides, fronts and tops.
  const std::vector<int> expected = {kRightSide, kRightSide, kLeftSide, kLeftSide,  // row 0's posts
                                     kNearFace, kTop, kNearFace, kTop, kNearFace, kTop, kNearFace, kTop,
                                     kNearFace, kTop, kNearFace, kTop, kNearFace, kTop, kNearFace, kTop,
                                     kRightSide, kRightSide, kLeftSide, kLeftSide,  // row 1's walls
                                     kNearFace, kTop, kNearFace, kTop, kNearFace, kTop, kNearFace, kTop,
                                     kNearFace, kTop};
  EXPECT_EQ(shades, expected);
}

TEST(SquareDriver, OpenCellsShowNoFaces) {
  // Row 1 has an opening in its vertical wall at x = 1 and row 0 one between two posts (column 3).
  StageBench bench(RoomStyle::Square, SquareMazeOfPicture({
                                          "010200000",
                                          "022202020",
                                          "020000020",
                                          "022222220",
                                          "000000010",
                                      }));
  bench.RunUpTo(CycleStage::Walls);
  bench.Run(CycleStage::Walls);
  const std::vector<int> expected = {kRightSide, kRightSide, kLeftSide, kLeftSide,  // row 0's posts
                                     kNearFace, kTop, kNearFace, kTop, kNearFace, kTop, kNearFace, kTop,
                                     kNearFace, kTop, kNearFace, kTop, kNearFace, kTop,
                                     kRightSide, kLeftSide, kLeftSide,  // row 1's walls at x = 0, 3, 4
                                     kNearFace, kTop, kNearFace, kTop, kNearFace, kTop, kNearFace, kTop};
  EXPECT_EQ(bench.FillShades(), expected);
}

TEST(SquareDriver, StagesOfTheOtherStyleDrawNothing) {
  StageBench bench(RoomStyle::Square, SquareMazeOfPicture(testing::kThreeByThree));
  for (CycleStage stage : {CycleStage::StartOver, CycleStage::HexFloor, CycleStage::HexEdges, CycleStage::Idle,
                           CycleStage::Closing}) {
    SCOPED_TRACE(static_cast<int>(stage));
    EXPECT_EQ(bench.Run(stage), std::nullopt);
    EXPECT_TRUE(bench.window.surface.Ops().empty());
  }
}

}  // namespace
}  // namespace wendral
