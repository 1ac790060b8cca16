// The properties that untrusted input must keep, one check per reader: maze names (fragment, options,
// whole link), the tool's command line, and the mazes of every valid size. The libFuzzer targets and the
// tests that replay kept inputs call the same checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendral::fuzz {

// Each check reads one input of any bytes and returns what went wrong, one fault a line; empty when
// every property held. A crash, a sanitizer's report or an escaping exception is a fault too.

// The input as a fragment, as a link ending in it, and split at newlines as the game's options.
std::string CheckMazeName(std::string_view input);
// The input split at newlines as the words of a tool command: the first byte picks the options that
// the command accepts.
std::string CheckToolArguments(std::string_view input);
// The input's bytes as a room style, room counts within the limits, eight digits, two rooms and a tilt
// (style, scales of the counts, columns and rows in two bytes each, digits, rooms in two bytes each, tilt):
// the maze, its solution, the path between the two rooms and the maze's name written and read back.
std::string CheckMazeFromDigits(std::string_view input);

struct FuzzTarget {
  const char* Name;  // the folder of its inputs under tests/fuzz/corpus and tests/fuzz/regressions
  std::string (*Check)(std::string_view input);
};
const std::vector<FuzzTarget>& FuzzTargets();

}  // namespace wendral::fuzz
