// The worker threads that share a maze search with the thread that asked for it. They are started on
// first use, live for the rest of the program and sleep between searches; each keeps its own scratch
// maze, so a search costs no thread start and no allocation once a size has been seen.
#pragma once

#include <functional>

namespace wendral {

struct Maze;

namespace detail {

// Runs job(scratch) on the calling thread with callerMaze as its scratch, and at the same time on up
// to `helpers` pool threads, each with its own scratch maze; returns when every run has returned. A
// helper that wakes only after the caller's run has returned is not started. One job at a time: a
// second caller waits for the first.
void RunOnSearchThreads(int helpers, const std::function<void(Maze& scratch)>& job, Maze& callerMaze);

// The number of threads that a search asks for by 0: the cores the machine reports, at least 1.
int DefaultSearchThreads();

}  // namespace detail
}  // namespace wendral
