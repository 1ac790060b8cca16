// Over many random digit strings and sizes of both styles: the fast generator and evaluator give
// exactly what the step-by-step reference gives, every maze is perfect, the cells marked 1 form one
// simple path from the entrance to the exit, and the fixed cells of the hexagonal pattern never change.
#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "maze/carving.h"
#include "maze/maze_library.h"
#include "reference_maze.h"

namespace wendral {
namespace {

// A maze size to test, with the number of random digit strings to try at it.
struct Size {
  RoomStyle style;
  int columns;
  int rows;
  int candidates;
};

// Covers the smallest layout of each style, long thin layouts such as 16 x 2 and 2 x 5, and even
// and odd column counts; larger sizes get fewer candidates.
const Size kSizes[] = {
    {RoomStyle::Square, 2, 2, 300}, {RoomStyle::Square, 3, 2, 200}, {RoomStyle::Square, 2, 5, 200},
    {RoomStyle::Square, 4, 3, 200}, {RoomStyle::Square, 7, 5, 150}, {RoomStyle::Square, 15, 10, 80},
    {RoomStyle::Square, 8, 4, 150}, {RoomStyle::Square, 9, 3, 150},   {RoomStyle::Square, 16, 2, 100},
    {RoomStyle::Square, 31, 3, 60}, {RoomStyle::Square, 40, 25, 15}, {RoomStyle::Hex, 3, 2, 300},
    {RoomStyle::Hex, 5, 2, 200},    {RoomStyle::Hex, 3, 4, 200},      {RoomStyle::Hex, 9, 5, 100},
    {RoomStyle::Hex, 11, 7, 60},    {RoomStyle::Hex, 25, 12, 15},
};

// The test's own description of a layout, built by MakeLayout from the size alone so the checks
// below do not rely on the library's own view of where rooms lie.
struct Layout {
  MazeLayout bounds;
  std::vector<std::pair<int, int>> rooms;  // (row, column) of every room centre
  // The first row of the library's step tables: one step from a room reaches its wall cell in that
  // direction, two steps reach the neighbouring room.
  const std::int16_t* stepX;
  const std::int16_t* stepY;
  int directions;
  std::pair<int, int> entrance, exit, startRoom, lastRoom;
};

// Square rooms sit at odd rows and odd columns, (2j + 1, 2i + 1). Hexagonal rooms sit in grid
// column 4i + 3; even room columns hold all rows at 4j + 2, odd ones one room fewer at 4j + 4,
// half a room lower. For 3 x 2 that gives (2,3), (6,3), (4,7), (2,11), (6,11).
Layout MakeLayout(const Size& size) {
  Layout l;
  const bool square = size.style == RoomStyle::Square;
  l.bounds = LayoutFor(size.style, static_cast<std::int16_t>(size.columns), static_cast<std::int16_t>(size.rows));
  const int lastRow = l.bounds.GridLastRow;
  const int lastCol = l.bounds.GridLastCol;
  if (square) {
    for (int i = 0; i < size.columns; ++i) {
      for (int j = 0; j < size.rows; ++j) l.rooms.push_back({2 * j + 1, 2 * i + 1});
    }
    l.stepX = SquareStepX[0];
    l.stepY = SquareStepY[0];
    l.directions = 4;
    l.entrance = {0, 1};
    // lastCol is 2 x columns, so lastCol - 1 is the last room column; the exit is in the bottom
    // row below the last room.
    l.exit = {lastRow, lastCol - 1};
    l.startRoom = {1, 1};
    l.lastRoom = {lastRow - 1, lastCol - 1};
  } else {
    for (int i = 0; i < size.columns; ++i) {
      const int count = i % 2 == 0 ? size.rows : size.rows - 1;
      for (int j = 0; j < count; ++j) l.rooms.push_back({i % 2 == 0 ? 4 * j + 2 : 4 * j + 4, 4 * i + 3});
    }
    l.stepX = HexStepX[0];
    l.stepY = HexStepY[0];
    l.directions = 6;
    l.entrance = {0, 3};
    // lastCol is 4 x columns + 2, so lastCol - 3 = 4 (columns - 1) + 3, the grid column of the
    // last room column.
    l.exit = {lastRow, lastCol - 3};
    l.startRoom = {2, 3};
    l.lastRoom = {lastRow - 2, lastCol - 3};
  }
  return l;
}

// Copies the grid into nested vectors so that whole grids compare with == against the reference
// maze's cells.
std::vector<std::vector<int>> Cells(const Grid& grid) {
  std::vector<std::vector<int>> cells(grid.LastRow() + 1, std::vector<int>(grid.LastCol() + 1));
  for (int r = 0; r <= grid.LastRow(); ++r) {
    for (int c = 0; c <= grid.LastCol(); ++c) cells[r][c] = grid[r][c];
  }
  return cells;
}

// Fills every seed digit with a value from 0 to 9 drawn from rng, so a seeded generator gives the
// same digit strings on every run.
SeedDigits RandomDigits(std::mt19937& rng) {
  SeedDigits d{};
  for (Byte& digit : d) digit = static_cast<Byte>(rng() % 10);
  return d;
}

// Every room reached, exactly RoomCount - 1 walls opened, and all rooms joined through open walls.
void ExpectPerfect(const Layout& l, const std::vector<std::vector<int>>& cells) {
  // Each open wall between two rooms is seen from both of them, hence opened / 2; a tree over N
  // rooms has N - 1 such walls, and with the search below proving that all rooms are joined, there
  // can be no loop.
  std::set<std::pair<int, int>> rooms(l.rooms.begin(), l.rooms.end());
  int opened = 0;
  for (const auto& [r, c] : l.rooms) {
    ASSERT_NE(cells[r][c], 0) << "room " << r << "," << c << " not reached";
    for (int d = 0; d < l.directions; ++d) {
      // Steps to cells that are no room, such as across the entrance or exit, fail the rooms.count
      // test and are not counted.
      const std::pair<int, int> next{r + 2 * l.stepY[d], c + 2 * l.stepX[d]};
      if (rooms.count(next) && cells[r + l.stepY[d]][c + l.stepX[d]] != 0) ++opened;
    }
  }
  EXPECT_EQ(opened / 2, static_cast<int>(l.rooms.size()) - 1);

  // Breadth-first search from the start room, crossing only walls that are not 0.
  std::set<std::pair<int, int>> seen{l.startRoom};
  std::queue<std::pair<int, int>> todo;
  todo.push(l.startRoom);
  while (!todo.empty()) {
    const auto [r, c] = todo.front();
    todo.pop();
    for (int d = 0; d < l.directions; ++d) {
      const std::pair<int, int> next{r + 2 * l.stepY[d], c + 2 * l.stepX[d]};
      if (rooms.count(next) && cells[r + l.stepY[d]][c + l.stepX[d]] != 0 && seen.insert(next).second) {
        todo.push(next);
      }
    }
  }
  EXPECT_EQ(seen.size(), l.rooms.size()) << "rooms not joined";
}

// The cells with code 1 are the entrance, the exit, and a chain of rooms and walls from the start room
// to the last room, each path room with exactly two marked exits; the stack's steps retrace it.
void ExpectSimplePath(const Layout& l, const std::vector<std::vector<int>>& cells, const PathStack& stack,
                      int pathLength) {
  // pathLength rooms, pathLength - 1 walls between them, and the entrance and exit give 2 x
  // pathLength + 1 marked cells.
  EXPECT_EQ(cells[l.entrance.first][l.entrance.second], 1);
  EXPECT_EQ(cells[l.exit.first][l.exit.second], 1);
  int marked = 0;
  for (const auto& row : cells) {
    for (int v : row) marked += v == 1;
  }
  EXPECT_EQ(marked, 2 * pathLength + 1);

  std::pair<int, int> room = l.startRoom;
  // Starts at a cell no room can be beside, so the start room has no way back to skip.
  std::pair<int, int> previous{-100, -100};
  for (int i = 0; i < pathLength; ++i) {
    ASSERT_EQ(cells[room.first][room.second], 1) << "path room " << i;
    int exits = 0;
    std::pair<int, int> next{-1, -1};
    for (int d = 0; d < l.directions; ++d) {
      const int wr = room.first + l.stepY[d];
      const int wc = room.second + l.stepX[d];
      if (cells[wr][wc] != 1) continue;
      ++exits;
      const std::pair<int, int> beyond{room.first + 2 * l.stepY[d], room.second + 2 * l.stepX[d]};
      // The next room is the marked neighbour that is neither the way back nor beyond the entrance
      // or the exit; for the start room one of its two marks is the entrance, for the last room
      // one is the exit.
      if (beyond != previous && std::make_pair(wr, wc) != l.entrance && std::make_pair(wr, wc) != l.exit) next = beyond;
    }
    EXPECT_EQ(exits, 2) << "path room " << i;
    if (i + 1 < pathLength) {
      // The stack's i-th direction is the step from path room i to room i + 1, so it must land on
      // the same room the marks lead to.
      const int d = stack[i].DirPos;
      ASSERT_LT(d, l.directions);
      const std::pair<int, int> stepped{room.first + 2 * l.stepY[d], room.second + 2 * l.stepX[d]};
      EXPECT_EQ(stepped, next) << "step " << i;
      previous = room;
      room = stepped;
    }
  }
  EXPECT_EQ(room, l.lastRoom);
}

// Only room centres, the wall cells around them, the entrance and the exit may differ from the pattern.
void ExpectPatternKept(const Layout& l, const std::vector<std::vector<int>>& cells) {
  const int lastRow = l.bounds.GridLastRow;
  const int lastCol = l.bounds.GridLastCol;
  std::set<std::pair<int, int>> changeable{l.entrance, l.exit};
  for (const auto& [r, c] : l.rooms) {
    changeable.insert({r, c});
    for (int d = 0; d < 6; ++d) changeable.insert({r + l.stepY[d], c + l.stepX[d]});
  }
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c <= lastCol; ++c) {
      if (changeable.count({r, c})) continue;
      ASSERT_EQ(cells[r][c], reference::HexPattern(r, c, lastRow)) << r << "," << c;
    }
  }
}

TEST(MazeProperties, FastCodeMatchesTheReferenceAndMazesArePerfect) {
  // A fixed seed makes failures repeat; the traces name the size and the digits of a failing
  // candidate.
  std::mt19937 rng(20240611);
  for (const Size& size : kSizes) {
    SCOPED_TRACE(::testing::Message() << (size.style == RoomStyle::Square ? "square " : "hex ") << size.columns << "x"
                                      << size.rows);
    const Layout l = MakeLayout(size);
    const bool square = size.style == RoomStyle::Square;
    Maze maze;  // reused from candidate to candidate, as the selection does
    maze.Layout = l.bounds;
    for (int n = 0; n < size.candidates; ++n) {
      const SeedDigits digits = RandomDigits(rng);
      SCOPED_TRACE(::testing::Message() << "digits " << int(digits[0]) << int(digits[1]) << int(digits[2])
                                        << int(digits[3]) << int(digits[4]) << int(digits[5]) << int(digits[6])
                                        << int(digits[7]));
      // The stack is reset to RoomCount + 1 zero entries before each candidate, so the comparison
      // of OrderNo over the whole stack below sees only this candidate's writes.
      maze.PathStack.assign(l.bounds.RoomCount + 1, PathStackEntry{0, 0});
      const PathStack& stack = maze.PathStack;
      const Grid& grid = maze.Grid;
      reference::Maze ref = square ? reference::GenerateSquare(size.columns, size.rows, digits)
                                   : reference::GenerateHex(size.columns, size.rows, digits);
      if (square) {
        GenerateSquareMaze(maze, digits);
      } else {
        GenerateHexMaze(maze, digits);
      }
      const auto generated = Cells(grid);
      // Generation is compared first; evaluation then marks the same grid in place, so it is
      // copied again after EvaluateSquareMaze or EvaluateHexMaze.
      ASSERT_EQ(generated, ref.cells) << "generated grid";
      ExpectPerfect(l, generated);
      if (!square) ExpectPatternKept(l, generated);

      const PathMeasures m = square ? EvaluateSquareMaze(maze) : EvaluateHexMaze(maze);
      const int length = m.PathLength;
      const int touches = m.PathTouches;
      if (square) {
        reference::EvaluateSquare(ref);
      } else {
        reference::EvaluateHex(ref);
      }
      const auto evaluated = Cells(grid);
      ASSERT_EQ(evaluated, ref.cells) << "evaluated grid";
      ASSERT_EQ(length, ref.pathLength);
      ASSERT_EQ(touches, ref.pathTouches);
      // Directions are compared only for the path's pathLength - 1 steps, while OrderNo is
      // compared for every entry.
      for (int i = 0; i + 1 < length; ++i) ASSERT_EQ(stack[i].DirPos, ref.stack[i].DirPos) << "step " << i;
      for (std::size_t i = 0; i < stack.size(); ++i) ASSERT_EQ(stack[i].OrderNo, ref.stack[i].OrderNo) << i;
      ExpectSimplePath(l, evaluated, stack, length);
      if (!square) ExpectPatternKept(l, evaluated);
      // A square path from the top-left room to the bottom-right one needs at least columns - 1
      // sideways and rows - 1 downward steps, so at least columns + rows - 1 rooms.
      EXPECT_GE(length, square ? size.columns + size.rows - 1 : 2);
    }
  }
}

TEST(MazeProperties, SearchCandidatesCarvedUntilTheirPathIsKnownMeasureAsWholeMazes) {
  // The search stops carving a candidate once the start room and the last room are both entered; its
  // measures must be those of the whole maze, whichever room comes first and wherever carving began.
  std::mt19937 rng(1913);
  for (const Size& size : kSizes) {
    SCOPED_TRACE(::testing::Message() << (size.style == RoomStyle::Square ? "square " : "hex ") << size.columns << "x"
                                      << size.rows);
    Maze whole;
    Maze search;  // reused, as the search does, with whole mazes between to leave other grids behind
    whole.LayOut(LayoutFor(size.style, static_cast<std::int16_t>(size.columns), static_cast<std::int16_t>(size.rows)));
    search.LayOut(whole.Layout);
    for (int n = 0; n < size.candidates; ++n) {
      const SeedDigits digits = RandomDigits(rng);
      const PathMeasures expected = MeasureCandidate(size.style, digits, whole);
      ASSERT_EQ(detail::MeasureSearchCandidate(size.style, digits, search, detail::ThreadWorkspace()), expected) << "candidate " << n;
      // Every seventh candidate, a whole maze of other digits is measured on the search maze, so
      // the next search candidate starts on a fully carved grid instead of only partly carved
      // ones.
      if (n % 7 == 0) MeasureCandidate(size.style, RandomDigits(rng), search);
    }
  }
}

TEST(MazeProperties, SameDigitsGiveTheSameMaze) {
  const SeedDigits a = {3, 1, 4, 1, 5, 9, 2, 6};
  const SeedDigits b = {2, 7, 1, 8, 2, 8, 1, 8};
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    Maze maze;
    maze.LayOut(LayoutFor(style, 9, 6));
    auto build = [&](const SeedDigits& digits) {
      const PathMeasures m = MeasureCandidate(style, digits, maze);
      const std::int16_t length = m.PathLength;
      const std::int16_t touches = m.PathTouches;
      const Grid& grid = maze.Grid;
      return std::make_pair(Cells(grid), std::make_pair(length, touches));
    };
    const auto first = build(a);
    const auto other = build(b);
    // Two different digit strings give different grids, and building the first again on the same
    // reused maze, after the second, gives the same grid and measures.
    EXPECT_NE(first.first, other.first);
    EXPECT_EQ(build(a), first);
  }
}

// The four rooms of a 2 x 2 maze form a ring with the start and last rooms opposite; removing any
// one wall to make a tree still leaves them two steps apart, so the path always has 3 rooms.
TEST(MazeProperties, SmallestSquareMazeAlwaysHasAThreeRoomSolution) {
  std::mt19937 rng(7);
  Maze maze;
  maze.LayOut(SquareLayout(2, 2));
  for (int n = 0; n < 200; ++n) EXPECT_EQ(MeasureCandidate(RoomStyle::Square, RandomDigits(rng), maze).PathLength, 3);
}

TEST(MazeProperties, GeneratorRefitsAGridOrStackOfOtherBounds) {
  // The grid and stack are normally sized by LayOut; a mismatch must not write outside them.
  Maze maze;
  maze.Layout = SquareLayout(4, 3);
  maze.Grid.Resize(3, 3);
  maze.PathStack.resize(2);
  // The 4 x 3 layout needs last row 6 and last column 8, and at least RoomCount + 1 = 13 stack
  // entries; the generator grows both before carving.
  GenerateSquareMaze(maze, SeedDigits{9, 1, 8, 0, 8, 2, 4, 5});
  EXPECT_EQ(maze.Grid.LastRow(), 6);
  EXPECT_EQ(maze.Grid.LastCol(), 8);
  EXPECT_GE(maze.PathStack.size(), 13u);
  // These digits give fixed measures on the refitted maze.
  EXPECT_EQ(EvaluateSquareMaze(maze), (PathMeasures{8, 11}));
}

}  // namespace
}  // namespace wendral
