// The colour sets, measured from their own tables: the standard set is the game's first colours; in
// the high-contrast and dark sets every path line keeps 3:1 (relative luminance contrast) over every
// face and the background it can lie on, the three lines stay apart for eyes that see two of the three
// primaries (simulated), and they differ in width as well as in colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "view/colour_sets.h"
#include "view/shades.h"

namespace wendral {
namespace {

using Linear = std::array<double, 3>;  // linear-light red, green, blue, 0..1
using Matrix = std::array<std::array<double, 3>, 3>;

double ToLinear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Linear ToLinear(Rgb c) { return {ToLinear(c.Red), ToLinear(c.Green), ToLinear(c.Blue)}; }

double Luminance(const Linear& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

// The contrast ratio of two colours, 1 to 21.
double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(ToLinear(a));
  const double lb = Luminance(ToLinear(b));
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Dichromat vision at full severity on linear RGB (Machado, Oliveira and Fernandes 2009), the result
// clamped to the displayable range.
struct Vision {
  const char* name;
  Matrix m;
};
constexpr std::array<Vision, 4> kVisions = {{
    {"trichromat", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

Linear Seen(const Vision& v, const Linear& c) {
  Linear out{};
  for (std::size_t i = 0; i < 3; ++i) {
    const double x = v.m[i][0] * c[0] + v.m[i][1] * c[1] + v.m[i][2] * c[2];
    out[i] = std::clamp(x, 0.0, 1.0);
  }
  return out;
}

// CIE L*a*b* under D65.
std::array<double, 3> Lab(const Linear& c) {
  const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
  const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIE 1976 colour difference of two colours as an eye of `v` sees them.
double DeltaE(const Vision& v, Rgb a, Rgb b) {
  const auto la = Lab(Seen(v, ToLinear(a)));
  const auto lb = Lab(Seen(v, ToLinear(b)));
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

struct PathLine {
  const char* name;
  Shade pen;
};
constexpr std::array<PathLine, 3> kLines = {{
    {"trail", kShadeTrail}, {"backed-out trail", kShadeBackedOut}, {"solution", kShadeSolution}}};

// The sets that must be readable by everyone (the standard set keeps the game's first colours).
constexpr std::array<ColourScheme, 2> kReadableSets = {ColourScheme::HighContrast, ColourScheme::Dark};

std::string NameOf(ColourScheme s) {
  return s == ColourScheme::Standard ? "standard" : s == ColourScheme::HighContrast ? "high contrast" : "dark";
}

TEST(ColourSets, StandardSetIsTheGamesFirstColours) {
  const Rgb expected[16] = {{0, 0, 0},       {19, 19, 19},    {39, 39, 39},    {59, 59, 59},
                            {78, 78, 78},    {98, 98, 98},    {118, 118, 118}, {137, 137, 137},
                            {157, 157, 157}, {177, 177, 177}, {196, 196, 196}, {216, 216, 216},
                            {236, 236, 236}, {255, 255, 0},   {0, 255, 0},     {255, 0, 0}};
  const ColourSet& standard = ColourSetOf(ColourScheme::Standard);
  for (Shade s = 0; s < 16; ++s) EXPECT_EQ(standard.ShadeOf(s), expected[s]) << "shade " << s;
  EXPECT_EQ(standard.Background, (Rgb{255, 255, 255}));
  for (const PathLine& line : kLines) EXPECT_EQ(standard.LineWidth(line.pen), 2) << line.name;
  // What a default Shades hands out is that set.
  Shades shades;
  shades.InitShades(nullptr);
  EXPECT_EQ(shades.ShadeColor(15), RGB(255, 0, 0));
  EXPECT_EQ(shades.LinePixels(kShadeTrail), 2);
}

// The measure itself, on values known from elsewhere: black on white, and the standard solution's red
// over the floor's grey (1.14:1, the reason for the other sets).
TEST(ColourSets, ContrastMeasureGivesKnownValues) {
  EXPECT_NEAR(Contrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(Contrast({255, 0, 0}, {118, 118, 118}), 1.14, 0.005);
  EXPECT_NEAR(Contrast({119, 119, 119}, {255, 255, 255}), 4.48, 0.005);
  // The simulations keep white white (a matrix typed wrong would not).
  for (const Vision& v : kVisions) {
    const Linear w = Seen(v, {1, 1, 1});
    EXPECT_NEAR(Luminance(w), 1.0, 0.002) << v.name;
  }
}

TEST(ColourSets, EveryLineKeepsThreeToOneOverEverythingUnderIt) {
  for (ColourScheme scheme : kReadableSets) {
    const ColourSet& set = ColourSetOf(scheme);
    for (const PathLine& line : kLines) {
      for (Shade face : kFaceShades) {
        EXPECT_GE(Contrast(set.ShadeOf(line.pen), set.ShadeOf(face)), 3.0)
            << NameOf(scheme) << ": " << line.name << " over shade " << face;
      }
      EXPECT_GE(Contrast(set.ShadeOf(line.pen), set.Background), 3.0)
          << NameOf(scheme) << ": " << line.name << " over the background";
    }
  }
}

// Lines 2 to 6 pixels wide show little of their colour, so the three must differ by far more than a
// just-noticeable difference (about 2.3): at least 20 in CIE 1976 Delta E, for every simulated eye.
TEST(ColourSets, LinesStayApartForEveryEye) {
  constexpr double kMinimumDeltaE = 20.0;
  for (ColourScheme scheme : kReadableSets) {
    const ColourSet& set = ColourSetOf(scheme);
    for (const Vision& v : kVisions) {
      for (std::size_t i = 0; i < kLines.size(); ++i) {
        for (std::size_t j = i + 1; j < kLines.size(); ++j) {
          EXPECT_GE(DeltaE(v, set.ShadeOf(kLines[i].pen), set.ShadeOf(kLines[j].pen)), kMinimumDeltaE)
              << NameOf(scheme) << ", " << v.name << ": " << kLines[i].name << " and " << kLines[j].name;
        }
      }
    }
  }
}

// Beside colour, width tells the lines apart; the solution, drawn over the trail, is the narrower of
// the two so the trail shows at its sides.
TEST(ColourSets, LinesDifferInWidth) {
  for (ColourScheme scheme : kReadableSets) {
    const ColourSet& set = ColourSetOf(scheme);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
      EXPECT_GE(set.LineWidth(kLines[i].pen), 2) << NameOf(scheme) << ": " << kLines[i].name;
      for (std::size_t j = i + 1; j < kLines.size(); ++j) {
        EXPECT_GE(std::abs(set.LineWidth(kLines[i].pen) - set.LineWidth(kLines[j].pen)), 2)
            << NameOf(scheme) << ": " << kLines[i].name << " and " << kLines[j].name;
      }
    }
    EXPECT_LT(set.LineWidth(kShadeSolution), set.LineWidth(kShadeTrail)) << NameOf(scheme);
  }
}

// The faces of each set keep the standard set's order of light, so the picture reads the same way.
TEST(ColourSets, FacesKeepTheirOrderOfLight) {
  for (const ColourSet& set : ColourSets()) {
    for (Shade s = 1; s <= 12; ++s) {
      EXPECT_LT(Luminance(ToLinear(set.ShadeOf(static_cast<Shade>(s - 1)))), Luminance(ToLinear(set.ShadeOf(s))))
          << NameOf(set.Scheme) << ": shade " << s;
    }
  }
}

}  // namespace
}  // namespace wendral
