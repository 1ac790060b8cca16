// The paths of the generators' order draws: plain C++ and the 128-bit vector paths, and which of them
// this processor runs (decided in square_draws.cpp, beside the square draws' own vector code).
#pragma once

namespace wendral::detail {

// Plain C++; SSSE3 on x86-64 processors that have it; WebAssembly's 128-bit vectors in a page built
// with them (a browser without them could not load that page at all, so there the choice is the build's).
enum class DrawPath { Plain, Ssse3, Simd128 };

// True if this processor can run the path.
bool DrawPathSupported(DrawPath path);

// The fastest supported path, chosen once; the generators use it unless told another.
DrawPath FastestDrawPath();

}  // namespace wendral::detail
