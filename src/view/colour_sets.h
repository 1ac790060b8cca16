// The picture's colour sets: for each, the sixteen shades, the background and how wide each of the
// three path lines is drawn. One table per set; Shades (view/shades.h) takes its colours from here.
#pragma once

#include <array>
#include <cstdint>

#include "platform/window.h"

namespace wendral {

// 0..12 greys from black towards white, 13 yellow, 14 green, 15 red (in the standard set).
using Shade = std::int16_t;
constexpr Shade kShadeYellow = 13, kShadeGreen = 14, kShadeRed = 15;
// The pen shade of each path line: the walked trail, the trail backed out of, the solution.
constexpr Shade kShadeTrail = kShadeGreen, kShadeBackedOut = kShadeYellow, kShadeSolution = kShadeRed;

// The shades of every face the square and the hexagonal pictures paint (floor, wall sides, near faces,
// post faces and tops): what a path line, drawn at the height of the wall tops, can lie over.
constexpr std::array<Shade, 9> kFaceShades = {3, 4, 5, 6, 7, 8, 9, 10, 12};

struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ColourSet {
  ColourScheme Scheme;
  std::array<Rgb, 16> ShadeRgb;  // by shade
  Rgb Background;                // what the client area is cleared to
  // The width of the trail, backed-out trail and solution lines, in pixels of the client area (the
  // painter scales it to device pixels): by shade, 13..15.
  std::array<int, 3> LinePixels;

  Rgb ShadeOf(Shade shade) const { return ShadeRgb[static_cast<std::size_t>(shade)]; }
  int LineWidth(Shade pen) const {
    return pen >= kShadeYellow && pen <= kShadeRed ? LinePixels[static_cast<std::size_t>(pen - kShadeYellow)] : 2;
  }
};

// The set of a scheme; ColourSets() in the order of ColourScheme.
const ColourSet& ColourSetOf(ColourScheme scheme);
const std::array<ColourSet, kColourSchemeCount>& ColourSets();

}  // namespace wendral
