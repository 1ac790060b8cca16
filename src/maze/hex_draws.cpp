// The hexagonal generator's order draws on every path.
//
// The vector path of the hexagonal orders takes forty-eight draws per step: each of them is a fixed
// combination of the eight newest values mod 727, sum over i of A[j][i] x_i, with A made at compile
// time from the recurrence and reduced mod 727. Pairs of products are summed in 32-bit lanes (a
// multiply-add of 16-bit pairs), so no sum exceeds 8 x 726 x 726, which a float holds exactly; the
// quotient by 727 is estimated in floats from slightly below, may be one too small, and the remainder
// is corrected once. The draws of 720..726 are squeezed out of each group of eight by a byte
// shuffle looked up by the group's mask of kept draws.
#include "maze/hex_draws.h"

#include <array>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WENDRAL_X86_HEX_PATHS 1
#else
#define WENDRAL_X86_HEX_PATHS 0
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define WENDRAL_WASM_HEX_PATHS 1
#else
#define WENDRAL_WASM_HEX_PATHS 0
#endif

namespace wendral::detail {
namespace {

constexpr int kHexModulus = 727;
constexpr int kHexOrderCount = 720;

void DrawHexPlain(const int (&newest)[8], std::uint16_t* orders, int count) {
  // One draw at a time with the running sum: the remainder by a constant is a multiply.
  int k = 0;
  int x[8];
  int sum = 0;
  for (int i = 0; i < 8; ++i) {
    x[i] = newest[i];
    sum += x[i];
  }
  unsigned oldest = 0;
  while (k < count) {
    const int d = static_cast<int>(static_cast<unsigned>(sum) % kHexModulus);
    sum += d - x[oldest];
    x[oldest] = d;
    oldest = (oldest + 1) & 7;
    orders[k] = static_cast<std::uint16_t>(d);
    k += d < kHexOrderCount;
  }
}

#if WENDRAL_X86_HEX_PATHS || WENDRAL_WASM_HEX_PATHS

// Draws per step of the vector paths, in blocks of four.
constexpr int kHexBlocks = 12;

// For lane pair p (values x_2p and x_2p+1) and each block of four draws: the two coefficients of each
// draw, side by side as the multiply-add takes them. Block b holds draws 4b..4b + 3 of the step.
struct HexDrawMatrix {
  alignas(16) std::int16_t pair[kHexBlocks][4][8];  // [block][p][2 * lane + 0 or 1]
};

constexpr HexDrawMatrix MakeHexDrawMatrix() {
  std::array<std::array<int, 8>, 8 + 4 * kHexBlocks> coef{};
  for (int i = 0; i < 8; ++i) coef[i][i] = 1;
  for (int n = 8; n < 8 + 4 * kHexBlocks; ++n) {
    for (int i = 0; i < 8; ++i) {
      int sum = 0;
      for (int back = 1; back <= 8; ++back) sum += coef[n - back][i];
      coef[n][i] = sum % kHexModulus;
    }
  }
  HexDrawMatrix m{};
  for (int b = 0; b < kHexBlocks; ++b) {
    for (int p = 0; p < 4; ++p) {
      for (int lane = 0; lane < 4; ++lane) {
        m.pair[b][p][2 * lane] = static_cast<std::int16_t>(coef[8 + 4 * b + lane][2 * p]);
        m.pair[b][p][2 * lane + 1] = static_cast<std::int16_t>(coef[8 + 4 * b + lane][2 * p + 1]);
      }
    }
  }
  return m;
}

// For each mask of kept draws in a group of eight 16-bit draws: the byte positions of the kept ones,
// in order, then positions that a shuffle fills with 0.
struct HexSqueezeTable {
  alignas(16) std::uint8_t index[256][16];
};

constexpr HexSqueezeTable MakeHexSqueezeTable() {
  HexSqueezeTable t{};
  for (int mask = 0; mask < 256; ++mask) {
    int n = 0;
    for (int b = 0; b < 8; ++b) {
      if (mask & (1 << b)) {
        t.index[mask][n++] = static_cast<std::uint8_t>(2 * b);
        t.index[mask][n++] = static_cast<std::uint8_t>(2 * b + 1);
      }
    }
    while (n < 16) t.index[mask][n++] = 0x80;
  }
  return t;
}

constexpr HexDrawMatrix kHexDrawMatrix = MakeHexDrawMatrix();
constexpr HexSqueezeTable kHexSqueeze = MakeHexSqueezeTable();

// Slightly below 1/727, so that the quotient of every sum below 2^23 comes out as floor(sum / 727) or
// one less (checked for every such sum), and one correction gives the remainder.
constexpr float kHexReciprocal = static_cast<float>(1.0 / kHexModulus * (1.0 - 1.0 / 1048576.0));

#endif

#if WENDRAL_X86_HEX_PATHS

__attribute__((target("ssse3,popcnt"))) void DrawHexSsse3(const int (&newest)[8], std::uint16_t* orders,
                                                           int count) {
  __m128i x = _mm_setr_epi16(static_cast<short>(newest[0]), static_cast<short>(newest[1]),
                             static_cast<short>(newest[2]), static_cast<short>(newest[3]),
                             static_cast<short>(newest[4]), static_cast<short>(newest[5]),
                             static_cast<short>(newest[6]), static_cast<short>(newest[7]));
  const __m128i modulus = _mm_set1_epi32(kHexModulus);
  const __m128i modulusLess1 = _mm_set1_epi32(kHexModulus - 1);
  const __m128 reciprocal = _mm_set1_ps(kHexReciprocal);
  const __m128i orderLimit = _mm_set1_epi16(kHexOrderCount);
  const __m128i zero = _mm_setzero_si128();
  auto draws = [&](const __m128i (&xp)[4], int b) {
    const __m128i* c = reinterpret_cast<const __m128i*>(kHexDrawMatrix.pair[b]);
    const __m128i sum = _mm_add_epi32(
        _mm_add_epi32(_mm_madd_epi16(xp[0], _mm_load_si128(c)), _mm_madd_epi16(xp[1], _mm_load_si128(c + 1))),
        _mm_add_epi32(_mm_madd_epi16(xp[2], _mm_load_si128(c + 2)), _mm_madd_epi16(xp[3], _mm_load_si128(c + 3))));
    const __m128i quotient = _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(sum), reciprocal));
    // quotient < 2^15 with its high half 0, so the multiply-add gives quotient x 727.
    const __m128i r = _mm_sub_epi32(sum, _mm_madd_epi16(quotient, modulus));
    return _mm_sub_epi32(r, _mm_and_si128(_mm_cmpgt_epi32(r, modulusLess1), modulus));
  };
  int k = 0;
  while (k < count) {
    const __m128i xp[4] = {_mm_shuffle_epi32(x, 0x00), _mm_shuffle_epi32(x, 0x55), _mm_shuffle_epi32(x, 0xAA),
                           _mm_shuffle_epi32(x, 0xFF)};
    for (int b = 0; b < kHexBlocks; b += 2) {
      const __m128i group = _mm_packs_epi32(draws(xp, b), draws(xp, b + 1));
      const unsigned mask =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(_mm_cmpgt_epi16(orderLimit, group), zero)));
      const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(kHexSqueeze.index[mask]));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(orders + k), _mm_shuffle_epi8(group, shuffle));
      k += __builtin_popcount(mask);
      if (b == kHexBlocks - 2) x = group;
    }
  }
}

#endif

#if WENDRAL_WASM_HEX_PATHS

// The vector path in WebAssembly's 128-bit vectors: the same steps as DrawHexSsse3.
void DrawHexSimd128(const int (&newest)[8], std::uint16_t* orders, int count) {
  v128_t x = wasm_i16x8_make(static_cast<short>(newest[0]), static_cast<short>(newest[1]),
                             static_cast<short>(newest[2]), static_cast<short>(newest[3]),
                             static_cast<short>(newest[4]), static_cast<short>(newest[5]),
                             static_cast<short>(newest[6]), static_cast<short>(newest[7]));
  const v128_t modulus = wasm_i32x4_splat(kHexModulus);
  const v128_t modulusLess1 = wasm_i32x4_splat(kHexModulus - 1);
  const v128_t reciprocal = wasm_f32x4_splat(kHexReciprocal);
  const v128_t orderLimit = wasm_i16x8_splat(kHexOrderCount);
  auto draws = [&](const v128_t (&xp)[4], int b) {
    const auto& c = kHexDrawMatrix.pair[b];
    const v128_t sum = wasm_i32x4_add(
        wasm_i32x4_add(wasm_i32x4_dot_i16x8(xp[0], wasm_v128_load(c[0])), wasm_i32x4_dot_i16x8(xp[1], wasm_v128_load(c[1]))),
        wasm_i32x4_add(wasm_i32x4_dot_i16x8(xp[2], wasm_v128_load(c[2])), wasm_i32x4_dot_i16x8(xp[3], wasm_v128_load(c[3]))));
    const v128_t quotient = wasm_i32x4_trunc_sat_f32x4(wasm_f32x4_mul(wasm_f32x4_convert_i32x4(sum), reciprocal));
    const v128_t r = wasm_i32x4_sub(sum, wasm_i32x4_mul(quotient, modulus));
    return wasm_i32x4_sub(r, wasm_v128_and(wasm_i32x4_gt(r, modulusLess1), modulus));
  };
  int k = 0;
  while (k < count) {
    const v128_t xp[4] = {wasm_i32x4_shuffle(x, x, 0, 0, 0, 0), wasm_i32x4_shuffle(x, x, 1, 1, 1, 1),
                          wasm_i32x4_shuffle(x, x, 2, 2, 2, 2), wasm_i32x4_shuffle(x, x, 3, 3, 3, 3)};
    for (int b = 0; b < kHexBlocks; b += 2) {
      const v128_t group = wasm_i16x8_narrow_i32x4(draws(xp, b), draws(xp, b + 1));
      const unsigned mask = wasm_i16x8_bitmask(wasm_i16x8_lt(group, orderLimit));
      wasm_v128_store(orders + k, wasm_i8x16_swizzle(group, wasm_v128_load(kHexSqueeze.index[mask])));
      k += __builtin_popcount(mask);
      if (b == kHexBlocks - 2) x = group;
    }
  }
}

#endif

}  // namespace

void DrawHexOrders(DrawPath path, const int (&newest)[8], std::uint16_t* orders, int count) {
#if WENDRAL_X86_HEX_PATHS
  if (path == DrawPath::Ssse3) {
    DrawHexSsse3(newest, orders, count);
    return;
  }
#endif
#if WENDRAL_WASM_HEX_PATHS
  if (path == DrawPath::Simd128) {
    DrawHexSimd128(newest, orders, count);
    return;
  }
#endif
  (void)path;
  DrawHexPlain(newest, orders, count);
}

}  // namespace wendral::detail
