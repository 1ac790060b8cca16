// The direction tables: base steps, the listed square and hexagonal orders, and the nested-loop rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "maze/maze_library.h"

namespace wendral {
namespace {

// The direction that an order tries at a position, read back from the step tables.
int SquareDirectionAt(int order, int position) {
  // Matches the order's step pair against the base steps of order 0. The base pairs are all
  // distinct, so at most one j matches. The result is -1 when none does.
  for (int j = 0; j < 4; ++j) {
    if (SquareStepX[order][position] == SquareStepX[0][j] && SquareStepY[order][position] == SquareStepY[0][j]) return j;
  }
  return -1;
}

// Same as the square lookup, over the six hexagonal base steps.
int HexDirectionAt(int order, int position) {
  for (int j = 0; j < 6; ++j) {
    if (HexStepX[order][position] == HexStepX[0][j] && HexStepY[order][position] == HexStepY[0][j]) return j;
  }
  return -1;
}

// Writes each position's direction as a digit, so order 1 reads "0132". A direction of -1 would
// appear as '/', the character before '0'.
std::string SquareOrder(int order) {
  std::string s;
  for (int k = 0; k < 4; ++k) s += static_cast<char>('0' + SquareDirectionAt(order, k));
  return s;
}

std::string HexOrder(int order) {
  std::string s;
  for (int k = 0; k < 6; ++k) s += static_cast<char>('0' + HexDirectionAt(order, k));
  return s;
}

TEST(DirectionTables, BaseStepsAreOrderZero) {
  const int squareX[4] = {-1, 0, 1, 0};
  const int squareY[4] = {0, 1, 0, -1};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(SquareStepX[0][j], squareX[j]) << j;
    EXPECT_EQ(SquareStepY[0][j], squareY[j]) << j;
  }
  const int hexX[6] = {-2, -2, 0, 0, 2, 2};
  const int hexY[6] = {-1, 1, -2, 2, -1, 1};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(HexStepX[0][j], hexX[j]) << j;
    EXPECT_EQ(HexStepY[0][j], hexY[j]) << j;
  }
  // Sqrt3 must equal std::sqrt(3.0) to within a few units in the last place.
  EXPECT_DOUBLE_EQ(Sqrt3, std::sqrt(3.0));
}

TEST(DirectionTables, AllTwentyFourSquareOrdersAsListed) {
  // Index n in this list is order n. The list is not in sorted order: order 3 is "0312" and order
  // 4 is "0231".
  const std::vector<std::string> listed = {"0123", "0132", "0213", "0312", "0231", "0321", "1023", "1032",
                                           "2013", "3012", "2031", "3021", "1203", "1302", "2103", "3102",
                                           "2301", "3201", "1230", "1320", "2130", "3120", "2310", "3210"};
  for (int n = 0; n < 24; ++n) EXPECT_EQ(SquareOrder(n), listed[n]) << "order " << n;
}

TEST(DirectionTables, ListedHexagonalOrders) {
  // A sample of the 720 hexagonal orders, including the first three and the last two.
  const std::vector<std::pair<int, std::string>> listed = {
      {0, "012345"},   {1, "012354"},   {2, "012435"},   {6, "013245"},   {119, "054321"},
      {120, "102345"}, {359, "540321"}, {360, "123045"}, {718, "453210"}, {719, "543210"}};
  for (const auto& [order, dirs] : listed) EXPECT_EQ(HexOrder(order), dirs) << "order " << order;
}

// Sorting each string must give the digits in order, so each order is a permutation. The set size
// rules out repeats. With 24 = 4! and 720 = 6!, every permutation therefore appears exactly once.
TEST(DirectionTables, EveryOrderIsADistinctPermutation) {
  std::set<std::string> square;
  for (int n = 0; n < 24; ++n) {
    std::string s = SquareOrder(n);
    square.insert(s);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, "0123") << n;
  }
  EXPECT_EQ(square.size(), 24u);
  std::set<std::string> hex;
  for (int n = 0; n < 720; ++n) {
    std::string s = HexOrder(n);
    hex.insert(s);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, "012345") << n;
  }
  EXPECT_EQ(hex.size(), 720u);
}

// The compiled direction tables must agree with the step tables at every order and position.
TEST(DirectionTables, CompiledDirectionNumbersMatchTheStepTables) {
  for (int n = 0; n < 24; ++n) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(detail::kSquareOrderDirs[n][k], SquareDirectionAt(n, k)) << n << "," << k;
  }
  for (int n = 0; n < 720; ++n) {
    for (int k = 0; k < 6; ++k) EXPECT_EQ(detail::kHexOrderDirs[n][k], HexDirectionAt(n, k)) << n << "," << k;
  }
}

}  // namespace
}  // namespace wendral
