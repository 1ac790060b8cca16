// Named mazes in drawing areas of other shapes: every room, the entrance and the exit inside the area,
// one scale across and along, centred; a maze whose rooms are the area's own keeps the style's view.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "maze/room_styles.h"
#include "view/fitted_view.h"
#include "view/geometry.h"
#include "view/room_style_driver.h"

namespace wendral {
namespace {

const double kSqrt3 = std::sqrt(3.0);

// Room centres in maze units: square rooms one unit apart from (0.625, 0.625); hexagonal columns 1.5
// apart from x = 1, rooms sqrt(3) apart, odd columns half a room lower and one room shorter.
std::vector<MazePoint> RoomCentres(RoomStyle style, int columns, int rows, double z) {
  std::vector<MazePoint> centres;
  for (int c = 0; c < columns; ++c) {
    const bool low = style == RoomStyle::Hex && c % 2 == 1;
    for (int r = 0; r < rows - (low ? 1 : 0); ++r) {
      if (style == RoomStyle::Square) {
        centres.push_back({0.625 + c, 0.625 + r, z});
      } else {
        centres.push_back({1 + 1.5 * c, kSqrt3 / 2 * (low ? 2 : 1) + kSqrt3 * r, z});
      }
    }
  }
  return centres;
}

struct Shape {
  RoomStyle style;
  int columns, rows;
};

struct Area {
  const char* name;
  DrawingArea device;  // device pixels
};

// Shapes at the layouts' edges: the narrowest and smallest, one or two rooms' worth across, long and
// thin both ways; areas from a phone held upright to a wide desktop window.
const Shape kShapes[] = {
    {RoomStyle::Square, 2, 2},   {RoomStyle::Square, 4, 3},    {RoomStyle::Square, 2, 60},
    {RoomStyle::Square, 120, 2}, {RoomStyle::Square, 40, 22},  {RoomStyle::Hex, 3, 2},
    {RoomStyle::Hex, 3, 200},    {RoomStyle::Hex, 201, 2},     {RoomStyle::Hex, 25, 12},
};
const Area kAreas[] = {
    {"phone portrait", {390, 844, 0, 0}},
    {"wide desktop", {1600, 500, 0, 0}},
    {"window with bar and status line", {640, 480, 17, 22}},
    {"dense screen", {780, 1688, 34, 44}},
};

TEST(FittedView, EveryRoomAndBothEndsInsideTheAreaAtOneScaleAndCentred) {
  for (const Shape& shape : kShapes) {
    const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(shape.style);
    const MazeLayout layout =
        LayoutFor(shape.style, static_cast<std::int16_t>(shape.columns), static_cast<std::int16_t>(shape.rows));
    for (const Area& area : kAreas) {
      const float width = area.device.ClientWidth - area.device.ScrollWidth;
      const float height = area.device.ClientHeight - area.device.StatusHeight;
      for (double tilt : {30.0, 45.0, 60.0}) {
        SCOPED_TRACE(std::string(shape.style == RoomStyle::Hex ? "hex " : "square ") + std::to_string(shape.columns) +
                     "x" + std::to_string(shape.rows) + ", " + area.name + ", tilt " + std::to_string(tilt));
        // Another layout than the area's own: the maze is fitted.
        const MazeLayout other = LayoutFor(shape.style, 99, 5);
        const ViewGeometry v = ViewOfNamedMaze(*driver, layout, tilt, area.device, other);
        EXPECT_EQ(v.ScaleX, v.ScaleY) << "one scale across and along";
        const ViewGeometry own = driver->ComputeView(layout, tilt, area.device);
        EXPECT_EQ(v.MazeWidth, own.MazeWidth);
        EXPECT_EQ(v.MazeLength, own.MazeLength);
        EXPECT_EQ(v.ViewDistance, own.ViewDistance);
        EXPECT_EQ(v.TiltSin, own.TiltSin);

        std::vector<MazePoint> points = RoomCentres(shape.style, shape.columns, shape.rows, 0);
        for (const MazePoint& p : RoomCentres(shape.style, shape.columns, shape.rows, 2)) points.push_back(p);
        const MazePoint first = points.front();
        const MazePoint last = points[points.size() / 2 - 1];
        points.push_back({first.x, 0, 2});              // the entrance, in the far wall's top
        points.push_back({last.x, v.MazeLength, 0});    // the exit, at the foot of the near wall
        for (double x : {0.0, v.MazeWidth}) {           // the whole box of the maze
          for (double y : {0.0, v.MazeLength}) {
            for (double z : {0.0, 2.0}) points.push_back({x, y, z});
          }
        }
        int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
        for (const MazePoint& p : points) {
          const WindowPoint w = ProjectPoint(v, p, height);
          ASSERT_GE(w.x, 0) << p.x << "," << p.y << "," << p.z;
          ASSERT_LT(w.x, width) << p.x << "," << p.y << "," << p.z;
          ASSERT_GE(w.y, 0) << p.x << "," << p.y << "," << p.z;
          ASSERT_LT(w.y, height) << p.x << "," << p.y << "," << p.z;
          left = std::min(left, w.x);
          right = std::max(right, w.x);
          top = std::min(top, w.y);
          bottom = std::max(bottom, w.y);
        }
        // As large as fits: the picture spans the area one way (less a pixel or two at each edge)...
        EXPECT_TRUE(right - left >= width - 5 || bottom - top >= height - 5)
            << left << ".." << right << " x " << top << ".." << bottom;
        // ...and has equal margins the other way, to a pixel or two.
        EXPECT_NEAR(left, width - 1 - right, 2.0);
        EXPECT_NEAR(top, height - 1 - bottom, 2.0);
      }
    }
  }
}

TEST(FittedView, RoomsOfTheAreaItselfKeepTheStylesOwnView) {
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(style);
    const DrawingArea device{817, 479, 17, 22};
    const MazeLayout layout = LayoutFor(style, 41, 22);
    const ViewGeometry own = driver->ComputeView(layout, 40, device);
    const ViewGeometry v = ViewOfNamedMaze(*driver, layout, 40, device, layout);
    EXPECT_EQ(v.ScaleX, own.ScaleX);
    EXPECT_EQ(v.ScaleY, own.ScaleY);
    EXPECT_EQ(v.OffsetX, own.OffsetX);
    EXPECT_EQ(v.OffsetY, 0);
  }
}

TEST(FittedView, AnAreaWithNoRoomLeftKeepsTheStylesOwnView) {
  // A drawing area of a pixel or less (a window shrunk to nothing) cannot hold a picture: the style's
  // own arithmetic stands rather than a view of negative or endless scale.
  const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(RoomStyle::Square);
  const MazeLayout layout = LayoutFor(RoomStyle::Square, 4, 3);
  const DrawingArea device{20, 22, 19, 22};
  const ViewGeometry v = ViewOfNamedMaze(*driver, layout, 45, device, LayoutFor(RoomStyle::Square, 2, 2));
  const ViewGeometry own = driver->ComputeView(layout, 45, device);
  EXPECT_EQ(v.ScaleX, own.ScaleX);
  EXPECT_EQ(v.ScaleY, own.ScaleY);
}

// On a touch screen the rooms are fewer until the far ones are a fingertip wide; where the area's own
// rooms already are (or the demand is small), the area's own layout stands.
TEST(TouchLayout, FarRoomsAFingertipWideWithAsManyRoomsAsAllowThat) {
  const struct {
    const char* name;
    DrawingArea pixels;
    double ratio;
  } screens[] = {
      {"phone portrait", {390, 799, 44, 19}, 3},
      {"small phone", {320, 523, 44, 19}, 2},
      {"phone landscape", {844, 345, 44, 19}, 3},
      {"tablet", {820, 1135, 44, 19}, 2},
  };
  for (const auto& screen : screens) {
    for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
      for (double tilt : {30.0, 45.0, 60.0}) {
        SCOPED_TRACE(::testing::Message() << screen.name << ", " << StyleFacts(style).Name << ", tilt " << tilt);
        const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(style);
        const DrawingArea twips{screen.pixels.ClientWidth * 15, screen.pixels.ClientHeight * 15,
                                screen.pixels.ScrollWidth * 15, screen.pixels.StatusHeight * 15};
        const DrawingArea device = InDevicePixels(screen.pixels, screen.ratio);
        const double finger = 24 * screen.ratio;
        const MazeLayout own = driver->LayoutForArea(twips);
        const MazeLayout touch = TouchLayout(*driver, tilt, twips, device, finger);
        const ViewGeometry view = ViewOfNamedMaze(*driver, touch, tilt, device, own);
        EXPECT_GE(FarRoomWidth(view, touch), finger);
        EXPECT_LE(touch.RoomCount, own.RoomCount);
        EXPECT_GE(touch.RoomCount, 4) << "still a maze";
        // No demand: the area's own rooms and view.
        EXPECT_EQ(TouchLayout(*driver, tilt, twips, device, 1.0), own);
      }
    }
  }
}

}  // namespace
}  // namespace wendral
