// The command line of wendral-maze: one reader for the words of every command, and one reader for
// each value that commands share (room style, rooms, digits, counts, sizes). A bad argument throws
// BadArguments; the tool reports it as one line on standard error and exits with status 2.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral::tool {

struct BadArguments : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// User text for a one-line message: in single quotes, every byte outside printable ASCII written as
// \xHH, and text longer than kQuoteLength bytes cut there and marked "...".
inline constexpr std::size_t kQuoteLength = 60;
std::string Quote(const std::string& text);

// The words after a command's name, read left to right against the options that the command
// accepts. Every option may be given once; an option that takes a value takes the next word,
// whatever it looks like. --help or -h ends the reading: the command's usage is asked for. Errors:
// an option the tool does not know, an option of another command, an option given twice, a value
// missing at the end, a word that is no option.
class Arguments {
 public:
  Arguments(std::string_view command, const std::vector<std::string>& words,
            const std::vector<std::string_view>& accepted);

  bool HelpAsked() const { return help_; }
  bool Has(const std::string& name) const { return values_.count(name) > 0 || flags_.count(name) > 0; }
  std::optional<std::string> Value(const std::string& name) const;
  // The value of an option that must be given: "missing NAME" otherwise.
  const std::string& Required(const std::string& name) const;

 private:
  bool help_ = false;
  std::map<std::string, std::string> values_;
  std::set<std::string> flags_;
};

// A command of the tool: its name, the options it accepts (each one of the tool's option table in
// arguments.cpp), its usage text (printed for --help) and what it does, returning the exit status.
struct Command {
  std::string_view Name;
  std::vector<std::string_view> Options;
  std::string_view Usage;
  int (*Run)(const Arguments& args);
};

// A count: one or more decimal digits and nothing else (no sign, no blank, no point). A count too
// large for any option reads as a number beyond every option's range.
std::optional<long long> ParseCount(const std::string& text);
// A count of option within [minimum, maximum]; otherwise "OPTION must be a whole number [of UNIT]
// from MINIMUM to MAXIMUM, not 'TEXT'".
long long ReadCount(const std::string& option, const std::string& text, long long minimum, long long maximum,
                    const std::string& unit = "");
// An amount: decimal digits with at most one decimal point; no sign, no exponent.
std::optional<double> ParseAmount(const std::string& text);

// --style: square or hex, required.
RoomStyle ReadStyle(const Arguments& args);
// --rooms CxR of a style, checked against the style's minimums and room limits.
MazeLayout ReadRooms(RoomStyle style, const std::string& text);
// --digits: eight decimal digits, digit 0 first (as `select` prints them).
SeedDigits ReadDigits(const std::string& text);
std::string DigitsText(const SeedDigits& digits);
// --tilt: a whole number of degrees from the steepest tilt a maze is seen at to the flattest.
int ReadTilt(const std::string& text);
// --candidates: 1 to kMaxCandidates.
inline constexpr long long kMaxCandidates = 100000000;
long long ReadCandidates(const std::string& text);
// --threads: 1 to the search's thread limit.
int ReadThreads(const std::string& text);
// --size WxH in whole pixels, each side within [minimum, maximum].
std::pair<int, int> ReadSize(const std::string& text, int minimum, int maximum);
// --area WxH in units of 1/1440 inch.
std::pair<double, double> ReadArea(const std::string& text);

// Which maze a picture shows: one candidate's digits, or the maze search from a seed text over a
// number of candidates (0: the game's own time budget).
struct MazeChoice {
  RoomStyle Style = kDefaultRoomStyle;
  std::optional<SeedDigits> Digits;
  std::string Seed;
  long long Candidates = 0;
};

// --style, and --digits or --seed [--candidates].
MazeChoice ReadMazeChoice(const Arguments& args);

}  // namespace wendral::tool
