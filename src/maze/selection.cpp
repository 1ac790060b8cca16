// The time-budgeted maze search of both room styles.
#include "maze/selection.h"

#include <chrono>

#include "maze/maze.h"

namespace wendral {

bool CandidateBeatsBest(int pathLength, int pathTouches, int bestLength, int bestTouches, int roomCount) {
  if (3 * pathLength < roomCount) return false;
  return pathTouches < bestTouches || (pathTouches == bestTouches && pathLength > bestLength);
}

int FirstBestTouches(RoomStyle style, int roomCount) {
  return style == RoomStyle::Square ? 2 * roomCount + 1 : 4 * roomCount + 1;
}

namespace {

std::function<float()> ClockOf(const SearchLimit& limit) {
  if (limit.Clock) return limit.Clock;
  return [] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<float>(now).count();
  };
}

}  // namespace

SelectionResult SearchMaze(RoomStyle style, const std::string& seedText, Maze& maze, const SearchLimit& limit) {
  SeedDigits seedDigits = SeedToDigits(seedText);
  HashSeedDigits(seedDigits);
  const int roomCount = maze.Layout.RoomCount;
  SelectionResult result;
  result.BestDigits = seedDigits;
  int bestTouches = FirstBestTouches(style, roomCount);
  int bestLength = 0;

  const bool counted = limit.CandidateCount > 0;
  const std::function<float()> clock = counted ? std::function<float()>() : ClockOf(limit);
  const double startTime = counted ? 0.0 : static_cast<double>(clock());
  for (;;) {
    const SeedDigits candidateDigits = seedDigits;
    const PathMeasures m = MeasureCandidate(style, candidateDigits, maze);
    ++result.Candidates;
    if (CandidateBeatsBest(m.PathLength, m.PathTouches, bestLength, bestTouches, roomCount)) {
      bestTouches = m.PathTouches;
      bestLength = m.PathLength;
      result.BestDigits = candidateDigits;
    }
    IncrementSeedDigits(seedDigits);
    if (counted) {
      if (result.Candidates >= limit.CandidateCount) break;
    } else {
      const double elapsed = static_cast<double>(clock()) - startTime;
      // A negative time means that the clock passed midnight: stop at once.
      if (!(elapsed < limit.TimeBudget && elapsed >= 0)) break;
    }
  }

  const PathMeasures best = MeasureCandidate(style, result.BestDigits, maze);
  result.PathLength = best.PathLength;
  result.PathTouches = best.PathTouches;
  return result;
}

void SelectSquareMaze(const std::string& seedText, Maze& maze, const SearchLimit& limit) {
  SearchMaze(RoomStyle::Square, seedText, maze, limit);
}

void SelectHexMaze(const std::string& seedText, Maze& maze, const SearchLimit& limit) {
  SearchMaze(RoomStyle::Hex, seedText, maze, limit);
}

}  // namespace wendral
