// The square and hexagonal generators' order draws on every path this processor supports, against
// NextDraw, the one-draw-at-a-time generator.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "maze/carving.h"
#include "maze/draw_generator.h"
#include "maze/hex_draws.h"
#include "maze/maze.h"
#include "maze/square_draws.h"
#include "reference_maze.h"

namespace wendral {
namespace {

using detail::DrawPath;

// The orders by NextDraw: after the first eight draws, every draw below 24 until count are kept; the
// first eight themselves are the newest values handed to the paths.
std::vector<Byte> OrdersByNextDraw(const SeedDigits& digits, int count, int (&newest)[8]) {
  // The first eight draws, each under 29, become newest. After that, draws of 24 to 28 are
  // skipped: draws 3, 27, 12 give orders 3 and 12.
  DrawState state = SeedDrawState(digits);
  for (int& v : newest) v = NextDraw(state, 29);
  std::vector<Byte> orders;
  while (static_cast<int>(orders.size()) < count) {
    const int v = NextDraw(state, 29);
    if (v < 24) orders.push_back(static_cast<Byte>(v));
  }
  return orders;
}

// For every path this processor supports, 60 random digit strings and each of counts: check(path,
// digits, count).
template <class Check>
void OnEverySupportedPath(unsigned seed, const std::vector<int>& counts, Check check) {
  // A fixed seed makes the digit strings the same on every run.
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> digit(0, 9);
  int pathsRun = 0;
  // Paths this processor cannot run are skipped. pathsRun records how many were actually tried.
  for (DrawPath path : {DrawPath::Plain, DrawPath::Ssse3, DrawPath::Simd128}) {
    if (!detail::DrawPathSupported(path)) continue;
    ++pathsRun;
    for (int round = 0; round < 60; ++round) {
      SeedDigits digits;
      for (Byte& d : digits) d = static_cast<Byte>(digit(rng));
      for (int count : counts) {
        SCOPED_TRACE(::testing::Message() << "path " << static_cast<int>(path) << ", " << count << " orders");
        check(path, digits, count);
        // The first failed ASSERT stops the whole sweep, so one mismatch is not repeated across
        // thousands of rounds.
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
  // Fails if no path at all was supported, since nothing would have been checked.
  EXPECT_GE(pathsRun, 1);
}

TEST(DrawPaths, EverySupportedPathDrawsTheOrdersOfTheGenerator) {
  // The counts 7, 8, 9, 15, 16 and 17 straddle groups of eight draws. The long counts carry the
  // paths through many skipped draws.
  OnEverySupportedPath(11, {1, 2, 3, 7, 8, 9, 15, 16, 17, 41, 150, 1199, 3397, 10922},
                       [](DrawPath path, const SeedDigits& digits, int count) {
                         int newest[8];
                         const std::vector<Byte> expected = OrdersByNextDraw(digits, count, newest);
                         // The routine gets kSquareOrderSlack spare entries beyond count, filled
                         // with 99. They are cut off before comparing, so only the first count
                         // orders are checked.
                         std::vector<Byte> orders(count + detail::kSquareOrderSlack, 99);
                         // Writes positions 0 up to count, using the same eight newest values that
                         // NextDraw produced.
                         detail::DrawSquareOrders(path, newest, orders.data(), 0, count);
                         orders.resize(count);
                         ASSERT_EQ(orders, expected);
                       });
}

// The hexagonal orders by NextDraw: the draws below 720 after the first eight.
std::vector<std::uint16_t> HexOrdersByNextDraw(const SeedDigits& digits, int count, int (&newest)[8]) {
  // The hexagonal bound is 727, so draws of 720 to 726 are skipped; for example, 725 gives no
  // order.
  DrawState state = SeedDrawState(digits);
  for (int& v : newest) v = NextDraw(state, 727);
  std::vector<std::uint16_t> orders;
  while (static_cast<int>(orders.size()) < count) {
    const int v = NextDraw(state, 727);
    if (v < 720) orders.push_back(static_cast<std::uint16_t>(v));
  }
  return orders;
}

TEST(DrawPaths, EverySupportedPathDrawsTheHexagonalOrdersOfTheGenerator) {
  // Long runs pass many discarded draws (720..726) at every place in a group of eight.
  OnEverySupportedPath(13, {1, 2, 7, 8, 9, 15, 16, 17, 41, 1199, 10922},
                       [](DrawPath path, const SeedDigits& digits, int count) {
                         int newest[8];
                         const std::vector<std::uint16_t> expected = HexOrdersByNextDraw(digits, count, newest);
                         // The spare entries beyond count are filled with 999. This routine takes
                         // only a count, with no start position.
                         std::vector<std::uint16_t> orders(count + detail::kHexOrderSlack, 999);
                         detail::DrawHexOrders(path, newest, orders.data(), count);
                         orders.resize(count);
                         ASSERT_EQ(orders, expected);
                       });
}

TEST(DrawPaths, WritingStartsAtTheGivenPosition) {
  // The generator keeps the two orders among the first eight draws itself and continues after them.
  const SeedDigits digits = {9, 1, 8, 0, 8, 2, 4, 5};
  int newest[8];
  const std::vector<Byte> expected = OrdersByNextDraw(digits, 40, newest);
  for (DrawPath path : {DrawPath::Plain, DrawPath::Ssse3, DrawPath::Simd128}) {
    if (!detail::DrawPathSupported(path)) continue;
    std::vector<Byte> orders(40 + 2 + detail::kSquareOrderSlack, 99);
    // Positions 0 and 1 stand for the two orders the generator keeps itself. The routine must
    // leave them untouched.
    orders[0] = 5;
    orders[1] = 6;
    // Start 2 and end 42 write 40 orders into positions 2 to 41. They must equal the first 40
    // orders of NextDraw.
    detail::DrawSquareOrders(path, newest, orders.data(), 2, 42);
    EXPECT_EQ(orders[0], 5);
    EXPECT_EQ(orders[1], 6);
    EXPECT_EQ(std::vector<Byte>(orders.begin() + 2, orders.begin() + 42), expected);
  }
}

TEST(DrawPaths, WholeMazesAreTheSameOnEveryPath) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> digit(0, 9);
  for (DrawPath path : {DrawPath::Plain, DrawPath::Ssse3, DrawPath::Simd128}) {
    if (!detail::DrawPathSupported(path)) continue;
    const struct {
      RoomStyle style;
      int columns;
      int rows;
    } sizes[] = {{RoomStyle::Square, 2, 2},  {RoomStyle::Square, 4, 3},  {RoomStyle::Square, 15, 10},
                 {RoomStyle::Square, 40, 22}, {RoomStyle::Hex, 3, 2},      {RoomStyle::Hex, 5, 3},
                 {RoomStyle::Hex, 9, 5},      {RoomStyle::Hex, 51, 24}};
    for (const auto& size : sizes) {
      const int columns = size.columns;
      const int rows = size.rows;
      const bool square = size.style == RoomStyle::Square;
      Maze maze;
      // One layout is carved 20 times. Any cell left over from the previous carve would show as a
      // mismatch below.
      maze.LayOut(LayoutFor(size.style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows)));
      for (int n = 0; n < 20; ++n) {
        SeedDigits digits;
        for (Byte& d : digits) d = static_cast<Byte>(digit(rng));
        // Carves the real maze on the given draw path and returns its path measures.
        const PathMeasures m = detail::MeasureCarving(size.style, digits, maze, detail::CarveOptions{true, path});
        reference::Maze ref =
            square ? reference::GenerateSquare(columns, rows, digits) : reference::GenerateHex(columns, rows, digits);
        if (square) {
          // Evaluation fills in the reference's pathLength and pathTouches, which are compared
          // next.
          reference::EvaluateSquare(ref);
        } else {
          reference::EvaluateHex(ref);
        }
        ASSERT_EQ(m.PathLength, ref.pathLength) << columns << "x" << rows;
        ASSERT_EQ(m.PathTouches, ref.pathTouches) << columns << "x" << rows;
        // Every cell, from row 0 column 0 to the last row and column, must match the reference.
        for (int r = 0; r <= ref.lastRow; ++r) {
          for (int c = 0; c <= ref.lastCol; ++c) ASSERT_EQ(maze.Grid[r][c], ref.cells[r][c]) << r << "," << c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace wendral
