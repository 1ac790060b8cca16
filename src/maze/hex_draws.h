// The hexagonal generator's order draws, made up front for every room: the draw generator continued
// from its eight newest draws mod 727, keeping the draws below 720. A plain path and the 128-bit vector
// paths of the square draws; every path writes exactly the same orders.
#pragma once

#include <cstdint>

#include "maze/draw_path.h"

namespace wendral::detail {

// Entries that DrawHexOrders may write past `count`.
inline constexpr int kHexOrderSlack = 56;

// Continues the generator whose eight newest values are newest[0..7] (oldest first) and writes its
// draws mod 727 below 720 to orders[0], orders[1], ... until orders[count - 1] is written; draws of
// 720..726 are skipped. orders must have room for count + kHexOrderSlack entries. path must be
// supported (the vector paths are those of the square orders).
void DrawHexOrders(DrawPath path, const int (&newest)[8], std::uint16_t* orders, int count);

}  // namespace wendral::detail
