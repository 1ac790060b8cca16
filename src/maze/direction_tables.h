// The direction tables: the column and row steps of the square and hexagonal directions, in the 24
// square and 720 hexagonal orders in which the generators try them, and the square root of 3.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace wendral {

inline constexpr int kSquareDirections = 4;
inline constexpr int kHexDirections = 6;
inline constexpr int kSquareOrders = 24;
inline constexpr int kHexOrders = 720;

// [order][position]: the column step (X) and row step (Y) of the direction that an order tries at a
// position. Order 0 holds the base directions: square 0 left, 1 down, 2 right, 3 up; hexagonal
// 0 up-left, 1 down-left, 2 up, 3 down, 4 up-right, 5 down-right. One step goes from a room to the wall
// toward a neighbour, two steps reach the neighbour.
extern std::int16_t SquareStepX[kSquareOrders][kSquareDirections];
extern std::int16_t SquareStepY[kSquareOrders][kSquareDirections];
extern std::int16_t HexStepX[kHexOrders][kHexDirections];
extern std::int16_t HexStepY[kHexOrders][kHexDirections];
extern double Sqrt3;

// Fills the four step tables and Sqrt3. Called once at start-up, before any maze is built.
void BuildDirectionTables();

namespace detail {

// The direction numbers of every order, by the nested-loop rule: order n tries at position k the
// direction j whose loop variable holds k in the n-th combination of distinct values, the combinations
// counted in lexicographic order. Built at compile time; the maze code reads these, the step tables
// above are for the rest of the game.
template <int N, int Orders>
constexpr std::array<std::array<std::uint8_t, N>, Orders> BuildOrderDirections() {
  std::array<std::array<std::uint8_t, N>, Orders> orders{};
  // value[j]: the position at which direction j is tried. The combinations of distinct loop values in
  // lexicographic order are the permutations of 0..N-1 in lexicographic order.
  std::array<int, N> value{};
  for (int j = 0; j < N; ++j) value[j] = j;
  int n = 0;
  do {
    for (int j = 0; j < N; ++j) orders[n][value[j]] = static_cast<std::uint8_t>(j);
    ++n;
  } while (std::next_permutation(value.begin(), value.end()));
  return orders;
}

inline constexpr auto kSquareOrderDirs = BuildOrderDirections<kSquareDirections, kSquareOrders>();
inline constexpr auto kHexOrderDirs = BuildOrderDirections<kHexDirections, kHexOrders>();

inline constexpr std::int16_t kSquareBaseStepX[kSquareDirections] = {-1, 0, 1, 0};
inline constexpr std::int16_t kSquareBaseStepY[kSquareDirections] = {0, 1, 0, -1};
inline constexpr std::int16_t kHexBaseStepX[kHexDirections] = {-2, -2, 0, 0, 2, 2};
inline constexpr std::int16_t kHexBaseStepY[kHexDirections] = {-1, 1, -2, 2, -1, 1};

}  // namespace detail
}  // namespace wendral
