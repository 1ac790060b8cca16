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

// The generator with its eight values in a ring and only the running sum and the ring position
// live, for drawing one value at a time inside a loop that has few registers to spare.
template <int Modulus>
struct RingDraw {
  int value[8];
  unsigned oldest = 0;
  int sum;

  explicit RingDraw(const FastDraw<Modulus>& from)
      : value{from.r0, from.r1, from.r2, from.r3, from.r4, from.r5, from.r6, from.r7}, sum(from.sum) {}

  template <class Remainder>
  int Next(Remainder remainder) {
    const int v = remainder(sum);
    sum += v - value[oldest];
    value[oldest] = v;
    oldest = (oldest + 1) & 7;
    return v;
  }
};

// Remainders mod m of 0..64m - 1, for the draws taken four at a time below.
template <int Modulus, class Value>
struct RemainderTable {
  Value value[64 * Modulus];
  constexpr RemainderTable() : value{} {
    for (int i = 0; i < 64 * Modulus; ++i) value[i] = static_cast<Value>(i % Modulus);
  }
};

// The generator taking four draws per step. With x0..x7 the eight values (x0 the oldest) and S their
// sum, the sum after one draw is congruent to 2S - x0, after two to 4S - 2x0 - x1, after three to
// 8S - 4x0 - 2x1 - x2 (mod m); so the four draws are the remainders of S, 2S - x0, 4S - 2x0 - x1 and
// 8S - 4x0 - 2x1 - x2, all taken from S at once, and the chain from one sum to the next is one table
// read and a few additions for four draws.
template <int Modulus>
struct BlockDraw {
  int x0, x1, x2, x3, x4, x5, x6, x7;
  int sum;

  explicit BlockDraw(const SeedDigits& digits)
      : x0(digits[0] + 1),
        x1(digits[1] + 1),
        x2(digits[2] + 1),
        x3(digits[3] + 1),
        x4(digits[4] + 1),
        x5(digits[5] + 1),
        x6(digits[6] + 1),
        x7(digits[7] + 1),
        sum(x0 + x1 + x2 + x3 + x4 + x5 + x6 + x7) {}

  // The generator whose eight newest values are newest[0..7], oldest first.
  explicit BlockDraw(const int (&newest)[8])
      : x0(newest[0]),
        x1(newest[1]),
        x2(newest[2]),
        x3(newest[3]),
        x4(newest[4]),
        x5(newest[5]),
        x6(newest[6]),
        x7(newest[7]),
        sum(x0 + x1 + x2 + x3 + x4 + x5 + x6 + x7) {}

  template <class Remainders>
  void Next4(int out[4], const Remainders& remainders) {
    const int twice = 2 * sum - x0;
    const int four = 2 * twice - x1;
    const int a = remainders[sum];
    const int b = remainders[twice];
    const int c = remainders[four];
    const int d = remainders[2 * four - x2];
    sum += (a + b) + (c + d) - (x0 + x1) - (x2 + x3);
    x0 = x4;
    x1 = x5;
    x2 = x6;
    x3 = x7;
    x4 = a;
    x5 = b;
    x6 = c;
    x7 = d;
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
  }
};

}  // namespace detail
}  // namespace wendral
