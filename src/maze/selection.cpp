// The time-budgeted maze search of both room styles.
#include "maze/selection.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "maze/candidate.h"
#include "maze/carving.h"
#include "maze/maze.h"
#include "maze/room_styles.h"
#include "maze/search_pool.h"

namespace wendral {

bool CandidateBeatsBest(int pathLength, int pathTouches, int bestLength, int bestTouches, int roomCount) {
  if (3 * pathLength < roomCount) return false;
  return pathTouches < bestTouches || (pathTouches == bestTouches && pathLength > bestLength);
}

int FirstBestTouches(RoomStyle style, int roomCount) {
  return StyleFacts(style).TouchesPerRoom * roomCount + 1;
}

namespace {

// The search's clock: the one given, else seconds since the search began on a steady clock (counted
// from the start so that single precision keeps its resolution).
std::function<float()> ClockOf(const SearchLimit& limit) {
  if (limit.Clock) return limit.Clock;
  return [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
  };
}

// The best candidate among those one thread measured, or among all of them once merged. Index -1 is
// the starting point: the hashed seed's digits with the style's first best touches and length 0.
struct Best {
  int touches = 0;
  int length = 0;
  long long index = -1;
};

// Candidates per chunk taken from the shared counter: enough rooms that taking a chunk costs nothing
// beside carving it, few enough that the threads finish close together and a time budget is overrun
// by little. One thread takes one candidate at a time and reads the clock after each, as the
// single-threaded rule says (or a few at a time where the caller asks for a clock spacing).
long long ChunkSize(int threads, int roomCount) {
  if (threads <= 1) return 1;
  constexpr long long kRoomsPerChunk = 4096;
  const long long size = kRoomsPerChunk / (roomCount > 0 ? roomCount : 1);
  return size > 1 ? size : 1;
}

int ThreadsFor(const SearchLimit& limit) {
  int threads = limit.Threads > 0 ? limit.Threads : detail::DefaultSearchThreads();
  return threads < kMaxSearchThreads ? threads : kMaxSearchThreads;
}

}  // namespace

SelectionResult SearchMaze(RoomStyle style, const std::string& seedText, Maze& maze, const SearchLimit& limit) {
  SeedDigits firstDigits = SeedToDigits(seedText);
  HashSeedDigits(firstDigits);
  const MazeLayout layout = maze.Layout;
  const int roomCount = layout.RoomCount;
  const int firstBestTouches = FirstBestTouches(style, roomCount);

  const bool counted = limit.CandidateCount > 0;
  const int threads = ThreadsFor(limit);
  const long long chunk = ChunkSize(threads, roomCount);
  long long helpers = threads - 1;
  if (counted) {
    const long long chunks = (limit.CandidateCount + chunk - 1) / chunk;
    if (helpers > chunks - 1) helpers = chunks - 1;
  }
  const std::function<float()> clock = counted ? std::function<float()>() : ClockOf(limit);
  const double startTime = counted ? 0.0 : static_cast<double>(clock());
  // Seconds on the search's clock since it began.
  auto elapsedTime = [&] { return static_cast<double>(clock()) - startTime; };
  auto timeIsUp = [&](double elapsed) {
    // A negative time means that the clock passed midnight: stop at once.
    return !(elapsed < limit.TimeBudget && elapsed >= 0);
  };
  // On one thread with a clock spacing, the candidates between two clock readings: the most whose
  // time at the mean so far (`elapsed` seconds for `measuredSoFar` candidates) fits into the spacing.
  const bool spaced = !counted && threads <= 1 && limit.ClockSpacing > 0;
  auto strideFor = [&](double elapsed, long long measuredSoFar) -> long long {
    if (!spaced || !(elapsed > 0)) return 1;
    const double fit = limit.ClockSpacing * static_cast<double>(measuredSoFar) / elapsed;
    if (fit >= static_cast<double>(kMaxClockStride)) return kMaxClockStride;
    return fit >= 1 ? static_cast<long long>(fit) : 1;
  };

  // Candidate n has the hashed seed's digits counted up n times. measure() runs candidates first..end-1
  // on one thread and keeps the earliest of the best of them in `mine`; `digits` are those of candidate
  // `next`, the one after the thread's last chunk (on one thread chunks follow each other).
  struct Next {
    SeedDigits digits;
    long long candidate;
  };
  auto measure = [&](Maze& scratch, long long first, long long end, Best& mine, Next& next) {
    SeedDigits& digits = next.digits;
    if (next.candidate != first) {
      digits = firstDigits;
      AdvanceSeedDigits(digits, first);
    }
    next.candidate = end;
    for (long long i = first; i < end; ++i) {
      const PathMeasures m = detail::MeasureSearchCandidate(style, digits, scratch);
      if (CandidateBeatsBest(m.PathLength, m.PathTouches, mine.length, mine.touches, roomCount)) {
        mine = Best{m.PathTouches, m.PathLength, i};
      }
      IncrementSeedDigits(digits);
    }
  };

  Best best{firstBestTouches, 0, -1};
  long long measured = 0;
  long long firstShared = 0;
  bool more = true;
  long long stride = 1;
  if (!counted) {
    // The first candidate alone, on this thread, then the clock: a budget that one candidate overruns
    // gives that one candidate on any number of threads.
    Next next{firstDigits, 0};
    measure(maze, 0, 1, best, next);
    measured = firstShared = 1;
    const double elapsed = elapsedTime();
    more = !timeIsUp(elapsed);
    stride = strideFor(elapsed, 1);
  }

  // Every thread takes chunks of candidate numbers from nextCandidate until the count is reached or the
  // caller, the only thread that reads the clock, says stop. A chunk once taken is always finished,
  // so the candidates measured are always the first `measured` ones.
  std::atomic<long long> nextCandidate{0};
  std::atomic<bool> stop{false};
  std::mutex resultMutex;
  const std::thread::id caller = std::this_thread::get_id();

  const std::function<void(Maze&)> job = [&](Maze& scratch) {
    const bool isCaller = std::this_thread::get_id() == caller;
    if (!(scratch.Layout == layout)) scratch.LayOut(layout);
    Best mine{firstBestTouches, 0, -1};
    Next next{firstDigits, 0};
    long long done = 0;
    {
      // A thread that leaves by an exception stops the others: they must not wait for a clock nobody
      // reads. (A guard, not a catch, so that the code builds where exceptions are off: the page.)
      struct StopUnlessFinished {
        std::atomic<bool>& stop;
        bool finished = false;
        ~StopUnlessFinished() {
          if (!finished) stop.store(true, std::memory_order_relaxed);
        }
      } guard{stop};
      while (!stop.load(std::memory_order_relaxed)) {
        // Only the caller, searching alone, takes chunks of another size than `chunk`.
        const long long size = spaced ? stride : chunk;
        const long long first = firstShared + nextCandidate.fetch_add(size, std::memory_order_relaxed);
        long long end = first + size;
        if (counted) {
          if (first >= limit.CandidateCount) break;
          if (end > limit.CandidateCount) end = limit.CandidateCount;
        }
        measure(scratch, first, end, mine, next);
        done += end - first;
        if (isCaller && !counted) {
          const double elapsed = elapsedTime();
          if (timeIsUp(elapsed)) stop.store(true, std::memory_order_relaxed);
          stride = strideFor(elapsed, firstShared + done);
        }
        if (isCaller && limit.Yield) limit.Yield();
      }
      guard.finished = true;
    }
    std::lock_guard<std::mutex> lock(resultMutex);
    measured += done;
    // Each thread's best is the earliest of its best; of two equally good, the earlier candidate stays.
    if (mine.index >= 0 &&
        (CandidateBeatsBest(mine.length, mine.touches, best.length, best.touches, roomCount) ||
         (mine.touches == best.touches && mine.length == best.length && mine.index < best.index))) {
      best = mine;
    }
  };
  if (more) detail::RunOnSearchThreads(static_cast<int>(helpers), job, maze);

  SelectionResult result;
  result.Candidates = measured;
  result.BestDigits = firstDigits;
  if (best.index >= 0) AdvanceSeedDigits(result.BestDigits, best.index);
  const PathMeasures chosen = MeasureCandidate(style, result.BestDigits, maze);
  result.PathLength = chosen.PathLength;
  result.PathTouches = chosen.PathTouches;
  return result;
}

void SelectSquareMaze(const std::string& seedText, Maze& maze, const SearchLimit& limit) {
  SearchMaze(RoomStyle::Square, seedText, maze, limit);
}

void SelectHexMaze(const std::string& seedText, Maze& maze, const SearchLimit& limit) {
  SearchMaze(RoomStyle::Hex, seedText, maze, limit);
}

}  // namespace wendral
