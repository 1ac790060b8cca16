// Filling the direction tables by the nested-loop rule.
#include "maze/direction_tables.h"

#include <cmath>

namespace wendral {

std::int16_t SquareStepX[kSquareOrders][kSquareDirections];
std::int16_t SquareStepY[kSquareOrders][kSquareDirections];
std::int16_t HexStepX[kHexOrders][kHexDirections];
std::int16_t HexStepY[kHexOrders][kHexDirections];
double Sqrt3;

void BuildDirectionTables() {
  for (int j = 0; j < kHexDirections; ++j) {
    HexStepX[0][j] = detail::kHexBaseStepX[j];
    HexStepY[0][j] = detail::kHexBaseStepY[j];
  }
  // Six nested loops, a outermost; every combination of distinct positions is one order, and direction
  // j goes to the position held by the j-th loop variable. Steps are read from order 0, which the first
  // combination (0 1 2 3 4 5) rewrites with its own values.
  int n = 0;
  int v[kHexDirections];
  for (v[0] = 0; v[0] < 6; ++v[0]) {
    for (v[1] = 0; v[1] < 6; ++v[1]) {
      for (v[2] = 0; v[2] < 6; ++v[2]) {
        for (v[3] = 0; v[3] < 6; ++v[3]) {
          for (v[4] = 0; v[4] < 6; ++v[4]) {
            for (v[5] = 0; v[5] < 6; ++v[5]) {
              bool distinct = true;
              for (int a = 0; a < 6; ++a) {
                for (int b = a + 1; b < 6; ++b) distinct = distinct && v[a] != v[b];
              }
              if (!distinct) continue;
              for (int j = 0; j < kHexDirections; ++j) {
                HexStepX[n][v[j]] = HexStepX[0][j];
                HexStepY[n][v[j]] = HexStepY[0][j];
              }
              ++n;
            }
          }
        }
      }
    }
  }

  for (int j = 0; j < kSquareDirections; ++j) {
    SquareStepX[0][j] = detail::kSquareBaseStepX[j];
    SquareStepY[0][j] = detail::kSquareBaseStepY[j];
  }
  n = 0;
  int w[kSquareDirections];
  for (w[0] = 0; w[0] < 4; ++w[0]) {
    for (w[1] = 0; w[1] < 4; ++w[1]) {
      for (w[2] = 0; w[2] < 4; ++w[2]) {
        for (w[3] = 0; w[3] < 4; ++w[3]) {
          bool distinct = true;
          for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) distinct = distinct && w[a] != w[b];
          }
          if (!distinct) continue;
          for (int j = 0; j < kSquareDirections; ++j) {
            SquareStepX[n][w[j]] = SquareStepX[0][j];
            SquareStepY[n][w[j]] = SquareStepY[0][j];
          }
          ++n;
        }
      }
    }
  }

  Sqrt3 = std::sqrt(3.0);
}

}  // namespace wendral
