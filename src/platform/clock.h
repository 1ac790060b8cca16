// The system clock as the game reads it: seconds since midnight, single precision. Whoever needs
// another clock (a test, a paced search) is given one in its place; nothing here can be replaced.
#pragma once

namespace wendral {

// Seconds since local midnight with a fractional part; falls back to 0 at midnight.
float ReadClock();

}  // namespace wendral
