// The square generator's order draws on every path.
//
// The vector path takes sixty-four draws per step. Each draw is the sum of the eight before it mod 29,
// so each of the next sixty-four is a fixed combination of the eight newest, sum over i of A[j][i] x_i,
// mod 29; the coefficients A are made at compile time from the recurrence and reduced mod 29, so in
// 16-bit lanes no sum exceeds 8 x 28 x 28. The remainder is taken by a multiply-high with 2260
// (2^16 / 29 rounded up), exact below 6300. The draws of 24..28 are then squeezed out of each group
// of eight by a byte shuffle looked up by the group's mask of kept draws.
#include "maze/square_draws.h"

#include <array>

#include "maze/draw_generator.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WENDRAL_X86_PATHS 1
#else
#define WENDRAL_X86_PATHS 0
#endif
// WebAssembly's 128-bit vectors, where the build turned them on (-msimd128).
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define WENDRAL_WASM_PATHS 1
#else
#define WENDRAL_WASM_PATHS 0
#endif

namespace wendral::detail {
namespace {

constexpr int kModulus = 29;
constexpr int kOrders = 24;

void DrawPlain(const int (&newest)[8], Byte* orders, int k, int count) {
  static constexpr RemainderTable<kModulus, Byte> kRemainders;
  BlockDraw<kModulus> draw(newest);
  while (k < count) {
    int four[4];
    draw.Next4(four, kRemainders.value);
    for (int v : four) {
      orders[k] = static_cast<Byte>(v);
      k += v < kOrders;
    }
  }
}

#if WENDRAL_X86_PATHS || WENDRAL_WASM_PATHS

// Column i of A in groups of eight: the coefficient of x_i in each of draws 8g..8g + 7.
constexpr int kGroups = 8;
struct DrawMatrix {
  alignas(16) std::int16_t column[kGroups][8][8];
};

constexpr DrawMatrix MakeDrawMatrix() {
  std::array<std::array<int, 8>, 8 * (kGroups + 1)> coef{};  // draw n as a combination of x_0..x_7
  for (int i = 0; i < 8; ++i) coef[i][i] = 1;
  for (int n = 8; n < 8 * (kGroups + 1); ++n) {
    for (int i = 0; i < 8; ++i) {
      int sum = 0;
      for (int back = 1; back <= 8; ++back) sum += coef[n - back][i];
      coef[n][i] = sum % kModulus;
    }
  }
  DrawMatrix m{};
  for (int g = 0; g < kGroups; ++g) {
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 8; ++j) m.column[g][i][j] = static_cast<std::int16_t>(coef[8 * (g + 1) + j][i]);
    }
  }
  return m;
}

// For each mask of kept draws in a group of eight: the byte positions of the kept ones, in order,
// then positions that a shuffle fills with 0.
struct SqueezeTable {
  alignas(16) std::uint8_t index[256][16];
};

constexpr SqueezeTable MakeSqueezeTable() {
  SqueezeTable t{};
  for (int mask = 0; mask < 256; ++mask) {
    int n = 0;
    for (int b = 0; b < 8; ++b) {
      if (mask & (1 << b)) t.index[mask][n++] = static_cast<std::uint8_t>(b);
    }
    while (n < 16) t.index[mask][n++] = 0x80;
  }
  return t;
}

constexpr DrawMatrix kDrawMatrix = MakeDrawMatrix();
constexpr SqueezeTable kSqueeze = MakeSqueezeTable();

#endif

#if WENDRAL_X86_PATHS

__attribute__((target("ssse3,popcnt"))) void DrawSsse3(const int (&newest)[8], Byte* orders, int k, int count) {
  __m128i x = _mm_setr_epi16(static_cast<short>(newest[0]), static_cast<short>(newest[1]),
                             static_cast<short>(newest[2]), static_cast<short>(newest[3]),
                             static_cast<short>(newest[4]), static_cast<short>(newest[5]),
                             static_cast<short>(newest[6]), static_cast<short>(newest[7]));
  const __m128i modulus = _mm_set1_epi16(kModulus);
  const __m128i reciprocal = _mm_set1_epi16(2260);
  const __m128i orderLimit = _mm_set1_epi16(kOrders);
  const __m128i highHalf = _mm_set1_epi8(8);
  auto remainder = [&](__m128i sum) {
    const __m128i quotient = _mm_mulhi_epu16(sum, reciprocal);
    return _mm_sub_epi16(sum, _mm_mullo_epi16(quotient, modulus));
  };
  auto column = [](int g, int i) { return _mm_load_si128(reinterpret_cast<const __m128i*>(kDrawMatrix.column[g][i])); };
  while (k < count) {
    __m128i xi[8];  // lane i copied into every lane
    for (int i = 0; i < 8; ++i) xi[i] = _mm_shuffle_epi8(x, _mm_set1_epi16(static_cast<short>((2 * i) | ((2 * i + 1) << 8))));
    __m128i group[kGroups];
    for (int g = 0; g < kGroups; ++g) {
      // The eight products summed as a tree, which keeps the chain from one x to the next short.
      __m128i p[8];
      for (int i = 0; i < 8; ++i) p[i] = _mm_mullo_epi16(xi[i], column(g, i));
      const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_add_epi16(p[0], p[1]), _mm_add_epi16(p[2], p[3])),
                                        _mm_add_epi16(_mm_add_epi16(p[4], p[5]), _mm_add_epi16(p[6], p[7])));
      group[g] = remainder(sum);
    }
    for (int g = 0; g < kGroups; g += 2) {
      const __m128i draws = _mm_packus_epi16(group[g], group[g + 1]);
      const __m128i kept =
          _mm_packs_epi16(_mm_cmpgt_epi16(orderLimit, group[g]), _mm_cmpgt_epi16(orderLimit, group[g + 1]));
      // The kept draws of the two groups, each squeezed to the front of its own store.
      const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(kept));
      const unsigned lowMask = mask & 0xFFu;
      const unsigned highMask = mask >> 8;
      const __m128i lowShuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(kSqueeze.index[lowMask]));
      const __m128i highShuffle =
          _mm_add_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(kSqueeze.index[highMask])), highHalf);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(orders + k), _mm_shuffle_epi8(draws, lowShuffle));
      k += __builtin_popcount(lowMask);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(orders + k), _mm_shuffle_epi8(draws, highShuffle));
      k += __builtin_popcount(highMask);
    }
    x = group[kGroups - 1];
  }
}

#endif

#if WENDRAL_WASM_PATHS

// Lane I of x in every lane.
template <int I>
v128_t Broadcast16(v128_t x) {
  return wasm_i16x8_shuffle(x, x, I, I, I, I, I, I, I, I);
}

// The quotient by 29 in WebAssembly's one 16-bit multiply-high, the rounding one of Q15 numbers:
// (a x b + 2^14) >> 15 with a = sum - 14 and b = 1130 (2^15 / 29 rounded) is the nearest whole number
// to sum / 29 - 14 / 29, which for every sum 0..8 x 28 x 28 is the quotient sum / 29 rounded down (the
// remainder's part 0..28 shifts it by at most 14/29 either way, the rounded reciprocal's error adds
// less than 0.02). Checked for every such sum below, in the engine's own arithmetic.
constexpr int kQ15Reciprocal = 1130;
constexpr int kQ15Bias = 14;
constexpr bool Q15QuotientExact() {
  for (int sum = 0; sum <= 8 * (kModulus - 1) * (kModulus - 1); ++sum) {
    const int product = (sum - kQ15Bias) * kQ15Reciprocal + (1 << 14);
    const int rounded = product >= 0 ? product >> 15 : -((-product + (1 << 15) - 1) >> 15);  // floor
    if (rounded != sum / kModulus) return false;
  }
  return true;
}
static_assert(Q15QuotientExact(), "the rounding multiply must give every quotient by 29 exactly");

// The vector path in WebAssembly's 128-bit vectors: the same draws as DrawSsse3. Each pair of groups is
// squeezed as soon as it is made, so that no group waits in memory; the remainder's multiply-high is
// the rounding one above (the unsigned multiply-high of SSSE3 has no single instruction here: made of
// two widening multiplies it cost ten).
void DrawSimd128(const int (&newest)[8], Byte* orders, int k, int count) {
  v128_t x = wasm_i16x8_make(static_cast<short>(newest[0]), static_cast<short>(newest[1]),
                             static_cast<short>(newest[2]), static_cast<short>(newest[3]),
                             static_cast<short>(newest[4]), static_cast<short>(newest[5]),
                             static_cast<short>(newest[6]), static_cast<short>(newest[7]));
  const v128_t modulus = wasm_i16x8_splat(kModulus);
  const v128_t reciprocal = wasm_i16x8_splat(kQ15Reciprocal);
  const v128_t bias = wasm_i16x8_splat(kQ15Bias);
  const v128_t orderLimit = wasm_i16x8_splat(kOrders);
  const v128_t highHalf = wasm_i8x16_splat(8);
  while (k < count) {
    const v128_t xi[8] = {Broadcast16<0>(x), Broadcast16<1>(x), Broadcast16<2>(x), Broadcast16<3>(x),
                          Broadcast16<4>(x), Broadcast16<5>(x), Broadcast16<6>(x), Broadcast16<7>(x)};
    auto group = [&](int g) {
      v128_t p[8];
      for (int i = 0; i < 8; ++i) p[i] = wasm_i16x8_mul(xi[i], wasm_v128_load(kDrawMatrix.column[g][i]));
      const v128_t sum = wasm_i16x8_add(wasm_i16x8_add(wasm_i16x8_add(p[0], p[1]), wasm_i16x8_add(p[2], p[3])),
                                        wasm_i16x8_add(wasm_i16x8_add(p[4], p[5]), wasm_i16x8_add(p[6], p[7])));
      const v128_t quotient = wasm_i16x8_q15mulr_sat(wasm_i16x8_sub(sum, bias), reciprocal);
      return wasm_i16x8_sub(sum, wasm_i16x8_mul(quotient, modulus));
    };
    v128_t high = x;
    // Kept a loop: unrolled, the compiler makes the sixty-four columns constants, which the engine
    // builds in registers and spills before the loop.
#pragma clang loop unroll(disable)
    for (int g = 0; g < kGroups; g += 2) {
      const v128_t low = group(g);
      high = group(g + 1);
      const v128_t draws = wasm_u8x16_narrow_i16x8(low, high);
      const unsigned lowMask = wasm_i16x8_bitmask(wasm_i16x8_lt(low, orderLimit));
      const unsigned highMask = wasm_i16x8_bitmask(wasm_i16x8_lt(high, orderLimit));
      // Positions 8..15 for the second group; the shuffle's 0x80 stays out of range, giving 0.
      const v128_t lowShuffle = wasm_v128_load(kSqueeze.index[lowMask]);
      const v128_t highShuffle = wasm_i8x16_add(wasm_v128_load(kSqueeze.index[highMask]), highHalf);
      wasm_v128_store(orders + k, wasm_i8x16_swizzle(draws, lowShuffle));
      k += __builtin_popcount(lowMask);
      wasm_v128_store(orders + k, wasm_i8x16_swizzle(draws, highShuffle));
      k += __builtin_popcount(highMask);
    }
    x = high;
  }
}

#endif

}  // namespace

bool DrawPathSupported(DrawPath path) {
  switch (path) {
    case DrawPath::Plain:
      return true;
    case DrawPath::Ssse3:
#if WENDRAL_X86_PATHS
      return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
#else
      return false;
#endif
    case DrawPath::Simd128:
      return WENDRAL_WASM_PATHS != 0;
  }
  return false;
}

DrawPath FastestDrawPath() {
  static const DrawPath fastest = DrawPathSupported(DrawPath::Ssse3)     ? DrawPath::Ssse3
                                  : DrawPathSupported(DrawPath::Simd128) ? DrawPath::Simd128
                                                                         : DrawPath::Plain;
  return fastest;
}

void DrawSquareOrders(DrawPath path, const int (&newest)[8], Byte* orders, int k, int count) {
#if WENDRAL_X86_PATHS
  if (path == DrawPath::Ssse3) {
    DrawSsse3(newest, orders, k, count);
    return;
  }
#endif
#if WENDRAL_WASM_PATHS
  if (path == DrawPath::Simd128) {
    DrawSimd128(newest, orders, k, count);
    return;
  }
#endif
  (void)path;
  DrawPlain(newest, orders, k, count);
}

}  // namespace wendral::detail
