// The room under a point of the picture: the projection run backwards onto the floor, checked against
// the forward projection for every room of both styles at several tilts and window shapes; and the
// room direction nearest a direction on screen.
#include "view/room_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "view/room_style_driver.h"

namespace wendral {
namespace {

struct Shape {
  int width, height;  // client area, pixels
};

// A window's drawing area in pixels and in twips, with the design's tilt bar and status line.
DrawingArea AreaOf(Shape shape, float unitsPerPixel) {
  return DrawingArea{static_cast<float>(shape.width) * unitsPerPixel, static_cast<float>(shape.height) * unitsPerPixel,
                     252.0f / 15 * unitsPerPixel, 288.0f / 15 * unitsPerPixel};
}

struct Picture {
  MazeLayout layout;
  ViewGeometry view;
  float drawingHeight;
};

Picture PictureOf(RoomStyle style, Shape shape, double tilt) {
  const auto driver = MakeDriver(style);
  const MazeLayout layout = driver->LayoutForArea(AreaOf(shape, 15));
  const DrawingArea px = AreaOf(shape, 1);
  return Picture{layout, driver->ComputeView(layout, tilt, px), px.ClientHeight - px.StatusHeight};
}

constexpr Shape kShapes[] = {{400, 298}, {390, 844}, {1280, 400}, {160, 140}, {844, 390}};
constexpr double kTilts[] = {30, 45, 60};

TEST(RoomPick, EveryRoomCentreSeenIsFoundAgain) {
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    for (const Shape shape : kShapes) {
      for (const double tilt : kTilts) {
        const Picture pic = PictureOf(style, shape, tilt);
        const Lattice lattice(style, pic.layout);
        int rooms = 0;
        for (int r = 0; r <= pic.layout.GridLastRow; ++r) {
          for (int c = 0; c <= pic.layout.GridLastCol; ++c) {
            if (!lattice.IsRoom({r, c})) continue;
            ++rooms;
            const FloorPoint centre = lattice.Centre({r, c});
            const WindowPoint p = ProjectPoint(pic.view, {centre.x, centre.y, kPickHeight}, pic.drawingHeight);
            const std::optional<GridCell> found =
                RoomAtPoint(pic.view, lattice, p.x + 0.5, p.y + 0.5, pic.drawingHeight);
            ASSERT_EQ(found, std::optional<GridCell>({r, c}))
                << (style == RoomStyle::Hex ? "hex " : "square ") << shape.width << "x" << shape.height << " tilt "
                << tilt << " room " << r << "," << c;
          }
        }
        EXPECT_EQ(rooms, pic.layout.RoomCount);
      }
    }
  }
}

TEST(RoomPick, PlanePointsComeBackWhereTheyWere) {
  for (const double tilt : kTilts) {
    const Picture pic = PictureOf(RoomStyle::Square, {400, 298}, tilt);
    const double pixel = 1 / std::min(pic.view.ScaleX, pic.view.ScaleY);
    for (const double z : {0.0, 2.0}) {
      for (double y = 0; y <= pic.view.MazeLength; y += 0.5) {
        for (double x = 0; x <= pic.view.MazeWidth; x += 0.75) {
          const WindowPoint p = ProjectPoint(pic.view, {x, y, z}, pic.drawingHeight);
          const std::optional<FloorPoint> back = FloorPointAt(pic.view, p.x + 0.5, p.y + 0.5, z, pic.drawingHeight);
          ASSERT_TRUE(back.has_value());
          // Within a pixel's worth of the plane, which the far edge's perspective stretches.
          EXPECT_NEAR(back->x, x, 3 * pixel) << x << "," << y << "," << z << " tilt " << tilt;
          EXPECT_NEAR(back->y, y, 3 * pixel) << x << "," << y << "," << z << " tilt " << tilt;
        }
      }
    }
  }
}

TEST(RoomPick, PointsOffTheMazeFindNoRoom) {
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    for (const double tilt : kTilts) {
      const Picture pic = PictureOf(style, {400, 298}, tilt);
      const Lattice lattice(style, pic.layout);
      const ViewGeometry& v = pic.view;
      const MazePoint outside[] = {{-0.4, v.MazeLength / 2, kPickHeight},
                                   {v.MazeWidth + 0.4, v.MazeLength / 2, kPickHeight},
                                   {v.MazeWidth / 2, -0.4, kPickHeight},
                                   {v.MazeWidth / 2, v.MazeLength + 0.4, kPickHeight}};
      for (const MazePoint& m : outside) {
        const WindowPoint p = ProjectPoint(v, m, pic.drawingHeight);
        EXPECT_EQ(RoomAtPoint(v, lattice, p.x + 0.5, p.y + 0.5, pic.drawingHeight), std::nullopt)
            << m.x << "," << m.y << " tilt " << tilt;
      }
      // Far above the picture lies the sky: no floor at all.
      EXPECT_EQ(FloorPointAt(v, 100, -1e6, 0, pic.drawingHeight), std::nullopt);
      EXPECT_EQ(RoomAtPoint(v, lattice, 100, -1e6, pic.drawingHeight), std::nullopt);
    }
  }
  // A view not yet computed finds nothing.
  EXPECT_EQ(FloorPointAt(ViewGeometry{}, 10, 10, 0, 100), std::nullopt);
}

TEST(RoomPick, SwipesPickTheNeighbourInTheirDirection) {
  // Screen directions: x right, y down. Square: left, down, right, up.
  const Picture square = PictureOf(RoomStyle::Square, {400, 298}, 45);
  const Lattice squareLattice(RoomStyle::Square, square.layout);
  const GridCell middle{3, 3};
  const struct {
    double dx, dy;
    int direction;
  } squareCases[] = {{-50, 0, 0}, {0, 50, 1}, {50, 0, 2}, {0, -50, 3}, {-40, 10, 0}, {10, -40, 3}};
  for (const auto& k : squareCases) {
    EXPECT_EQ(NearestDirection(square.view, squareLattice, middle, k.dx, k.dy), k.direction) << k.dx << "," << k.dy;
  }
  // Hexagonal: up-left, down-left, up, down, up-right, down-right, at every tilt.
  for (const double tilt : kTilts) {
    const Picture hex = PictureOf(RoomStyle::Hex, {400, 298}, tilt);
    const Lattice hexLattice(RoomStyle::Hex, hex.layout);
    const GridCell room{6, 11};
    const struct {
      double dx, dy;
      int direction;
    } hexCases[] = {{-50, -30, 0}, {-50, 30, 1}, {0, -50, 2}, {0, 50, 3}, {50, -30, 4}, {50, 30, 5}};
    for (const auto& k : hexCases) {
      EXPECT_EQ(NearestDirection(hex.view, hexLattice, room, k.dx, k.dy), k.direction)
          << k.dx << "," << k.dy << " tilt " << tilt;
    }
  }
  EXPECT_EQ(NearestDirection(square.view, squareLattice, middle, 0, 0), -1);
}

}  // namespace
}  // namespace wendral
