// The maze search: the selection rule against the reference over exact candidate counts, the clock
// budget, a first candidate that overruns the budget, a clock that passes midnight, and a clock read
// every few candidates.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "maze/maze_library.h"
#include "reference_maze.h"

namespace wendral {
namespace {

// A clock that gives the listed readings in turn. Reading past the end of the script is a fault of the
// search (it should have stopped): the test fails, and the clock jumps far ahead so that any loop ends.
class ScriptedClock {
 public:
  explicit ScriptedClock(std::vector<float> readings) : readings_(std::move(readings)) {}
  std::function<float()> Function() {
    return [this] {
      if (next_ >= readings_.size()) {
        ADD_FAILURE() << "the search read the clock " << next_ + 1 << " times; the script has " << readings_.size();
        ++next_;
        return readings_.back() + 1e6f;
      }
      return readings_[next_++];
    };
  }
  std::size_t Reads() const { return next_; }

 private:
  std::vector<float> readings_;
  std::size_t next_ = 0;
};

struct SearchSetup {
  Maze maze;
  explicit SearchSetup(RoomStyle style, int columns, int rows) {
    maze.LayOut(LayoutFor(style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows)));
  }
  const MazeLayout& layout() const { return maze.Layout; }
  const Grid& grid() const { return maze.Grid; }
  SelectionResult Search(RoomStyle style, const std::string& seed, const SearchLimit& limit) {
    return SearchMaze(style, seed, maze, limit);
  }
};

SearchLimit Count(long long candidates, int threads = 0) {
  SearchLimit limit;
  limit.CandidateCount = candidates;
  limit.Threads = threads;
  return limit;
}

SearchLimit Timed(double budget, ScriptedClock& clock, int threads) {
  SearchLimit limit;
  limit.TimeBudget = budget;
  limit.Threads = threads;
  limit.Clock = clock.Function();
  return limit;
}

reference::Maze ReferenceMaze(RoomStyle style, int columns, int rows, const SeedDigits& digits) {
  reference::Maze m = style == RoomStyle::Square ? reference::GenerateSquare(columns, rows, digits)
                                                 : reference::GenerateHex(columns, rows, digits);
  if (style == RoomStyle::Square) {
    reference::EvaluateSquare(m);
  } else {
    reference::EvaluateHex(m);
  }
  return m;
}

void ExpectGridHolds(const Grid& grid, const reference::Maze& m) {
  for (int r = 0; r <= m.lastRow; ++r) {
    for (int c = 0; c <= m.lastCol; ++c) ASSERT_EQ(grid[r][c], m.cells[r][c]) << r << "," << c;
  }
}

// A search over a fixed number of candidates: the maze's style and rooms, the seed text, the count.
struct SearchCase {
  RoomStyle style;
  int columns, rows;
  const char* seed;
  int candidates;
};

TEST(Selection, RuleMatchesTheReferenceOverExactCandidateCounts) {
  const SearchCase cases[] = {
      {RoomStyle::Square, 2, 2, " 45296.13", 50},  {RoomStyle::Square, 4, 3, " 45296.13", 300},
      {RoomStyle::Square, 6, 4, " 3600.5", 300},   {RoomStyle::Square, 15, 10, "86399.99", 60},
      {RoomStyle::Hex, 3, 2, " 45296.13", 300},    {RoomStyle::Hex, 5, 3, " 12.25", 300},
      {RoomStyle::Hex, 9, 5, " 45296.13", 60},
  };
  reference::Replacements replacements;
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.columns << "x" << c.rows << " seed '" << c.seed << "'");
    SearchSetup s(c.style, c.columns, c.rows);
    const SelectionResult result = s.Search(c.style, c.seed, Count(c.candidates));
    const SeedDigits expected =
        reference::Select(c.style, c.seed, c.columns, c.rows, c.candidates, &replacements);
    EXPECT_EQ(result.Candidates, c.candidates);
    EXPECT_EQ(result.BestDigits, expected);
    const reference::Maze best = ReferenceMaze(c.style, c.columns, c.rows, expected);
    ExpectGridHolds(s.grid(), best);
    EXPECT_EQ(result.PathLength, best.pathLength);
    EXPECT_EQ(result.PathTouches, best.pathTouches);
  }
  // Telling only if a candidate with fewer touches but a shorter solution replaced the best somewhere.
  EXPECT_GT(replacements.ByFewerTouchesShorter, 0);
}

TEST(Selection, RuleForOneCandidate) {
  struct Case {
    int length, touches, bestLength, bestTouches, roomCount;
    bool beats;
  };
  const Case cases[] = {
      {10, 5, 12, 6, 30, true},    // fewer touches win even with a shorter solution
      {13, 6, 12, 6, 30, true},    // a tie goes to the longer solution
      {12, 6, 12, 6, 30, false},   // among equals the earlier stays
      {11, 6, 12, 6, 30, false},   // a tie with a shorter solution loses
      {20, 7, 12, 6, 30, false},   // more touches lose
      {9, 0, 0, 61, 30, false},    // fewer than a third of the rooms: ignored whatever its touches
      {10, 60, 0, 61, 30, true},   // exactly a third counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CandidateBeatsBest(c.length, c.touches, c.bestLength, c.bestTouches, c.roomCount), c.beats)
        << c.length << " " << c.touches << " vs " << c.bestLength << " " << c.bestTouches;
  }
}

TEST(Selection, MergingTheThreadsBestsKeepsTheRuleInEitherOrder) {
  // The threads finish in any order, so the merge must choose the same best whichever comes first:
  // on equal touches the longer path, on equal measures the earlier candidate, fewer touches over a
  // longer path, and nothing measured never replaces a best.
  struct Case {
    const char* what;
    SearchBest a, b, chosen;
  };
  const int rooms = 30;
  const Case cases[] = {
      {"equal touches: the longer path", {6, 12, 40}, {6, 14, 90}, {6, 14, 90}},
      {"equal measures: the earlier candidate", {6, 12, 40}, {6, 12, 7}, {6, 12, 7}},
      {"fewer touches beat a longer path", {5, 10, 80}, {6, 20, 3}, {5, 10, 80}},
      {"nothing measured", {61, 0, -1}, {6, 12, 40}, {6, 12, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [kept, other] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
      const SearchBest merged = MergedBest(kept, other, rooms);
      EXPECT_EQ(merged.touches, c.chosen.touches);
      EXPECT_EQ(merged.length, c.chosen.length);
      EXPECT_EQ(merged.index, c.chosen.index);
    }
  }
}

TEST(Selection, NoCandidateVisitingAThirdKeepsTheHashedSeed) {
  // With one candidate the best is either that candidate or, if it is ignored, the hashed seed: the same
  // digits either way, and the maze of the hashed seed is rebuilt.
  SearchSetup s(RoomStyle::Square, 12, 12);
  const SelectionResult result = s.Search(RoomStyle::Square, "x", Count(1));
  SeedDigits hashed = SeedToDigits("x");
  HashSeedDigits(hashed);
  EXPECT_EQ(result.BestDigits, hashed);
  ExpectGridHolds(s.grid(), ReferenceMaze(RoomStyle::Square, 12, 12, hashed));
}

TEST(Selection, StopsWhenTheBudgetIsSpent) {
  // Readings 1/64 s apart: after k candidates k/64 s have passed, so a budget of 0.25 s takes 16.
  std::vector<float> readings;
  for (int k = 0; k <= 16; ++k) readings.push_back(1000.0f + k / 64.0f);
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    ScriptedClock clock(readings);
    SearchSetup s(style, 5, 4);
    const SelectionResult result = s.Search(style, " 45296.13", Timed(0.25, clock, 1));
    EXPECT_EQ(result.Candidates, 16);
    EXPECT_EQ(clock.Reads(), 17u);
    EXPECT_EQ(result.BestDigits, reference::Select(style, " 45296.13", 5, 4, 16));
  }
}

TEST(Selection, FirstCandidateOverrunningTheBudgetIsTheOnlyOne) {
  // On any number of threads: the first candidate is measured alone before the others start.
  for (int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    ScriptedClock clock({500.0f, 501.0f});
    SearchSetup s(RoomStyle::Hex, 9, 5);
    SearchMaze(RoomStyle::Hex, " 45296.13", s.maze, Timed(0.25, clock, threads));
    EXPECT_EQ(clock.Reads(), 2u);
    SeedDigits hashed = SeedToDigits(" 45296.13");
    HashSeedDigits(hashed);
    ExpectGridHolds(s.grid(), ReferenceMaze(RoomStyle::Hex, 9, 5, hashed));
  }
}

TEST(Selection, ClockPassingMidnightEndsTheSearch) {
  // Two candidates before midnight, then the clock falls back to 0 after the third.
  ScriptedClock clock({86399.75f, 86399.8125f, 86399.875f, 0.0625f});
  SearchSetup s(RoomStyle::Square, 15, 10);
  SearchMaze(RoomStyle::Square, " 86399.7", s.maze, Timed(0.25, clock, 1));
  EXPECT_EQ(clock.Reads(), 4u);
  const SeedDigits best = reference::Select(RoomStyle::Square, " 86399.7", 15, 10, 3);
  ExpectGridHolds(s.grid(), ReferenceMaze(RoomStyle::Square, 15, 10, best));
}

TEST(Selection, ClockSpacingReadsTheClockEveryFewCandidates) {
  // A clock spacing of 100 units of 2^-20 s: the candidates between two readings are the most whose
  // time at the mean so far fits into it, at least one and at most kMaxClockStride. Whatever the
  // stride, the choice is that of the candidates measured, and each yield follows a fresh reading.
  const float u = 1.0f / (1 << 20);
  struct SpacingCase {
    const char* what;
    std::vector<float> readings;
    long long candidates;
  } cases[] = {
      {"a candidate of one unit: 100 of them between readings", {0, u, 101 * u, 0.5f}, 1 + 100 + 100},
      {"candidates that slow down: the stride follows the mean", {0, u, 401 * u, 0.5f}, 1 + 100 + 25},
      {"a candidate longer than the spacing: a reading after each", {0, 200 * u, 400 * u, 0.5f}, 3},
      {"a clock that stands still: a reading after each", {0, 0, 0, 0.5f}, 3},
      {"a clock that hardly moves: the stride's ceiling", {0, u / 1024, 0.5f}, 1 + kMaxClockStride},
  };
  for (const SpacingCase& c : cases) {
    for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
      SCOPED_TRACE(c.what);
      ScriptedClock clock(c.readings);
      SearchLimit limit = Timed(0.25, clock, 1);
      limit.ClockSpacing = 100.0 * u;
      std::size_t yields = 0;
      std::size_t readsAtLastYield = 0;
      limit.Yield = [&] {
        ++yields;
        EXPECT_GT(clock.Reads(), readsAtLastYield) << "a yield without a new clock reading before it";
        readsAtLastYield = clock.Reads();
      };
      SearchSetup s(style, 5, 4);
      const SelectionResult result = s.Search(style, " 45296.13", limit);
      EXPECT_EQ(clock.Reads(), c.readings.size());
      EXPECT_EQ(yields, c.readings.size() - 2);  // none after the first candidate's reading
      EXPECT_EQ(result.Candidates, c.candidates);
      EXPECT_EQ(result.BestDigits, reference::Select(style, " 45296.13", 5, 4, static_cast<int>(c.candidates)));
    }
  }
}

TEST(Selection, FirstBestTouchesMatterWithFewCandidates) {
  // With only two candidates on a small hexagonal maze the starting best touches decide whether the
  // second candidate may replace the seed's own maze.
  SearchSetup s(RoomStyle::Hex, 3, 4);
  const SelectionResult result = s.Search(RoomStyle::Hex, " 232.5", Count(2, 1));
  const SeedDigits expected = reference::Select(RoomStyle::Hex, " 232.5", 3, 4, 2);
  EXPECT_EQ(result.BestDigits, expected);
  ExpectGridHolds(s.grid(), ReferenceMaze(RoomStyle::Hex, 3, 4, expected));
}

TEST(Selection, EveryThreadCountChoosesAsOneThreadDoes) {
  // For a fixed number of candidates the threads share the candidates but not the rule: the chosen
  // digits, grid, path and count are those of one thread, ties included (counts that do not fill the
  // last chunk, more threads than cores).
  const SearchCase cases[] = {
      {RoomStyle::Square, 2, 2, " 45296.13", 5000}, {RoomStyle::Square, 2, 2, " 3600.5", 37},
      {RoomStyle::Square, 4, 3, " 3600.5", 1000},   {RoomStyle::Square, 15, 10, "86399.99", 333},
      {RoomStyle::Square, 40, 22, " 12.25", 61},    {RoomStyle::Hex, 3, 2, " 45296.13", 5000},
      {RoomStyle::Hex, 3, 4, " 232.5", 2},          {RoomStyle::Hex, 9, 5, " 45296.13", 999},
      {RoomStyle::Hex, 25, 12, " 3600.5", 45},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.columns << "x" << c.rows << " seed '" << c.seed << "' " << c.candidates);
    SearchSetup one(c.style, c.columns, c.rows);
    const SelectionResult expected = one.Search(c.style, c.seed, Count(c.candidates, 1));
    for (int threads : {0, 2, 3, 8}) {
      SCOPED_TRACE(threads);
      SearchSetup many(c.style, c.columns, c.rows);
      const SelectionResult result = many.Search(c.style, c.seed, Count(c.candidates, threads));
      EXPECT_EQ(result.BestDigits, expected.BestDigits);
      EXPECT_EQ(result.Candidates, expected.Candidates);
      EXPECT_EQ(result.PathLength, expected.PathLength);
      EXPECT_EQ(result.PathTouches, expected.PathTouches);
      for (int r = 0; r <= one.layout().GridLastRow; ++r) {
        for (int col = 0; col <= one.layout().GridLastCol; ++col) {
          ASSERT_EQ(many.grid()[r][col], one.grid()[r][col]) << r << "," << col;
        }
      }
    }
  }
}

TEST(Selection, YieldRunsOnlyOnTheCallingThreadAndLeavesTheChoiceAlone) {
  // Alone, the caller yields after every candidate; with helpers, after each of its chunks (if it gets
  // any before they take them all). Either way the choice is the one made without yielding.
  for (int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    SearchSetup plain(RoomStyle::Hex, 9, 5);
    const SelectionResult expected = plain.Search(RoomStyle::Hex, " 45296.13", Count(500, threads));
    std::atomic<int> calls{0};
    std::atomic<bool> elsewhere{false};
    const std::thread::id caller = std::this_thread::get_id();
    SearchLimit limit = Count(500, threads);
    limit.Yield = [&] {
      ++calls;
      if (std::this_thread::get_id() != caller) elsewhere = true;
    };
    SearchSetup yielding(RoomStyle::Hex, 9, 5);
    const SelectionResult result = yielding.Search(RoomStyle::Hex, " 45296.13", limit);
    EXPECT_EQ(result.BestDigits, expected.BestDigits);
    EXPECT_EQ(result.Candidates, 500);
    EXPECT_FALSE(elsewhere);
    if (threads == 1) {
      EXPECT_EQ(calls, 500);
    }
  }
}

TEST(Selection, TimedSearchOnSeveralThreadsCountsACompletedPrefix) {
  // The calling thread alone reads the clock, once at the start and once after each chunk it finishes;
  // the candidates counted are the first N, and the choice is the one-thread rule over those N.
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    std::vector<float> readings;
    for (int k = 0; k <= 16; ++k) readings.push_back(1000.0f + k / 64.0f);
    ScriptedClock clock(readings);
    SearchSetup s(style, 5, 4);
    const SelectionResult result = s.Search(style, " 45296.13", Timed(0.25, clock, 2));
    EXPECT_EQ(clock.Reads(), 17u);
    EXPECT_GE(result.Candidates, 16);
    const SeedDigits expected = reference::Select(style, " 45296.13", 5, 4, result.Candidates);
    EXPECT_EQ(result.BestDigits, expected);
    ExpectGridHolds(s.grid(), ReferenceMaze(style, 5, 4, expected));
  }
}

TEST(Selection, ClockPassingMidnightStopsEveryThread) {
  // The first candidate, then one chunk of the calling thread, then midnight.
  ScriptedClock clock({86399.9375f, 86399.96875f, 0.0f});
  SearchSetup s(RoomStyle::Hex, 9, 5);
  const SelectionResult result = s.Search(RoomStyle::Hex, " 86399.9", Timed(0.25, clock, 4));
  EXPECT_EQ(clock.Reads(), 3u);
  EXPECT_GT(result.Candidates, 1);
  const SeedDigits expected = reference::Select(RoomStyle::Hex, " 86399.9", 9, 5, result.Candidates);
  EXPECT_EQ(result.BestDigits, expected);
  ExpectGridHolds(s.grid(), ReferenceMaze(RoomStyle::Hex, 9, 5, expected));
}

TEST(Selection, AFailureOnTheCallingThreadStopsTheHelpersAndReachesTheCaller) {
  // The clock never moves, so only the failure can end the helpers' timed search; without it they
  // would carve on for ever and the search would never return.
  SearchLimit limit;
  limit.TimeBudget = 0.25;
  limit.Threads = 3;
  limit.Clock = [] { return 1000.0f; };
  limit.Yield = [] { throw std::runtime_error("the page went away"); };
  SearchSetup s(RoomStyle::Square, 8, 5);
  EXPECT_THROW(s.Search(RoomStyle::Square, " 45296.13", limit), std::runtime_error);
  // The pool is free again for the next search.
  EXPECT_EQ(s.Search(RoomStyle::Square, " 45296.13", Count(50, 3)).Candidates, 50);
}

// The threads of this process, or -1 where the system does not list them.
int ThreadsOfThisProcess() {
  std::error_code error;
  std::filesystem::directory_iterator tasks("/proc/self/task", error);
  if (error) return -1;
  int count = 0;
  for (const auto& entry : tasks) {
    (void)entry;
    ++count;
  }
  return count;
}

TEST(Selection, SearchThreadsLiveOnBetweenSearches) {
  SearchSetup s(RoomStyle::Square, 6, 4);
  s.Search(RoomStyle::Square, " 3600.5", Count(2000, 3));
  const int before = ThreadsOfThisProcess();
  if (before < 0) GTEST_SKIP() << "no thread list on this system";
  for (int n = 0; n < 20; ++n) s.Search(RoomStyle::Square, " 3600.5", Count(2000, n % 2 == 0 ? 3 : 2));
  EXPECT_EQ(ThreadsOfThisProcess(), before);
}

TEST(Selection, RealClockRunsForAboutTheBudget) {
  SearchSetup s(RoomStyle::Square, 15, 10);
  SearchLimit limit;
  limit.TimeBudget = 0.02;
  const SelectionResult result = s.Search(RoomStyle::Square, " 45296.13", limit);
  EXPECT_GT(result.Candidates, 1);
  EXPECT_GE(3 * result.PathLength, s.layout().RoomCount);
}

}  // namespace
}  // namespace wendral
