// wendral-maze render against the game's real window: for the same maze, tilt and drawing area, the
// PNG is the window's drawing area pixel for pixel, as the client area shows it; --scale draws the same
// maze in device pixels; and --seed with --candidates draws the search's choice.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/form.h"
#include "pictures/window_picture.h"
#include "support/qt_app.h"

namespace wendral {
namespace {

using testing::DifferentPixels;
using testing::PaintedPixels;
using testing::PictureCase;
using testing::RenderedPicture;

TEST(Render, MatchesTheWindowOfTheSameDrawingAreaPixelForPixel) {
  testing::TestApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const PictureCase cases[] = {
      {"square", 400, 300, 45, "12345678", false},
      {"square", 333, 257, 30, "90817263", true},  // odd sizes, the flattest tilt, the solution
      {"hex", 420, 300, 60, "31415926", true},     // the steepest tilt
      {"hex", 300, 380, 45, "27182818", false},    // taller than wide
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(testing::Describe(c));
    const QImage rendered = RenderedPicture(dir.path(), testing::RenderArgs(c));
    ASSERT_EQ(rendered.width(), c.width);
    ASSERT_EQ(rendered.height(), c.height);
    // White where nothing is painted: above the far edge of the maze.
    EXPECT_EQ(rendered.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_GT(PaintedPixels(rendered), c.width * c.height / 4);

    const testing::WindowShot shown = testing::ShootWindow(c);
    ASSERT_EQ(shown.picture.size(), rendered.size()) << "the window did not reach its size or finish its picture";
    EXPECT_EQ(DifferentPixels(rendered, shown.picture), 0);
    EXPECT_EQ(DifferentPixels(shown.onScreen, shown.picture), 0) << "the picture as the client area shows it";
  }
}

TEST(Render, ScaleGivesThePictureInDevicePixelsOfTheSameMaze) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::vector<std::string> args = {"--style", "hex", "--size", "333x257", "--digits", "31415926", "--solution"};
  const QImage plain = RenderedPicture(dir.path(), args);
  const auto scaled = [&](const char* scale) {
    std::vector<std::string> more = args;
    more.insert(more.end(), {"--scale", scale});
    return RenderedPicture(dir.path(), more);
  };
  EXPECT_EQ(DifferentPixels(scaled("1"), plain), 0) << "--scale 1 is the default";
  const std::pair<const char*, QSize> sizes[] = {
      {"1.25", {416, 321}}, {"1.5", {500, 386}}, {"2", {666, 514}}, {"3", {999, 771}}};  // 333 x 1.25 = 416.25
  for (const auto& [scale, size] : sizes) {
    SCOPED_TRACE(std::string("--scale ") + scale);
    const QImage image = scaled(scale);
    ASSERT_EQ(image.size(), size);
    // The same maze fills the larger picture as it fills the plain one: about as much of it painted.
    const double share = static_cast<double>(PaintedPixels(image)) / (size.width() * size.height());
    const double plainShare = static_cast<double>(PaintedPixels(plain)) / (plain.width() * plain.height());
    EXPECT_NEAR(share, plainShare, 0.02);
  }
}

TEST(Render, AWindowMovedToADenserScreenDrawsTheSameMazeInItsDevicePixels) {
  testing::TestApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const PictureCase c = {"hex", 333, 257, 40, "27182818", true};
  testing::WholePixelWindow window;
  frmWendral form(window, testing::UseCandidate(testing::DigitsOf(c.digits)));
  ASSERT_TRUE(testing::ShowCase(window, form, c));
  ASSERT_EQ(window.DevicePixelRatio(), 1.0);
  const std::string seed = form.SeedText();
  const MazeLayout layout = form.GetMaze().Layout;

  window.MoveToScreenOfRatio(2);
  ASSERT_TRUE(testing::WaitFor([&] {
    return window.DevicePixelRatio() == 2.0 && form.RunState() == CycleStage::Idle && !form.DrawPending();
  }));
  EXPECT_EQ(form.SeedText(), seed) << "no resize, no new maze";
  EXPECT_EQ(form.GetMaze().Layout.RoomColumns, layout.RoomColumns);
  EXPECT_EQ(form.GetMaze().Layout.RoomRows, layout.RoomRows);
  EXPECT_EQ(window.Picture().size(), QSize(2 * window.ClientWidthPixels(), 2 * window.ClientHeightPixels()));
  std::vector<std::string> args = testing::RenderArgs(c);
  args.insert(args.end(), {"--scale", "2"});
  EXPECT_EQ(DifferentPixels(RenderedPicture(dir.path(), args), testing::DrawingAreaPicture(window, c)), 0)
      << "the solution is drawn again with the picture";
  window.close();
}

TEST(Render, AWindowTooSmallKeepsItsMessageWhenItMovesToADenserScreen) {
  testing::TestApp();
  const PictureCase c = {"square", 333, 257, 40, "27182818", false};
  testing::WholePixelWindow window;
  frmWendral form(window, testing::UseCandidate(testing::DigitsOf(c.digits)));
  ASSERT_TRUE(testing::ShowCase(window, form, c));
  const std::string seed = form.SeedText();
  const int clientH = 2 * testing::WholePixelWindow::kStatus;  // less than three status lines
  for (int attempt = 0; attempt < 5 && window.ClientHeightPixels() != clientH; ++attempt) {
    window.resize(window.width(), window.height() + clientH - window.ClientHeightPixels());
    testing::WaitFor([&] { return window.ClientHeightPixels() == clientH; }, 2000);
  }
  const auto tooSmallShown = [&] { return testing::StatusTextOf(window) == QString(text::kTooSmall); };
  ASSERT_TRUE(testing::WaitFor(tooSmallShown, 5000));

  window.MoveToScreenOfRatio(2);
  ASSERT_TRUE(testing::WaitFor([&] { return window.DevicePixelRatio() == 2.0; }, 5000));
  // Long enough for a picture that would start to take its first stages.
  testing::WaitFor([] { return false; }, 300);
  EXPECT_TRUE(tooSmallShown());
  EXPECT_EQ(form.RunState(), CycleStage::Idle);
  EXPECT_FALSE(form.DrawPending());
  EXPECT_EQ(form.SeedText(), seed) << "too small, and nothing more: no new maze";
  window.close();
}

TEST(Render, SeedWithCandidatesDrawsTheSearchsChoice) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string seed = " 45123.45";
  constexpr int kW = 360;
  constexpr int kH = 270;
  for (const RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    const bool square = style == RoomStyle::Square;
    SCOPED_TRACE(square ? "square" : "hex");
    // The rooms the game lays out for the drawing area, and the search's choice over 40 candidates.
    const RoomCounts rooms = square ? SquareRoomsForArea(kW * 15.0, kH * 15.0) : HexRoomsForArea(kW * 15.0, kH * 15.0);
    const MazeLayout l =
        LayoutFor(style, static_cast<std::int16_t>(rooms.RoomColumns), static_cast<std::int16_t>(rooms.RoomRows));
    Maze maze;
    maze.LayOut(l);
    SearchLimit limit;
    limit.CandidateCount = 40;
    const SelectionResult chosen = SearchMaze(style, seed, maze, limit);
    std::string digits;
    for (Byte d : chosen.BestDigits) digits.push_back(static_cast<char>('0' + d));

    const std::string size = std::to_string(kW) + "x" + std::to_string(kH);
    const std::string styleName = square ? "square" : "hex";
    const QImage searched = RenderedPicture(
        dir.path(), {"--style", styleName, "--size", size, "--seed", seed, "--candidates", "40", "--solution"});
    const QImage given = RenderedPicture(dir.path(), {"--style", styleName, "--size", size, "--digits", digits,
                                                      "--solution"});
    ASSERT_EQ(searched.size(), QSize(kW, kH));
    EXPECT_EQ(DifferentPixels(searched, given), 0);
    // Without a count the search runs for the game's time budget: still a whole picture of the size.
    const QImage timed = RenderedPicture(dir.path(), {"--style", styleName, "--size", size, "--seed", seed});
    EXPECT_EQ(timed.size(), QSize(kW, kH));
    EXPECT_GT(PaintedPixels(timed), kW * kH / 4);
  }
}

// --rooms: a named maze. With the drawing area's own rooms it is the plain picture; with rooms of
// another shape the whole maze is painted at one scale, inside the picture with a margin and centred.
TEST(Render, NamedRoomsFitWholeAndCentredInAnyDrawingArea) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto render = [&](const char* style, const char* size, const char* rooms, const char* tilt) {
    std::vector<std::string> args = {"--style", style, "--size", size, "--digits", "12345678", "--tilt", tilt};
    if (rooms != nullptr) args.insert(args.end(), {"--rooms", rooms});
    return RenderedPicture(dir.path(), args);
  };
  const std::string own = testing::RunTool({"layout", "--style", "hex", "--area", "6300x4500"}).out;  // 420x300 px
  ASSERT_EQ(own.rfind("rooms ", 0), 0u) << own;
  const std::string ownRooms = own.substr(6, own.size() - 7);
  EXPECT_EQ(DifferentPixels(render("hex", "420x300", ownRooms.c_str(), "60"), render("hex", "420x300", nullptr, "60")),
            0);

  const char* const cases[][4] = {
      {"square", "640x440", "2x2", "60"}, {"square", "200x600", "4x3", "60"},  {"square", "600x120", "2x30", "30"},
      {"hex", "300x700", "3x2", "30"},    {"hex", "700x200", "101x2", "60"},
  };
  for (const auto& [style, size, rooms, tilt] : cases) {
    SCOPED_TRACE(std::string(style) + " " + rooms + " in " + size + " at " + tilt);
    const QImage image = render(style, size, rooms, tilt);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, 0) << "nothing painted";
    // Nothing runs into an edge (cut off), the picture is as large as fits one way (hexagonal mazes
    // have their box's corners cut off) and centred.
    EXPECT_GT(left, 0);
    EXPECT_GT(top, 0);
    EXPECT_LT(right, image.width() - 1);
    EXPECT_LT(bottom, image.height() - 1);
    EXPECT_TRUE(right - left >= image.width() * 4 / 5 || bottom - top >= image.height() * 4 / 5)
        << left << ".." << right << " x " << top << ".." << bottom;
    EXPECT_NEAR(left, image.width() - 1 - right, 3);
    EXPECT_NEAR(top, image.height() - 1 - bottom, 3);
  }
}

}  // namespace
}  // namespace wendral
