// wendral-maze render against the game's real window: for the same maze, tilt and drawing area, the
// PNG is the window's drawing area pixel for pixel; and --seed with --candidates draws the search's
// choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app/form.h"
#include "e2e/qt_app.h"
#include "maze/maze.h"
#include "pictures/tool_run.h"
#include "platform/qt/qt_window.h"

namespace wendral {
namespace {

using testing::RunTool;
using testing::WaitFor;

// The real window with a tilt bar and a status line of whole pixels, so that its drawing area (the
// client area less both) is exactly a given number of pixels, as it is for the tool.
class WholePixelWindow : public QtWindow {
 public:
  WholePixelWindow(int barPx, int statusPx) {
    SetScrollWidthTwips(static_cast<float>(barPx) * WindowDesign::kTwipsPerPixel);
    SetStatusHeightTwips(static_cast<float>(statusPx) * WindowDesign::kTwipsPerPixel);
    ControlsMoved();
  }
};

SeedDigits DigitsOf(const std::string& text) {
  SeedDigits digits{};
  for (std::size_t k = 0; k < 8; ++k) digits[k] = static_cast<Byte>(text.at(k) - '0');
  return digits;
}

// Every maze the window lays out is the one candidate of these digits.
void UseCandidate(frmWendral& form, const SeedDigits& digits) {
  form.SetMazeChooser([digits](Maze& maze, RoomStyle style) {
    MeasureCandidate(style, digits, maze);
    return digits;
  });
}

struct Case {
  const char* style;
  int width;
  int height;
  int tilt;
  const char* digits;
  bool solution;
};

// The window's picture of the drawing area after a new maze of the case, and after Solve if asked.
QImage WindowPicture(const Case& c) {
  constexpr int kBar = 17;
  constexpr int kStatus = 20;
  WholePixelWindow window(kBar, kStatus);
  frmWendral form(window);
  UseCandidate(form, DigitsOf(c.digits));
  window.Attach(&form);
  if (std::string(c.style) == "hex") window.MenuAction(Menu::Style, item::Hexagonal)->trigger();
  auto* bar = window.findChild<QScrollBar*>();
  if (bar == nullptr) return {};
  bar->setValue(90 - c.tilt);
  window.show();
  const int clientW = c.width + kBar;
  const int clientH = c.height + kStatus;
  const auto sized = [&] { return window.ClientWidthPixels() == clientW && window.ClientHeightPixels() == clientH; };
  for (int attempt = 0; attempt < 5 && !sized(); ++attempt) {
    window.resize(window.width() + clientW - window.ClientWidthPixels(),
                  window.height() + clientH - window.ClientHeightPixels());
    WaitFor(sized, 2000);
  }
  if (!sized()) return {};
  if (!WaitFor([&] { return form.RunState() == CycleStage::Idle && !form.DrawPending(); })) return {};
  EXPECT_EQ(form.TiltDegrees(), c.tilt);
  if (c.solution) window.MenuAction(Menu::Action, item::Solve)->trigger();
  QApplication::processEvents();
  QImage picture = window.Picture().copy(0, 0, c.width, c.height);
  window.close();
  return picture;
}

QImage RenderedPicture(const QString& dir, const std::vector<std::string>& args) {
  const std::string png = (dir + "/render.png").toStdString();
  std::vector<std::string> all = {"render"};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"--png", png});
  const testing::ToolRun run = RunTool(all);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  QImage image(QString::fromStdString(png));
  QFile::remove(QString::fromStdString(png));
  return image.convertToFormat(QImage::Format_RGB32);
}

long long DifferentPixels(const QImage& a, const QImage& b) {
  long long count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

long long PaintedPixels(const QImage& image) {
  long long count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  }
  return count;
}

TEST(Render, MatchesTheWindowOfTheSameDrawingAreaPixelForPixel) {
  testing::TestApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Case cases[] = {
      {"square", 400, 300, 45, "12345678", false},
      {"square", 333, 257, 30, "90817263", true},  // odd sizes, the flattest tilt, the solution
      {"hex", 420, 300, 60, "31415926", true},     // the steepest tilt
      {"hex", 300, 380, 45, "27182818", false},    // taller than wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) + " tilt " +
                 std::to_string(c.tilt) + (c.solution ? " with solution" : ""));
    std::vector<std::string> args = {"--style", c.style, "--size",
                                     std::to_string(c.width) + "x" + std::to_string(c.height), "--digits", c.digits};
    if (c.tilt != 45) args.insert(args.end(), {"--tilt", std::to_string(c.tilt)});
    if (c.solution) args.push_back("--solution");
    const QImage rendered = RenderedPicture(dir.path(), args);
    ASSERT_EQ(rendered.width(), c.width);
    ASSERT_EQ(rendered.height(), c.height);
    // White where nothing is painted: above the far edge of the maze.
    EXPECT_EQ(rendered.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_GT(PaintedPixels(rendered), c.width * c.height / 4);

    const QImage shown = WindowPicture(c);
    ASSERT_EQ(shown.size(), rendered.size()) << "the window did not reach its size or finish its picture";
    EXPECT_EQ(DifferentPixels(rendered, shown), 0);
  }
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

}  // namespace
}  // namespace wendral
