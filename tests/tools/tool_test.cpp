// The wendral-maze tool: exact output on the worked examples, the selection over a fixed number of
// candidates for every thread count, the layout rules, the pictures, and for every bad argument one
// line on standard error that says what is wrong, with exit status 2.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <thread>
#else
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
// The spawned tool gets the test program's own environment through this pointer, which is passed
// to posix_spawn as the child's environment.
extern char** environ;
#endif

namespace {

// The status stays -1 when the tool could not be started. On POSIX it also stays -1 when the tool
// did not exit normally. On Windows it also stays -1 when the tool was still running after the
// wait. Both outputs are collected byte for byte, so tests can compare them exactly.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

#ifdef _WIN32
// One argument as the Windows C runtime reads it back: quoted, with its quotes and the backslashes
// before them escaped.
std::string QuoteArgument(const std::string& arg) {
  // Backslashes are only counted until the next character shows what they stand before. Before a
  // quote they are doubled plus one, to escape the quote. Before any other character they are
  // written as they are. For a\"b the single backslash becomes three before the quote, giving
  // "a\\\"b".
  std::string quoted = "\"";
  std::size_t slashes = 0;
  for (char ch : arg) {
    if (ch == '\\') {
      ++slashes;
      continue;
    }
    quoted.append(ch == '"' ? slashes * 2 + 1 : slashes, '\\');
    slashes = 0;
    quoted.push_back(ch);
  }
  quoted.append(slashes * 2, '\\');
  return quoted + "\"";
}

// Reads a pipe to its end.
void Drain(HANDLE pipe, std::string& sink) {
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) sink.append(buffer, n);
}

// Runs the tool with exactly these arguments and collects both outputs.
RunResult RunTool(const std::vector<std::string>& args) {
  RunResult result;
  // The pipes are made inheritable so that CreateProcessA, called with handle inheritance on, can
  // hand their write ends to the tool.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
  if (!CreatePipe(&outRead, &outWrite, &inherit, 0) || !CreatePipe(&errRead, &errWrite, &inherit, 0)) return result;
  // Only the write ends go to the child; the read ends are kept by the test alone.
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  // The command line repeats the tool's path as its first, quoted argument, since the child reads
  // its argument list from this line alone.
  std::string line = QuoteArgument(WENDRAL_MAZE_TOOL);
  for (const std::string& a : args) {
    line.push_back(' ');
    line += QuoteArgument(a);
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outWrite;
  startup.hStdError = errWrite;
  PROCESS_INFORMATION process{};
  // line.data() gives a writable buffer, which CreateProcessA needs for its command line.
  const BOOL started =
      CreateProcessA(WENDRAL_MAZE_TOOL, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  // The parent's copies of the write ends are closed at once, whether the start worked or not.
  // Once the child exits, no writer is left, so ReadFile reports the end and Drain returns instead
  // of waiting forever.
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  if (started) {
    // Standard error is read on its own thread while standard output is read here. Reading them
    // one after the other could stall when the child fills the pipe not being read.
    std::thread errors(Drain, errRead, std::ref(result.err));
    Drain(outRead, result.out);
    errors.join();
    // The wait is at most 60 seconds. If the tool is still running, its exit code reads
    // STILL_ACTIVE and the status stays -1.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code) && code != STILL_ACTIVE) result.status = static_cast<int>(code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  CloseHandle(outRead);
  CloseHandle(errRead);
  return result;
}
#else
// Runs the tool with exactly these arguments and collects both outputs; with stdoutFile, standard
// output goes to that file instead.
RunResult RunTool(const std::vector<std::string>& args, const char* stdoutFile = nullptr) {
  RunResult result;
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutFile != nullptr) {
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  }
  // The child's standard error always goes to the error pipe. The read ends are closed in the
  // child so that only the test holds them.
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  std::vector<std::string> argv = {WENDRAL_MAZE_TOOL};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  for (std::string& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, WENDRAL_MAZE_TOOL, &actions, nullptr, cargs.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write ends, so each pipe reaches its end once the child's copies close
  // when it exits.
  close(outPipe[1]);
  close(errPipe[1]);
  if (spawned != 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    return result;
  }
  // Both pipes are polled together, so a child that fills one pipe while the test waits on the
  // other cannot stall.
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    // Thirty seconds with nothing to read, or a poll error, ends the collecting. The outputs
    // gathered so far are kept.
    if (poll(fds, 2, 30000) <= 0) break;
    for (int i = 0; i < 2; ++i) {
      // A descriptor of -1 marks a pipe already at its end; poll leaves it out. POLLHUP is taken
      // too, so the final read sees the end and closes the pipe.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // Pipes still open after a timeout or a poll error are closed here.
  for (auto& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  // The wait blocks until the child ends. A child killed by a signal gives status -1.
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
#endif

// Four by three rooms give a grid of 9 columns by 7 rows: two cells per room plus one for the
// outer wall, as SquareMazeOfPicture assumes when halving LastCol and LastRow.
TEST(Tool, SquareWorkedExample) {
  const RunResult r = RunTool({"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245"});
  EXPECT_EQ(r.status, 0);
  // The worked example must write nothing on standard error.
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "010000000\n"
            "012222220\n"
            "010000020\n"
            "010111020\n"
            "010101000\n"
            "011101110\n"
            "000000010\n"
            "length 8 touches 11\n");
}

TEST(Tool, HexWorkedExample) {
  const RunResult r = RunTool({"maze", "--style", "hex", "--rooms", "3x2", "--digits", "91808245"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "220102222200022\n"
            "202220222022202\n"
            "022122000222220\n"
            "202220222022202\n"
            "220102212202022\n"
            "202221222122202\n"
            "022122000221220\n"
            "202220222022202\n"
            "220002222201022\n"
            "length 4 touches 9\n");
}

// With --draw each cell becomes two characters: 0 as ##, the openings in the first and last rows
// as EE and XX, and other open cells blank. With --solution, the cells marked 1 turn into ** while
// cells marked 2 stay blank.
TEST(Tool, SquarePictures) {
  const RunResult plain =
      RunTool({"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245", "--draw"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out,
            "##EE##############\n"
            "##              ##\n"
            "##  ##########  ##\n"
            "##  ##      ##  ##\n"
            "##  ##  ##  ######\n"
            "##      ##      ##\n"
            "##############XX##\n"
            "length 8 touches 11\n");
  const RunResult solved =
      RunTool({"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245", "--draw", "--solution"});
  EXPECT_EQ(solved.out,
            "##EE##############\n"
            "##**            ##\n"
            "##**##########  ##\n"
            "##**##******##  ##\n"
            "##**##**##**######\n"
            "##******##******##\n"
            "##############XX##\n"
            "length 8 touches 11\n");
}

// FNV-1a, 64 bits: a large grid in one number.
std::uint64_t Fnv1a(std::string_view text) {
  // These are the standard 64-bit FNV offset basis and prime. Each byte is xored in and then
  // multiplied, and the product wraps modulo 2^64.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (char ch : text) {
    // The cast to unsigned char makes a byte above 127 hash the same whether plain char is signed
    // or not.
    hash ^= static_cast<unsigned char>(ch);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The selection over exactly N candidates, as recorded once from the tool before the search was shared
// among threads: the digits chosen, the measures, and the printed grid's lines and FNV-1a hash.
struct Selection {
  // Each case compares four things: the digits and measures lines exactly, the grid's line count,
  // and the grid's hash. The line count is 2R+1 for square rows (10 rows give 21) and 4R+1 for
  // hexagonal rows (5 rows give 21), matching the worked examples.
  const char* style;
  const char* rooms;
  const char* seed;
  const char* candidates;
  const char* digits;
  const char* measures;
  int gridLines;
  std::uint64_t gridHash;
};

TEST(Tool, SelectionOverExactCandidatesIsTheSameForEveryThreadCount) {
  const Selection cases[] = {
      {"square", "15x10", " 45296.13", "500", "76808245", "length 52 touches 25", 21, 0x0bc2e31afbbdd79cULL},
      {"hex", "9x5", " 45296.13", "500", "84908245", "length 14 touches 12", 21, 0x0ea06904532c687cULL},
      // Neither candidate has fewer touches than twice the rooms: only the hexagonal search's own
      // starting best lets the second candidate win.
      {"hex", "3x4", " 232.5", "2", "50125240", "length 9 touches 25", 17, 0x5d98329925e9cb64ULL},
      {"square", "2x2", "a", "1", "85908725", "length 3 touches 4", 5, 0x8ad0cbf1d27d266eULL},
      {"square", "40x22", " 61234.5", "97", "15211244", "length 321 touches 280", 45, 0xcedc82409a6fbd16ULL},
      {"hex", "25x12", " 45123.45", "333", "02351842", "length 96 touches 160", 49, 0xc76468d2000ad0b4ULL},
      {"square", "7x31", "", "64", "26180672", "length 73 touches 49", 63, 0x421c1408690b7dd4ULL},
      {"hex", "51x24", "86399.99", "20", "38305129", "length 271 touches 533", 97, 0xfffde4bf02bf0004ULL},
  };
  for (const Selection& c : cases) {
    // The empty entry leaves --threads out altogether, so the tool's own choice of thread count is
    // checked as well.
    for (const char* threads : {"", "1", "2", "3", "8"}) {
      SCOPED_TRACE(std::string(c.style) + " " + c.rooms + " seed '" + c.seed + "' candidates " + c.candidates +
                   " threads " + (*threads ? threads : "(all cores)"));
      std::vector<std::string> args = {"select",  "--style", c.style,      "--rooms",
                                       c.rooms,   "--seed",  c.seed,       "--candidates",
                                       c.candidates};
      if (*threads) args.insert(args.end(), {"--threads", threads});
      const RunResult r = RunTool(args);
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.err, "");
      // The output is split into three parts: a head of the digits and candidates lines, a tail of
      // the measures line, and the grid between them.
      const std::string head = "digits " + std::string(c.digits) + "\ncandidates " + c.candidates + "\n";
      const std::string tail = std::string(c.measures) + "\n";
      // This guarantees a non-empty grid part, so the substr calls below stay in range.
      ASSERT_GT(r.out.size(), head.size() + tail.size());
      EXPECT_EQ(r.out.substr(0, head.size()), head);
      EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
      const std::string grid = r.out.substr(head.size(), r.out.size() - head.size() - tail.size());
      EXPECT_EQ(static_cast<int>(std::count(grid.begin(), grid.end(), '\n')), c.gridLines);
      EXPECT_EQ(Fnv1a(grid), c.gridHash);
    }
  }
}

TEST(Tool, ZeroBudgetTriesOneCandidateFromTheHashedSeed) {
  // " 45296.13" converts to 2 2 3 0 7 4 6 9, which hashes to 9 1 8 0 8 2 4 5.
  const RunResult r = RunTool({"select", "--style", "square", "--rooms", "4x3", "--seed", " 45296.13", "--budget", "0"});
  EXPECT_EQ(r.status, 0);
  // 13 is the length of "candidates 1\n", so the compared prefix runs to the end of that line. A
  // missing line makes find return npos, and the comparison fails.
  EXPECT_EQ(r.out.substr(0, r.out.find("candidates 1\n") + 13), "digits 91808245\ncandidates 1\n");
}

TEST(Tool, DefaultBudgetRunsManyCandidates) {
  const RunResult r = RunTool({"select", "--style", "hex", "--rooms", "9x5", "--seed", "12345.67"});
  EXPECT_EQ(r.status, 0);
  const auto at = r.out.find("candidates ");
  ASSERT_NE(at, std::string::npos);
  // 11 is the length of "candidates ", so stoll reads the count that follows it.
  EXPECT_GT(std::stoll(r.out.substr(at + 11)), 100);
}

// An area of 0x0 still yields 2x2 rooms, the smallest a maze may have. A fractional width such as
// 2400.5 is accepted.
TEST(Tool, LayoutOfDrawingAreas) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"square", "5748x4182"}, "rooms 15x10\n"}, {{"square", "28800x16000"}, "rooms 79x43\n"},
      {{"square", "700x4182"}, "rooms 2x11\n"},   {{"square", "0x0"}, "rooms 2x2\n"},
      {{"hex", "5748x4182"}, "rooms 9x5\n"},      {{"hex", "28800x16000"}, "rooms 51x24\n"},
      {{"hex", "3000x900"}, "rooms 5x2\n"},       {{"hex", "2400.5x4182"}, "rooms 3x5\n"},
  };
  for (const auto& [args, expected] : cases) {
    const RunResult r = RunTool({"layout", "--style", args[0], "--area", args[1]});
    EXPECT_EQ(r.status, 0) << args[1];
    EXPECT_EQ(r.out, expected) << args[0] << " " << args[1];
  }
}

TEST(Tool, HelpListsEveryCommandAndOption) {
  const RunResult r = RunTool({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  for (const char* word : {"maze ", "select ", "layout ", "render ", "plan ", "--style", "--rooms", "--digits",
                           "--draw", "--solution", "--seed", "--candidates", "--budget", "--threads", "--area",
                           "--size", "--tilt", "--png", "--svg", "--version"}) {
    // Each word is looked for as a substring of the whole help text. A command is followed by a
    // space so that it is not matched inside an option name.
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
  // A text command's --help gives the whole usage, a picture command's its own, wherever it stands.
  EXPECT_EQ(RunTool({"select", "--style", "hex", "--help"}).out, r.out);
  const RunResult render = RunTool({"render", "--help"});
  EXPECT_EQ(render.status, 0);
  // rfind with position 0 succeeds only at the start, so this checks that the text begins with the
  // render usage.
  EXPECT_EQ(render.out.rfind("usage: wendral-maze render ", 0), 0u) << render.out;
  EXPECT_EQ(RunTool({"render", "--style", "hex", "-h"}).out, render.out);
  EXPECT_EQ(RunTool({"plan", "--help"}).out.rfind("usage: wendral-maze plan ", 0), 0u);
}

TEST(Tool, OutputThatCannotBeWrittenIsAFailure) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no full device to write to";
#else
  // Every write to /dev/full fails, so the tool must report status 1, which differs from the 2 for
  // bad arguments.
  const RunResult r = RunTool({"maze", "--style", "square", "--rooms", "40x40", "--digits", "91808245"}, "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "wendral-maze maze: cannot write the output\n");
#endif
}

struct BadCase {
  std::vector<std::string> args;
  // The test passes when this text appears anywhere in the one line of standard error.
  std::string says;  // part of the message
};

TEST(Tool, BadArgumentsGiveOneLineThatSaysWhyAndStatusTwo) {
  const std::vector<std::string> maze = {"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245"};
  const std::vector<std::string> select = {"select", "--style", "square", "--rooms", "4x3", "--seed", "1"};
  // base is taken by value, so maze and select stay unchanged for the cases that follow.
  const auto with = [](std::vector<std::string> base, std::initializer_list<std::string> more) {
    base.insert(base.end(), more);
    return base;
  };
  // The option built from this is 72 characters long. The expected message shows its first 60
  // followed by "...".
  const std::string longText(70, 'a');
  const BadCase cases[] = {
      {{}, "missing command"},
      {{"walk"}, "unknown command 'walk'"},
      {{"--style", "square"}, "missing command"},
      {{"--version", "maze"}, "--version takes no other arguments"},
      {with(maze, {"--version"}), "--version takes no other arguments"},
      {{"maze", "--style", "round", "--rooms", "4x3", "--digits", "91808245"}, "unknown style 'round'"},
      {{"maze", "--rooms", "4x3", "--digits", "91808245"}, "missing --style"},
      {{"maze", "--style", "square", "--digits", "91808245"}, "missing --rooms"},
      {{"maze", "--style", "square", "--rooms", "4x3"}, "missing --digits"},
      {{"maze", "--style", "square", "--rooms", "1x5", "--digits", "91808245"}, "at least 2 room columns"},
      {{"maze", "--style", "square", "--rooms", "5x1", "--digits", "91808245"}, "at least 2 room rows"},
      {{"maze", "--style", "hex", "--rooms", "4x3", "--digits", "91808245"}, "odd number of room columns"},
      {{"maze", "--style", "hex", "--rooms", "1x3", "--digits", "91808245"}, "at least 3 room columns"},
      {{"maze", "--style", "square", "--rooms", "200x100", "--digits", "91808245"}, "square maze has at most 10922"},
      {{"maze", "--style", "square", "--rooms", "99999999999999999999x2", "--digits", "91808245"}, "too many rooms"},
      {{"maze", "--style", "hex", "--rooms", "91x91", "--digits", "91808245"}, "hexagonal maze has at most 8191"},
      {{"maze", "--style", "square", "--rooms", "4by3", "--digits", "91808245"}, "--rooms must look like CxR"},
      {{"maze", "--style", "square", "--rooms", "4x", "--digits", "91808245"}, "--rooms must look like CxR"},
      {{"maze", "--style", "square", "--rooms", "-4x3", "--digits", "91808245"}, "--rooms must look like CxR"},
      {{"maze", "--style", "square", "--rooms", "+4x3", "--digits", "91808245"}, "--rooms must look like CxR"},
      {{"maze", "--style", "square", "--rooms", "4x3", "--digits", "1234567"}, "eight decimal digits, not '1234567'"},
      {{"maze", "--style", "square", "--rooms", "4x3", "--digits", "123456789"}, "eight decimal digits"},
      {{"maze", "--style", "square", "--rooms", "4x3", "--digits", "1234567a"}, "eight decimal digits"},
      {{"maze", "--style", "square", "--rooms", "4x3", "--digits"}, "missing value for --digits"},
      {with(maze, {"--solution"}), "--solution needs --draw"},
      // Each option once, even when both values are the same and everything else is right.
      {{"maze", "--style", "square", "--style", "square", "--rooms", "4x3", "--digits", "91808245"},
       "--style given twice"},
      {with(maze, {"--draw", "--draw"}), "--draw given twice"},
      {with(maze, {"--seed", "x"}), "--seed does not apply to maze"},
      {with(maze, {"--threads", "2"}), "--threads does not apply to maze"},
      {with(maze, {"--bogus"}), "unknown option '--bogus'"},
      {with(maze, {"extra"}), "unexpected argument 'extra'"},
      {{"select", "--style", "square", "--rooms", "4x3"}, "missing --seed"},
      {with(select, {"--digits", "91808245"}), "--digits does not apply to select"},
      {with(select, {"--candidates", "5", "--budget", "1"}), "give --candidates or --budget, not both"},
      {with(select, {"--candidates", "0"}), "--candidates must be a whole number from 1 to 100000000, not '0'"},
      {with(select, {"--candidates", "-5"}), "--candidates must be a whole number from 1 to 100000000, not '-5'"},
      {with(select, {"--candidates", "100000001"}), "--candidates must be a whole number from 1 to 100000000"},
      {with(select, {"--candidates", "1e3"}), "--candidates must be a whole number"},
      {with(select, {"--budget", "-1"}), "--budget must be a number of seconds from 0 to 60, not '-1'"},
      {with(select, {"--budget", "nan"}), "--budget must be a number of seconds"},
      {with(select, {"--budget", "1e3"}), "--budget must be a number of seconds"},
      {with(select, {"--budget", "61"}), "--budget must be a number of seconds"},
      {with(select, {"--budget", "1.2.3"}), "--budget must be a number of seconds"},
      {with(select, {"--threads", "0"}), "--threads must be a whole number from 1 to 256, not '0'"},
      {with(select, {"--threads", "257"}), "--threads must be a whole number from 1 to 256, not '257'"},
      {with(select, {"--threads", "99999999999999999999"}), "--threads must be a whole number from 1 to 256"},
      {with(select, {"--threads", "-1"}), "--threads must be a whole number from 1 to 256, not '-1'"},
      {with(select, {"--threads", "two"}), "--threads must be a whole number from 1 to 256, not 'two'"},
      {with(select, {"--threads", "1.5"}), "--threads must be a whole number from 1 to 256, not '1.5'"},
      {with(select, {"--threads", ""}), "--threads must be a whole number from 1 to 256, not ''"},
      {with(select, {"--threads"}), "missing value for --threads"},
      {with(select, {"--threads", "2", "--threads", "2"}), "--threads given twice"},
      {{"layout", "--style", "square"}, "missing --area"},
      {{"layout", "--style", "square", "--area", "-5x100"}, "--area must look like WxH"},
      {{"layout", "--style", "square", "--area", "99999999999999999999x100"}, "more rooms than a maze may have"},
      {{"layout", "--style", "hex", "--area", "5748x4182", "--draw"}, "--draw does not apply to layout"},
      // User text in a message: bytes outside printable ASCII escaped, long text cut.
      {{"maze", "--style", "square\nhex", "--rooms", "4x3", "--digits", "91808245"}, "'square\\x0ahex'"},
      {{"maze", "--style", "squ\xc3\xa9re", "--rooms", "4x3", "--digits", "91808245"}, "'squ\\xc3\\xa9re'"},
      {with(maze, {"--" + longText}), "unknown option '" + ("--" + longText).substr(0, 60) + "...'"},
  };
  // Only these first arguments make a message name its command.
  const std::set<std::string> commands = {"maze", "select", "layout", "render", "plan"};
  for (const BadCase& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const RunResult r = RunTool(c.args);
    // Every bad case must exit with status 2 and write nothing on standard output.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    // The first newline must be the last character, so the message is exactly one line, ending in
    // a newline.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    // The message names the command once one is given.
    const bool named = !c.args.empty() && commands.count(c.args[0]) > 0 &&
                       std::find(c.args.begin(), c.args.end(), "--version") == c.args.end();
    const std::string prefix = named ? "wendral-maze " + c.args[0] + ": " : "wendral-maze: ";
    EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

}  // namespace
