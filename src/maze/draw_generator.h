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

// Remainders mod m of 0..16m - 1, for the draws taken two at a time below.
template <int Modulus, class Value>
struct RemainderTable {
  Value value[16 * Modulus];
  constexpr RemainderTable() : value{} {
    for (int i = 0; i < 16 * Modulus; ++i) value[i] = static_cast<Value>(i % Modulus);
  }
};

// Draws until `count` draws below `accepted` have been written to out[0..count - 1]; draws at or above
// `accepted` are written and then overwritten by the next one. out must hold count + 2 values.
//
// Two draws per step: with S the sum of the eight values, the next draw is a = S mod m and the one
// after it b = (S - r0 + a) mod m = (2S - r0) mod m, so both come from S at once and the chain from one
// sum to the next is one remainder and two additions for two draws.
template <int Modulus, class Remainders>
inline void DrawOrders(FastDraw<Modulus>& draw, int accepted, std::int16_t* out, int count,
                       const Remainders& remainders) {
  int r0 = draw.r0, r1 = draw.r1, r2 = draw.r2, r3 = draw.r3, r4 = draw.r4, r5 = draw.r5, r6 = draw.r6,
      r7 = draw.r7;
  int sum = draw.sum;
  int k = 0;
  while (k < count) {
    const int a = remainders(sum);
    const int b = remainders(2 * sum - r0);
    sum += a + b - r0 - r1;
    r0 = r2;
    r1 = r3;
    r2 = r4;
    r3 = r5;
    r4 = r6;
    r5 = r7;
    r6 = a;
    r7 = b;
    out[k] = static_cast<std::int16_t>(a);
    k += a < accepted;
    out[k] = static_cast<std::int16_t>(b);
    k += b < accepted;
  }
}

}  // namespace detail
}  // namespace wendral
