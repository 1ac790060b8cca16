// The draw generator: a lagged sum of eight values, seeded from the eight digits of a candidate.
// Every draw is the sum of the eight values mod m; the values then shift down by one and the draw
// becomes the newest value.
#pragma once

#include <cstdint>

#include "maze/seed_digits.h"

namespace wendral {

struct DrawState {
  std::int16_t R[8];
};

// R[k] := digits[k] + 1 (values 1..10).
DrawState SeedDrawState(const SeedDigits& digits);

// One draw with modulus m (29 for square rooms, 727 for hexagonal rooms); 0..m-1.
// Precondition: every value of the state is below m, which seeding guarantees for m > 10.
std::int16_t NextDraw(DrawState& state, std::int16_t modulus);

namespace detail {

// The same generator kept in locals, with the running sum of the eight values, so that one draw is a
// remainder and two additions. Gives exactly the draws of NextDraw.
template <int Modulus>
struct FastDraw {
  int r0, r1, r2, r3, r4, r5, r6, r7;
  int sum;

  explicit FastDraw(const SeedDigits& digits)
      : r0(digits[0] + 1),
        r1(digits[1] + 1),
        r2(digits[2] + 1),
        r3(digits[3] + 1),
        r4(digits[4] + 1),
        r5(digits[5] + 1),
        r6(digits[6] + 1),
        r7(digits[7] + 1),
        sum(r0 + r1 + r2 + r3 + r4 + r5 + r6 + r7) {}

  int Next() {
    // Every partial sum of the design's loop stays below 2m, so one subtraction per step gives
    // exactly the remainder of the whole sum.
    const unsigned v = static_cast<unsigned>(sum) % Modulus;
    sum += static_cast<int>(v) - r0;
    r0 = r1;
    r1 = r2;
    r2 = r3;
    r3 = r4;
    r4 = r5;
    r5 = r6;
    r6 = r7;
    r7 = static_cast<int>(v);
    return static_cast<int>(v);
  }
};

}  // namespace detail
}  // namespace wendral
