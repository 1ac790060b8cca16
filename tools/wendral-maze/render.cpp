// `wendral-maze render`: the game's own build driver stages and finishing step, run on an offscreen
// window whose client area is exactly the drawing area (no tilt bar, no status line), saved as PNG.
#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/offscreen_window.h"
#include "play/walk.h"
#include "view/room_style_driver.h"
#include "picture_args.h"
#include "pictures.h"
#include "platform/qt/image_surface.h"

namespace wendral {
namespace {

using pictures::BadInput;

// Sides of the drawing area in pixels: below the minimum the smallest mazes shrink to a few pixels a
// room; the maximum (also of the picture's sides in device pixels) keeps the picture within 64 MB.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 4096;

const char kRenderUsage[] =
    "usage: wendral-maze render --style square|hex --size WxH (--seed TEXT [--candidates N] | --digits DDDDDDDD)\n"
    "                           [--tilt DEGREES] [--solution] [--scale 1|1.25|1.5|2|3] --png FILE\n";

struct RenderRequest {
  pictures::MazeChoice Choice;
  int Width = 0;
  int Height = 0;
  int Tilt = 45;
  bool Solution = false;
  double Scale = 1;  // device pixels per pixel of the drawing area
};

int ParseTilt(const std::string& text) {
  int value = -1;
  if (!text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos) {
    value = std::stoi(text);
  }
  if (value < WindowDesign::kScrollMin || value > WindowDesign::kScrollMax) {
    throw BadInput("--tilt must be a whole number of degrees from 30 to 60, not " + pictures::Quote(text));
  }
  return value;
}

// The device pixel ratios of screens a picture can be made for, written as here.
double ParseScale(const std::string& text) {
  static const std::pair<const char*, double> kScales[] = {
      {"1", 1.0}, {"1.25", 1.25}, {"1.5", 1.5}, {"2", 2.0}, {"3", 3.0}};
  for (const auto& [name, scale] : kScales) {
    if (text == name) return scale;
  }
  throw BadInput("--scale must be 1, 1.25, 1.5, 2 or 3, not " + pictures::Quote(text));
}

// The picture as the game's window of that drawing area shows it after a new maze (start room on the
// trail), and after Solve when the solution is asked for: the same driver stages and finishing
// drawings, on an offscreen window whose client area is exactly the drawing area. At a scale above 1
// the picture is the one a screen of that device pixel ratio shows: the same maze, drawn in its
// device pixels.
QImage RenderPicture(const RenderRequest& request) {
  QImage image(ToDevicePixels(request.Width, request.Scale), ToDevicePixels(request.Height, request.Scale),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  ImageSurface surface(image);
  OffscreenWindow window(request.Width, request.Height, surface, request.Scale);
  const pictures::MazeChoice& choice = request.Choice;
  const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(choice.Style);

  Maze maze;
  maze.LayOut(pictures::LayoutForDrawingArea(choice.Style, request.Width, request.Height));
  pictures::FillMaze(choice, maze);
  Walk walk;
  ResetWalk(walk, maze, choice.Style);

  Shades shades;
  shades.InitShades(window.Hdc());
  window.SetScaleUnit(ScaleUnit::Pixels);
  window.Cls();
  const DrawingArea area{window.ScaleWidth(), window.ScaleHeight(), window.ScrollWidth(), window.StatusHeight()};
  const ViewGeometry view = driver->ComputeView(maze.Layout, request.Tilt, InDevicePixels(area, request.Scale));
  const Painter painter(window, shades, view);
  CycleStage stage = CycleStage::SetUpDone;
  while (PictureInProgress(stage)) {
    if (!driver->DrawStage(stage, painter, maze)) throw std::runtime_error("the picture was not finished");
  }
  driver->DrawTrail(painter, maze.Layout, walk.WalkGrid, false);
  if (request.Solution) driver->DrawSolution(painter, maze);
  shades.Release();
  surface.End();
  return image;
}

int Render(int argc, char** argv) {
  const pictures::Arguments args(
      argc, argv, {"--style", "--size", "--seed", "--digits", "--candidates", "--tilt", "--scale", "--png"},
      {"--solution"});
  RenderRequest request;
  request.Choice = pictures::ParseMazeChoice(args);
  std::tie(request.Width, request.Height) = pictures::ParseSize(args.Required("--size"), kMinSide, kMaxSide);
  if (const auto tilt = args.Value("--tilt")) request.Tilt = ParseTilt(*tilt);
  request.Solution = args.Has("--solution");
  if (const auto scale = args.Value("--scale")) {
    request.Scale = ParseScale(*scale);
    // The picture's sides in device pixels are held to the same maximum as the drawing area's.
    if (ToDevicePixels(std::max(request.Width, request.Height), request.Scale) > kMaxSide) {
      throw BadInput("the picture is too large at --scale " + *scale + ": at most " + std::to_string(kMaxSide) +
                     " device pixels a side");
    }
  }
  const std::string& png = args.Required("--png");
  pictures::CheckWritable(png);

  const QImage image = RenderPicture(request);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("the picture could not be encoded as PNG");
  pictures::WriteWhole(png, bytes);
  return 0;
}

}  // namespace

int RunRender(int argc, char** argv) {
  try {
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
      std::cout << kRenderUsage;
      return 0;
    }
    return Render(argc, argv);
  } catch (const BadInput& error) {
    std::cerr << "wendral-maze render: " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "wendral-maze render: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace wendral
