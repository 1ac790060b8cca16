// Speed of the maze search: generation plus evaluation of one candidate per room and core (the whole
// maze, and the search's own step), for square and hexagonal rooms at the design window's size and at larger windows'; the clock read that the
// search makes; and whole searches of 0.25 s on the real clock on one thread and on every core.
//
// Counters: ns_per_room (per core, lower is better), candidates_per_quarter_second (0.25 s / time per
// candidate on one core); candidates (per timed search, higher is better).
// On a shared machine run with --benchmark_repetitions=N: the "min" line is the least disturbed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "maze/candidate.h"
#include "maze/carving.h"
#include "maze/maze.h"
#include "maze/selection.h"
#include "maze/square_draws.h"
#include "platform/clock.h"

namespace {

using wendral::RoomStyle;

// measure: MeasureCandidate (the whole maze, as tools and tests rebuild one) or the search's own step,
// which carves a candidate only until its path is known.
template <class Measure>
void Candidate(benchmark::State& state, RoomStyle style, int columns, int rows, Measure measure) {
  const wendral::MazeLayout l =
      wendral::LayoutFor(style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows));
  wendral::Maze maze;
  maze.LayOut(l);
  wendral::SeedDigits digits = wendral::SeedToDigits(" 45296.13");
  wendral::HashSeedDigits(digits);
  for (auto _ : state) {
    const wendral::PathMeasures m = measure(style, digits, maze);
    benchmark::DoNotOptimize(m);
    wendral::IncrementSeedDigits(digits);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["rooms"] = l.RoomCount;
  state.counters["ns_per_room"] =
      benchmark::Counter(iterations * l.RoomCount * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["candidates_per_quarter_second"] =
      benchmark::Counter(iterations * 0.25, benchmark::Counter::kIsRate);
}

void Candidate(benchmark::State& state, RoomStyle style, int columns, int rows) {
  Candidate(state, style, columns, rows, wendral::MeasureCandidate);
}

double Least(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

void BM_SquareCandidate(benchmark::State& state) {
  Candidate(state, RoomStyle::Square, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_SquareCandidate)->Args({15, 10})->Args({40, 22})->Args({79, 43})->ComputeStatistics("min", Least);

// The same on the plain draw path, for comparing the paths in one run.
void BM_SquareCandidatePlainDraws(benchmark::State& state) {
  Candidate(state, RoomStyle::Square, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            [](RoomStyle style, const wendral::SeedDigits& digits, wendral::Maze& maze) {
              const wendral::detail::CarveOptions plain{true, wendral::detail::DrawPath::Plain};
              return wendral::detail::MeasureCarving(style, digits, maze, plain);
            });
}
BENCHMARK(BM_SquareCandidatePlainDraws)
    ->Args({15, 10})
    ->Args({40, 22})
    ->Args({79, 43})
    ->ComputeStatistics("min", Least);

void BM_HexCandidate(benchmark::State& state) {
  Candidate(state, RoomStyle::Hex, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_HexCandidate)->Args({9, 5})->Args({25, 12})->Args({51, 24})->ComputeStatistics("min", Least);

// The search's step: each candidate carved only until its path is known, on the thread's workspace.
wendral::PathMeasures SearchCandidate(RoomStyle style, const wendral::SeedDigits& digits, wendral::Maze& maze) {
  return wendral::detail::MeasureSearchCandidate(style, digits, maze, wendral::detail::ThreadWorkspace());
}

void BM_SquareSearchCandidate(benchmark::State& state) {
  Candidate(state, RoomStyle::Square, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            SearchCandidate);
}
BENCHMARK(BM_SquareSearchCandidate)->Args({15, 10})->Args({40, 22})->Args({79, 43})->ComputeStatistics("min", Least);

void BM_HexSearchCandidate(benchmark::State& state) {
  Candidate(state, RoomStyle::Hex, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            SearchCandidate);
}
BENCHMARK(BM_HexSearchCandidate)->Args({9, 5})->Args({25, 12})->Args({51, 24})->ComputeStatistics("min", Least);

// The square generator's order draws alone, on each path this processor supports (0 plain, 1 SSSE3),
// for the 3397 rooms of 79 x 43.
void BM_SquareOrderDraws(benchmark::State& state) {
  const auto path = static_cast<wendral::detail::DrawPath>(state.range(0));
  if (!wendral::detail::DrawPathSupported(path)) {
    state.SkipWithError("path not supported here");
    return;
  }
  constexpr int kRooms = 3397;
  std::vector<wendral::Byte> orders(kRooms + wendral::detail::kSquareOrderSlack);
  int newest[8] = {3, 14, 15, 9, 26, 5, 8, 27};
  for (auto _ : state) {
    wendral::detail::DrawSquareOrders(path, newest, orders.data(), 0, kRooms);
    benchmark::DoNotOptimize(orders.data());
    newest[0] = orders[kRooms - 1];
  }
  state.counters["ns_per_room"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRooms * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SquareOrderDraws)->Arg(0)->Arg(1);

// The clock as the search reads it after every candidate.
void BM_ReadClock(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wendral::ReadClock());
}
BENCHMARK(BM_ReadClock);

// A whole search of 0.25 s on the real clock, as the game runs it, on one thread or on all cores
// (threads 0); reports the candidates tried per search.
void Search(benchmark::State& state, RoomStyle style) {
  const wendral::MazeLayout l = wendral::LayoutFor(style, static_cast<std::int16_t>(state.range(0)),
                                                   static_cast<std::int16_t>(state.range(1)));
  wendral::Maze maze;
  maze.LayOut(l);
  wendral::SearchLimit limit;
  limit.Clock = wendral::ReadClock;
  limit.Threads = static_cast<int>(state.range(2));
  double candidates = 0;
  for (auto _ : state) {
    const wendral::SelectionResult result = wendral::SearchMaze(style, " 45296.13", maze, limit);
    candidates += static_cast<double>(result.Candidates);
  }
  state.counters["candidates"] = candidates / static_cast<double>(state.iterations());
  // Per second of processor time of the whole process: equal at 1 and at all threads when sharing
  // the work costs nothing; the wall-clock gain is then the number of cores the search really got.
  state.counters["candidates_per_cpu_second"] = benchmark::Counter(candidates, benchmark::Counter::kIsRate);
}

void BM_SquareSearch(benchmark::State& state) { Search(state, RoomStyle::Square); }
BENCHMARK(BM_SquareSearch)
    ->ArgsProduct({{15}, {10}, {1, 0}})
    ->ArgsProduct({{40}, {22}, {1, 0}})
    ->ArgsProduct({{79}, {43}, {1, 0}})
    ->ArgNames({"columns", "rows", "threads"})
    ->Iterations(4)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_HexSearch(benchmark::State& state) { Search(state, RoomStyle::Hex); }
BENCHMARK(BM_HexSearch)
    ->ArgsProduct({{9}, {5}, {1, 0}})
    ->ArgsProduct({{25}, {12}, {1, 0}})
    ->ArgsProduct({{51}, {24}, {1, 0}})
    ->ArgNames({"columns", "rows", "threads"})
    ->Iterations(4)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
