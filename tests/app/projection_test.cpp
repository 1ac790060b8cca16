// Projection of maze points onto the client area, and the painting of faces and lines.
#include <gtest/gtest.h>

#include <utility>

#include "support/form_fixture.h"

namespace wendral {
namespace {

class Projection : public testing::FormFixture {
 protected:
  // A drawing area of `avail` pixels: the client height less the status line's height.
  void SetAvail(int clientHeightPx, float statusTwips) {
    window.SetStatusHeightTwipsForTest(statusTwips);
    window.ResizeClient(300, clientHeightPx);
  }
  // A view: width, offset, length, scales, the tilt's cosine and sine, view distance.
  static ViewGeometry ViewOf(double mazeWidth, double offsetX, double mazeLength, double scale,
                             std::pair<double, double> tilt, double viewDistance) {
    return ViewGeometry{mazeWidth, mazeLength, offsetX, scale, scale, tilt.first, tilt.second, viewDistance};
  }
  // The projection as the painter makes it, with the drawing area's height read from the window.
  WindowPoint ProjectWith(const ViewGeometry& view, double x, double y, double z) {
    return Painter(window, probe.shades(), view).Project({x, y, z});
  }
  WindowPoint Project(double x, double y, double z) {
    return ProjectWith(ViewOf(4.25, 4.25 / 2.25, 3.25, 10, {0.6, 0.8}, 4.25), x, y, z);
  }
  const ViewGeometry kFaceView = ViewOf(4.25, 1, 3.25, 10, {0.6, 0.8}, 4.25);
  Painter FacePainter() { return Painter(window, probe.shades(), kFaceView); }
};

TEST_F(Projection, WorkedPoints) {
  SetAvail(220, 300);  // 220 - 20 = 200
  const std::tuple<double, double, double, WindowPoint> cases[] = {
      {0, 3.25, 0, {18, 200}}, {0, 0, 0, {25, 178}},      {0, 3.25, 2, {6, 191}},
      {4.25, 3.25, 2, {74, 191}}, {4.25, 0, 2, {59, 164}},
  };
  for (const auto& [x, y, z, expected] : cases) {
    EXPECT_EQ(Project(x, y, z), expected) << x << "," << y << "," << z;
  }
}

TEST_F(Projection, FloorsXAndRoundsYHalfToEven) {
  // x: (X + OffsetX) x ScaleX = -0.5 must give -1. A point at the near edge is not shrunk, so
  // X = x; pick x with x + OffsetX = -0.05 at ScaleX 10.
  SetAvail(298, 288);  // avail 278.8
  const WindowPoint p = ProjectWith(ViewOf(4.25, 1.0, 3.25, 10, {0.6, 0.8}, 4.25), -0.05 - 1.0, 3.25, 0);
  EXPECT_EQ(p.x, -1);
  // y: a point at the near edge 10 units up, seen from the side, has Y = 10 and floor(Y x 10) = 100.
  const WindowPoint q = ProjectWith(ViewOf(1, 0, 20, 10, {1.0, 0.0}, 1e9), 0, 20, 10);
  EXPECT_EQ(q.y, 179) << "278.8 - 100";
  SetAvail(298, 292.5f);  // avail 278.5
  const WindowPoint r = ProjectWith(ViewOf(1, 0, 20, 10, {1.0, 0.0}, 1e9), 0, 20, 10);
  EXPECT_EQ(r.y, 178) << "278.5 - 100 rounds to even";
}

TEST_F(Projection, FacesAndLinesLeaveNoLiveObjects) {
  SetAvail(298, 288);
  probe.RemakeShades();
  window.surface.Forget();
  const Painter painter = FacePainter();
  painter.DrawQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 7);
  painter.DrawTriangle({0, 0, 0}, {1, 1, 0}, {2, 2, 0}, 7);  // collinear
  painter.DrawPathLine({0, 0}, {1, 1}, kShadeRed);
  painter.DrawBlockFrontTop({{{0, 0}, {1, 0}, {1, 0.25}, {0, 0.25}}}, 7);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Brush), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Region), 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Pen), 0);
  EXPECT_EQ(window.dc().pen, 0u);
  const auto fills = window.surface.Fills();
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(fills[0].rgb, RGB(137, 137, 137));
  EXPECT_EQ(fills[2].rgb, RGB(137, 137, 137)) << "near face in the caller's shade";
  EXPECT_EQ(fills[3].rgb, RGB(236, 236, 236)) << "top face in shade 12";
  ASSERT_EQ(window.surface.Lines().size(), 1u);
  EXPECT_EQ(window.surface.Lines()[0].rgb, RGB(255, 0, 0));
  EXPECT_EQ(window.surface.Lines()[0].width, 2);
}

TEST_F(Projection, RefusedObjectsLeaveTheFaceUndrawnAndLeakNothing) {
  SetAvail(298, 288);
  probe.RemakeShades();
  for (GdiKind refused : {GdiKind::Brush, GdiKind::Region, GdiKind::Pen}) {
    window.RefuseObjects([refused](GdiKind k) { return k == refused; });
    window.surface.Forget();
    FacePainter().DrawQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 7);
    FacePainter().DrawPathLine({0, 0}, {1, 1}, kShadeGreen);
    EXPECT_EQ(window.surface.FillCount(), refused == GdiKind::Pen ? 1u : 0u);
    EXPECT_EQ(window.surface.LineCount(), refused == GdiKind::Pen ? 0u : 1u);
    EXPECT_EQ(LiveGdiObjects(), 0);
    EXPECT_EQ(window.dc().pen, 0u);
  }
}

}  // namespace
}  // namespace wendral
