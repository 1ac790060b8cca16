// The view of a maze opened by name in a window whose own layout is other rooms: the maze in its own
// proportions (a maze unit as many pixels across as along, as the mazes of every ordinary window
// have them, walls as high against the rooms), scaled to fit the drawing area and centred in it.
#pragma once

#include "maze/grid.h"
#include "view/geometry.h"
#include "view/room_style_driver.h"

namespace wendral {

// Where a view puts the whole maze (floor and wall tops), in pixels of the drawing area: x from the
// left edge, y upwards from the bottom edge, before any rounding to whole pixels.
struct PictureBounds {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;
};
PictureBounds BoundsOf(const ViewGeometry& view);

// The view of a maze of `layout` at a tilt in degrees, for a drawing area in device pixels whose own
// layout would be `areaLayout`. When the rooms are the area's own this is the style's own view, pixel
// for pixel. Otherwise the style's maze extent, tilt and eye stay, ScaleX equals ScaleY, and the whole
// picture (floor to wall tops) is as large as fits a pixel and a half inside each edge, centred: never
// cut off and never stretched, whatever the area's shape.
ViewGeometry ViewOfNamedMaze(const RoomStyleDriver& driver, const MazeLayout& layout, double tiltDegrees,
                             const DrawingArea& device, const MazeLayout& areaLayout);

// The width in device pixels of a far room (at the far edge, at the height of the wall tops, where a
// room is tapped) under a view of a maze of `layout`.
double FarRoomWidth(const ViewGeometry& view, const MazeLayout& layout);

// The rooms for a touch screen: the drawing area's own layout where its far rooms are at least
// `minFarRoom` device pixels wide (a finger's width), else the most rooms, of the area shrunk in steps,
// whose far rooms are that wide once fitted to the area as a named maze is. Never fewer rooms than the
// style allows.
MazeLayout TouchLayout(const RoomStyleDriver& driver, double tiltDegrees, const DrawingArea& twips,
                       const DrawingArea& device, double minFarRoom);

}  // namespace wendral
