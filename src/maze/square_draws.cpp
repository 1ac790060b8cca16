// The square generator's order draws on every path.
//
// The vector path takes sixteen draws per step. Each draw is the sum of the eight before it mod 29,
// so each of the next sixteen is a fixed combination of the eight newest, sum over i of A[j][i] x_i,
// mod 29; the coefficients A are made at compile time from the recurrence and reduced mod 29, so in
// 16-bit lanes no sum exceeds 8 x 28 x 28. The remainder is taken by a multiply-high with 2260
// (2^16 / 29 rounded up), exact below 6300. The draws of 24..28 are then squeezed out of each group
// of eight by a byte shuffle looked up by the group's mask of kept draws.
#include "maze/square_draws.h"

#include <array>
#include <atomic>

#include "maze/draw_generator.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WENDRAL_X86_PATHS 1
#else
#define WENDRAL_X86_PATHS 0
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

#if WENDRAL_X86_PATHS

// Column i of the two halves of A: the coefficient of x_i in each of draws 0..7 and 8..15.
struct DrawMatrix {
  alignas(16) std::int16_t low[8][8];
  alignas(16) std::int16_t high[8][8];
};

constexpr DrawMatrix MakeDrawMatrix() {
  std::array<std::array<int, 8>, 24> coef{};  // draw n as a combination of x_0..x_7
  for (int i = 0; i < 8; ++i) coef[i][i] = 1;
  for (int n = 8; n < 24; ++n) {
    for (int i = 0; i < 8; ++i) {
      int sum = 0;
      for (int back = 1; back <= 8; ++back) sum += coef[n - back][i];
      coef[n][i] = sum % kModulus;
    }
  }
  DrawMatrix m{};
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      m.low[i][j] = static_cast<std::int16_t>(coef[8 + j][i]);
      m.high[i][j] = static_cast<std::int16_t>(coef[16 + j][i]);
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

__attribute__((target("ssse3,popcnt"))) void DrawSsse3(const int (&newest)[8], Byte* orders, int k, int count) {
  __m128i x = _mm_setr_epi16(static_cast<short>(newest[0]), static_cast<short>(newest[1]),
                             static_cast<short>(newest[2]), static_cast<short>(newest[3]),
                             static_cast<short>(newest[4]), static_cast<short>(newest[5]),
                             static_cast<short>(newest[6]), static_cast<short>(newest[7]));
  const __m128i modulus = _mm_set1_epi16(kModulus);
  const __m128i reciprocal = _mm_set1_epi16(2260);
  const __m128i orderLimit = _mm_set1_epi16(kOrders);
  const __m128i highHalf = _mm_set1_epi8(8);
  __m128i lowColumn[8];
  __m128i highColumn[8];
  __m128i spread[8];  // shuffles that copy lane i into every lane
  for (int i = 0; i < 8; ++i) {
    lowColumn[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(kDrawMatrix.low[i]));
    highColumn[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(kDrawMatrix.high[i]));
    spread[i] = _mm_set1_epi16(static_cast<short>((2 * i) | ((2 * i + 1) << 8)));
  }
  auto remainder = [&](__m128i sum) {
    const __m128i quotient = _mm_mulhi_epu16(sum, reciprocal);
    return _mm_sub_epi16(sum, _mm_mullo_epi16(quotient, modulus));
  };
  while (k < count) {
    __m128i low = _mm_setzero_si128();
    __m128i high = _mm_setzero_si128();
    for (int i = 0; i < 8; ++i) {
      const __m128i xi = _mm_shuffle_epi8(x, spread[i]);
      low = _mm_add_epi16(low, _mm_mullo_epi16(xi, lowColumn[i]));
      high = _mm_add_epi16(high, _mm_mullo_epi16(xi, highColumn[i]));
    }
    low = remainder(low);
    high = remainder(high);
    const __m128i draws = _mm_packus_epi16(low, high);
    const __m128i kept = _mm_packs_epi16(_mm_cmpgt_epi16(orderLimit, low), _mm_cmpgt_epi16(orderLimit, high));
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
  }
  return false;
}

DrawPath FastestDrawPath() {
  static const DrawPath fastest = DrawPathSupported(DrawPath::Ssse3) ? DrawPath::Ssse3 : DrawPath::Plain;
  return fastest;
}

namespace {
std::atomic<int> activePath{-1};
}  // namespace

DrawPath ActiveDrawPath() {
  const int chosen = activePath.load(std::memory_order_relaxed);
  return chosen < 0 ? FastestDrawPath() : static_cast<DrawPath>(chosen);
}

void UseDrawPath(DrawPath path) {
  if (DrawPathSupported(path)) activePath.store(static_cast<int>(path), std::memory_order_relaxed);
}

void DrawSquareOrders(DrawPath path, const int (&newest)[8], Byte* orders, int k, int count) {
#if WENDRAL_X86_PATHS
  if (path == DrawPath::Ssse3) {
    DrawSsse3(newest, orders, k, count);
    return;
  }
#endif
  (void)path;
  DrawPlain(newest, orders, k, count);
}

}  // namespace wendral::detail
