// The hexagonal view's drawing work at 1920 x 1080 and 3840 x 2160 client areas, painted into a real image: the
// longest single stage of a cycle and the whole picture (all stages, without the timer waits and the
// maze choice), plus the solution drawing of the Solve command. Stages are timed by the thread's CPU
// clock, so that another process taking the core for a scheduler tick does not count as drawing work;
// the wall-clock worst case is reported beside it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "app/form.h"
#include "view/hex_driver.h"
#include "support/fake_window.h"
#include "platform/qt/image_surface.h"

namespace wendral {
namespace {

// Client areas measured: 0 is 1920 x 1080, 1 is 3840 x 2160 (the benchmarks' argument).
constexpr int kWidths[2] = {1920, 3840};
constexpr int kHeights[2] = {1080, 2160};

// A loaded window of one of those sizes in hexagonal rooms whose device context paints into an image,
// with one maze already chosen and drawn.
struct HexView {
  explicit HexView(int size) : image(kWidths[size], kHeights[size], QImage::Format_RGB32), surface(image) {
    image.fill(Qt::white);
    window.dc().surface = &surface;
    window.Attach(&form);
    window.Load();
    window.ResizeClient(kWidths[size], kHeights[size]);
    window.ClickMenu(Menu::Style, item::Hexagonal);
    window.RunTimer();  // the maze choice and the first picture
  }
  ~HexView() { window.Close(); }

  static double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }

  // Runs one cycle for the maze there is; returns the CPU time of every driver call, in seconds, and
  // keeps the longest wall-clock time of a call in wallWorst.
  std::vector<double> Cycle() {
    window.Paint();
    std::vector<double> stages;
    for (;;) {
      const auto wallStart = std::chrono::steady_clock::now();
      const double start = ThreadSeconds();
      if (!window.FireTimer()) break;
      stages.push_back(ThreadSeconds() - start);
      wallWorst = std::max(
          wallWorst, std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    }
    surface.End();
    return stages;
  }

  double wallWorst = 0;

  QImage image;
  ImageSurface surface;
  FakeWindow window;
  frmWendral form{window};
};

HexView& View(int size = 0) {
  static HexView* views[2] = {};
  if (views[size] == nullptr) views[size] = new HexView(size);
  return *views[size];
}

void BM_HexLongestStage(benchmark::State& state) {
  HexView& view = View(static_cast<int>(state.range(0)));
  view.wallWorst = 0;
  double worst = 0;
  for (auto _ : state) {
    const std::vector<double> stages = view.Cycle();
    const double longest = *std::max_element(stages.begin(), stages.end());
    worst = std::max(worst, longest);
    state.SetIterationTime(longest);
  }
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["wall_worst_ms"] = view.wallWorst * 1e3;
  state.counters["rooms"] = view.form.GetMaze().Layout.RoomCount;
}
BENCHMARK(BM_HexLongestStage)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HexWholePicture(benchmark::State& state) {
  HexView& view = View(static_cast<int>(state.range(0)));
  std::size_t calls = 0;
  double worst = 0;
  for (auto _ : state) {
    const std::vector<double> stages = view.Cycle();
    double total = 0;
    for (double s : stages) total += s;
    calls = stages.size();
    worst = std::max(worst, total);
    state.SetIterationTime(total);
  }
  state.counters["stages"] = static_cast<double>(calls);
  state.counters["worst_ms"] = worst * 1e3;
}
BENCHMARK(BM_HexWholePicture)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HexSolution(benchmark::State& state) {
  HexView& view = View();
  const frmWendral& f = view.form;
  const HexDriver driver;
  const Painter painter(view.window, f.GetShades(), f.View());
  for (auto _ : state) driver.DrawSolution(painter, f.GetMaze());
  view.surface.End();
}
BENCHMARK(BM_HexSolution)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendral
