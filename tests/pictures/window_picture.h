// The game's real window and wendral-maze render side by side: a window whose drawing area is a whole
// number of pixels, its picture of a given maze, the tool's PNG of the same, and ways to compare them.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "app/form.h"
#include "support/qt_app.h"
#include "maze/maze_library.h"
#include "pictures/tool_run.h"
#include "platform/qt/qt_window.h"

namespace wendral::testing {

// The real window with a tilt bar and a status line of whole pixels, so that its drawing area (the
// client area less both) is exactly a given number of pixels, as it is for the tool. It can also be
// told that it moved to a screen of another device pixel ratio.
class WholePixelWindow : public QtWindow {
 public:
  static constexpr int kBar = 17;
  static constexpr int kStatus = 20;
  WholePixelWindow() {
    SetScrollWidthTwips(static_cast<float>(kBar) * WindowDesign::kTwipsPerPixel);
    SetStatusHeightTwips(static_cast<float>(kStatus) * WindowDesign::kTwipsPerPixel);
    ControlsMoved();
  }
  // From now on the client area is on a screen of this ratio, as far as the window can tell; the
  // screen repaints it, as it does after such a move.
  void MoveToScreenOfRatio(double ratio) {
    screenRatio_ = ratio;
    centralWidget()->update();
  }

 protected:
  double ScreenRatio() const override { return screenRatio_ > 0 ? screenRatio_ : QtWindow::ScreenRatio(); }

 private:
  double screenRatio_ = 0;  // 0: the real screen's
};

inline SeedDigits DigitsOf(const std::string& text) {
  SeedDigits digits{};
  for (std::size_t k = 0; k < 8; ++k) digits[k] = static_cast<Byte>(text.at(k) - '0');
  return digits;
}

// A game whose every maze is the one candidate of these digits.
inline FormParts UseCandidate(const SeedDigits& digits) {
  FormParts parts;
  parts.ChooseMaze = [digits](Maze& maze, RoomStyle style) {
    MeasureCandidate(style, digits, maze);
    return digits;
  };
  return parts;
}

// A maze picture: style, drawing area in pixels, tilt, the maze's digits, and whether Solve was asked.
struct PictureCase {
  const char* style;
  int width;
  int height;
  int tilt;
  const char* digits;
  bool solution;
};

inline std::string Describe(const PictureCase& c) {
  return std::string(c.style) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) + " tilt " +
         std::to_string(c.tilt) + (c.solution ? " with solution" : "");
}

// The tool's arguments for the case, without the output file.
inline std::vector<std::string> RenderArgs(const PictureCase& c) {
  std::vector<std::string> args = {"--style", c.style, "--size",
                                   std::to_string(c.width) + "x" + std::to_string(c.height), "--digits", c.digits};
  if (c.tilt != 45) args.insert(args.end(), {"--tilt", std::to_string(c.tilt)});
  if (c.solution) args.push_back("--solution");
  return args;
}

// Shows the window at the case's drawing area, with the case's tilt, and waits for its picture, then
// asks for the solution if the case does; false if the window did not reach its size or finish its
// picture. The form is built with the case's maze (UseCandidate).
inline bool ShowCase(WholePixelWindow& window, frmWendral& form, const PictureCase& c) {
  window.Attach(&form);
  if (std::string(c.style) == "hex") window.MenuAction(Menu::Style, item::Hexagonal)->trigger();
  auto* bar = window.findChild<QScrollBar*>();
  if (bar == nullptr) return false;
  bar->setValue(ScrollFromTilt(static_cast<std::int16_t>(c.tilt)));
  window.show();
  const int clientW = c.width + WholePixelWindow::kBar;
  const int clientH = c.height + WholePixelWindow::kStatus;
  const auto sized = [&] { return window.ClientWidthPixels() == clientW && window.ClientHeightPixels() == clientH; };
  for (int attempt = 0; attempt < 5 && !sized(); ++attempt) {
    window.resize(window.width() + clientW - window.ClientWidthPixels(),
                  window.height() + clientH - window.ClientHeightPixels());
    WaitFor(sized, 2000);
  }
  if (!sized()) return false;
  if (!WaitFor([&] { return form.RunState() == CycleStage::Idle && !form.DrawPending(); })) return false;
  EXPECT_EQ(form.TiltDegrees(), c.tilt);
  if (c.solution) window.MenuAction(Menu::Action, item::Solve)->trigger();
  QApplication::processEvents();
  return true;
}

// The window's picture of the case's drawing area, in device pixels.
inline QImage DrawingAreaPicture(const QtWindow& window, const PictureCase& c) {
  const double ratio = window.DevicePixelRatio();
  return window.Picture().copy(0, 0, ToDevicePixels(c.width, ratio), ToDevicePixels(c.height, ratio));
}

// What the window showed of a case: its picture of the drawing area (in device pixels) after a new
// maze, and after Solve if asked; and the screen's rendering of the same area, grabbed from the client
// area as it is shown.
struct WindowShot {
  QImage picture;
  QImage onScreen;
  double ratio = 0;
};

inline WindowShot ShootWindow(const PictureCase& c) {
  WholePixelWindow window;
  frmWendral form(window, UseCandidate(DigitsOf(c.digits)));
  if (!ShowCase(window, form, c)) return {};
  WindowShot shot;
  shot.ratio = window.DevicePixelRatio();
  shot.picture = DrawingAreaPicture(window, c);
  shot.onScreen = window.centralWidget()->grab(QRect(0, 0, c.width, c.height)).toImage().convertToFormat(
      QImage::Format_RGB32);
  window.close();
  return shot;
}

// The tool's PNG for the arguments, written to and removed from dir.
inline QImage RenderedPicture(const QString& dir, const std::vector<std::string>& args) {
  const std::string png = (dir + "/render.png").toStdString();
  std::vector<std::string> all = {"render"};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"--png", png});
  const ToolRun run = RunTool(all);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  QImage image(QString::fromStdString(png));
  QFile::remove(QString::fromStdString(png));
  return image.convertToFormat(QImage::Format_RGB32);
}

// Pixels of two images of the same size that differ (all of them if the sizes differ).
inline long long DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) {
    return static_cast<long long>(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
  }
  long long count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += (a.pixel(x, y) & 0xffffffu) != (b.pixel(x, y) & 0xffffffu) ? 1 : 0;
  }
  return count;
}

inline long long PaintedPixels(const QImage& image) {
  long long count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  }
  return count;
}

}  // namespace wendral::testing
