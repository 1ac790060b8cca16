// `wendral-maze render`: the game's own build driver stages and finishing step, run on an offscreen
// window whose client area is exactly the drawing area (no tilt bar, no status line), saved as PNG.
#include <QBuffer>
#include <QImage>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "pictures.h"
#include "platform/offscreen_window.h"
#include "platform/qt/image_surface.h"
#include "play/walk.h"
#include "view/room_style_driver.h"

namespace wendral::tool {
namespace {

// Sides of the drawing area in pixels: below the minimum the smallest mazes shrink to a few pixels a
// room; the maximum keeps the picture within 64 MB.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 4096;

constexpr std::string_view kRenderUsage =
    "usage: wendral-maze render --style square|hex --size WxH (--seed TEXT [--candidates N] | --digits DDDDDDDD)\n"
    "                           [--tilt DEGREES] [--solution] --png FILE\n";

// What to paint. A new option of render adds a field here and reads it in ReadRequest.
struct RenderRequest {
  MazeChoice Choice;
  int Width = 0;
  int Height = 0;
  int Tilt = 45;
  bool Solution = false;
  std::string Png;
};

RenderRequest ReadRequest(const Arguments& args) {
  RenderRequest request;
  request.Choice = ReadMazeChoice(args);
  std::tie(request.Width, request.Height) = ReadSize(args.Required("--size"), kMinSide, kMaxSide);
  if (const auto tilt = args.Value("--tilt")) {
    request.Tilt = static_cast<int>(
        ReadCount("--tilt", *tilt, WindowDesign::kScrollMin, WindowDesign::kScrollMax, "degrees"));
  }
  request.Solution = args.Has("--solution");
  request.Png = args.Required("--png");
  CheckWritable(request.Png);
  return request;
}

// The picture as the game's window of that drawing area shows it after a new maze (start room on the
// trail), and after Solve when the solution is asked for: the same driver stages and finishing
// drawings, on an offscreen window whose client area is exactly the drawing area.
QImage RenderPicture(const RenderRequest& request) {
  QImage image(request.Width, request.Height, QImage::Format_RGB32);
  image.fill(Qt::white);
  ImageSurface surface(image);
  OffscreenWindow window(request.Width, request.Height, surface);
  const MazeChoice& choice = request.Choice;
  const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(choice.Style);

  Maze maze;
  maze.LayOut(LayoutForDrawingArea(choice.Style, request.Width, request.Height));
  FillMaze(choice, maze);
  Walk walk;
  ResetWalk(walk, maze, choice.Style);

  Shades shades;
  shades.InitShades(window.Hdc());
  window.SetScaleUnit(ScaleUnit::Pixels);
  window.Cls();
  const DrawingArea area{window.ScaleWidth(), window.ScaleHeight(), window.ScrollWidth(), window.StatusHeight()};
  const ViewGeometry view = driver->ComputeView(maze.Layout, request.Tilt, area);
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

int Render(const Arguments& args) {
  const RenderRequest request = ReadRequest(args);
  const QImage image = RenderPicture(request);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("the picture could not be encoded as PNG");
  WriteWhole(request.Png, bytes);
  return 0;
}

}  // namespace

const Command& RenderCommand() {
  static const Command command{
      "render", {"--style", "--size", "--seed", "--digits", "--candidates", "--tilt", "--solution", "--png"},
      kRenderUsage, Render};
  return command;
}

}  // namespace wendral::tool
