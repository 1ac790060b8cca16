// The square generator's order draws on every path this processor supports, against NextDraw, the
// one-draw-at-a-time generator.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "maze/maze.h"
#include "maze/square_draws.h"
#include "reference_maze.h"

namespace wendral {
namespace {

using detail::DrawPath;

// The orders by NextDraw: after the first eight draws, every draw below 24 until count are kept; the
// first eight themselves are the newest values handed to the paths.
std::vector<Byte> OrdersByNextDraw(const SeedDigits& digits, int count, int (&newest)[8]) {
  DrawState state = SeedDrawState(digits);
  for (int& v : newest) v = NextDraw(state, 29);
  std::vector<Byte> orders;
  while (static_cast<int>(orders.size()) < count) {
    const int v = NextDraw(state, 29);
    if (v < 24) orders.push_back(static_cast<Byte>(v));
  }
  return orders;
}

TEST(DrawPaths, EverySupportedPathDrawsTheOrdersOfTheGenerator) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> digit(0, 9);
  const int counts[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 41, 150, 1199, 3397, 10922};
  int pathsRun = 0;
  for (DrawPath path : {DrawPath::Plain, DrawPath::Ssse3}) {
    if (!detail::DrawPathSupported(path)) continue;
    ++pathsRun;
    for (int round = 0; round < 60; ++round) {
      SeedDigits digits;
      for (Byte& d : digits) d = static_cast<Byte>(digit(rng));
      for (int count : counts) {
        int newest[8];
        const std::vector<Byte> expected = OrdersByNextDraw(digits, count, newest);
        std::vector<Byte> orders(count + detail::kSquareOrderSlack, 99);
        detail::DrawSquareOrders(path, newest, orders.data(), 0, count);
        orders.resize(count);
        ASSERT_EQ(orders, expected) << "path " << static_cast<int>(path) << ", " << count << " orders";
      }
    }
  }
  EXPECT_GE(pathsRun, 1);
}

TEST(DrawPaths, WritingStartsAtTheGivenPosition) {
  // The generator keeps the two orders among the first eight draws itself and continues after them.
  const SeedDigits digits = {9, 1, 8, 0, 8, 2, 4, 5};
  int newest[8];
  const std::vector<Byte> expected = OrdersByNextDraw(digits, 40, newest);
  for (DrawPath path : {DrawPath::Plain, DrawPath::Ssse3}) {
    if (!detail::DrawPathSupported(path)) continue;
    std::vector<Byte> orders(40 + 2 + detail::kSquareOrderSlack, 99);
    orders[0] = 5;
    orders[1] = 6;
    detail::DrawSquareOrders(path, newest, orders.data(), 2, 42);
    EXPECT_EQ(orders[0], 5);
    EXPECT_EQ(orders[1], 6);
    EXPECT_EQ(std::vector<Byte>(orders.begin() + 2, orders.begin() + 42), expected);
  }
}

TEST(DrawPaths, WholeMazesAreTheSameOnEveryPath) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> digit(0, 9);
  for (DrawPath path : {DrawPath::Plain, DrawPath::Ssse3}) {
    if (!detail::DrawPathSupported(path)) continue;
    detail::UseDrawPath(path);
    ASSERT_EQ(detail::ActiveDrawPath(), path);
    for (auto [columns, rows] : {std::pair{2, 2}, {4, 3}, {15, 10}, {40, 22}}) {
      Maze maze;
      maze.LayOut(SquareLayout(static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows)));
      for (int n = 0; n < 20; ++n) {
        SeedDigits digits;
        for (Byte& d : digits) d = static_cast<Byte>(digit(rng));
        const PathMeasures m = MeasureCandidate(RoomStyle::Square, digits, maze);
        reference::Maze ref = reference::GenerateSquare(columns, rows, digits);
        reference::EvaluateSquare(ref);
        ASSERT_EQ(m.PathLength, ref.pathLength);
        ASSERT_EQ(m.PathTouches, ref.pathTouches);
        for (int r = 0; r <= ref.lastRow; ++r) {
          for (int c = 0; c <= ref.lastCol; ++c) ASSERT_EQ(maze.Grid[r][c], ref.cells[r][c]) << r << "," << c;
        }
      }
    }
  }
  detail::UseDrawPath(detail::FastestDrawPath());
}

}  // namespace
}  // namespace wendral
