// The square view's drawing work at 1920 x 1080 and 3840 x 2160 client areas, painted into a real image: the longest
// single stage of a cycle, the whole picture (all stages, without the timer waits and the maze
// choice), and one key press (test, mark, line).
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <memory>

#include "app/form.h"
#include "support/fake_window.h"
#include "platform/qt/image_surface.h"

namespace wendral {
namespace {

// Client areas measured: 0 is 1920 x 1080, 1 is 3840 x 2160 (the benchmarks' argument).
constexpr int kWidths[2] = {1920, 3840};
constexpr int kHeights[2] = {1080, 2160};

// A loaded window of one of those sizes whose device context paints into an image, with one maze
// already chosen and drawn.
struct SquareView {
  explicit SquareView(int size) : image(kWidths[size], kHeights[size], QImage::Format_RGB32), surface(image) {
    image.fill(Qt::white);
    window.dc().surface = &surface;
    window.Attach(&form);
    window.Load();
    window.ResizeClient(kWidths[size], kHeights[size]);
    window.RunTimer();  // the maze choice and the first picture
  }
  ~SquareView() { window.Close(); }

  // Runs one cycle for the maze there is; returns the time of every driver call, in seconds.
  std::vector<double> Cycle() {
    window.Paint();
    std::vector<double> stages;
    for (;;) {
      const auto start = std::chrono::steady_clock::now();
      if (!window.FireTimer()) break;
      stages.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    surface.End();
    return stages;
  }

  QImage image;
  ImageSurface surface;
  FakeWindow window;
  frmWendral form{window};
};

SquareView& View(int size = 0) {
  static SquareView* views[2] = {};
  if (views[size] == nullptr) views[size] = new SquareView(size);
  return *views[size];
}

void BM_SquareLongestStage(benchmark::State& state) {
  SquareView& view = View(static_cast<int>(state.range(0)));
  double worst = 0;
  for (auto _ : state) {
    const std::vector<double> stages = view.Cycle();
    const double longest = *std::max_element(stages.begin(), stages.end());
    worst = std::max(worst, longest);
    state.SetIterationTime(longest);
  }
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["rooms"] = view.form.GetMaze().Layout.RoomCount;
}
BENCHMARK(BM_SquareLongestStage)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SquareWholePicture(benchmark::State& state) {
  SquareView& view = View(static_cast<int>(state.range(0)));
  std::size_t calls = 0;
  for (auto _ : state) {
    const std::vector<double> stages = view.Cycle();
    double total = 0;
    for (double s : stages) total += s;
    calls = stages.size();
    state.SetIterationTime(total);
  }
  state.counters["stages"] = static_cast<double>(calls);
}
BENCHMARK(BM_SquareWholePicture)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One step to a neighbour room and back per pair of iterations: a green line, then a yellow one.
void BM_SquareKeyPress(benchmark::State& state) {
  SquareView& view = View();
  // The start room opens to the right or downwards (the entrance is above it).
  const std::int16_t forward = view.form.GetWalk().WalkGrid[1][2] != 0 ? vk::Right : vk::Down;
  const std::int16_t back = forward == vk::Right ? vk::Left : vk::Up;
  bool out = true;
  for (auto _ : state) {
    const std::int16_t code = view.window.PressKey(out ? forward : back);
    benchmark::DoNotOptimize(code);
    out = !out;
  }
  view.surface.End();
}
BENCHMARK(BM_SquareKeyPress)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wendral
