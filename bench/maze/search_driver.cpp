// A counted one-thread maze search timed inside the process, for comparing the WebAssembly build of the
// maze code (run under Node.js) with the native one: scripts/bench-web-search.sh builds and runs it.
//
//   search_driver square|hex COLUMNS ROWS CANDIDATES ROUNDS
//
// Prints, for each round, the chosen digits and the search's time in ns per candidate (steady clock).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "maze/grid.h"
#include "maze/maze.h"
#include "maze/named_maze.h"
#include "maze/selection.h"

int main(int argc, char** argv) {
  using namespace wendral;
  if (argc != 6) {
    std::fprintf(stderr, "usage: search_driver square|hex COLUMNS ROWS CANDIDATES ROUNDS\n");
    return 2;
  }
  const std::optional<RoomStyle> style = ParseStyleName(argv[1]);
  const int columns = std::atoi(argv[2]);
  const int rows = std::atoi(argv[3]);
  const long long candidates = std::atoll(argv[4]);
  const int rounds = std::atoi(argv[5]);
  if (!style || CheckRoomCounts(*style, columns, rows) != LayoutCheck::Ok || candidates < 1 || rounds < 1) {
    std::fprintf(stderr, "search_driver: no such style, maze size or count\n");
    return 2;
  }
  Maze maze;
  maze.LayOut(LayoutFor(*style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows)));
  SearchLimit limit;
  limit.CandidateCount = candidates;
  limit.Threads = 1;
  for (int round = 0; round < rounds; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    const SelectionResult result = SearchMaze(*style, " 1", maze, limit);
    const auto t1 = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(candidates);
    std::printf("digits ");
    for (const auto digit : result.BestDigits) std::printf("%d", static_cast<int>(digit));
    std::printf(" ns_per_candidate %.1f\n", ns);
  }
  return 0;
}
