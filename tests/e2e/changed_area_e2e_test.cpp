// What a drawing call reports as changed holds every pixel it changed, so the window shows each change
// by repainting that area alone; and a step of the trail repaints a small part of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <memory>
#include <random>
#include <vector>

#include "app/form.h"
#include "platform/qt/image_surface.h"
#include "platform/qt/qt_window.h"
#include "support/qt_app.h"
#include "support/solution_walk.h"

namespace wendral {
namespace {

// Every pixel that differs between two images of one size lies inside `area`.
bool ChangesInside(const QImage& before, const QImage& after, const PixelRect& area, int* changed) {
  *changed = 0;
  // Scans every pixel, but returns false at the first changed pixel outside the area, so the count
  // is then partial.
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      ++*changed;
      // Right and Bottom are exclusive: a pixel at x == Right lies outside.
      if (x < area.Left || x >= area.Right || y < area.Top || y >= area.Bottom) return false;
    }
  }
  return true;
}

TEST(ChangedArea, HoldsEveryPixelAPolygonOrALineChanged) {
  QImage image(120, 90, QImage::Format_RGB32);
  image.fill(Qt::white);
  ImageSurface surface(image);
  PixelRect reported;
  surface.SetOnPainted([&](const PixelRect& r) { reported = r; });
  std::mt19937 random(7);
  // Coordinates reach 20 pixels past each side of the 120×90 image, so reported areas must also
  // hold clipped shapes. The fixed seed 7 gives the same 300 shapes on every run.
  std::uniform_int_distribution<int> x(-20, 140), y(-20, 110), width(1, 9), corners(3, 7);
  int changedAtAll = 0;
  for (int i = 0; i < 300; ++i) {
    const QImage before = image.copy();
    // Each drawing is bracketed by End calls, and `reported` holds the last area the callback
    // received.
    surface.End();
    if (i % 2 == 0) {
      std::vector<WindowPoint> points(static_cast<std::size_t>(corners(random)));
      for (WindowPoint& p : points) p = WindowPoint{x(random), y(random)};
      surface.FillPolygon(points, RGB(i % 256, 0, 0));
    } else {
      surface.DrawLine(WindowPoint{x(random), y(random)}, WindowPoint{x(random), y(random)}, width(random),
                       RGB(0, i % 256, 0));
    }
    surface.End();
    int changed = 0;
    ASSERT_TRUE(ChangesInside(before, image, reported, &changed)) << "call " << i;
    changedAtAll += changed;
  }
  // Guards against a run where nothing changed, which would pass every containment check.
  EXPECT_GT(changedAtAll, 0);
}

TEST(ChangedArea, BoundsAndTheirUnion) {
  // Two points make no polygon, so the bounds are empty.
  EXPECT_TRUE(PolygonBounds({{0, 0}, {5, 5}}).Empty()) << "no polygon of two points";
  // Width 6 spreads 3 pixels either side. With ends at x 4 and 10, Left ≤ 1 and the exclusive
  // Right ≥ 14.
  const PixelRect line = LineBounds({10, 20}, {4, 8}, 6);
  EXPECT_LE(line.Left, 4 - 3);
  EXPECT_GE(line.Right, 10 + 3 + 1);
  // Ends at the 32-bit limits with width 64 must still give non-empty bounds.
  const PixelRect far = LineBounds({2147483647, 0}, {-2147483647 - 1, 0}, 64);
  EXPECT_FALSE(far.Empty()) << "held at the ends of 32 bits";
  // The empty rectangle leaves the other operand unchanged in a union.
  EXPECT_EQ(Union(PixelRect{}, line), line);
  // Union takes the smallest corner and the largest far edges: {0,0,1,1} and {5,6,7,8} give
  // {0,0,7,8}.
  EXPECT_EQ(Union(PixelRect{0, 0, 1, 1}, PixelRect{5, 6, 7, 8}), (PixelRect{0, 0, 7, 8}));
}

// Counts the pixels the picture's widget repaints.
class PaintWatch : public QObject {
 public:
  long long pixels = 0;
  int paints = 0;
  // Adds each paint event's bounding box area, then passes the event on unfiltered.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const QRect r = static_cast<QPaintEvent*>(event)->region().boundingRect();
      pixels += static_cast<long long>(r.width()) * r.height();
      ++paints;
    }
    return QObject::eventFilter(watched, event);
  }
};

TEST(ChangedArea, AStepRepaintsASmallPartOfThePicture) {
  testing::TestApp();
  auto window = std::make_unique<QtWindow>();
  auto form = std::make_unique<frmWendral>(*window);
  window->Attach(form.get());
  window->resize(900, 700);
  window->show();
  // Waits until the first picture is fully drawn, so later paints come only from the step.
  ASSERT_TRUE(testing::WaitFor([&] { return form->RunState() == CycleStage::Idle && form->MazeLaidOut() && !form->DrawPending(); }));
  const std::vector<int> solution = testing::SolutionDirections(form->GetMaze().Grid, RoomStyle::Square);
  ASSERT_FALSE(solution.empty());
  QApplication::processEvents();
  PaintWatch watch;
  window->ClientWidget()->installEventFilter(&watch);
  // A solution direction index 0 to 3 selects Left, Down, Right or Up.
  static const int kKeys[4] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
  // The first solution step is never blocked, so it must draw.
  QKeyEvent press(QEvent::KeyPress, kKeys[solution[0]], Qt::NoModifier);
  QApplication::sendEvent(window->ClientWidget(), &press);
  ASSERT_TRUE(testing::WaitFor([&] { return watch.paints > 0; }));
  const long long client = static_cast<long long>(window->ClientWidget()->width()) * window->ClientWidget()->height();
  // One step may repaint less than a twentieth of the client area.
  EXPECT_LT(watch.pixels * 20, client) << watch.pixels << " of " << client << " pixels repainted for one step";
  window->ClientWidget()->removeEventFilter(&watch);
  window->close();
}

}  // namespace
}  // namespace wendral
