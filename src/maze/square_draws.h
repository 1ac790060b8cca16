// The square generator's order draws, made up front for every room: the draw generator continued
// from its eight newest draws, keeping the draws below 24. A plain path, and paths in 128-bit vector
// registers: on x86-64 processors that have SSSE3, chosen at run time, and in a web page built with
// WebAssembly's vectors; every path writes exactly the same orders.
#pragma once

#include <cstdint>

#include "maze/draw_path.h"
#include "maze/grid.h"

namespace wendral::detail {

// Entries that DrawSquareOrders may write past `count`.
inline constexpr int kSquareOrderSlack = 80;

// Continues the generator whose eight newest draws are newest[0..7] (oldest first) and writes its
// draws below 24 to orders[k], orders[k + 1], ... until orders[count - 1] is written. Draws of 24..28
// are skipped. orders must have room for count + kSquareOrderSlack entries. path must be supported.
void DrawSquareOrders(DrawPath path, const int (&newest)[8], Byte* orders, int k, int count);

}  // namespace wendral::detail
