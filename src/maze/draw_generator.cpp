// The draw generator in its plain form, as the rest of the game may use it.
#include "maze/draw_generator.h"

namespace wendral {

DrawState SeedDrawState(const SeedDigits& digits) {
  DrawState state;
  for (int k = 0; k < 8; ++k) state.R[k] = static_cast<std::int16_t>(digits[k] + 1);
  return state;
}

std::int16_t NextDraw(DrawState& state, std::int16_t modulus) {
  int v = state.R[0];
  for (int k = 1; k < 8; ++k) {
    state.R[k - 1] = state.R[k];
    v += state.R[k];
    if (v >= modulus) v -= modulus;
  }
  state.R[7] = static_cast<std::int16_t>(v);
  return static_cast<std::int16_t>(v);
}

}  // namespace wendral
