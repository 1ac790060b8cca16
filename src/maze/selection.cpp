// The time-budgeted maze search of both room styles.
#include "maze/selection.h"

#include "maze/hex_maze.h"
#include "maze/square_maze.h"
#include "platform/clock.h"

namespace wendral {

bool CandidateBeatsBest(int pathLength, int pathTouches, int bestLength, int bestTouches, int roomCount) {
  if (3 * pathLength < roomCount) return false;
  return pathTouches < bestTouches || (pathTouches == bestTouches && pathLength > bestLength);
}

namespace {

template <class Generate, class Evaluate>
SelectionResult Search(Generate generate, Evaluate evaluate, int firstBestTouches, const std::string& seedText,
                       Grid& grid, std::int16_t gridLastCol, std::int16_t gridLastRow, PathStack& pathStack,
                       std::int16_t roomCount, std::int16_t roomColumns, std::int16_t roomRows, SearchLimit limit) {
  SeedDigits seedDigits = SeedToDigits(seedText);
  HashSeedDigits(seedDigits);
  SelectionResult result;
  result.BestDigits = seedDigits;
  int bestTouches = firstBestTouches;
  int bestLength = 0;

  const bool counted = limit.CandidateCount > 0;
  const double startTime = counted ? 0.0 : ReadClock();
  std::int16_t pathLength = 0;
  std::int16_t pathTouches = 0;
  for (;;) {
    const SeedDigits candidateDigits = seedDigits;
    generate(grid, gridLastCol, gridLastRow, pathStack, roomColumns, roomRows, candidateDigits);
    evaluate(pathStack, grid, pathLength, pathTouches, gridLastCol, gridLastRow);
    ++result.Candidates;
    if (CandidateBeatsBest(pathLength, pathTouches, bestLength, bestTouches, roomCount)) {
      bestTouches = pathTouches;
      bestLength = pathLength;
      result.BestDigits = candidateDigits;
    }
    IncrementSeedDigits(seedDigits);
    if (counted) {
      if (result.Candidates >= limit.CandidateCount) break;
    } else {
      const double elapsed = static_cast<double>(ReadClock()) - startTime;
      // A negative time means that the clock passed midnight: stop at once.
      if (!(elapsed < limit.TimeBudget && elapsed >= 0)) break;
    }
  }

  generate(grid, gridLastCol, gridLastRow, pathStack, roomColumns, roomRows, result.BestDigits);
  evaluate(pathStack, grid, result.PathLength, result.PathTouches, gridLastCol, gridLastRow);
  return result;
}

}  // namespace

SelectionResult SearchMaze(RoomStyle style, const std::string& seedText, Grid& grid, std::int16_t gridLastCol,
                           std::int16_t gridLastRow, PathStack& pathStack, std::int16_t roomCount,
                           std::int16_t roomColumns, std::int16_t roomRows, SearchLimit limit) {
  if (style == RoomStyle::Square) {
    return Search([](auto&&... a) { GenerateSquareMaze(a...); }, [](auto&&... a) { EvaluateSquareMaze(a...); },
                  2 * roomCount + 1, seedText, grid, gridLastCol,
                  gridLastRow, pathStack, roomCount, roomColumns, roomRows, limit);
  }
  return Search([](auto&&... a) { GenerateHexMaze(a...); }, [](auto&&... a) { EvaluateHexMaze(a...); },
                4 * roomCount + 1, seedText, grid, gridLastCol, gridLastRow,
                pathStack, roomCount, roomColumns, roomRows, limit);
}

void SelectSquareMaze(const std::string& seedText, Grid& grid, std::int16_t gridLastCol, std::int16_t gridLastRow,
                      PathStack& pathStack, std::int16_t roomCount, std::int16_t roomColumns, std::int16_t roomRows,
                      double timeBudget) {
  SearchMaze(RoomStyle::Square, seedText, grid, gridLastCol, gridLastRow, pathStack, roomCount, roomColumns,
             roomRows, SearchLimit{timeBudget, 0});
}

void SelectHexMaze(const std::string& seedText, Grid& grid, std::int16_t gridLastCol, std::int16_t gridLastRow,
                   PathStack& pathStack, std::int16_t roomCount, std::int16_t roomColumns, std::int16_t roomRows,
                   double timeBudget) {
  SearchMaze(RoomStyle::Hex, seedText, grid, gridLastCol, gridLastRow, pathStack, roomCount, roomColumns, roomRows,
             SearchLimit{timeBudget, 0});
}

}  // namespace wendral
