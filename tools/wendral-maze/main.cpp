// wendral-maze: the game's companion on the command line. Runs the game's own maze code and prints
// mazes for people and for scripts: one candidate from eight digits, the time-budgeted selection from
// a seed text, and the room counts that a drawing area gives; render and plan make pictures.
#include <exception>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "maze/lattice.h"
#include "maze/maze_library.h"
#include "maze/room_styles.h"
#include "pictures.h"
#include "platform/clock.h"

namespace wendral::tool {
namespace {

constexpr double kMaxBudgetSeconds = 60;

constexpr std::string_view kUsage =
    "usage:\n"
    "  wendral-maze maze   --style square|hex --rooms CxR --digits DDDDDDDD [--draw [--solution]]\n"
    "  wendral-maze select --style square|hex --rooms CxR --seed TEXT\n"
    "                      [--candidates N | --budget SECONDS] [--threads N] [--draw [--solution]]\n"
    "  wendral-maze layout --style square|hex --area WxH\n"
    "  wendral-maze render --style square|hex --size WxH (--seed TEXT [--candidates N] | --digits DDDDDDDD)\n"
    "                      [--rooms CxR] [--tilt DEGREES] [--solution] [--scale 1|1.25|1.5|2|3] --png FILE\n"
    "  wendral-maze plan   --style square|hex (--size WxH | --rooms CxR)\n"
    "                      (--seed TEXT [--candidates N] | --digits DDDDDDDD) [--solution] --svg FILE\n"
    "  wendral-maze [COMMAND] --help\n"
    "  wendral-maze --version\n"
    "\n"
    "maze     generates and evaluates one candidate from eight digits (digit 0 first) and prints the\n"
    "         grid, one line per row, each cell its code (0 solid, 1 solution, 2 open), then\n"
    "         'length L touches T'.\n"
    "select   runs the maze search from a seed text (as the game takes it from the clock, e.g.\n"
    "         ' 45123.45') over exactly N candidates (1.." "100000000) or for a time budget in seconds\n"
    "         (0.25 by default, at most 60), and prints 'digits DDDDDDDD' (the chosen candidate),\n"
    "         'candidates N', the grid and 'length L touches T'. --threads N searches on N threads\n"
    "         (1..256; by default one per core); the maze chosen from N candidates does not depend on it.\n"
    "layout   prints 'rooms CxR' for a drawing area of W by H units of 1/1440 inch.\n"
    "render   paints the maze as the game's window of a W by H pixel drawing area shows it after a new\n"
    "         maze (tilt 30 to 60 degrees, 45 by default), with the solution after Solve, into a PNG;\n"
    "         with --rooms, that named maze as the game opens it, fitted to the drawing area.\n"
    "plan     writes a flat plan of the maze for printing (A4 or Letter) as SVG; --size gives the rooms\n"
    "         of a render of that size.\n"
    "--draw   prints a picture instead of the codes: '#' wall, 'E' entrance, 'X' exit, and with\n"
    "         --solution '*' on the solution path.\n"
    "\n"
    "Rooms: square at least 2x2; hexagonal at least 3x2 with an odd column count; at most 10922 square\n"
    "or 8191 hexagonal rooms.\n";

void PrintCodes(const Grid& grid) {
  std::string line;
  for (int r = 0; r <= grid.LastRow(); ++r) {
    line.clear();
    for (int c = 0; c <= grid.LastCol(); ++c) line.push_back(static_cast<char>('0' + grid[r][c]));
    std::cout << line << '\n';
  }
}

// A picture for a person: square rooms two characters per cell, so that the maze keeps its shape in a
// terminal; hexagonal rooms one character per cell.
void PrintPicture(const Lattice& lattice, const Grid& grid, bool solution) {
  const int lastRow = grid.LastRow();
  const int lastCol = grid.LastCol();
  const GridCell entrance = lattice.Entrance();
  const GridCell exit = lattice.Exit();
  const int width = lattice.TextCellWidth();
  std::string line;
  for (int r = 0; r <= lastRow; ++r) {
    line.clear();
    for (int c = 0; c <= lastCol; ++c) {
      char ch = ' ';
      if (r == entrance.Row && c == entrance.Col) {
        ch = 'E';
      } else if (r == exit.Row && c == exit.Col) {
        ch = 'X';
      } else if (grid[r][c] == kCellSolid) {
        ch = '#';
      } else if (grid[r][c] == kCellPath && solution) {
        ch = '*';
      }
      line.append(static_cast<std::size_t>(width), ch);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::cout << line << '\n';
  }
}

void PrintMaze(const Arguments& args, RoomStyle style, const Maze& maze, std::int16_t length, std::int16_t touches) {
  const Grid& grid = maze.Grid;
  const MazeLayout& layout = maze.Layout;
  if (args.Has("--draw")) {
    PrintPicture(Lattice(style, layout), grid, args.Has("--solution"));
  } else {
    PrintCodes(grid);
  }
  std::cout << "length " << length << " touches " << touches << '\n';
}

void CheckDrawFlags(const Arguments& args) {
  if (args.Has("--solution") && !args.Has("--draw")) throw BadArguments("--solution needs --draw");
}

int RunMaze(const Arguments& args) {
  CheckDrawFlags(args);
  const RoomStyle style = ReadStyle(args);
  const MazeLayout layout = ReadRooms(style, args.Required("--rooms"));
  const SeedDigits digits = ReadDigits(args.Required("--digits"));

  Maze maze;
  maze.LayOut(layout);
  const PathMeasures m = MeasureCandidate(style, digits, maze);
  PrintMaze(args, style, maze, m.PathLength, m.PathTouches);
  return 0;
}

int RunSelect(const Arguments& args) {
  CheckDrawFlags(args);
  const RoomStyle style = ReadStyle(args);
  const MazeLayout layout = ReadRooms(style, args.Required("--rooms"));
  const std::string& seed = args.Required("--seed");
  SearchLimit limit;
  const auto candidates = args.Value("--candidates");
  const auto budget = args.Value("--budget");
  if (candidates && budget) throw BadArguments("give --candidates or --budget, not both");
  if (candidates) limit.CandidateCount = ReadCandidates(*candidates);
  if (budget) {
    const auto seconds = ParseAmount(*budget);
    if (!seconds || *seconds > kMaxBudgetSeconds) {
      throw BadArguments("--budget must be a number of seconds from 0 to 60, not " + Quote(*budget));
    }
    limit.TimeBudget = *seconds;
  }
  if (const auto threads = args.Value("--threads")) limit.Threads = ReadThreads(*threads);
  limit.Clock = ReadClock;

  Maze maze;
  maze.LayOut(layout);
  const SelectionResult result = SearchMaze(style, seed, maze, limit);
  std::cout << "digits " << DigitsText(result.BestDigits) << '\n';
  std::cout << "candidates " << result.Candidates << '\n';
  PrintMaze(args, style, maze, result.PathLength, result.PathTouches);
  return 0;
}

int RunLayout(const Arguments& args) {
  const RoomStyle style = ReadStyle(args);
  const auto [width, height] = ReadArea(args.Required("--area"));
  const RoomCounts rooms = StyleFacts(style).RoomsForArea(width, height);
  if (CheckRoomCounts(style, rooms.RoomColumns, rooms.RoomRows) != LayoutCheck::Ok) {
    throw BadArguments("the area gives more rooms than a maze may have");
  }
  std::cout << "rooms " << rooms.RoomColumns << 'x' << rooms.RoomRows << '\n';
  return 0;
}

// The text commands print the tool's whole usage for --help; the picture commands their own.
const std::vector<const Command*>& Commands() {
  static const Command maze{"maze", {"--style", "--rooms", "--digits", "--draw", "--solution"}, kUsage, RunMaze};
  static const Command select{
      "select",
      {"--style", "--rooms", "--seed", "--candidates", "--budget", "--threads", "--draw", "--solution"},
      kUsage,
      RunSelect};
  static const Command layout{"layout", {"--style", "--area"}, kUsage, RunLayout};
  static const std::vector<const Command*> commands = {&maze, &select, &layout, &RenderCommand(), &PlanCommand()};
  return commands;
}

// The command that the words name, with its arguments read; throws BadArguments. prefix becomes the
// start of the command's error messages.
int Run(const std::vector<std::string>& words, std::string& prefix) {
  if (words.empty()) throw BadArguments("missing command (maze, select, layout, render or plan); see --help");
  const std::string& name = words[0];
  if (name == "--help" || name == "-h") {
    std::cout << kUsage;
    return 0;
  }
  for (const Command* command : Commands()) {
    if (command->Name != name) continue;
    prefix = "wendral-maze " + name;
    const Arguments args(command->Name, std::vector<std::string>(words.begin() + 1, words.end()), command->Options);
    if (args.HelpAsked()) {
      std::cout << command->Usage;
      return 0;
    }
    return command->Run(args);
  }
  if (!name.empty() && name[0] == '-') {
    throw BadArguments("missing command (maze, select, layout, render or plan) before " + Quote(name) +
                       "; see --help");
  }
  throw BadArguments("unknown command " + Quote(name) + " (use maze, select, layout, render or plan)");
}

}  // namespace

// Every error is one line on standard error that starts with "wendral-maze COMMAND: " (just
// "wendral-maze: " before a command is known). Exit status 2 for bad arguments, 1 for work that failed.
int Main(const std::vector<std::string>& words) {
  // --version answers alone, before any other argument is read.
  for (const std::string& word : words) {
    if (word != "--version") continue;
    if (words.size() != 1) {
      std::cerr << "wendral-maze: --version takes no other arguments\n";
      return 2;
    }
    std::cout << "wendral-maze " << WENDRAL_VERSION << std::endl;
    return std::cout ? 0 : 1;
  }
  std::string prefix = "wendral-maze";
  int status = 0;
  try {
    status = Run(words, prefix);
  } catch (const BadArguments& error) {
    std::cerr << prefix << ": " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << prefix << ": " << error.what() << '\n';
    return 1;
  }
  // Output that did not reach its destination (a full disk, for one) is a failure, not success.
  if (!std::cout.flush()) {
    std::cerr << prefix << ": cannot write the output\n";
    return 1;
  }
  return status;
}

}  // namespace wendral::tool

int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes as everywhere else: lines end in "\n" alone, in files and pipes alike.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  return wendral::tool::Main(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
