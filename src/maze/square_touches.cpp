// The square maze's touch count by rows, in SSE2 (every x86-64 processor has it).
#include "maze/square_touches.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wendral::detail {

#if defined(__SSE2__)
namespace {

constexpr int kLanes = 16;

// Vectors per row for cells 0..lastCol: whole vectors from column 0, and one more ending at lastCol
// that overlaps the one before when the width is not a multiple of 16.
int VectorsPerRow(int lastCol) { return (lastCol + kLanes) / kLanes; }

// Where vector v of a row starts.
int VectorStart(int v, int lastCol) { return std::min(v * kLanes, lastCol + 1 - kLanes); }

// The kinds of row, each with its own weights.
enum RowKind { kRoomRow, kWallRow, kBorderRow, kRowKinds };

void MakeWeights(SquareTouchWeights& weights, int lastCol) {
  const int vectors = VectorsPerRow(lastCol);
  weights.lanes.assign(static_cast<std::size_t>(kRowKinds * vectors * kLanes), 0);
  for (int v = 0; v < vectors; ++v) {
    const int start = VectorStart(v, lastCol);
    for (int lane = 0; lane < kLanes; ++lane) {
      const int col = start + lane;
      if (col < v * kLanes) continue;  // counted by the vector before
      const bool even = col % 2 == 0;
      const auto at = [&](RowKind kind) -> Byte& {
        return weights.lanes[static_cast<std::size_t>((kind * vectors + v) * kLanes + lane)];
      };
      // Rows of rooms: the walls between two rooms side by side are at even columns; those at the
      // first and the last column are border walls.
      at(kRoomRow) = even ? (col == 0 || col == lastCol ? 1 : 2) : 0;
      // Rows of walls: the walls between two rooms one above the other are at odd columns.
      at(kWallRow) = even ? 0 : 2;
      at(kBorderRow) = even ? 0 : 1;
    }
  }
  weights.lastCol = lastCol;
}

}  // namespace
#endif

bool CanCountSquareTouchesByRows(const Grid& grid) {
#if defined(__SSE2__)
  return grid.LastCol() + 1 >= kLanes;
#else
  (void)grid;
  return false;
#endif
}

int CountSquareTouchesByRows(const Grid& grid, SquareTouchWeights& weights) {
#if defined(__SSE2__)
  const int lastCol = grid.LastCol();
  const int lastRow = grid.LastRow();
  if (weights.lastCol != lastCol) MakeWeights(weights, lastCol);
  const int vectors = VectorsPerRow(lastCol);
  const int stride = grid.Stride();
  const Byte* origin = grid.Origin();
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi8(1);
  __m128i sum = _mm_setzero_si128();
  // Each wall cell against its two neighbours `across` away on either side; the margin lies beyond
  // the first and the last row and column, so every load stays within the grid's storage.
  const auto countRow = [&](const Byte* row, std::ptrdiff_t across, const Byte* laneWeights) {
    for (int v = 0; v < vectors; ++v) {
      const Byte* cell = row + VectorStart(v, lastCol);
      const __m128i wall = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell));
      const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell - across));
      const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + across));
      const __m128i touch = _mm_and_si128(_mm_cmpeq_epi8(wall, zero),
                                          _mm_and_si128(_mm_cmpeq_epi8(before, one), _mm_cmpeq_epi8(after, one)));
      const __m128i weight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(laneWeights + v * kLanes));
      sum = _mm_add_epi64(sum, _mm_sad_epu8(_mm_and_si128(touch, weight), zero));
    }
  };
  const Byte* const roomWeights = weights.lanes.data() + kRoomRow * vectors * kLanes;
  const Byte* const wallWeights = weights.lanes.data() + kWallRow * vectors * kLanes;
  const Byte* const borderWeights = weights.lanes.data() + kBorderRow * vectors * kLanes;
  countRow(origin, stride, borderWeights);
  for (int r = 1; r < lastRow; r += 2) {
    countRow(origin + r * stride, 1, roomWeights);
    if (r + 1 < lastRow) countRow(origin + (r + 1) * stride, stride, wallWeights);
  }
  countRow(origin + lastRow * stride, stride, borderWeights);
  return _mm_cvtsi128_si32(sum) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sum, sum));
#else
  (void)grid;
  (void)weights;
  return 0;
#endif
}

}  // namespace wendral::detail
