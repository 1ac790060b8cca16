// The wendral-maze tool: exact output on the worked examples, agreement with the maze library for the
// selection, the layout rules, the pictures, and one clear line on standard error (status 2) for every
// bad argument.
#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "maze/maze.h"

extern char** environ;

namespace {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the tool with exactly these arguments and collects both outputs.
RunResult RunTool(const std::vector<std::string>& args) {
  RunResult result;
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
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
  close(outPipe[1]);
  close(errPipe[1]);
  if (spawned != 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    return result;
  }
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    if (poll(fds, 2, 30000) <= 0) break;
    for (int i = 0; i < 2; ++i) {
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
  for (auto& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(Tool, SquareWorkedExample) {
  const RunResult r = RunTool({"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245"});
  EXPECT_EQ(r.status, 0);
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

std::string ExpectedSelection(wendral::RoomStyle style, int columns, int rows, const std::string& seed,
                              wendral::SearchLimit limit) {
  const wendral::MazeLayout l =
      wendral::LayoutFor(style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows));
  wendral::Maze maze;
  maze.LayOut(l);
  const wendral::SelectionResult result = wendral::SearchMaze(style, seed, maze, limit);
  const wendral::Grid& grid = maze.Grid;
  std::string text = "digits ";
  for (auto d : result.BestDigits) text.push_back(static_cast<char>('0' + d));
  text += "\ncandidates " + std::to_string(result.Candidates) + "\n";
  for (int r = 0; r <= l.GridLastRow; ++r) {
    for (int c = 0; c <= l.GridLastCol; ++c) text.push_back(static_cast<char>('0' + grid[r][c]));
    text += "\n";
  }
  text += "length " + std::to_string(result.PathLength) + " touches " + std::to_string(result.PathTouches) + "\n";
  return text;
}

TEST(Tool, SelectionOverExactCandidatesMatchesTheLibrary) {
  const RunResult square =
      RunTool({"select", "--style", "square", "--rooms", "15x10", "--seed", " 45296.13", "--candidates", "500"});
  EXPECT_EQ(square.status, 0);
  EXPECT_EQ(square.out, ExpectedSelection(wendral::RoomStyle::Square, 15, 10, " 45296.13", {0, 500, 0, {}}));
  const RunResult hex =
      RunTool({"select", "--style", "hex", "--rooms", "9x5", "--seed", " 45296.13", "--candidates", "500"});
  EXPECT_EQ(hex.status, 0);
  EXPECT_EQ(hex.out, ExpectedSelection(wendral::RoomStyle::Hex, 9, 5, " 45296.13", {0, 500, 0, {}}));
}

TEST(Tool, ZeroBudgetTriesOneCandidateFromTheHashedSeed) {
  // " 45296.13" converts to 2 2 3 0 7 4 6 9, which hashes to 9 1 8 0 8 2 4 5.
  const RunResult r = RunTool({"select", "--style", "square", "--rooms", "4x3", "--seed", " 45296.13", "--budget", "0"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find("candidates 1\n") + 13), "digits 91808245\ncandidates 1\n");
}

TEST(Tool, DefaultBudgetRunsManyCandidates) {
  const RunResult r = RunTool({"select", "--style", "hex", "--rooms", "9x5", "--seed", "12345.67"});
  EXPECT_EQ(r.status, 0);
  const auto at = r.out.find("candidates ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_GT(std::stoll(r.out.substr(at + 11)), 100);
}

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

TEST(Tool, HelpPrintsTheUsage) {
  const RunResult r = RunTool({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("usage:"), std::string::npos);
  EXPECT_NE(RunTool({"maze", "--help"}).out.find("wendral-maze select"), std::string::npos);
}

TEST(Tool, BadArgumentsGiveOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"walk"},
      {"maze", "--style", "round", "--rooms", "4x3", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "1x5", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "5x1", "--digits", "91808245"},
      {"maze", "--style", "hex", "--rooms", "4x3", "--digits", "91808245"},
      {"maze", "--style", "hex", "--rooms", "1x3", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "200x100", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "99999999999999999x2", "--digits", "91808245"},
      {"maze", "--style", "hex", "--rooms", "91x91", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "4by3", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "4x", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "-4x3", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "4x3", "--digits", "1234567"},
      {"maze", "--style", "square", "--rooms", "4x3", "--digits", "123456789"},
      {"maze", "--style", "square", "--rooms", "4x3", "--digits", "1234567a"},
      {"maze", "--style", "square", "--rooms", "4x3", "--digits"},
      {"maze", "--rooms", "4x3", "--digits", "91808245"},
      {"maze", "--style", "square", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245", "--solution"},
      {"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245", "--seed", "x"},
      {"maze", "--style", "square", "--style", "hex", "--rooms", "4x3", "--digits", "91808245"},
      {"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245", "--bogus"},
      {"maze", "--style", "square", "--rooms", "4x3", "--digits", "91808245", "extra"},
      {"select", "--style", "square", "--rooms", "4x3"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--candidates", "5", "--budget", "1"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--candidates", "0"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--candidates", "-5"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--candidates", "100000001"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--budget", "-1"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--budget", "nan"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--budget", "1e3"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--budget", "61"},
      {"select", "--style", "square", "--rooms", "4x3", "--seed", "1", "--budget", "1.2.3"},
      {"layout", "--style", "square"},
      {"layout", "--style", "square", "--area", "-5x100"},
      {"layout", "--style", "square", "--area", "99999999999999999999x100"},
      {"layout", "--style", "hex", "--area", "5748x4182", "--draw"},
      {"maze", "--style", "square\nhex", "--rooms", "4x3", "--digits", "91808245"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += "[" + a + "]";
    const RunResult r = RunTool(args);
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    ASSERT_FALSE(r.err.empty()) << shown;
    EXPECT_EQ(r.err.rfind("wendral-maze: ", 0), 0u) << shown << " -> " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << " -> " << r.err;
  }
}

}  // namespace
