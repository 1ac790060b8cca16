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

namespace detail {

// The direction numbers of every order, by the nested-loop rule: order n tries at position k the
// direction j whose loop variable holds k in the n-th combination of distinct values, the combinations
// counted in lexicographic order. The maze code reads these; the step tables below are for the rest
// of the game.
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

// The step tables of one style, [order][position], made from the direction numbers above.
template <int N, int Orders>
struct StepTables {
  std::int16_t X[Orders][N];
  std::int16_t Y[Orders][N];
};

template <int N, int Orders>
constexpr StepTables<N, Orders> BuildStepTables(const std::array<std::array<std::uint8_t, N>, Orders>& orderDirs,
                                                const std::int16_t (&baseX)[N], const std::int16_t (&baseY)[N]) {
  StepTables<N, Orders> tables{};
  for (int n = 0; n < Orders; ++n) {
    for (int k = 0; k < N; ++k) {
      tables.X[n][k] = baseX[orderDirs[n][k]];
      tables.Y[n][k] = baseY[orderDirs[n][k]];
    }
  }
  return tables;
}

inline constexpr auto kSquareSteps =
    BuildStepTables<kSquareDirections, kSquareOrders>(kSquareOrderDirs, kSquareBaseStepX, kSquareBaseStepY);
inline constexpr auto kHexSteps = BuildStepTables<kHexDirections, kHexOrders>(kHexOrderDirs, kHexBaseStepX, kHexBaseStepY);

}  // namespace detail

// [order][position]: the column step (X) and row step (Y) of the direction that an order tries at a
// position. Order 0 holds the base directions: square 0 left, 1 down, 2 right, 3 up; hexagonal
// 0 up-left, 1 down-left, 2 up, 3 down, 4 up-right, 5 down-right. One step goes from a room to the wall
// toward a neighbour, two steps reach the neighbour. Made at compile time.
inline constexpr const std::int16_t (&SquareStepX)[kSquareOrders][kSquareDirections] = detail::kSquareSteps.X;
inline constexpr const std::int16_t (&SquareStepY)[kSquareOrders][kSquareDirections] = detail::kSquareSteps.Y;
inline constexpr const std::int16_t (&HexStepX)[kHexOrders][kHexDirections] = detail::kHexSteps.X;
inline constexpr const std::int16_t (&HexStepY)[kHexOrders][kHexDirections] = detail::kHexSteps.Y;

// The square root of 3 (the double nearest to it, as std::sqrt(3.0) gives it).
inline constexpr double Sqrt3 = 1.7320508075688772;

}  // namespace wendral
