// The search threads: a pool that grows to the largest number of helpers ever asked for.
#include "maze/search_pool.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "maze/maze.h"

namespace wendral::detail {
namespace {

// Runs job, returning what it threw. Where exceptions are off (the page's build) a throw ends the
// program instead, and there is nothing to keep.
std::exception_ptr RunKeepingFailure(const std::function<void(Maze&)>& job, Maze& maze) {
#if defined(__cpp_exceptions)
  try {
    job(maze);
  } catch (...) {
    return std::current_exception();
  }
#else
  job(maze);
#endif
  return nullptr;
}

class SearchPool {
 public:
  ~SearchPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void Run(int helpers, const std::function<void(Maze&)>& job, Maze& callerMaze) {
    std::lock_guard<std::mutex> oneJob(runMutex_);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      while (static_cast<int>(threads_.size()) < helpers) threads_.emplace_back([this] { Work(); });
      job_ = &job;
      openSlots_ = helpers;
    }
    if (helpers > 0) wake_.notify_all();
    // The helpers use the caller's job until they return, so the caller waits for them even when its
    // own run ends by an exception (out of memory, say).
    const std::exception_ptr failure = RunKeepingFailure(job, callerMaze);
    {
      std::unique_lock<std::mutex> lock(mutex_);
      openSlots_ = 0;
      idle_.wait(lock, [this] { return running_ == 0; });
      job_ = nullptr;
    }
    if (failure) std::rethrow_exception(failure);
  }

 private:
  void Work() {
    Maze scratch;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quit_ || openSlots_ > 0; });
      if (quit_) return;
      --openSlots_;
      ++running_;
      const std::function<void(Maze&)>* job = job_;
      lock.unlock();
      (*job)(scratch);
      lock.lock();
      if (--running_ == 0) idle_.notify_all();
    }
  }

  std::mutex runMutex_;  // held for a whole job
  std::mutex mutex_;     // guards everything below
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<std::thread> threads_;
  const std::function<void(Maze&)>* job_ = nullptr;
  int openSlots_ = 0;
  int running_ = 0;
  bool quit_ = false;
};

SearchPool& Pool() {
  static SearchPool pool;
  return pool;
}

}  // namespace

void RunOnSearchThreads(int helpers, const std::function<void(Maze& scratch)>& job, Maze& callerMaze) {
  if (helpers <= 0) {
    job(callerMaze);
    return;
  }
  Pool().Run(helpers, job, callerMaze);
}

int DefaultSearchThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 1 ? static_cast<int>(cores) : 1;
}

}  // namespace wendral::detail
