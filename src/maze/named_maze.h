// A maze named by what makes it: room style, room counts, the eight digits of its candidate and the
// tilt. The same name travels as a web address fragment ("style=square&rooms=40x22&digits=38371842&tilt=45"),
// as a whole link that ends in that fragment, and as options (--style hex --rooms 25x12 --digits 12345678
// --tilt 40). Every reader of a name (the game, the page, wendral-maze) checks each field here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

// The tilt of the view: degrees between the floor and the line of sight.
inline constexpr int kMinTilt = 30;
inline constexpr int kMaxTilt = 60;
inline constexpr int kDefaultTilt = 45;

struct NamedMaze {
  RoomStyle Style = kDefaultRoomStyle;
  std::int16_t RoomColumns = 0;
  std::int16_t RoomRows = 0;
  SeedDigits Digits{};               // digit 0 is the first character of the text
  std::int16_t Tilt = kDefaultTilt;  // degrees, kMinTilt..kMaxTilt
};

// ---- One field at a time: the checks that every reader of names shares ----

// A whole number: one or more decimal digits and nothing else (no sign, blank or point). Numbers too
// large for any field read as kWholeNumberCeiling, beyond every field's range.
inline constexpr long long kWholeNumberCeiling = 1000000000000000000LL;
std::optional<long long> ParseWholeNumber(std::string_view text);
// "square" or "hex", exactly.
std::optional<RoomStyle> ParseStyleName(std::string_view text);
std::string StyleName(RoomStyle style);
// Room columns x room rows, "40x22": two whole numbers split at the first 'x' (not yet checked
// against a style's limits).
std::optional<RoomCounts> ParseRoomCounts(std::string_view text);
// Why room counts are not a maze of a style (CheckRoomCounts gave `check`, not Ok), in one line:
// "hexagonal mazes need an odd number of room columns".
std::string RoomCountsWhy(RoomStyle style, LayoutCheck check);
// Exactly eight decimal digits, digit 0 first.
std::optional<SeedDigits> ParseDigitsName(std::string_view text);
std::string DigitsName(const SeedDigits& digits);
// A whole number of degrees from kMinTilt to kMaxTilt.
std::optional<std::int16_t> ParseTilt(std::string_view text);

// ---- Whole names ----

// The outcome of reading a name: the maze, or one line that says why it was ignored.
struct NamedMazeReading {
  std::optional<NamedMaze> Maze;
  std::string Why;  // empty when Maze is set, or when there was nothing to read
};

// Reads a fragment (with or without its leading '#'). An empty fragment is no name and no error.
NamedMazeReading ReadMazeFragment(std::string_view fragment);
// Reads the game's command-line options (argv[1..]); no options is no name and no error.
NamedMazeReading ReadMazeOptions(const std::vector<std::string>& args);
// Reads the game's command line: one word that holds a fragment ("#style=hex&..." or "style=hex&...")
// or a whole link ("http://host/path#style=hex&..."), read as the fragment after its first '#';
// anything else is read as options.
NamedMazeReading ReadMazeArguments(const std::vector<std::string>& args);
// The fragment of a maze, without '#': "style=square&rooms=40x22&digits=38371842&tilt=45" ("hex" for
// hexagonal rooms).
std::string MazeFragment(const NamedMaze& maze);

}  // namespace wendral
