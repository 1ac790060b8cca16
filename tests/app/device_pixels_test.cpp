// The view on a screen of several device pixels per pixel: the same rooms as on any screen, and the
// view geometry, every face and every line in device pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/form.h"
#include "support/fake_window.h"
#include "support/solution_walk.h"

namespace wendral {
namespace {

// The test double on a screen of a given ratio.
class DenseWindow : public FakeWindow {
 public:
  explicit DenseWindow(double ratio) : ratio_(ratio) {}
  double DevicePixelRatio() const override { return ratio_; }

 private:
  double ratio_;
};

// The game on a dense screen, shown at a client size in pixels with its first picture finished; every
// maze it lays out is the one candidate of fixed digits, then walked along its solution and solved.
struct Game {
  Game(double ratio, RoomStyle style, int widthPx, int heightPx) : window(ratio) {
    window.Attach(&form);
    window.Load();
    if (style == RoomStyle::Hex) window.ClickMenu(Menu::Style, item::Hexagonal);
    window.ResizeClient(widthPx, heightPx);
    window.RunTimer();
  }
  // Walks the solution to the exit, then asks for it to be drawn.
  void WalkAndSolve() {
    for (const std::int16_t key : testing::SolutionKeys(form.GetMaze().Grid, form.MazeStyle())) window.PressKey(key);
    window.ClickMenu(Menu::Action, item::Solve);
  }
  DenseWindow window;
  frmWendral form{window, FormParts{[] { return 45123.4531f; }, [](Maze& maze, RoomStyle s) {
                                      const SeedDigits digits = {3, 1, 4, 1, 5, 9, 2, 6};
                                      MeasureCandidate(s, digits, maze);
                                      return digits;
                                    }}};
};

class DevicePixels : public ::testing::Test {};

TEST_F(DevicePixels, LinesAreTwoPixelsWideInDevicePixels) {
  const std::pair<double, int> widths[] = {{1, 2}, {1.25, 3}, {1.5, 3}, {2, 4}, {3, 6}};
  for (const auto& [ratio, width] : widths) {
    SCOPED_TRACE(ratio);
    EXPECT_EQ(LineWidthInDevicePixels(ratio), width);
    Game game(ratio, RoomStyle::Square, 400, 298);
    game.window.surface.Forget();
    game.WalkAndSolve();
    ASSERT_TRUE(game.form.ExitReached());
    const std::vector<PaintOp> lines = game.window.surface.Lines();
    ASSERT_GT(lines.size(), 10u) << "the walked trail and the solution";
    std::size_t other = 0;
    for (const PaintOp& line : lines) other += line.width != width ? 1 : 0;
    EXPECT_EQ(other, 0u) << "lines of another width than " << width;
  }
}

TEST_F(DevicePixels, TheDrawingAreasHeightIsMeasuredInDevicePixels) {
  // A view seen from the side that puts a point at floor(Y x ScaleY) = 100 above the drawing area's
  // bottom edge; the drawing area is 298 - 19.2 = 278.8 pixels high.
  const ViewGeometry side{1, 20, 0, 10, 10, 1.0, 0.0, 1e9};
  const std::pair<double, int> cases[] = {
      {1, 179},     // 278.8 - 100
      {2, 458},     // 557.6 - 100
      {1.25, 248},  // 348.5 - 100, half to even
      {3, 736},     // 836.4 - 100
  };
  for (const auto& [ratio, y] : cases) {
    DenseWindow window(ratio);
    window.ResizeClient(400, 298);
    Shades shades;
    EXPECT_EQ(Painter(window, shades, side).Project({0, 20, 10}).y, y) << ratio;
  }
}

// The same maze on a screen of ratio 1 and of a higher ratio draws the same faces and lines in the
// same order, each corner at about ratio times its place on the plain screen (the view's scales are
// computed for the device pixels, less one device pixel, so a corner may move by a few of them); and
// many corners fall between the doubled places, so the picture is finer, not blown up.
TEST_F(DevicePixels, SameRoomsEveryCornerInDevicePixels) {
  const double ratios[] = {1.25, 2, 3};
  for (const RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    Game plain(1, style, 400, 298);
    plain.WalkAndSolve();
    for (const double ratio : ratios) {
      SCOPED_TRACE(std::string(style == RoomStyle::Hex ? "hex" : "square") + " at " + std::to_string(ratio));
      Game dense(ratio, style, 400, 298);
      EXPECT_EQ(dense.form.GetMaze().Layout.RoomColumns, plain.form.GetMaze().Layout.RoomColumns);
      EXPECT_EQ(dense.form.GetMaze().Layout.RoomRows, plain.form.GetMaze().Layout.RoomRows);
      EXPECT_EQ(dense.form.MazeDigits(), plain.form.MazeDigits());
      dense.WalkAndSolve();

      // The floor's near edge lies on the bottom of the drawing area in device pixels.
      const double bottom = std::nearbyint(278.8 * ratio);
      EXPECT_EQ(dense.form.ProjectPoint({0, dense.form.View().MazeLength, 0}).y, static_cast<int>(bottom));

      const std::vector<PaintOp>& a = plain.window.surface.Ops();
      const std::vector<PaintOp>& b = dense.window.surface.Ops();
      ASSERT_EQ(a.size(), b.size());
      const double tolerance = 2 * ratio + 1;
      long long corners = 0, between = 0, far = 0;
      for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].kind, b[i].kind) << i;
        ASSERT_EQ(a[i].rgb, b[i].rgb) << i;
        ASSERT_EQ(a[i].points.size(), b[i].points.size()) << i;
        for (std::size_t k = 0; k < a[i].points.size(); ++k) {
          for (const auto& [p, q] : {std::pair{a[i].points[k].x, b[i].points[k].x},
                                     std::pair{a[i].points[k].y, b[i].points[k].y}}) {
            const double d = q - ratio * p;
            far += std::abs(d) > tolerance ? 1 : 0;
            between += std::fmod(q, ratio) != 0 ? 1 : 0;
            ++corners;
          }
        }
      }
      EXPECT_EQ(far, 0) << "coordinates further than " << tolerance << " from ratio times the plain ones";
      EXPECT_GT(between, corners / 4) << "coordinates that are not a multiple of the ratio";
    }
  }
}

}  // namespace
}  // namespace wendral
