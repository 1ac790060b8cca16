// Reading and writing a maze's name: the web address fragment, a link and the game's options share
// one set of fields (style, rooms, digits, tilt) and one set of checks; only the spelling differs.
#include "maze/named_maze.h"

#include <array>
#include <utility>

#include "maze/room_styles.h"

namespace wendral {

// Digits accumulate left to right, so "123" goes 1, 12, 123. Empty text and any character other
// than '0' to '9' give none, so signs, blanks and points are refused.
std::optional<long long> ParseWholeNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Once the value reaches a tenth of the ceiling, the next digit would meet or pass it. The
    // value is then pinned at kWholeNumberCeiling and stays there for every later digit, so a
    // digit string of any length never overflows long long.
    value = value >= kWholeNumberCeiling / 10 ? kWholeNumberCeiling : value * 10 + (ch - '0');
  }
  return value;
}

// The match is exact against each table entry's Name: no case folding and no trimming.
std::optional<RoomStyle> ParseStyleName(std::string_view text) {
  for (const RoomStyleFacts& facts : RoomStyles()) {
    if (text == facts.Name) return facts.Style;
  }
  return std::nullopt;
}

// StyleFacts falls back to the default style's entry for an out-of-range value, so this always
// returns one of the table's names.
std::string StyleName(RoomStyle style) { return StyleFacts(style).Name; }

std::optional<RoomCounts> ParseRoomCounts(std::string_view text) {
  // The text splits at the first 'x'. "40x22x3" gives rows "22x3", which fails as a non-digit, and
  // "x22" fails on its empty column part. Clamped huge numbers pass here and are judged later by
  // CheckRoomCounts.
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto columns = ParseWholeNumber(text.substr(0, x));
  const auto rows = ParseWholeNumber(text.substr(x + 1));
  if (!columns || !rows) return std::nullopt;
  return RoomCounts{*columns, *rows};
}

// There is one message per failing check. Ok falls through to an empty string.
std::string RoomCountsWhy(RoomStyle style, LayoutCheck check) {
  const RoomStyleFacts& facts = StyleFacts(style);
  switch (check) {
    case LayoutCheck::TooFewColumns:
      return std::string(facts.Adjective) + " mazes need at least " + std::to_string(facts.MinRoomColumns) +
             " room columns";
    case LayoutCheck::TooFewRows:
      return "mazes need at least " + std::to_string(facts.MinRoomRows) + " room rows";
    case LayoutCheck::EvenHexColumns:
      return std::string(facts.Adjective) + " mazes need an odd number of room columns";
    case LayoutCheck::TooManyRooms:
      return std::string("too many rooms: a ") + facts.Adjective + " maze has at most " +
             std::to_string(facts.MaxRoomCount);
    case LayoutCheck::Ok:
      break;
  }
  return {};
}

std::optional<SeedDigits> ParseDigitsName(std::string_view text) {
  SeedDigits digits{};
  // Only text exactly as long as SeedDigits is read. Each character then becomes one digit value
  // from 0 to 9.
  if (text.size() != digits.size()) return std::nullopt;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
    digits[k] = static_cast<Byte>(text[k] - '0');
  }
  return digits;
}

std::string DigitsName(const SeedDigits& digits) {
  std::string text;
  // The % 10 keeps every character a decimal digit even for a stored byte above 9, so the text
  // always has the length and form ParseDigitsName accepts.
  for (Byte d : digits) text.push_back(static_cast<char>('0' + d % 10));
  return text;
}

std::optional<std::int16_t> ParseTilt(std::string_view text) {
  const auto tilt = ParseWholeNumber(text);
  // The range check comes before the narrowing to int16. A clamped huge number exceeds kMaxTilt
  // and is refused.
  if (!tilt || *tilt < kMinTilt || *tilt > kMaxTilt) return std::nullopt;
  return static_cast<std::int16_t>(*tilt);
}

namespace {

// The enumerators double as indexes into kFieldNames and GivenFields::Values, so their order must
// match the names.
enum Field { kStyle, kRooms, kDigits, kTilt, kFieldCount };

constexpr std::array<const char*, kFieldCount> kFieldNames = {"style", "rooms", "digits", "tilt"};

// The field values as given, and how the source spells a field in a message ("rooms=" or "--rooms ").
struct GivenFields {
  // Values are indexed by Field. An unset entry means the field was not given at all, which only
  // tilt may be.
  std::array<std::optional<std::string>, kFieldCount> Values;
  bool Options = false;
};

std::string Spelled(const GivenFields& given, Field field) {
  return given.Options ? std::string("--") + kFieldNames[field] : std::string(kFieldNames[field]);
}

// How a value is quoted in a message: as given, cut short if long, so one line stays one line.
std::string Shown(std::string_view text) {
  // The message keeps at most the first 40 characters. Control bytes and bytes from 0x7f up become
  // '?', which keeps the message on one line.
  std::string out;
  for (char ch : text.substr(0, 40)) {
    const auto byte = static_cast<unsigned char>(ch);
    out.push_back(byte < 0x20 || byte >= 0x7f ? '?' : ch);
  }
  if (text.size() > 40) out += "...";
  return "\"" + out + "\"";
}

std::string Spelled(const GivenFields& given, Field field, std::string_view value) {
  // This gives `rooms="40y22"` for a fragment and `--rooms "40y22"` for options.
  return Spelled(given, field) + (given.Options ? " " : "=") + Shown(value);
}

NamedMazeReading Ignored(std::string why) { return NamedMazeReading{std::nullopt, std::move(why)}; }

// Checks the fields of one name; every message names the field as the source spells it.
NamedMazeReading ReadFields(const GivenFields& given) {
  // All three required fields are checked for presence before any is parsed, so the first missing
  // one in this order is the one reported.
  for (Field f : {kStyle, kRooms, kDigits}) {
    if (!given.Values[f]) return Ignored("missing " + Spelled(given, f));
  }
  NamedMaze maze;
  const std::string& style = *given.Values[kStyle];
  const auto parsedStyle = ParseStyleName(style);
  if (!parsedStyle) return Ignored(Spelled(given, kStyle, style) + ": the style is " + StyleNameList());
  maze.Style = *parsedStyle;

  const std::string& rooms = *given.Values[kRooms];
  const auto counts = ParseRoomCounts(rooms);
  if (!counts) {
    return Ignored(Spelled(given, kRooms, rooms) + ": rooms are room columns x room rows, such as 40x22");
  }
  // The counts are checked against the style's limits while still long long, before they are
  // narrowed to int16.
  const LayoutCheck check = CheckRoomCounts(maze.Style, counts->RoomColumns, counts->RoomRows);
  if (check != LayoutCheck::Ok) {
    return Ignored(Spelled(given, kRooms, rooms) + ": " + RoomCountsWhy(maze.Style, check));
  }
  maze.RoomColumns = static_cast<std::int16_t>(counts->RoomColumns);
  maze.RoomRows = static_cast<std::int16_t>(counts->RoomRows);

  const std::string& digits = *given.Values[kDigits];
  const auto parsedDigits = ParseDigitsName(digits);
  if (!parsedDigits) {
    return Ignored(Spelled(given, kDigits, digits) + ": the digits are exactly eight decimal digits");
  }
  maze.Digits = *parsedDigits;

  // When tilt is absent, NamedMaze's kDefaultTilt stays.
  if (const auto& tiltText = given.Values[kTilt]) {
    const auto tilt = ParseTilt(*tiltText);
    if (!tilt) {
      return Ignored(Spelled(given, kTilt, *tiltText) + ": the tilt is a whole number of degrees from " +
                     std::to_string(kMinTilt) + " to " + std::to_string(kMaxTilt));
    }
    maze.Tilt = *tilt;
  }
  return NamedMazeReading{maze, {}};
}

std::optional<Field> FieldNamed(std::string_view name) {
  for (int f = 0; f < kFieldCount; ++f) {
    if (name == kFieldNames[static_cast<std::size_t>(f)]) return static_cast<Field>(f);
  }
  return std::nullopt;
}

}  // namespace

NamedMazeReading ReadMazeFragment(std::string_view fragment) {
  // Only one leading '#' is removed. An empty rest yields a default reading: no maze and an empty
  // Why.
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  if (fragment.empty()) return {};
  GivenFields given;
  while (true) {
    const auto amp = fragment.find('&');
    const std::string_view pair = fragment.substr(0, amp);
    const auto eq = pair.find('=');
    // Each '&'-separated part needs an '='. A trailing or doubled '&' leaves an empty part, which
    // is reported as malformed.
    if (eq == std::string_view::npos) {
      return Ignored("malformed maze address " + Shown(pair) + ": each part is name=value, joined by &");
    }
    const std::string_view name = pair.substr(0, eq);
    const auto field = FieldNamed(name);
    if (!field) return Ignored("unknown name " + Shown(name) + " in the maze address (style, rooms, digits, tilt)");
    if (given.Values[*field]) return Ignored(std::string(kFieldNames[*field]) + " given twice in the maze address");
    // The value is everything after the first '=', so it may itself hold '=' or be empty. An empty
    // value fails in the field's own parse.
    given.Values[*field] = std::string(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    fragment.remove_prefix(amp + 1);
  }
  return ReadFields(given);
}

NamedMazeReading ReadMazeOptions(const std::vector<std::string>& args) {
  if (args.empty()) return {};
  GivenFields given;
  given.Options = true;
  // Arguments are read as option/value pairs. The next argument is taken as the value even when it
  // starts with "--". For example, {"--style", "hex", "--rooms"} reports "--rooms needs a value".
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& option = args[i];
    // rfind with position 0 is a prefix test for "--".
    const auto field = option.rfind("--", 0) == 0 ? FieldNamed(std::string_view(option).substr(2)) : std::nullopt;
    if (!field) return Ignored("unknown option " + Shown(option) + " (--style, --rooms, --digits, --tilt)");
    if (given.Values[*field]) return Ignored(option + " given twice");
    if (i + 1 >= args.size()) return Ignored(option + " needs a value");
    given.Values[*field] = args[i + 1];
  }
  return ReadFields(given);
}

NamedMazeReading ReadMazeArguments(const std::vector<std::string>& args) {
  // A lone word not starting with "--" that holds '#' or '=' is read as a fragment, from its first
  // '#' onward. The part before, such as a link's host and path, is dropped. A word without '#' is
  // read whole. Anything else, such as the single word "hex", goes to options and is refused as an
  // unknown option.
  if (args.size() == 1 && args[0].rfind("--", 0) != 0 && args[0].find_first_of("#=") != std::string::npos) {
    const std::string& word = args[0];
    const auto hash = word.find('#');
    return ReadMazeFragment(hash == std::string::npos ? std::string_view(word) : std::string_view(word).substr(hash));
  }
  return ReadMazeOptions(args);
}

std::string MazeFragment(const NamedMaze& maze) {
  // Tilt is always written and the fields follow the reader's names. ReadMazeFragment therefore
  // reads the result back as the same fields when they lie within the checks.
  return "style=" + StyleName(maze.Style) + "&rooms=" + std::to_string(maze.RoomColumns) + "x" +
         std::to_string(maze.RoomRows) + "&digits=" + DigitsName(maze.Digits) + "&tilt=" + std::to_string(maze.Tilt);
}

}  // namespace wendral
