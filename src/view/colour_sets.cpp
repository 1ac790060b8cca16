// The picture's colour sets, one table each: the standard one (the greys, yellow, green and red of the
// game's first pictures, lines 2 pixels wide), high contrast and dark.
#include "view/colour_sets.h"

namespace wendral {
namespace {

constexpr Rgb Grey(int v) {
  return Rgb{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)};
}

constexpr std::array<ColourSet, kColourSchemeCount> kSets = {{
    // Standard: grey i is floor(256 i / 13); every line 2 pixels wide.
    {ColourScheme::Standard,
     {Grey(0), Grey(19), Grey(39), Grey(59), Grey(78), Grey(98), Grey(118), Grey(137), Grey(157), Grey(177),
      Grey(196), Grey(216), Grey(236), Rgb{255, 255, 0}, Rgb{0, 255, 0}, Rgb{255, 0, 0}},
     Grey(255),
     {2, 2, 2}},
    // High contrast: light greys (140 to 245, in the standard order) under dark lines that each keep
    // 3:1 over every face: the trail black and widest, the solution crimson over it, narrower, so the
    // trail still shows at its sides, the backed-out trail blue and thinnest.
    {ColourScheme::HighContrast,
     {Grey(140), Grey(149), Grey(158), Grey(166), Grey(175), Grey(184), Grey(192), Grey(201), Grey(210),
      Grey(219), Grey(228), Grey(236), Grey(245), Rgb{0, 0, 200}, Rgb{0, 0, 0}, Rgb{170, 0, 60}},
     Grey(255),
     {2, 6, 4}},
    // Dark: dark greys (12 to 78) on a near-black ground under bright lines: the trail cyan, the
    // backed-out trail yellow, the solution salmon; widths as in high contrast.
    {ColourScheme::Dark,
     {Grey(12), Grey(18), Grey(23), Grey(28), Grey(34), Grey(40), Grey(45), Grey(50), Grey(56), Grey(62),
      Grey(67), Grey(72), Grey(78), Rgb{255, 230, 0}, Rgb{0, 230, 255}, Rgb{255, 120, 120}},
     Grey(0x12),
     {2, 6, 4}},
}};

constexpr bool InSchemeOrder() {
  for (std::size_t i = 0; i < kSets.size(); ++i) {
    if (static_cast<std::size_t>(kSets[i].Scheme) != i) return false;
  }
  return true;
}
static_assert(InSchemeOrder(), "one colour set per scheme, in the scheme's order");

}  // namespace

const std::array<ColourSet, kColourSchemeCount>& ColourSets() { return kSets; }

const ColourSet& ColourSetOf(ColourScheme scheme) {
  const auto i = static_cast<std::size_t>(scheme);
  return kSets[i < kSets.size() ? i : 0];
}

}  // namespace wendral
