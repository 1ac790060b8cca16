// The one reader of the tool's command lines and of the values its commands share.
#include "arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "maze/named_maze.h"
#include "maze/room_styles.h"
#include "maze/selection.h"

namespace wendral::tool {
namespace {

// Every option of the tool, and whether it takes a value: an option that a command does not accept
// is told apart from one that no command knows, and the reader knows whether to take the next word.
// A new option goes here and into the option list of each command that takes it.
struct OptionKind {
  std::string_view Name;
  bool TakesValue;
};

// Thirteen options take a value; only --draw and --solution are flags.
constexpr OptionKind kOptions[] = {
    {"--style", true},  {"--rooms", true},    {"--digits", true}, {"--seed", true},  {"--candidates", true},
    {"--budget", true}, {"--threads", true},  {"--area", true},   {"--size", true},  {"--tilt", true},
    {"--scale", true},  {"--png", true},      {"--svg", true},    {"--draw", false}, {"--solution", false},
};

// The name must match exactly, so case counts. The pointer points into the static table and is
// nullptr when nothing matches.
const OptionKind* FindOption(std::string_view name) {
  for (const OptionKind& option : kOptions) {
    if (option.Name == name) return &option;
  }
  return nullptr;
}

// BadArguments is for mistakes on the command line. The noreturn mark lets callers use Fail in
// paths that then return nothing.
[[noreturn]] void Fail(const std::string& message) { throw BadArguments(message); }

}  // namespace

// Quote keeps at most kQuoteLength bytes inside single quotes. A byte outside 32 to 126 is written
// as \x and two lowercase hex digits, so a tab becomes \x09. When the text was longer, "..." goes
// inside the closing quote.
std::string Quote(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < kQuoteLength; ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (ch < 32 || ch > 126) {
      out += "\\x";
      // The high four bits give the first hex digit and the low four bits give the second.
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    } else {
      out += static_cast<char>(ch);
    }
  }
  if (text.size() > kQuoteLength) out += "...";
  return out + "'";
}

Arguments::Arguments(std::string_view command, const std::vector<std::string>& words,
                     const std::vector<std::string_view>& accepted) {
  for (std::string_view name : accepted) {
    // A name missing from the table is a mistake in the tool itself, so it throws logic_error
    // rather than BadArguments.
    if (FindOption(name) == nullptr) throw std::logic_error("option " + std::string(name) + " is not in the table");
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Help ends the reading at once, so any words after it, even bad ones, are never checked.
    if (word == "--help" || word == "-h") {
      help_ = true;
      return;
    }
    const OptionKind* option = FindOption(word);
    if (option == nullptr) {
      // An empty word or one without a leading '-' is reported as an unexpected argument instead
      // of an unknown option.
      if (!word.empty() && word[0] == '-') Fail("unknown option " + Quote(word));
      Fail("unexpected argument " + Quote(word));
    }
    bool applies = false;
    for (std::string_view name : accepted) applies = applies || name == word;
    if (!applies) Fail(word + " does not apply to " + std::string(command));
    // This check comes before the word is stored, so the second occurrence fails at its own
    // position.
    if (Has(word)) Fail(word + " given twice");
    if (!option->TakesValue) {
      flags_.insert(word);
      continue;
    }
    // The next word is taken as the value whatever it is, so "--seed --draw" makes "--draw" the
    // seed.
    if (i + 1 >= words.size()) Fail("missing value for " + word);
    values_[word] = words[++i];
  }
}

// Only options that take a value are stored in values_, so a flag always yields nullopt here.
std::optional<std::string> Arguments::Value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// The returned reference points into values_ and stays valid while this Arguments object lives.
const std::string& Arguments::Required(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) Fail("missing " + name);
  return it->second;
}

std::optional<long long> ParseCount(const std::string& text) { return ParseWholeNumber(text); }

long long ReadCount(const std::string& option, const std::string& text, long long minimum, long long maximum,
                    const std::string& unit) {
  const auto value = ParseCount(text);
  // Both bounds are inclusive. A failure message reads "--tilt must be a whole number of degrees
  // from", then the two bounds, then the text in quotes.
  if (!value || *value < minimum || *value > maximum) {
    Fail(option + " must be a whole number" + (unit.empty() ? "" : " of " + unit) + " from " +
         std::to_string(minimum) + " to " + std::to_string(maximum) + ", not " + Quote(text));
  }
  return *value;
}

// ParseAmount accepts only digits with at most one point, 1 to 32 characters long. So ".5" and
// "5." are read, while a sign, an exponent, a space or a lone "." is refused.
std::optional<double> ParseAmount(const std::string& text) {
  if (text.empty() || text.size() > 32) return std::nullopt;
  int points = 0;
  int digits = 0;
  for (char ch : text) {
    if (ch == '.') {
      ++points;
    } else if (ch >= '0' && ch <= '9') {
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  if (points > 1 || digits == 0) return std::nullopt;
  // errno is cleared first, because strtod sets it only when it fails and never clears it.
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (errno != 0 || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

// "AxB" split at its first 'x', each part read by parse; empty when either part does not parse.
template <class T>
std::optional<std::pair<T, T>> ParsePair(const std::string& text, std::optional<T> (*parse)(const std::string&)) {
  // The text is split at its first 'x', so with ParseAmount "2x3x4" fails: its second part, "3x4",
  // is not a number.
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto first = parse(text.substr(0, x));
  const auto second = parse(text.substr(x + 1));
  if (!first || !second) return std::nullopt;
  return std::make_pair(*first, *second);
}

}  // namespace

RoomStyle ReadStyle(const Arguments& args) {
  const std::string& text = args.Required("--style");
  const auto style = ParseStyleName(text);
  if (!style) Fail("unknown style " + Quote(text) + " (use " + StyleNameList() + ")");
  return *style;
}

MazeLayout ReadRooms(RoomStyle style, const std::string& text) {
  const auto rooms = ParseRoomCounts(text);
  if (!rooms) Fail("--rooms must look like CxR, not " + Quote(text));
  const LayoutCheck check = CheckRoomCounts(style, rooms->RoomColumns, rooms->RoomRows);
  if (check != LayoutCheck::Ok) Fail(RoomCountsWhy(style, check));
  // The counts are cast to 16 bits only after CheckRoomCounts has accepted them.
  return LayoutFor(style, static_cast<std::int16_t>(rooms->RoomColumns), static_cast<std::int16_t>(rooms->RoomRows));
}

SeedDigits ReadDigits(const std::string& text) {
  const auto digits = ParseDigitsName(text);
  if (!digits) Fail("--digits must be eight decimal digits, not " + Quote(text));
  return *digits;
}

std::string DigitsText(const SeedDigits& digits) { return DigitsName(digits); }

int ReadTilt(const std::string& text) {
  return static_cast<int>(ReadCount("--tilt", text, kMinTilt, kMaxTilt, "degrees"));
}

long long ReadCandidates(const std::string& text) { return ReadCount("--candidates", text, 1, kMaxCandidates); }

int ReadThreads(const std::string& text) {
  return static_cast<int>(ReadCount("--threads", text, 1, kMaxSearchThreads));
}

std::pair<int, int> ReadSize(const std::string& text, int minimum, int maximum) {
  const auto size = ParsePair(text, ParseCount);
  if (!size) Fail("--size must look like WxH in pixels, not " + Quote(text));
  const auto [width, height] = *size;
  // The minimum is checked first, so a size with one side too small and the other too large is
  // reported as too small.
  if (width < minimum || height < minimum) {
    Fail("--size " + Quote(text) + " is too small for a picture: each side needs at least " +
         std::to_string(minimum) + " pixels");
  }
  if (width > maximum || height > maximum) {
    Fail("--size " + Quote(text) + " is too large: each side may have at most " + std::to_string(maximum) +
         " pixels");
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

std::pair<double, double> ReadArea(const std::string& text) {
  // No range is checked here; any pair of amounts that ParseAmount accepts is returned.
  const auto area = ParsePair(text, ParseAmount);
  if (!area) Fail("--area must look like WxH, not " + Quote(text));
  return *area;
}

MazeChoice ReadMazeChoice(const Arguments& args) {
  MazeChoice choice;
  // The style is read first, so a missing or unknown style is reported before any problem with
  // --seed or --digits.
  choice.Style = ReadStyle(args);
  const auto digits = args.Value("--digits");
  const auto seed = args.Value("--seed");
  if (digits && seed) Fail("give --seed or --digits, not both");
  if (!digits && !seed) Fail("missing --seed or --digits");
  // With digits, the choice leaves Seed and Candidates unset and returns early. --candidates is
  // refused here because it applies only to a seed.
  if (digits) {
    if (args.Has("--candidates")) Fail("--candidates needs --seed");
    choice.Digits = ReadDigits(*digits);
    return choice;
  }
  choice.Seed = *seed;
  if (const auto n = args.Value("--candidates")) choice.Candidates = ReadCandidates(*n);
  return choice;
}

}  // namespace wendral::tool
