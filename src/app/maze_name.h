// A maze named by what makes it: room style, room counts, the eight digits of its candidate and the
// tilt. The same name travels as a web address fragment ("style=square&rooms=40x22&digits=38371842&tilt=45")
// and as the desktop game's options (--style hex --rooms 25x12 --digits 12345678 --tilt 40).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

struct NamedMaze {
  RoomStyle Style = RoomStyle::Square;
  std::int16_t RoomColumns = 0;
  std::int16_t RoomRows = 0;
  SeedDigits Digits{};     // digit 0 is the first character of the text
  std::int16_t Tilt = 45;  // degrees, 30..60
};

// The outcome of reading a name: the maze, or one line that says why it was ignored.
struct NamedMazeReading {
  std::optional<NamedMaze> Maze;
  std::string Why;  // empty when Maze is set, or when there was nothing to read
};

// Reads a fragment (with or without its leading '#'). An empty fragment is no name and no error.
NamedMazeReading ReadMazeFragment(std::string_view fragment);
// Reads the game's command-line options (argv[1..]); no options is no name and no error.
NamedMazeReading ReadMazeOptions(const std::vector<std::string>& args);
// The fragment of a maze, without '#': "style=square&rooms=40x22&digits=38371842&tilt=45" ("hex" for
// hexagonal rooms).
std::string MazeFragment(const NamedMaze& maze);

}  // namespace wendral
