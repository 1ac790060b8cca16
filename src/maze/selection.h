// The maze search: from the seed string, maze after maze from successive digit strings for a span of
// time, keeping the best by a fixed rule, then rebuilding the best one into the maze.
#pragma once

#include <functional>
#include <string>

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

struct Maze;

// How a search ends, and how many threads share it.
struct SearchLimit {
  double TimeBudget = 0.25;      // seconds on Clock; used when CandidateCount is 0
  long long CandidateCount = 0;  // when positive: exactly this many candidates, the clock unread
  // Threads that share the candidates: 0 for one per core (one on a machine that reports a single
  // core), else 1..kMaxSearchThreads. For a fixed CandidateCount the result is the same for every count.
  int Threads = 0;
  // Seconds since midnight, read only by the thread that called the search. Empty: a steady clock
  // that never passes midnight.
  std::function<float()> Clock;
  // Called by the thread that called the search after each chunk of candidates it measured (after
  // each candidate, or each ClockSpacing's worth, when it searches alone), so that a caller with one
  // line of execution (a web page) can let other work run; it decides itself how often it does. In a
  // timed search each call comes right after the clock reading that let the search go on or stopped
  // it, so a caller may reuse that reading. Empty: never called.
  std::function<void()> Yield;
  // Seconds of searching between two clock readings of a timed search on one thread, for a caller
  // whose clock is dear beside a small candidate (a web page). 0: the clock is read after every
  // candidate. Above 0: after every k candidates, k the most whose time, as measured so far, stays
  // within this span (at least 1, at most kMaxClockStride), so the budget is overrun by about this
  // much at most, by twice it where the clock ticks coarsely.
  double ClockSpacing = 0;
};

inline constexpr long long kMaxClockStride = 256;

inline constexpr int kMaxSearchThreads = 256;

// What a search chose, for tools and tests.
struct SelectionResult {
  SeedDigits BestDigits{};
  long long Candidates = 0;     // how many candidates were generated and evaluated
  std::int16_t PathLength = 0;  // measures of the rebuilt best maze
  std::int16_t PathTouches = 0;
};

// The selection of either style. maze.Layout says the rooms; on return maze.Grid holds the chosen maze
// with its solution marked and maze.PathStack its steps. Among the candidates whose solution passes at
// least a third of the rooms, the fewest touches win, a tie goes to the longer solution and among
// equals the earlier candidate stays; without any such candidate the hashed seed's own maze is used.
// At least one candidate is tried; with a time budget, a clock that goes backwards (midnight) ends the
// search as the budget's end does.
SelectionResult SearchMaze(RoomStyle style, const std::string& seedText, Maze& maze, const SearchLimit& limit);

// The selection rule for one candidate: true if a candidate with these measures replaces the best so
// far. Only candidates whose solution passes at least a third of the rooms count; fewer touches win,
// equal touches need a strictly longer solution.
bool CandidateBeatsBest(int pathLength, int pathTouches, int bestLength, int bestTouches, int roomCount);

// The best candidate among those one thread measured, or among all of them once merged. Index -1 is
// the starting point: the hashed seed's digits with the style's first best touches and length 0.
struct SearchBest {
  int touches = 0;
  int length = 0;
  long long index = -1;
};

// The merge of two threads' bests: the one that beats the other by the selection rule, and of two
// equally good the earlier candidate, whichever of two measured bests comes first. A best of index -1
// (nothing measured) never replaces the other.
SearchBest MergedBest(const SearchBest& kept, const SearchBest& other, int roomCount);

// The best touches that a search starts from: 2 x RoomCount + 1 for square rooms, 4 x RoomCount + 1 for
// hexagonal rooms (more than any candidate can have).
int FirstBestTouches(RoomStyle style, int roomCount);

}  // namespace wendral
