// The tilt bar's value and the view's tilt in degrees: the bar has the steepest tilt at its top, so a
// value v of the bar is a tilt of 90 - v degrees, and the bar's range is exactly the tilt's.
#pragma once

#include <cstdint>

#include "maze/named_maze.h"
#include "platform/window.h"

namespace wendral {

// Degrees of tilt for a value of the tilt bar (a 16-bit subtraction), and back.
constexpr std::int16_t TiltFromScroll(std::int16_t scrollValue) { return static_cast<std::int16_t>(90 - scrollValue); }
constexpr std::int16_t ScrollFromTilt(std::int16_t tiltDegrees) { return static_cast<std::int16_t>(90 - tiltDegrees); }

static_assert(TiltFromScroll(WindowDesign::kScrollMin) == kMaxTilt && TiltFromScroll(WindowDesign::kScrollMax) == kMinTilt,
              "the tilt bar covers exactly the tilts of a maze");
static_assert(TiltFromScroll(WindowDesign::kScrollInitial) == kDefaultTilt, "the tilt bar starts at the usual tilt");

}  // namespace wendral
