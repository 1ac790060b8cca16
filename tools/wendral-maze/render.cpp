// `wendral-maze render`: the game's own build driver stages and finishing step, run on an offscreen
// window whose client area is exactly the drawing area (no tilt bar, no status line), saved as PNG.
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "canvas.h"
#include "pictures.h"
#include "maze/named_maze.h"
#include "platform/offscreen_window.h"
#include "play/walk.h"
#include "view/fitted_view.h"
#include "view/room_style_driver.h"
#include "view/whole_picture.h"

namespace wendral::tool {
namespace {

// Sides of the drawing area in pixels: below the minimum the smallest mazes shrink to a few pixels a
// room; the maximum (also of the picture's sides in device pixels) keeps the picture within 64 MB.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 4096;

constexpr std::string_view kRenderUsage =
    "usage: wendral-maze render --style square|hex --size WxH (--seed TEXT [--candidates N] | --digits DDDDDDDD)\n"
    "                           [--rooms CxR] [--tilt DEGREES] [--solution] [--scale 1|1.25|1.5|2|3] --png FILE\n";

// What to paint. A new option of render adds a field here and reads it in ReadRequest.
struct RenderRequest {
  MazeChoice Choice;
  std::optional<MazeLayout> Rooms;  // a named maze's rooms; otherwise the drawing area's own
  int Width = 0;
  int Height = 0;
  int Tilt = kDefaultTilt;
  bool Solution = false;
  std::string Png;
  double Scale = 1;  // device pixels per pixel of the drawing area
};

// The device pixel ratios of screens a picture can be made for, written as here.
double ParseScale(const std::string& text) {
  static const std::pair<const char*, double> kScales[] = {
      {"1", 1.0}, {"1.25", 1.25}, {"1.5", 1.5}, {"2", 2.0}, {"3", 3.0}};
  for (const auto& [name, scale] : kScales) {
    if (text == name) return scale;
  }
  throw BadArguments("--scale must be 1, 1.25, 1.5, 2 or 3, not " + Quote(text));
}

RenderRequest ReadRequest(const Arguments& args) {
  RenderRequest request;
  request.Choice = ReadMazeChoice(args);
  std::tie(request.Width, request.Height) = ReadSize(args.Required("--size"), kMinSide, kMaxSide);
  if (const auto rooms = args.Value("--rooms")) request.Rooms = ReadRooms(request.Choice.Style, *rooms);
  if (const auto tilt = args.Value("--tilt")) request.Tilt = ReadTilt(*tilt);
  request.Solution = args.Has("--solution");
  if (const auto scale = args.Value("--scale")) {
    request.Scale = ParseScale(*scale);
    // The picture's sides in device pixels are held to the same maximum as the drawing area's.
    if (ToDevicePixels(std::max(request.Width, request.Height), request.Scale) > kMaxSide) {
      throw BadArguments("the picture is too large at --scale " + *scale + ": at most " + std::to_string(kMaxSide) +
                         " device pixels a side");
    }
  }
  request.Png = args.Required("--png");
  CheckWritable(request.Png);
  return request;
}


// The picture as the game's window of that drawing area shows it after a new maze (start room on the
// trail), and after Solve when the solution is asked for: the same driver stages and finishing
// drawings, on an offscreen window whose client area is exactly the drawing area. At a scale above 1
// the picture is the one a screen of that device pixel ratio shows: the same maze, drawn in its
// device pixels.
RgbPicture RenderPicture(const RenderRequest& request) {
  const MazeChoice& choice = request.Choice;
  const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(choice.Style);

  // The drawing area's own layout, or the named rooms drawn as in a window of their own, fitted in.
  const MazeLayout areaLayout = LayoutForDrawingArea(choice.Style, request.Width, request.Height);
  Maze maze;
  maze.LayOut(request.Rooms ? *request.Rooms : areaLayout);
  FillMaze(choice, maze);
  Walk walk;
  ResetWalk(walk, maze, choice.Style);

  return PaintPicture(
      ToDevicePixels(request.Width, request.Scale), ToDevicePixels(request.Height, request.Scale),
      [&](Surface& surface) {
        OffscreenWindow window(request.Width, request.Height, surface, request.Scale);
        const ScopedShades shades(window.Hdc());
        window.Cls();
        const ViewGeometry view =
            ViewOfNamedMaze(*driver, maze.Layout, request.Tilt, DeviceArea(window.Geometry()), areaLayout);
        const Painter painter(window, shades.Get(), view);
        const PictureFinish finish{walk.WalkGrid, false, request.Solution};
        if (!DrawWholePicture(*driver, painter, maze, finish)) throw std::runtime_error("the picture was not finished");
      });
}

int Render(const Arguments& args) {
  const RenderRequest request = ReadRequest(args);
  WriteWhole(request.Png, EncodePng(RenderPicture(request)));
  return 0;
}

}  // namespace

const Command& RenderCommand() {
  static const Command command{
      "render",
      {"--style", "--size", "--rooms", "--seed", "--digits", "--candidates", "--tilt", "--scale", "--solution", "--png"},
      kRenderUsage, Render};
  return command;
}

}  // namespace wendral::tool
