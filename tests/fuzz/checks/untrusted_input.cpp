// The checks of untrusted input: what each reader must do with any bytes, and what every maze of a
// valid size must be (a tree that reaches every room, its solution the one path from the entrance to the
// exit, the path between two rooms as short as a breadth-first search finds it).
#include "fuzz/checks/untrusted_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "maze/candidate.h"
#include "maze/hex_maze.h"
#include "maze/lattice.h"
#include "maze/maze.h"
#include "maze/named_maze.h"
#include "maze/room_styles.h"
#include "maze/selection.h"
#include "maze/square_maze.h"
#include "wendral-maze/arguments.h"

namespace wendral::fuzz {
namespace {

// The faults found in one input, one a line.
class Faults {
 public:
  void Expect(bool holds, const std::string& what) {
    if (!holds) text_ += what + "\n";
  }
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

std::vector<std::string> SplitLines(std::string_view input) {
  std::vector<std::string> words;
  while (true) {
    const auto newline = input.find('\n');
    words.emplace_back(input.substr(0, newline));
    if (newline == std::string_view::npos) return words;
    input.remove_prefix(newline + 1);
  }
}

// A message fit for one line of a terminal: printable ASCII only, and short.
bool OneShortLine(const std::string& text, std::size_t longest) {
  if (text.size() > longest) return false;
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; });
}

std::string Shown(std::string_view text) {
  std::ostringstream out;
  for (char ch : text.substr(0, 80)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      out << ch;
    } else {
      out << "\\x" << "0123456789abcdef"[byte >> 4] << "0123456789abcdef"[byte & 15];
    }
  }
  if (text.size() > 80) out << "...";
  return "'" + out.str() + "'";
}

bool SameMaze(const NamedMaze& a, const NamedMaze& b) {
  return a.Style == b.Style && a.RoomColumns == b.RoomColumns && a.RoomRows == b.RoomRows && a.Digits == b.Digits &&
         a.Tilt == b.Tilt;
}

bool SameReading(const NamedMazeReading& a, const NamedMazeReading& b) {
  if (a.Maze.has_value() != b.Maze.has_value()) return false;
  return !a.Maze || SameMaze(*a.Maze, *b.Maze);
}

std::string Described(const NamedMazeReading& reading) {
  return reading.Maze ? "the maze " + MazeFragment(*reading.Maze) : "no maze (" + reading.Why + ")";
}

// What holds for every reading of a name: a maze of valid fields whose fragment reads back as the same
// maze, or no maze and one short line that says why (or nothing, when there was nothing to read).
void CheckReading(const NamedMazeReading& reading, const std::string& source, bool nothingToRead, Faults& faults) {
  if (!reading.Maze) {
    faults.Expect(OneShortLine(reading.Why, 200), source + ": the reason is not one short printable line: " +
                                                       Shown(reading.Why));
    faults.Expect(reading.Why.empty() == nothingToRead,
                  source + (nothingToRead ? ": a reason for nothing to read" : ": ignored without a reason"));
    return;
  }
  const NamedMaze& maze = *reading.Maze;
  faults.Expect(reading.Why.empty(), source + ": a maze with a reason: " + Shown(reading.Why));
  faults.Expect(CheckRoomCounts(maze.Style, maze.RoomColumns, maze.RoomRows) == LayoutCheck::Ok,
                source + ": room counts beyond the style's limits");
  faults.Expect(maze.Tilt >= kMinTilt && maze.Tilt <= kMaxTilt, source + ": a tilt out of range");
  faults.Expect(std::all_of(maze.Digits.begin(), maze.Digits.end(), [](Byte d) { return d <= 9; }),
                source + ": a digit above 9");
  const std::string fragment = MazeFragment(maze);
  const NamedMazeReading again = ReadMazeFragment(fragment);
  faults.Expect(again.Maze && SameMaze(*again.Maze, maze),
                source + ": its fragment " + Shown(fragment) + " reads back as " + Described(again));
}

// The fragment that the options (--name value ...) spell, when they spell one: every name without
// '=' and '&', every value without '&'.
std::optional<std::string> FragmentOfOptions(const std::vector<std::string>& words) {
  if (words.size() % 2 != 0) return std::nullopt;
  std::string fragment;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string& option = words[i];
    if (option.rfind("--", 0) != 0) return std::nullopt;
    const std::string name = option.substr(2);
    if (name.find_first_of("=&") != std::string::npos || words[i + 1].find('&') != std::string::npos) {
      return std::nullopt;
    }
    if (i == 0 && !name.empty() && name[0] == '#') return std::nullopt;
    fragment += (i == 0 ? "" : "&") + name + "=" + words[i + 1];
  }
  return fragment;
}

}  // namespace

std::string CheckMazeName(std::string_view input) {
  Faults faults;
  const std::string text(input);
  const std::string_view unhashed = input.substr(!input.empty() && input[0] == '#' ? 1 : 0);

  const NamedMazeReading fragment = ReadMazeFragment(input);
  CheckReading(fragment, "the fragment " + Shown(input), unhashed.empty(), faults);

  // A whole link is read as the fragment after its first '#'.
  if (unhashed.size() == input.size()) {
    const NamedMazeReading link = ReadMazeArguments({"https://example.org/wendral/#" + text});
    CheckReading(link, "the link to " + Shown(input), input.empty(), faults);
    faults.Expect(SameReading(link, fragment) && link.Why == fragment.Why,
                  "the link to " + Shown(input) + " gave " + Described(link) + ", the fragment " + Described(fragment));
  }

  // The options, and the same fields as a fragment.
  const std::vector<std::string> words = input.empty() ? std::vector<std::string>{} : SplitLines(input);
  const NamedMazeReading options = ReadMazeOptions(words);
  CheckReading(options, "the options " + Shown(input), words.empty(), faults);
  if (const auto spelled = FragmentOfOptions(words)) {
    const NamedMazeReading same = ReadMazeFragment(*spelled);
    faults.Expect(SameReading(options, same), "the options " + Shown(input) + " gave " + Described(options) +
                                                  ", the same fields as a fragment " + Described(same));
  }
  // The game's command line: one word that holds a fragment or a link, or else options.
  // (A word that ends at its first '#' is a link with an empty fragment: nothing to read either.)
  const NamedMazeReading arguments = ReadMazeArguments(words);
  const bool emptyLink = words.size() == 1 && words[0].rfind("--", 0) != 0 && words[0].find('#') + 1 == words[0].size();
  CheckReading(arguments, "the command line " + Shown(input), words.empty() || emptyLink, faults);
  return faults.Text();
}

namespace {

// The options of the tool's option table (a name missing there is a fault of the tool's table).
constexpr std::string_view kToolOptions[] = {
    "--style", "--rooms", "--scale", "--digits", "--seed", "--candidates", "--budget", "--threads",
    "--area",  "--size",  "--tilt",  "--png",    "--svg",  "--draw",       "--solution",
};
constexpr int kMinPictureSide = 16;
constexpr int kMaxPictureSide = 8192;

void CheckToolValues(const tool::Arguments& args, Faults& faults) {
  for (std::string_view option : kToolOptions) {
    const std::string name(option);
    const auto value = args.Value(name);
    if (value) faults.Expect(args.Has(name) && args.Required(name) == *value, name + ": a value not had");
  }
  std::optional<RoomStyle> style;
  if (args.Value("--style")) style.emplace(tool::ReadStyle(args));
  if (style && args.Value("--rooms")) {
    const MazeLayout layout = tool::ReadRooms(*style, *args.Value("--rooms"));
    faults.Expect(CheckRoomCounts(*style, layout.RoomColumns, layout.RoomRows) == LayoutCheck::Ok &&
                      layout == LayoutFor(*style, layout.RoomColumns, layout.RoomRows),
                  "--rooms " + Shown(*args.Value("--rooms")) + " read as a layout beyond the limits");
  }
  if (const auto digits = args.Value("--digits")) {
    faults.Expect(tool::DigitsText(tool::ReadDigits(*digits)) == *digits,
                  "--digits " + Shown(*digits) + " does not read back as itself");
  }
  if (const auto tilt = args.Value("--tilt")) {
    const int degrees = tool::ReadTilt(*tilt);
    faults.Expect(degrees >= kMinTilt && degrees <= kMaxTilt, "--tilt " + Shown(*tilt) + " out of range");
  }
  if (const auto candidates = args.Value("--candidates")) {
    const long long n = tool::ReadCandidates(*candidates);
    faults.Expect(n >= 1 && n <= tool::kMaxCandidates, "--candidates " + Shown(*candidates) + " out of range");
  }
  if (const auto threads = args.Value("--threads")) {
    const int n = tool::ReadThreads(*threads);
    faults.Expect(n >= 1 && n <= kMaxSearchThreads, "--threads " + Shown(*threads) + " out of range");
  }
  if (const auto size = args.Value("--size")) {
    const auto [width, height] = tool::ReadSize(*size, kMinPictureSide, kMaxPictureSide);
    faults.Expect(width >= kMinPictureSide && height >= kMinPictureSide && width <= kMaxPictureSide &&
                      height <= kMaxPictureSide,
                  "--size " + Shown(*size) + " out of range");
  }
  if (const auto area = args.Value("--area")) {
    const auto [width, height] = tool::ReadArea(*area);
    faults.Expect(std::isfinite(width) && std::isfinite(height) && width >= 0 && height >= 0,
                  "--area " + Shown(*area) + " read as a negative or endless area");
    if (style) {
      // Any area gives room counts of at least the minimums, and a layout within the limits.
      const RoomStyleFacts& facts = StyleFacts(*style);
      const RoomCounts rooms = facts.RoomsForArea(width, height);
      faults.Expect(rooms.RoomColumns >= facts.MinRoomColumns && rooms.RoomRows >= facts.MinRoomRows,
                    "--area " + Shown(*area) + " gives fewer rooms than the minimum");
      const MazeLayout layout = facts.LayoutForArea(width, height);
      faults.Expect(CheckRoomCounts(*style, layout.RoomColumns, layout.RoomRows) == LayoutCheck::Ok,
                    "--area " + Shown(*area) + " lays out a maze beyond the limits");
    }
  }
  if (style) {
    const tool::MazeChoice choice = tool::ReadMazeChoice(args);
    faults.Expect(choice.Style == *style, "the maze choice lost the style");
    faults.Expect(choice.Digits.has_value() != args.Value("--seed").has_value(),
                  "the maze choice has both or neither of digits and seed");
  }
}

}  // namespace

std::string CheckToolArguments(std::string_view input) {
  Faults faults;
  // The first byte's bits pick the options that the command accepts.
  const unsigned picks = input.empty() ? 0xffffu : static_cast<unsigned char>(input[0]) * 0x101u;
  std::vector<std::string_view> accepted;
  for (std::size_t k = 0; k < std::size(kToolOptions); ++k) {
    if ((picks >> k) & 1u) accepted.push_back(kToolOptions[k]);
  }
  if (!input.empty()) input.remove_prefix(1);
  const std::vector<std::string> words = input.empty() ? std::vector<std::string>{} : SplitLines(input);

  for (const std::string& word : words) {
    const std::string quoted = tool::Quote(word);
    faults.Expect(OneShortLine(quoted, tool::kQuoteLength * 4 + 5),
                  "Quote of " + Shown(word) + " gave " + Shown(quoted));
  }
  try {
    const tool::Arguments args("fuzz", words, accepted);
    if (!args.HelpAsked()) CheckToolValues(args, faults);
  } catch (const tool::BadArguments& error) {
    const std::string message = error.what();
    // At most one value quoted in a message (each byte as \xHH at worst, cut after kQuoteLength bytes).
    faults.Expect(!message.empty() && OneShortLine(message, tool::kQuoteLength * 4 + 5 + 120),
                  "the words " + Shown(input) + " were refused in more than one short line: " + Shown(message));
  }
  return faults.Text();
}

// ---- Mazes ----

namespace {

struct Generator {
  RoomStyle Style;
  void (*Generate)(Maze& maze, const SeedDigits& candidateDigits);
  PathMeasures (*Evaluate)(Maze& maze);
};
constexpr Generator kGenerators[] = {
    {RoomStyle::Square, GenerateSquareMaze, EvaluateSquareMaze},
    {RoomStyle::Hex, GenerateHexMaze, EvaluateHexMaze},
};

// The input's bytes, read in turn; bytes past the end read as 0.
class ByteReader {
 public:
  explicit ByteReader(std::string_view input) : input_(input) {}
  unsigned Next() {
    if (at_ >= input_.size()) return 0;
    return static_cast<unsigned char>(input_[at_++]);
  }
  unsigned Next16() {
    const unsigned high = Next();
    return high << 8 | Next();
  }

 private:
  std::string_view input_;
  std::size_t at_ = 0;
};

// Room counts within a style's limits from two 16-bit numbers: any column count the style allows, then
// any row count that the columns leave room for. Each count lies within 2^k of the style's minimum, k
// from a half of `scales`, so that small mazes, quick to check, come as often as large ones.
RoomCounts ValidRoomCounts(const RoomStyleFacts& facts, unsigned scales, unsigned columnPick, unsigned rowPick) {
  const long long minColumns = facts.MinRoomColumns;
  const long long minRows = facts.MinRoomRows;
  long long maxColumns = minColumns;
  while (CheckRoomCounts(facts.Style, maxColumns + 1, minRows) == LayoutCheck::Ok ||
         CheckRoomCounts(facts.Style, maxColumns + 2, minRows) == LayoutCheck::Ok) {
    ++maxColumns;
  }
  const long long columnSpan = std::min(maxColumns - minColumns + 1, 1LL << (scales & 15u));
  long long columns = minColumns + static_cast<long long>(columnPick) % columnSpan;
  while (columns > minColumns && CheckRoomCounts(facts.Style, columns, minRows) != LayoutCheck::Ok) --columns;
  long long maxRows = minRows;
  while (CheckRoomCounts(facts.Style, columns, maxRows + 1) == LayoutCheck::Ok) ++maxRows;
  const long long rowSpan = std::min(maxRows - minRows + 1, 1LL << (scales >> 4 & 15u));
  const long long rows = minRows + static_cast<long long>(rowPick) % rowSpan;
  return RoomCounts{columns, rows};
}

std::vector<GridCell> RoomsOf(const Lattice& lattice) {
  std::vector<GridCell> rooms;
  const MazeLayout& layout = lattice.Layout();
  for (int r = 0; r <= layout.GridLastRow; ++r) {
    for (int c = 0; c <= layout.GridLastCol; ++c) {
      if (lattice.IsRoom(GridCell{r, c})) rooms.push_back(GridCell{r, c});
    }
  }
  return rooms;
}

bool Inside(const Grid& grid, GridCell cell) {
  return cell.Row >= 0 && cell.Col >= 0 && cell.Row <= grid.LastRow() && cell.Col <= grid.LastCol();
}

// The rooms joined to a room through an open wall, in the lattice's direction order (at most six).
struct RoomList {
  std::array<GridCell, 8> Rooms{};
  std::size_t Count = 0;
  const GridCell* begin() const { return Rooms.data(); }
  const GridCell* end() const { return Rooms.data() + Count; }
};
RoomList OpenNeighbours(const Lattice& lattice, const Grid& grid, GridCell room) {
  RoomList found;
  for (int d = 0; d < lattice.Directions() && found.Count < found.Rooms.size(); ++d) {
    const Neighbour n = lattice.NeighbourOf(room, d);
    if (!Inside(grid, n.Wall) || !Inside(grid, n.Room) || !lattice.IsRoom(n.Room)) continue;
    if (grid[n.Wall.Row][n.Wall.Col] != kCellSolid && grid[n.Room.Row][n.Room.Col] != kCellSolid) {
      found.Rooms[found.Count++] = n.Room;
    }
  }
  return found;
}

// Steps from `from` to every room, by a breadth-first search of its own (-1: not reached), indexed
// row x (columns + 1) + column.
std::vector<int> Distances(const Lattice& lattice, const Grid& grid, GridCell from) {
  const int stride = grid.LastCol() + 1;
  std::vector<int> distance(static_cast<std::size_t>((grid.LastRow() + 1) * stride), -1);
  auto at = [stride](GridCell c) { return static_cast<std::size_t>(c.Row * stride + c.Col); };
  distance[at(from)] = 0;
  std::deque<GridCell> queue{from};
  while (!queue.empty()) {
    const GridCell room = queue.front();
    queue.pop_front();
    for (const GridCell next : OpenNeighbours(lattice, grid, room)) {
      if (distance[at(next)] >= 0) continue;
      distance[at(next)] = distance[at(room)] + 1;
      queue.push_back(next);
    }
  }
  return distance;
}

std::string CellText(GridCell cell) {
  std::ostringstream text;
  text << '(' << cell.Row << ',' << cell.Col << ')';
  return text.str();
}

int DistanceTo(const std::vector<int>& distances, const Grid& grid, GridCell to) {
  return distances[static_cast<std::size_t>(to.Row * (grid.LastCol() + 1) + to.Col)];
}

// Two rooms and the steps between them that a breadth-first search found (-1: none).
struct PathEnds {
  GridCell From;
  GridCell To;
  int Distance = -1;
};

// A path of rooms from one end to the other, each next to the one before through an open wall, as long
// as the breadth-first search's distance.
void CheckPath(const Lattice& lattice, const Grid& grid, const std::vector<GridCell>& path, const PathEnds& ends,
               Faults& faults) {
  const GridCell from = ends.From;
  const GridCell to = ends.To;
  const int distance = ends.Distance;
  const std::string what = "the path from " + CellText(from) + " to " + CellText(to);
  faults.Expect(static_cast<int>(path.size()) == distance + 1,
                what + " has " + std::to_string(path.size()) + " rooms, the search's " + std::to_string(distance + 1));
  if (path.empty()) return;
  faults.Expect(path.front() == from && path.back() == to, what + " does not join its ends");
  for (std::size_t k = 1; k < path.size(); ++k) {
    const auto next = OpenNeighbours(lattice, grid, path[k - 1]);
    if (std::find(next.begin(), next.end(), path[k]) == next.end()) {
      faults.Expect(false, what + " jumps from " + CellText(path[k - 1]) + " to " + CellText(path[k]));
      return;
    }
  }
}

// A perfect maze: every room open and reached from the start room, and one open wall fewer than rooms
// between them (so, joined, a tree).
void CheckTree(const Lattice& lattice, const Grid& grid, const std::vector<GridCell>& rooms,
               const std::vector<int>& fromStart, Faults& faults) {
  long long reached = 0;
  long long doors = 0;
  for (const GridCell room : rooms) {
    if (DistanceTo(fromStart, grid, room) >= 0) ++reached;
    doors += static_cast<long long>(OpenNeighbours(lattice, grid, room).Count);
  }
  faults.Expect(reached == static_cast<long long>(rooms.size()),
                std::to_string(rooms.size() - static_cast<std::size_t>(reached)) + " rooms cannot be reached");
  faults.Expect(doors == 2 * (static_cast<long long>(rooms.size()) - 1),
                std::to_string(doors / 2) + " open walls between " + std::to_string(rooms.size()) + " rooms: no tree");
}

// The solution: exactly the cells of the path from the start room to the last room, the walls between
// them, the entrance and the exit carry code 1, and the evaluator's length is that path's.
void CheckSolution(const Lattice& lattice, const Grid& grid, const PathMeasures& measures,
                   const std::vector<int>& fromStart, Faults& faults) {
  const std::vector<GridCell> path = PathBetween(lattice, grid, lattice.StartRoom(), lattice.LastRoom());
  CheckPath(lattice, grid, path,
            PathEnds{lattice.StartRoom(), lattice.LastRoom(), DistanceTo(fromStart, grid, lattice.LastRoom())}, faults);
  faults.Expect(measures.PathLength == static_cast<int>(path.size()),
                "the evaluator's length " + std::to_string(measures.PathLength) + ", the path's " +
                    std::to_string(path.size()));
  std::vector<GridCell> marked = path;
  for (std::size_t k = 1; k < path.size(); ++k) {
    marked.push_back(GridCell{(path[k - 1].Row + path[k].Row) / 2, (path[k - 1].Col + path[k].Col) / 2});
  }
  marked.push_back(lattice.Entrance());
  marked.push_back(lattice.Exit());
  long long marks = 0;
  for (int r = 0; r <= grid.LastRow(); ++r) {
    for (int c = 0; c <= grid.LastCol(); ++c) marks += grid[r][c] == kCellPath ? 1 : 0;
  }
  bool allMarked = true;
  for (const GridCell cell : marked) allMarked = allMarked && grid[cell.Row][cell.Col] == kCellPath;
  faults.Expect(allMarked && marks == static_cast<long long>(marked.size()),
                std::to_string(marks) + " cells marked on the solution, " + std::to_string(marked.size()) +
                    " on the way from the entrance to the exit");
  faults.Expect(SolutionRooms(lattice, grid) == path, "the walk along the marks is not the path from start to last");
}

bool SameGrid(const Grid& a, const Grid& b) {
  if (a.LastRow() != b.LastRow() || a.LastCol() != b.LastCol()) return false;
  for (int r = 0; r <= a.LastRow(); ++r) {
    if (!std::equal(a[r], a[r] + a.LastCol() + 1, b[r])) return false;
  }
  return true;
}

void CheckNameRoundTrip(const NamedMaze& maze, Faults& faults) {
  const std::string fragment = MazeFragment(maze);
  const NamedMazeReading asFragment = ReadMazeFragment("#" + fragment);
  faults.Expect(asFragment.Maze && SameMaze(*asFragment.Maze, maze),
                "the name " + Shown(fragment) + " reads back as " + Described(asFragment));
  const NamedMazeReading asLink = ReadMazeArguments({"https://example.org/play?x=1#" + fragment});
  faults.Expect(asLink.Maze && SameMaze(*asLink.Maze, maze), "the link to " + Shown(fragment) + " reads back as " +
                                                                 Described(asLink));
  const NamedMazeReading asOptions = ReadMazeArguments(
      {"--tilt", std::to_string(maze.Tilt), "--digits", DigitsName(maze.Digits), "--rooms",
       std::to_string(maze.RoomColumns) + "x" + std::to_string(maze.RoomRows), "--style", StyleName(maze.Style)});
  faults.Expect(asOptions.Maze && SameMaze(*asOptions.Maze, maze),
                "the options of " + Shown(fragment) + " read back as " + Described(asOptions));
}

}  // namespace

std::string CheckMazeFromDigits(std::string_view input) {
  Faults faults;
  ByteReader bytes(input);
  const Generator& generator = kGenerators[bytes.Next() % std::size(kGenerators)];
  const RoomStyleFacts& facts = StyleFacts(generator.Style);
  const unsigned scales = bytes.Next();
  const unsigned columnPick = bytes.Next16();
  const RoomCounts counts = ValidRoomCounts(facts, scales, columnPick, bytes.Next16());
  NamedMaze name;
  name.Style = generator.Style;
  name.RoomColumns = static_cast<std::int16_t>(counts.RoomColumns);
  name.RoomRows = static_cast<std::int16_t>(counts.RoomRows);
  for (Byte& digit : name.Digits) digit = static_cast<Byte>(bytes.Next() % 10);
  const unsigned fromPick = bytes.Next16();
  const unsigned toPick = bytes.Next16();
  name.Tilt = static_cast<std::int16_t>(kMinTilt + static_cast<int>(bytes.Next()) % (kMaxTilt - kMinTilt + 1));
  const std::string what = MazeFragment(name) + ": ";

  faults.Expect(CheckRoomCounts(name.Style, counts.RoomColumns, counts.RoomRows) == LayoutCheck::Ok,
                what + "room counts beyond the limits");
  const MazeLayout layout = LayoutFor(name.Style, name.RoomColumns, name.RoomRows);
  const Lattice lattice(name.Style, layout);
  const std::vector<GridCell> rooms = RoomsOf(lattice);
  faults.Expect(static_cast<int>(rooms.size()) == layout.RoomCount,
                what + std::to_string(rooms.size()) + " rooms in the lattice, " + std::to_string(layout.RoomCount) +
                    " in the layout");

  Maze maze;
  maze.LayOut(layout);
  generator.Generate(maze, name.Digits);
  const PathMeasures measures = generator.Evaluate(maze);
  Faults mazeFaults;
  const std::vector<int> fromStart = Distances(lattice, maze.Grid, lattice.StartRoom());
  CheckTree(lattice, maze.Grid, rooms, fromStart, mazeFaults);
  CheckSolution(lattice, maze.Grid, measures, fromStart, mazeFaults);

  // The search's one step builds the same maze with the same solution.
  Maze measured;
  measured.LayOut(layout);
  const PathMeasures stepMeasures = MeasureCandidate(name.Style, name.Digits, measured);
  mazeFaults.Expect(SameGrid(measured.Grid, maze.Grid) && stepMeasures == measures,
                    "the search's step built another maze or solution than the generator and evaluator");

  if (!rooms.empty()) {
    const GridCell from = rooms[fromPick % rooms.size()];
    const GridCell to = rooms[toPick % rooms.size()];
    const PathEnds ends{from, to, DistanceTo(Distances(lattice, maze.Grid, from), maze.Grid, to)};
    CheckPath(lattice, maze.Grid, PathBetween(lattice, maze.Grid, from, to), ends, mazeFaults);
  }
  CheckNameRoundTrip(name, mazeFaults);
  const std::string found = mazeFaults.Text();
  if (!found.empty()) faults.Expect(false, what + found);
  return faults.Text();
}

const std::vector<FuzzTarget>& FuzzTargets() {
  static const std::vector<FuzzTarget> targets = {
      {"maze_name", CheckMazeName},
      {"tool_arguments", CheckToolArguments},
      {"maze_from_digits", CheckMazeFromDigits},
  };
  return targets;
}

}  // namespace wendral::fuzz
