// The maze search: from the seed string, maze after maze from successive digit strings for a span of
// time, keeping the best by a fixed rule, then rebuilding the best one into the grid.
#pragma once

#include <cstdint>
#include <string>

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

// Chooses a square-room maze for timeBudget seconds of the clock (platform ReadClock) and leaves it in
// grid with its solution marked, its steps in pathStack. Among the candidates whose solution passes at
// least a third of the rooms, the fewest touches win, a tie goes to the longer solution and among
// equals the earlier candidate stays; without any such candidate the hashed seed's own maze is used.
// At least one candidate is tried; a clock that passes midnight ends the search after the current one.
void SelectSquareMaze(const std::string& seedText, Grid& grid, std::int16_t gridLastCol, std::int16_t gridLastRow,
                      PathStack& pathStack, std::int16_t roomCount, std::int16_t roomColumns, std::int16_t roomRows,
                      double timeBudget);

// The same for hexagonal rooms.
void SelectHexMaze(const std::string& seedText, Grid& grid, std::int16_t gridLastCol, std::int16_t gridLastRow,
                   PathStack& pathStack, std::int16_t roomCount, std::int16_t roomColumns, std::int16_t roomRows,
                   double timeBudget);

// The selection rule for one candidate: true if a candidate with these measures replaces the best so
// far. Only candidates whose solution passes at least a third of the rooms count; fewer touches win,
// equal touches need a strictly longer solution.
bool CandidateBeatsBest(int pathLength, int pathTouches, int bestLength, int bestTouches, int roomCount);

// What a search chose, for tools and tests.
struct SelectionResult {
  SeedDigits BestDigits{};
  long long Candidates = 0;     // how many candidates were generated and evaluated
  std::int16_t PathLength = 0;  // measures of the rebuilt best maze
  std::int16_t PathTouches = 0;
};

// How a search ends: after a time budget on the clock, or after an exact number of candidates.
struct SearchLimit {
  double TimeBudget = 0.25;        // seconds; used when CandidateCount is 0
  long long CandidateCount = 0;    // when positive: exactly this many candidates, the clock unread
};

// The selection of either style with its result; SelectSquareMaze and SelectHexMaze call this.
SelectionResult SearchMaze(RoomStyle style, const std::string& seedText, Grid& grid, std::int16_t gridLastCol,
                           std::int16_t gridLastRow, PathStack& pathStack, std::int16_t roomCount,
                           std::int16_t roomColumns, std::int16_t roomRows, SearchLimit limit);

}  // namespace wendral
