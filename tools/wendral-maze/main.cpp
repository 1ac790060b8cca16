// wendral-maze: the game's companion on the command line. Runs the game's own maze code and prints
// mazes for people and for scripts: one candidate from eight digits, the time-budgeted selection from
// a seed text, and the room counts that a drawing area gives.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "maze/maze.h"
#include "platform/clock.h"
#include "pictures.h"

namespace {

using wendral::RoomStyle;

constexpr long long kMaxCandidates = 100000000;
constexpr double kMaxBudgetSeconds = 60;

const char kUsage[] =
    "usage:\n"
    "  wendral-maze maze   --style square|hex --rooms CxR --digits DDDDDDDD [--draw [--solution]]\n"
    "  wendral-maze select --style square|hex --rooms CxR --seed TEXT\n"
    "                      [--candidates N | --budget SECONDS] [--draw [--solution]]\n"
    "  wendral-maze layout --style square|hex --area WxH\n"
    "  wendral-maze render --style square|hex --size WxH (--seed TEXT [--candidates N] | --digits DDDDDDDD)\n"
    "                      [--tilt DEGREES] [--solution] --png FILE\n"
    "  wendral-maze plan   --style square|hex (--size WxH | --rooms CxR)\n"
    "                      (--seed TEXT [--candidates N] | --digits DDDDDDDD) [--solution] --svg FILE\n"
    "  wendral-maze --help\n"
    "\n"
    "maze     generates and evaluates one candidate from eight digits (digit 0 first) and prints the\n"
    "         grid, one line per row, each cell its code (0 solid, 1 solution, 2 open), then\n"
    "         'length L touches T'.\n"
    "select   runs the maze search from a seed text (as the game takes it from the clock, e.g.\n"
    "         ' 45123.45') over exactly N candidates (1.." "100000000) or for a time budget in seconds\n"
    "         (0.25 by default, at most 60), and prints 'digits DDDDDDDD' (the chosen candidate),\n"
    "         'candidates N', the grid and 'length L touches T'.\n"
    "layout   prints 'rooms CxR' for a drawing area of W by H units of 1/1440 inch.\n"
    "render   paints the maze as the game's window of a W by H pixel drawing area shows it after a new\n"
    "         maze (tilt 30 to 60 degrees, 45 by default), with the solution after Solve, into a PNG.\n"
    "plan     writes a flat plan of the maze for printing (A4 or Letter) as SVG; --size gives the rooms\n"
    "         of a render of that size.\n"
    "--draw   prints a picture instead of the codes: '#' wall, 'E' entrance, 'X' exit, and with\n"
    "         --solution '*' on the solution path.\n"
    "\n"
    "Rooms: square at least 2x2; hexagonal at least 3x2 with an odd column count; at most 10922 square\n"
    "or 8191 hexagonal rooms.\n";

// A usage error: one line on standard error, exit status 2.
struct UsageError {
  std::string message;
};

[[noreturn]] void Fail(const std::string& message) { throw UsageError{message}; }

// User text for an error message, in quotes, with control characters and bytes above 126 written as
// \xHH so that the message stays one printable line; long text is cut.
std::string Quote(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (ch < 32 || ch > 126) {
      out += "\\x";
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    } else {
      out += static_cast<char>(ch);
    }
  }
  if (text.size() > 40) out += "...";
  return out + "'";
}

struct Options {
  bool help = false;
  std::string command;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
};

Options ParseArguments(int argc, char** argv) {
  static const std::set<std::string> kValueOptions = {"--style",      "--rooms",  "--digits", "--seed",
                                                      "--candidates", "--budget", "--area"};
  static const std::set<std::string> kFlags = {"--draw", "--solution"};
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return options;
    }
    if (i == 1 && !arg.empty() && arg[0] != '-') {
      options.command = arg;
      continue;
    }
    if (kFlags.count(arg)) {
      options.flags.insert(arg);
      continue;
    }
    if (kValueOptions.count(arg)) {
      if (i + 1 >= argc) Fail("missing value for " + arg);
      if (options.values.count(arg)) Fail(arg + " given twice");
      options.values[arg] = argv[++i];
      continue;
    }
    if (!arg.empty() && arg[0] == '-') Fail("unknown option " + Quote(arg));
    Fail("unexpected argument " + Quote(arg));
  }
  return options;
}

void AllowOnly(const Options& options, const std::set<std::string>& allowed) {
  for (const auto& [name, value] : options.values) {
    if (!allowed.count(name)) Fail(name + " does not apply to " + Quote(options.command));
  }
  for (const std::string& flag : options.flags) {
    if (!allowed.count(flag)) Fail(flag + " does not apply to " + Quote(options.command));
  }
}

const std::string& Required(const Options& options, const std::string& name) {
  const auto it = options.values.find(name);
  if (it == options.values.end()) Fail("missing " + name);
  return it->second;
}

RoomStyle ParseStyle(const std::string& text) {
  if (text == "square") return RoomStyle::Square;
  if (text == "hex") return RoomStyle::Hex;
  Fail("unknown style " + Quote(text) + " (use square or hex)");
}

// A whole number of decimal digits only, at most 18 of them.
std::optional<long long> ParseCount(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  long long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

// A finite number, digits with at most one decimal point; no sign, no exponent.
std::optional<double> ParseAmount(const std::string& text) {
  if (text.empty() || text.size() > 32) return std::nullopt;
  int points = 0;
  int digits = 0;
  for (char ch : text) {
    if (ch == '.') {
      ++points;
    } else if (ch >= '0' && ch <= '9') {
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  if (points > 1 || digits == 0) return std::nullopt;
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (errno != 0 || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "CxR" into two parts, each given to parse.
template <class Parse>
auto ParsePair(const std::string& text, const std::string& what, Parse parse) {
  const auto x = text.find('x');
  if (x == std::string::npos) Fail(what + " must look like WxH, not " + Quote(text));
  const auto first = parse(text.substr(0, x));
  const auto second = parse(text.substr(x + 1));
  if (!first || !second) Fail(what + " must look like WxH, not " + Quote(text));
  return std::make_pair(*first, *second);
}

wendral::MazeLayout ParseRooms(RoomStyle style, const std::string& text) {
  const auto [columns, rows] = ParsePair(text, "--rooms", ParseCount);
  switch (wendral::CheckRoomCounts(style, columns, rows)) {
    case wendral::LayoutCheck::Ok:
      break;
    case wendral::LayoutCheck::TooFewColumns:
      Fail(style == RoomStyle::Square ? "square mazes need at least 2 room columns"
                                      : "hexagonal mazes need at least 3 room columns");
    case wendral::LayoutCheck::TooFewRows:
      Fail("mazes need at least 2 room rows");
    case wendral::LayoutCheck::EvenHexColumns:
      Fail("hexagonal mazes need an odd number of room columns");
    case wendral::LayoutCheck::TooManyRooms:
      Fail(style == RoomStyle::Square ? "too many rooms: a square maze has at most 10922"
                                      : "too many rooms: a hexagonal maze has at most 8191");
  }
  return wendral::LayoutFor(style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows));
}

wendral::SeedDigits ParseDigits(const std::string& text) {
  wendral::SeedDigits digits{};
  if (text.size() != 8) Fail("--digits must be eight decimal digits, not " + Quote(text));
  for (int k = 0; k < 8; ++k) {
    if (text[k] < '0' || text[k] > '9') Fail("--digits must be eight decimal digits, not " + Quote(text));
    digits[k] = static_cast<wendral::Byte>(text[k] - '0');
  }
  return digits;
}

std::string DigitsText(const wendral::SeedDigits& digits) {
  std::string text;
  for (wendral::Byte d : digits) text.push_back(static_cast<char>('0' + d));
  return text;
}

void PrintCodes(const wendral::Grid& grid) {
  std::string line;
  for (int r = 0; r <= grid.LastRow(); ++r) {
    line.clear();
    for (int c = 0; c <= grid.LastCol(); ++c) line.push_back(static_cast<char>('0' + grid[r][c]));
    std::cout << line << '\n';
  }
}

// A picture for a person: square rooms two characters per cell, so that the maze keeps its shape in a
// terminal; hexagonal rooms one character per cell.
void PrintPicture(RoomStyle style, const wendral::Grid& grid, bool solution) {
  const int lastRow = grid.LastRow();
  const int lastCol = grid.LastCol();
  const int entranceCol = style == RoomStyle::Square ? 1 : 3;
  const int exitCol = style == RoomStyle::Square ? lastCol - 1 : lastCol - 3;
  const int width = style == RoomStyle::Square ? 2 : 1;
  std::string line;
  for (int r = 0; r <= lastRow; ++r) {
    line.clear();
    for (int c = 0; c <= lastCol; ++c) {
      char ch = ' ';
      if (r == 0 && c == entranceCol) {
        ch = 'E';
      } else if (r == lastRow && c == exitCol) {
        ch = 'X';
      } else if (grid[r][c] == wendral::kCellSolid) {
        ch = '#';
      } else if (grid[r][c] == wendral::kCellPath && solution) {
        ch = '*';
      }
      line.append(static_cast<std::size_t>(width), ch);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::cout << line << '\n';
  }
}

void PrintMaze(const Options& options, RoomStyle style, const wendral::Grid& grid, std::int16_t length,
               std::int16_t touches) {
  if (options.flags.count("--draw")) {
    PrintPicture(style, grid, options.flags.count("--solution") > 0);
  } else {
    PrintCodes(grid);
  }
  std::cout << "length " << length << " touches " << touches << '\n';
}

void CheckDrawFlags(const Options& options) {
  if (options.flags.count("--solution") && !options.flags.count("--draw")) Fail("--solution needs --draw");
}

int RunMaze(const Options& options) {
  AllowOnly(options, {"--style", "--rooms", "--digits", "--draw", "--solution"});
  CheckDrawFlags(options);
  const RoomStyle style = ParseStyle(Required(options, "--style"));
  const wendral::MazeLayout l = ParseRooms(style, Required(options, "--rooms"));
  const wendral::SeedDigits digits = ParseDigits(Required(options, "--digits"));

  wendral::Maze maze;
  maze.LayOut(l);
  const wendral::PathMeasures m = wendral::MeasureCandidate(style, digits, maze);
  PrintMaze(options, style, maze.Grid, m.PathLength, m.PathTouches);
  return 0;
}

int RunSelect(const Options& options) {
  AllowOnly(options, {"--style", "--rooms", "--seed", "--candidates", "--budget", "--draw", "--solution"});
  CheckDrawFlags(options);
  const RoomStyle style = ParseStyle(Required(options, "--style"));
  const wendral::MazeLayout l = ParseRooms(style, Required(options, "--rooms"));
  const std::string& seed = Required(options, "--seed");
  wendral::SearchLimit limit;
  if (options.values.count("--candidates") && options.values.count("--budget")) {
    Fail("give --candidates or --budget, not both");
  }
  if (options.values.count("--candidates")) {
    const auto n = ParseCount(options.values.at("--candidates"));
    if (!n || *n < 1 || *n > kMaxCandidates) {
      Fail("--candidates must be a whole number from 1 to 100000000, not " + Quote(options.values.at("--candidates")));
    }
    limit.CandidateCount = *n;
  }
  if (options.values.count("--budget")) {
    const auto seconds = ParseAmount(options.values.at("--budget"));
    if (!seconds || *seconds > kMaxBudgetSeconds) {
      Fail("--budget must be a number of seconds from 0 to 60, not " + Quote(options.values.at("--budget")));
    }
    limit.TimeBudget = *seconds;
  }

  limit.Clock = wendral::ReadClock;
  wendral::Maze maze;
  maze.LayOut(l);
  const wendral::SelectionResult result = wendral::SearchMaze(style, seed, maze, limit);
  const wendral::Grid& grid = maze.Grid;
  std::cout << "digits " << DigitsText(result.BestDigits) << '\n';
  std::cout << "candidates " << result.Candidates << '\n';
  PrintMaze(options, style, grid, result.PathLength, result.PathTouches);
  return 0;
}

int RunLayout(const Options& options) {
  AllowOnly(options, {"--style", "--area"});
  const RoomStyle style = ParseStyle(Required(options, "--style"));
  const auto [width, height] = ParsePair(Required(options, "--area"), "--area", ParseAmount);
  const wendral::RoomCounts rooms =
      style == RoomStyle::Square ? wendral::SquareRoomsForArea(width, height) : wendral::HexRoomsForArea(width, height);
  if (wendral::CheckRoomCounts(style, rooms.RoomColumns, rooms.RoomRows) != wendral::LayoutCheck::Ok) {
    Fail("the area gives more rooms than a maze may have");
  }
  std::cout << "rooms " << rooms.RoomColumns << 'x' << rooms.RoomRows << '\n';
  return 0;
}

int Run(int argc, char** argv) {
  // The picture commands read their own options.
  if (argc > 1 && std::string(argv[1]) == "render") return wendral::RunRender(argc - 2, argv + 2);
  if (argc > 1 && std::string(argv[1]) == "plan") return wendral::RunPlan(argc - 2, argv + 2);
  const Options options = ParseArguments(argc, argv);
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  if (options.command.empty()) Fail("missing command (maze, select, layout, render or plan); see --help");
  if (options.command == "maze") return RunMaze(options);
  if (options.command == "select") return RunSelect(options);
  if (options.command == "layout") return RunLayout(options);
  Fail("unknown command " + Quote(options.command) + " (use maze, select, layout, render or plan)");
}

}  // namespace

int main(int argc, char** argv) {
  // --version answers alone, before any other argument is read.
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) != "--version") continue;
    if (argc != 2) {
      std::cerr << "wendral-maze: --version takes no other arguments\n";
      return 2;
    }
    std::cout << "wendral-maze " << WENDRAL_VERSION << std::endl;
    return std::cout ? 0 : 1;
  }
  try {
    return Run(argc, argv);
  } catch (const UsageError& error) {
    std::cerr << "wendral-maze: " << error.message << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "wendral-maze: " << error.what() << '\n';
    return 1;
  }
}
