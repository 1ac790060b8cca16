// Names of mazes: the address fragment, a whole link and the options read into the same maze, every
// kind of bad input ignored with one line that says which field and why, and a written name read back
// whole.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "maze/named_maze.h"

namespace wendral {
namespace {

// Each character minus '0' becomes one seed digit, so text must hold at least as many characters
// as SeedDigits has entries.
SeedDigits Digits(const char* text) {
  SeedDigits d{};
  for (std::size_t k = 0; k < d.size(); ++k) d[k] = static_cast<Byte>(text[k] - '0');
  return d;
}

// A test's name from the text of its case: the case's number, then the text's letters and digits, each
// run of other characters starting a new word ("Case3_StyleGivenTwiceInTheMaze"); the number keeps
// every name its own.
std::string CaseName(std::size_t index, std::string_view text) {
  std::string name = "Case" + std::to_string(index) + "_";
  bool wordStart = true;
  for (char ch : text) {
    // The cast to unsigned char keeps isalnum and toupper defined for characters above 127.
    const auto byte = static_cast<unsigned char>(ch);
    // Names stop growing at 60 characters; the leading case number still keeps cut names apart.
    if (name.size() >= 60) break;
    if (!std::isalnum(byte)) {
      wordStart = true;
      continue;
    }
    name.push_back(wordStart ? static_cast<char>(std::toupper(byte)) : ch);
    wordStart = false;
  }
  return name;
}

// Each word is followed by a space, which CaseName turns into a word break.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + " ";
  return text;
}

// A fragment and the maze it must read as; the digits are written as text for Digits.
struct GoodCase {
  const char* fragment;
  RoomStyle style;
  int columns, rows;
  const char* digits;
  int tilt;
};

class GoodFragments : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodFragments, ReadIntoTheMaze) {
  const GoodCase& c = GetParam();
  const NamedMazeReading reading = ReadMazeFragment(c.fragment);
  // On failure the reading's reason is printed.
  ASSERT_TRUE(reading.Maze) << reading.Why;
  EXPECT_EQ(reading.Why, "");
  EXPECT_EQ(reading.Maze->Style, c.style);
  EXPECT_EQ(reading.Maze->RoomColumns, c.columns);
  EXPECT_EQ(reading.Maze->RoomRows, c.rows);
  EXPECT_EQ(reading.Maze->Digits, Digits(c.digits));
  EXPECT_EQ(reading.Maze->Tilt, c.tilt);
}

INSTANTIATE_TEST_SUITE_P(
    NamedMaze, GoodFragments,
    ::testing::Values(GoodCase{"#style=square&rooms=40x22&digits=38371842&tilt=45", RoomStyle::Square, 40, 22,
                               "38371842", 45},
                      // no '#', fields in any order, leading zeros in the digits kept
                      GoodCase{"tilt=30&digits=00000001&rooms=25x12&style=hex", RoomStyle::Hex, 25, 12, "00000001", 30},
                      // the tilt may be left out: the tilt bar's first value
                      GoodCase{"style=square&rooms=2x2&digits=99999999", RoomStyle::Square, 2, 2, "99999999", 45},
                      // the limits themselves: smallest layouts, most rooms, steepest and flattest tilts
                      GoodCase{"style=hex&rooms=3x2&digits=12345678&tilt=60", RoomStyle::Hex, 3, 2, "12345678", 60},
                      GoodCase{"style=square&rooms=2x5461&digits=12345678&tilt=30", RoomStyle::Square, 2, 5461,
                               "12345678", 30},
                      GoodCase{"style=hex&rooms=3x2730&digits=12345678", RoomStyle::Hex, 3, 2730, "12345678", 45}),
    [](const auto& info) { return CaseName(info.index, info.param.fragment); });

struct BadCase {
  const char* fragment;
  const char* why;  // the whole line
};

class BadFragments : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFragments, AreIgnoredWithOneLineSayingWhy) {
  const NamedMazeReading reading = ReadMazeFragment(GetParam().fragment);
  EXPECT_FALSE(reading.Maze);
  EXPECT_EQ(reading.Why, GetParam().why);
  // Each reason is a single line.
  EXPECT_EQ(reading.Why.find('\n'), std::string::npos);
}

// Cases are named after their expected reason. An empty part, from "&&" or a trailing "&", is
// quoted as "". A value too large for any integer is reported as too many rooms, not as malformed.
// A percent escape such as %0A is quoted as written, while a real newline is shown as ? so the
// reason stays one line.
INSTANTIATE_TEST_SUITE_P(
    NamedMaze, BadFragments,
    ::testing::Values(
        BadCase{"#style", "malformed maze address \"style\": each part is name=value, joined by &"},
        BadCase{"style=square&&rooms=4x4", "malformed maze address \"\": each part is name=value, joined by &"},
        BadCase{"style=square&rooms=4x4&digits=12345678&",
                "malformed maze address \"\": each part is name=value, joined by &"},
        BadCase{"style=square&rooms=4x4&digits=12345678&seed=1",
                "unknown name \"seed\" in the maze address (style, rooms, digits, tilt)"},
        BadCase{"style=square&style=hex&rooms=5x4&digits=12345678", "style given twice in the maze address"},
        BadCase{"style=square&digits=12345678", "missing rooms"},
        BadCase{"style=round&rooms=4x4&digits=12345678", "style=\"round\": the style is square or hex"},
        BadCase{"style=Square&rooms=4x4&digits=12345678", "style=\"Square\": the style is square or hex"},
        BadCase{"style=square&rooms=40by22&digits=12345678",
                "rooms=\"40by22\": rooms are room columns x room rows, such as 40x22"},
        BadCase{"style=square&rooms=-4x4&digits=12345678",
                "rooms=\"-4x4\": rooms are room columns x room rows, such as 40x22"},
        BadCase{"style=square&rooms=40x&digits=12345678",
                "rooms=\"40x\": rooms are room columns x room rows, such as 40x22"},
        BadCase{"style=square&rooms=1x4&digits=12345678", "rooms=\"1x4\": square mazes need at least 2 room columns"},
        BadCase{"style=square&rooms=4x1&digits=12345678", "rooms=\"4x1\": mazes need at least 2 room rows"},
        BadCase{"style=square&rooms=2x5462&digits=12345678",
                "rooms=\"2x5462\": too many rooms: a square maze has at most 10922"},
        BadCase{"style=square&rooms=99999999999999999999x2&digits=12345678",
                "rooms=\"99999999999999999999x2\": too many rooms: a square maze has at most 10922"},
        BadCase{"style=hex&rooms=24x12&digits=12345678",
                "rooms=\"24x12\": hexagonal mazes need an odd number of room columns"},
        BadCase{"style=hex&rooms=1x12&digits=12345678", "rooms=\"1x12\": hexagonal mazes need at least 3 room columns"},
        BadCase{"style=hex&rooms=3x8192&digits=12345678", "rooms=\"3x8192\": too many rooms: a hexagonal maze has at most 8191"},
        BadCase{"style=square&rooms=4x4&digits=1234567",
                "digits=\"1234567\": the digits are exactly eight decimal digits"},
        BadCase{"style=square&rooms=4x4&digits=123456789",
                "digits=\"123456789\": the digits are exactly eight decimal digits"},
        BadCase{"style=square&rooms=4x4&digits=1234567a",
                "digits=\"1234567a\": the digits are exactly eight decimal digits"},
        BadCase{"style=square&rooms=4x4&digits=12345678&tilt=29",
                "tilt=\"29\": the tilt is a whole number of degrees from 30 to 60"},
        BadCase{"style=square&rooms=4x4&digits=12345678&tilt=61",
                "tilt=\"61\": the tilt is a whole number of degrees from 30 to 60"},
        BadCase{"style=square&rooms=4x4&digits=12345678&tilt=45.5",
                "tilt=\"45.5\": the tilt is a whole number of degrees from 30 to 60"},
        BadCase{"style=square&rooms=4x4&digits=12345678&tilt=%0A",
                "tilt=\"%0A\": the tilt is a whole number of degrees from 30 to 60"},
        BadCase{"style=square&rooms=4x4&digits=12345678&tilt=\n",
                "tilt=\"?\": the tilt is a whole number of degrees from 30 to 60"}),
    [](const auto& info) { return CaseName(info.index, info.param.why); });

TEST(NamedMaze, NoFragmentIsNoNameAndNoError) {
  // Both an empty string and a lone '#' read as no maze with an empty reason, which tells "no name
  // given" apart from a bad name.
  for (const char* empty : {"", "#"}) {
    const NamedMazeReading reading = ReadMazeFragment(empty);
    EXPECT_FALSE(reading.Maze);
    EXPECT_EQ(reading.Why, "");
  }
}

// A reading of the command-line cases: either their one maze or no maze and the reason.
void ExpectHex25x12OrWhy(const NamedMazeReading& reading, const std::string& why) {
  EXPECT_EQ(reading.Why, why);
  if (why.empty()) {
    ASSERT_TRUE(reading.Maze);
    // Writing the maze back with MazeFragment checks all four fields at once, with the tilt
    // written out even when it was read.
    EXPECT_EQ(MazeFragment(*reading.Maze), "style=hex&rooms=25x12&digits=12345678&tilt=40");
  } else {
    EXPECT_FALSE(reading.Maze);
  }
}

struct OptionsCase {
  std::vector<std::string> args;
  const char* why;  // empty: read as style hex, rooms 25x12, digits 12345678, tilt 40
};

class Options : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(Options, ReadLikeTheFragment) {
  ExpectHex25x12OrWhy(ReadMazeOptions(GetParam().args), GetParam().why);
}

// Options may come in any order; an option at the end without a value, a bare word, and a repeated
// option are each reported, and value faults are prefixed with the option instead of "name=".
// Successful cases have an empty reason, so the name generator falls back to the joined arguments.
INSTANTIATE_TEST_SUITE_P(
    NamedMaze, Options,
    ::testing::Values(
        OptionsCase{{"--style", "hex", "--rooms", "25x12", "--digits", "12345678", "--tilt", "40"}, ""},
        OptionsCase{{"--tilt", "40", "--digits", "12345678", "--rooms", "25x12", "--style", "hex"}, ""},
        OptionsCase{{"--style", "hex", "--rooms", "25x12", "--digits"}, "--digits needs a value"},
        OptionsCase{{"--style", "hex", "--rooms", "25x12", "--digits", "12345678", "--size", "3"},
                    "unknown option \"--size\" (--style, --rooms, --digits, --tilt)"},
        OptionsCase{{"hex"}, "unknown option \"hex\" (--style, --rooms, --digits, --tilt)"},
        OptionsCase{{"--style", "hex", "--style", "hex"}, "--style given twice"},
        OptionsCase{{"--rooms", "25x12", "--digits", "12345678"}, "missing --style"},
        OptionsCase{{"--style", "hex", "--rooms", "26x12", "--digits", "12345678"},
                    "--rooms \"26x12\": hexagonal mazes need an odd number of room columns"},
        OptionsCase{{"--style", "hex", "--rooms", "25x12", "--digits", "12345678", "--tilt", "90"},
                    "--tilt \"90\": the tilt is a whole number of degrees from 30 to 60"}),
    [](const auto& info) { return CaseName(info.index, *info.param.why ? info.param.why : Joined(info.param.args)); });

// An empty argument list reads as no maze and no error, like an empty fragment.
TEST(NamedMaze, NoOptionsIsNoNameAndNoError) {
  const NamedMazeReading reading = ReadMazeOptions({});
  EXPECT_FALSE(reading.Maze);
  EXPECT_EQ(reading.Why, "");
}

// The game's one command line: a fragment or a whole link as one word, or options.
struct ArgumentsCase {
  std::vector<std::string> args;
  const char* why;  // empty: read as style hex, rooms 25x12, digits 12345678, tilt 40
};

class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(Arguments, TakeALinkOrAFragmentAsOneWord) {
  ExpectHex25x12OrWhy(ReadMazeArguments(GetParam().args), GetParam().why);
}

// Everything up to the first '#' is dropped, query included; a second '#' stays inside the digits
// value and makes it invalid. "--style=hex" is not split at '=' and so is an unknown option.
INSTANTIATE_TEST_SUITE_P(
    NamedMaze, Arguments,
    ::testing::Values(
        ArgumentsCase{{"#style=hex&rooms=25x12&digits=12345678&tilt=40"}, ""},
        ArgumentsCase{{"style=hex&rooms=25x12&digits=12345678&tilt=40"}, ""},
        ArgumentsCase{{"http://127.0.0.1:8000/wendral/index.html#style=hex&rooms=25x12&digits=12345678&tilt=40"}, ""},
        // a query before the fragment is the page's business, not the maze's
        ArgumentsCase{{"https://example.org/play?lang=en#style=hex&rooms=25x12&digits=12345678&tilt=40"}, ""},
        ArgumentsCase{{"--style", "hex", "--rooms", "25x12", "--digits", "12345678", "--tilt", "40"}, ""},
        // a link's faults are told as the address's
        ArgumentsCase{{"http://host/#style=hex&rooms=25x12&digits=1234"},
                      "digits=\"1234\": the digits are exactly eight decimal digits"},
        ArgumentsCase{{"http://host/#style=hex&rooms=25x12&digits=12345678#tilt=40"},
                      "digits=\"12345678#tilt=40\": the digits are exactly eight decimal digits"},
        // one word that is neither is an unknown option, as before
        ArgumentsCase{{"hex"}, "unknown option \"hex\" (--style, --rooms, --digits, --tilt)"},
        ArgumentsCase{{"--style=hex"}, "unknown option \"--style=hex\" (--style, --rooms, --digits, --tilt)"}),
    [](const auto& info) { return CaseName(info.index, Joined(info.param.args)); });

TEST(NamedMaze, AnEmptyLinkIsNoNameAndNoError) {
  // A link ending in '#' reads like the empty fragment: no maze and no error.
  const NamedMazeReading reading = ReadMazeArguments({"http://host/index.html#"});
  EXPECT_FALSE(reading.Maze);
  EXPECT_EQ(reading.Why, "");
}

TEST(NamedMaze, WrittenNamesReadBackWhole) {
  // The 4095 x 2 hexagonal maze has 4095 x 2 - 2047 = 6143 rooms, under the hexagonal limit; tilts
  // 30, 59 and 60 test values at and next to the ends of the range.
  const NamedMaze mazes[] = {
      {RoomStyle::Square, 40, 22, Digits("38371842"), 45},
      {RoomStyle::Hex, 25, 12, Digits("00000000"), 30},
      {RoomStyle::Hex, 4095, 2, Digits("90000009"), 60},
      {RoomStyle::Square, 2, 5461, Digits("09090909"), 59},
  };
  // Pins the exact written form and its field order; the loop then requires every written name to
  // read back into the same text and fields.
  EXPECT_EQ(MazeFragment(mazes[0]), "style=square&rooms=40x22&digits=38371842&tilt=45");
  for (const NamedMaze& maze : mazes) {
    const std::string name = MazeFragment(maze);
    const NamedMazeReading reading = ReadMazeFragment("#" + name);
    ASSERT_TRUE(reading.Maze) << name << ": " << reading.Why;
    EXPECT_EQ(MazeFragment(*reading.Maze), name);
    EXPECT_EQ(reading.Maze->Style, maze.Style);
    EXPECT_EQ(reading.Maze->RoomColumns, maze.RoomColumns);
    EXPECT_EQ(reading.Maze->RoomRows, maze.RoomRows);
    EXPECT_EQ(reading.Maze->Digits, maze.Digits);
    EXPECT_EQ(reading.Maze->Tilt, maze.Tilt);
  }
}

}  // namespace
}  // namespace wendral
