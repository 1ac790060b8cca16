// The maze search of every room style: candidates measured on the search threads, by count or for a
// time budget, and the best of them rebuilt.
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

int FirstBestTouches(RoomStyle style, int roomCount) { return StyleFacts(style).TouchesPerRoom * roomCount + 1; }

SearchBest MergedBest(const SearchBest& kept, const SearchBest& other, int roomCount) {
  if (other.index < 0) return kept;
  if (CandidateBeatsBest(other.length, other.touches, kept.length, kept.touches, roomCount)) return other;
  const bool equal = other.touches == kept.touches && other.length == kept.length;
  return equal && other.index < kept.index ? other : kept;
}

namespace {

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

// The search's clock, read only by the thread that called the search, and the stride of a search on
// one thread with a clock spacing. A counted search has no clock.
class SearchClock {
 public:
  SearchClock(const SearchLimit& limit, bool counted, int threads)
      : limit_(limit),
        spaced_(!counted && threads <= 1 && limit.ClockSpacing > 0),
        clock_(counted ? std::function<float()>() : ClockOf(limit)),
        startTime_(counted ? 0.0 : static_cast<double>(clock_())) {}

  // Whether the caller takes chunks of the stride's size rather than the shared chunk size.
  bool Spaced() const { return spaced_; }
  // Seconds on the search's clock since it began.
  double Elapsed() const { return static_cast<double>(clock_()) - startTime_; }
  // A negative time means that the clock passed midnight: stop at once.
  bool TimeIsUp(double elapsed) const { return !(elapsed < limit_.TimeBudget && elapsed >= 0); }
  // On one thread with a clock spacing, the candidates between two clock readings: the most whose
  // time at the mean so far (`elapsed` seconds for `measuredSoFar` candidates) fits into the spacing.
  long long StrideFor(double elapsed, long long measuredSoFar) const {
    if (!spaced_ || !(elapsed > 0)) return 1;
    const double fit = limit_.ClockSpacing * static_cast<double>(measuredSoFar) / elapsed;
    if (fit >= static_cast<double>(kMaxClockStride)) return kMaxClockStride;
    return fit >= 1 ? static_cast<long long>(fit) : 1;
  }

 private:
  // The clock given, else seconds since the search began on a steady clock (counted from the start so
  // that single precision keeps its resolution).
  static std::function<float()> ClockOf(const SearchLimit& limit) {
    if (limit.Clock) return limit.Clock;
    return [start = std::chrono::steady_clock::now()] {
      return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    };
  }

  const SearchLimit& limit_;
  bool spaced_;
  std::function<float()> clock_;
  double startTime_;
};

// One search: candidate n has the hashed seed's digits counted up n times. Every thread takes chunks
// of candidate numbers from a shared counter until the count is reached or the caller, the only thread
// that reads the clock, says stop; a chunk once taken is always finished, so the candidates measured
// are always the first `measured_` ones. Each thread keeps the earliest of its best, merged at its end.
class Search {
 public:
  Search(RoomStyle style, const std::string& seedText, const Maze& maze, const SearchLimit& limit);

  // Runs the search on this thread and its helpers, and rebuilds the chosen candidate into maze.
  SelectionResult Run(Maze& maze);

 private:
  // The digits of candidate `candidate`, kept from one chunk to the next of the same thread.
  struct Next {
    SeedDigits digits;
    long long candidate;
  };

  void Measure(Maze& scratch, detail::CarveWorkspace& ws, long long first, long long end, SearchBest& mine,
               Next& next) const;
  void MeasureFirst(Maze& maze);
  void Job(Maze& scratch);
  long long MeasureChunks(Maze& scratch, SearchBest& mine, bool isCaller);
  void Merge(const SearchBest& mine, long long done);

  RoomStyle style_;
  const SearchLimit& limit_;
  SeedDigits firstDigits_;
  MazeLayout layout_;
  int roomCount_;
  int firstBestTouches_;
  bool counted_;
  int threads_;
  long long chunk_;
  SearchClock clock_;
  long long stride_ = 1;

  SearchBest best_;
  long long measured_ = 0;
  long long firstShared_ = 0;
  std::atomic<long long> nextCandidate_{0};
  std::atomic<bool> stop_{false};
  std::mutex resultMutex_;
  std::thread::id caller_ = std::this_thread::get_id();
};

SeedDigits HashedSeed(const std::string& seedText) {
  SeedDigits digits = SeedToDigits(seedText);
  HashSeedDigits(digits);
  return digits;
}

Search::Search(RoomStyle style, const std::string& seedText, const Maze& maze, const SearchLimit& limit)
    : style_(style),
      limit_(limit),
      firstDigits_(HashedSeed(seedText)),
      layout_(maze.Layout),
      roomCount_(layout_.RoomCount),
      firstBestTouches_(FirstBestTouches(style, roomCount_)),
      counted_(limit.CandidateCount > 0),
      threads_(ThreadsFor(limit)),
      chunk_(ChunkSize(threads_, roomCount_)),
      clock_(limit, counted_, threads_),
      best_{firstBestTouches_, 0, -1} {}

// Runs candidates first..end-1 on the thread's workspace `ws` and keeps the earliest of the best of them in
// `mine`; `next.digits` are those of candidate `next.candidate`, the one after the thread's last chunk.
void Search::Measure(Maze& scratch, detail::CarveWorkspace& ws, long long first, long long end, SearchBest& mine,
                     Next& next) const {
  SeedDigits& digits = next.digits;
  if (next.candidate != first) {
    digits = firstDigits_;
    AdvanceSeedDigits(digits, first);
  }
  next.candidate = end;
  for (long long i = first; i < end; ++i) {
    const PathMeasures m = detail::MeasureSearchCandidate(style_, digits, scratch, ws);
    if (CandidateBeatsBest(m.PathLength, m.PathTouches, mine.length, mine.touches, roomCount_)) {
      mine = SearchBest{m.PathTouches, m.PathLength, i};
    }
    IncrementSeedDigits(digits);
  }
}

// The first candidate alone, on this thread, then the clock: a budget that one candidate overruns
// gives that one candidate on any number of threads.
void Search::MeasureFirst(Maze& maze) {
  Next next{firstDigits_, 0};
  Measure(maze, detail::ThreadWorkspace(), 0, 1, best_, next);
  measured_ = firstShared_ = 1;
  const double elapsed = clock_.Elapsed();
  if (clock_.TimeIsUp(elapsed)) stop_.store(true, std::memory_order_relaxed);
  stride_ = clock_.StrideFor(elapsed, 1);
}

// The chunks one thread measures; returns how many candidates it measured.
long long Search::MeasureChunks(Maze& scratch, SearchBest& mine, bool isCaller) {
  // Looked up once: a chunk may be a single candidate, and where thread-local storage is emulated (the
  // Windows build) a lookup costs as much as a small candidate's carving.
  detail::CarveWorkspace& ws = detail::ThreadWorkspace();
  Next next{firstDigits_, 0};
  long long done = 0;
  while (!stop_.load(std::memory_order_relaxed)) {
    // Only the caller, searching alone, takes chunks of another size than the shared one.
    const long long size = clock_.Spaced() ? stride_ : chunk_;
    const long long first = firstShared_ + nextCandidate_.fetch_add(size, std::memory_order_relaxed);
    long long end = first + size;
    if (counted_) {
      if (first >= limit_.CandidateCount) break;
      if (end > limit_.CandidateCount) end = limit_.CandidateCount;
    }
    Measure(scratch, ws, first, end, mine, next);
    done += end - first;
    if (isCaller && !counted_) {
      const double elapsed = clock_.Elapsed();
      if (clock_.TimeIsUp(elapsed)) stop_.store(true, std::memory_order_relaxed);
      stride_ = clock_.StrideFor(elapsed, firstShared_ + done);
    }
    if (isCaller && limit_.Yield) limit_.Yield();
  }
  return done;
}

void Search::Job(Maze& scratch) {
  const bool isCaller = std::this_thread::get_id() == caller_;
  if (!(scratch.Layout == layout_)) scratch.LayOut(layout_);
  SearchBest mine{firstBestTouches_, 0, -1};
  // A thread that leaves by an exception stops the others: they must not wait for a clock nobody
  // reads. (A guard, not a catch, so that the code builds where exceptions are off: the page.)
  struct StopUnlessFinished {
    std::atomic<bool>& stop;
    bool finished = false;
    ~StopUnlessFinished() {
      if (!finished) stop.store(true, std::memory_order_relaxed);
    }
  } guard{stop_};
  const long long done = MeasureChunks(scratch, mine, isCaller);
  guard.finished = true;
  Merge(mine, done);
}

void Search::Merge(const SearchBest& mine, long long done) {
  std::lock_guard<std::mutex> lock(resultMutex_);
  measured_ += done;
  best_ = MergedBest(best_, mine, roomCount_);
}

SelectionResult Search::Run(Maze& maze) {
  if (!counted_) MeasureFirst(maze);
  if (!stop_.load(std::memory_order_relaxed)) {
    long long helpers = threads_ - 1;
    if (counted_) {
      const long long chunks = (limit_.CandidateCount + chunk_ - 1) / chunk_;
      if (helpers > chunks - 1) helpers = chunks - 1;
    }
    const std::function<void(Maze&)> job = [this](Maze& scratch) { Job(scratch); };
    detail::RunOnSearchThreads(static_cast<int>(helpers), job, maze);
  }
  SelectionResult result;
  result.Candidates = measured_;
  result.BestDigits = firstDigits_;
  if (best_.index >= 0) AdvanceSeedDigits(result.BestDigits, best_.index);
  const PathMeasures chosen = MeasureCandidate(style_, result.BestDigits, maze);
  result.PathLength = chosen.PathLength;
  result.PathTouches = chosen.PathTouches;
  return result;
}

}  // namespace

SelectionResult SearchMaze(RoomStyle style, const std::string& seedText, Maze& maze, const SearchLimit& limit) {
  Search search(style, seedText, maze, limit);
  return search.Run(maze);
}

}  // namespace wendral
