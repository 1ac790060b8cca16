// The system clock as the game reads it: seconds since midnight, single precision.
// Tests and tools may put their own clock in its place.
#pragma once

#include <functional>

namespace wendral {

// Seconds since local midnight with a fractional part; falls back to 0 at midnight.
float ReadClock();

// Replaces the clock for the rest of the run; an empty function restores the system clock.
void SetClockSource(std::function<float()> source);

}  // namespace wendral
