// What `render` and `plan` share: their options, the choice of the maze, and writing the output file
// whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "maze/maze.h"

namespace wendral::pictures {

// Bad input: reported as one line on standard error with exit status 2.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of a command line as options with values and flags. Every option may appear once.
class Arguments {
 public:
  Arguments(int argc, char** argv, const std::set<std::string>& valueOptions, const std::set<std::string>& flags);
  bool Has(const std::string& name) const { return values_.count(name) > 0 || flags_.count(name) > 0; }
  const std::string& Required(const std::string& name) const;
  std::optional<std::string> Value(const std::string& name) const;

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> flags_;
};

// Which maze: one candidate's digits, or the maze search from a seed text over a number of candidates
// (0: the game's own time budget).
struct MazeChoice {
  RoomStyle Style = RoomStyle::Square;
  std::optional<SeedDigits> Digits;
  std::string Seed;
  long long Candidates = 0;
};

// Reads --style, and --digits or --seed [--candidates].
MazeChoice ParseMazeChoice(const Arguments& args);
// "WxH" in whole pixels, each within [minimum, maximum].
std::pair<int, int> ParseSize(const std::string& text, int minimum, int maximum);
// Eight decimal digits, digit 0 first (as `wendral-maze select` prints them).
SeedDigits ParseDigits(const std::string& text);
std::string DigitsText(const SeedDigits& digits);
// User text in quotes, control characters escaped, long text cut: safe for a one-line message.
std::string Quote(const std::string& text);

// The room layout that a drawing area of width x height pixels gives the game (15 units of 1/1440
// inch per pixel), within the maze search's room limits.
MazeLayout LayoutForDrawingArea(RoomStyle style, int width, int height);

// Fills the maze (already laid out) with the chosen maze, its solution marked; returns the digits of
// the maze built.
SeedDigits FillMaze(const MazeChoice& choice, Maze& maze);

// Checks that path can be written (its directory exists and takes a new file); the file is not
// created.
void CheckWritable(const std::string& path);
// Writes bytes to path through a temporary file in the same directory, renamed when complete: the
// path either keeps its old content or gets all of the new.
void WriteWhole(const std::string& path, const QByteArray& bytes);

}  // namespace wendral::pictures
