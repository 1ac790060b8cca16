// From a key press to the new trail segment on screen in the desktop window: the step, its drawing and
// the repaint that shows it, in a window whose picture is 3840 x 2160 device pixels at the screen's
// ratio (QT_SCALE_FACTOR=2: a 4K screen at 200 %). Each iteration is one step, forward or back; the
// median and the 90th percentile are reported as counters, in milliseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/form.h"
#include "platform/qt/qt_window.h"
#include "support/qt_app.h"
#include "support/solution_walk.h"

namespace wendral {
namespace {

// Notes when the picture's widget has been painted.
class PaintSeen : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return QObject::eventFilter(watched, event);
  }
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_KeyToPixels(benchmark::State& state) {
  testing::TestApp();
  const double ratio = qApp->devicePixelRatio();
  state.SetLabel("ratio " + std::to_string(ratio));
  auto window = std::make_unique<QtWindow>();
  auto form = std::make_unique<frmWendral>(*window);
  window->Attach(form.get());
  window->resize(static_cast<int>(3840 / ratio), static_cast<int>(2160 / ratio));
  window->show();
  if (!testing::WaitFor([&] { return form->RunState() == CycleStage::Idle && form->MazeLaidOut() && !form->DrawPending(); }, 120000)) {
    state.SkipWithError("no picture");
    return;
  }
  const std::vector<int> solution = testing::SolutionDirections(form->GetMaze().Grid, RoomStyle::Square);
  static const int kKeys[4] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
  const int forward = kKeys[solution.at(0)], back = kKeys[(solution.at(0) + 2) % 4];
  QApplication::processEvents();
  PaintSeen paint;
  window->ClientWidget()->installEventFilter(&paint);
  std::vector<double> ms;
  bool out = true;
  for (auto _ : state) {
    paint.seen = false;
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, out ? forward : back, Qt::NoModifier);
    QApplication::sendEvent(window->ClientWidget(), &press);
    while (!paint.seen) QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::processEvents();  // the flush of the window's backing store after the paint
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    out = !out;
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p90_ms"] = Percentile(ms, 0.9);
  window->ClientWidget()->removeEventFilter(&paint);
  window->close();
}
BENCHMARK(BM_KeyToPixels)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wendral
