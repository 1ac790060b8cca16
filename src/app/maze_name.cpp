// Reading and writing a maze's name: the web address fragment and the desktop game's options share
// one set of fields (style, rooms, digits, tilt) and one set of checks; only the spelling differs.
#include "app/maze_name.h"

#include <array>
#include <utility>

#include "platform/window.h"

namespace wendral {
namespace {

// The order of these fields indexes both kFieldNames and GivenFields::Values, and kFieldCount
// sizes both, so a new field must go before kFieldCount.
enum Field { kStyle, kRooms, kDigits, kTilt, kFieldCount };

// Each name is spelled the same way in a fragment and after "--" in an option, and FieldNamed
// matches it exactly, case included.
constexpr std::array<const char*, kFieldCount> kFieldNames = {"style", "rooms", "digits", "tilt"};

// The field values as given, and how the source spells a field in a message ("rooms=" or "--rooms ").
struct GivenFields {
  // A slot is empty until its field is given, so a filled slot is what reveals a duplicate and an
  // empty one a missing field.
  std::array<std::optional<std::string>, kFieldCount> Values;
  bool Options = false;
};

std::string Spelled(const GivenFields& given, Field field) {
  return given.Options ? std::string("--") + kFieldNames[field] : std::string(kFieldNames[field]);
}

// How a value is quoted in a message: as given, cut short if long, so one line stays one line.
std::string Shown(std::string_view text) {
  std::string out;
  // At most 40 characters are kept. Control bytes and bytes from 0x7f upward become '?', so a
  // multi-byte UTF-8 character shows as several '?'.
  for (char ch : text.substr(0, 40)) {
    const auto byte = static_cast<unsigned char>(ch);
    out.push_back(byte < 0x20 || byte >= 0x7f ? '?' : ch);
  }
  if (text.size() > 40) out += "...";
  return "\"" + out + "\"";
}

std::string Spelled(const GivenFields& given, Field field, std::string_view value) {
  // For example, "40y22" shows as rooms="40y22" in a fragment and as --rooms "40y22" in options.
  return Spelled(given, field) + (given.Options ? " " : "=") + Shown(value);
}

NamedMazeReading Ignored(std::string why) { return NamedMazeReading{std::nullopt, std::move(why)}; }

bool AllDecimal(std::string_view text) {
  // An empty text is not decimal, so "x22" fails at its column count.
  if (text.empty()) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

// A whole number of at most 9 decimal digits (more reads as "too large" to the callers' checks).
std::optional<long long> Count(std::string_view text) {
  if (!AllDecimal(text)) return std::nullopt;
  // Leading zeros count towards the nine, so "0000000040" (ten characters) reads as 1'000'000'000
  // without being parsed.
  if (text.size() > 9) return 1'000'000'000LL;
  long long value = 0;
  // With nine digits at most, the value stays below 1'000'000'000 and fits easily.
  for (char ch : text) value = value * 10 + (ch - '0');
  return value;
}

// Only called with a failed check; Ok gives an empty reason.
std::string RoomsWhy(RoomStyle style, LayoutCheck check) {
  const bool hex = style == RoomStyle::Hex;
  const std::string kind = hex ? "hexagonal" : "square";
  switch (check) {
    case LayoutCheck::TooFewColumns:
      return kind + " mazes need at least " + std::to_string(hex ? kMinHexRoomColumns : kMinSquareRoomColumns) +
             " room columns";
    case LayoutCheck::TooFewRows:
      return kind + " mazes need at least " + std::to_string(hex ? kMinHexRoomRows : kMinSquareRoomRows) + " room rows";
    case LayoutCheck::EvenHexColumns:
      return "hexagonal mazes need an odd number of room columns";
    case LayoutCheck::TooManyRooms:
      return kind + " mazes have at most " + std::to_string(hex ? kMaxHexRoomCount : kMaxSquareRoomCount) + " rooms";
    case LayoutCheck::Ok:
      break;
  }
  return {};
}

// Checks the fields of one name; every message names the field as the source spells it.
NamedMazeReading ReadFields(const GivenFields& given) {
  // The required fields are checked in this order, so only the first missing one is reported; tilt
  // may be left out.
  for (Field f : {kStyle, kRooms, kDigits}) {
    if (!given.Values[f]) return Ignored("missing " + Spelled(given, f));
  }
  NamedMaze maze;
  const std::string& style = *given.Values[kStyle];
  if (style == "square") {
    maze.Style = RoomStyle::Square;
  } else if (style == "hex") {
    maze.Style = RoomStyle::Hex;
  } else {
    return Ignored(Spelled(given, kStyle, style) + ": the style is square or hex");
  }

  const std::string& rooms = *given.Values[kRooms];
  // The text splits at the first lowercase 'x': "40x22" gives 40 and 22, while "40x22x3" leaves
  // rows "22x3", which fails, and "40X22" has no split at all.
  const auto x = rooms.find('x');
  const auto columns = x == std::string::npos ? std::nullopt : Count(std::string_view(rooms).substr(0, x));
  const auto rows = x == std::string::npos ? std::nullopt : Count(std::string_view(rooms).substr(x + 1));
  if (!columns || !rows) {
    return Ignored(Spelled(given, kRooms, rooms) + ": rooms are room columns x room rows, such as 40x22");
  }
  // The counts are narrowed to std::int16_t only after this check passes.
  const LayoutCheck check = CheckRoomCounts(maze.Style, *columns, *rows);
  if (check != LayoutCheck::Ok) return Ignored(Spelled(given, kRooms, rooms) + ": " + RoomsWhy(maze.Style, check));
  maze.RoomColumns = static_cast<std::int16_t>(*columns);
  maze.RoomRows = static_cast<std::int16_t>(*rows);

  const std::string& digits = *given.Values[kDigits];
  // The length must equal maze.Digits.size(), which is eight according to the message, and every
  // character must be 0 to 9.
  if (digits.size() != maze.Digits.size() || !AllDecimal(digits)) {
    return Ignored(Spelled(given, kDigits, digits) + ": the digits are exactly eight decimal digits");
  }
  // Digit k comes from character k, stored as its value 0 to 9.
  for (std::size_t k = 0; k < maze.Digits.size(); ++k) maze.Digits[k] = static_cast<Byte>(digits[k] - '0');

  // Without a tilt, the maze keeps NamedMaze's default.
  if (const auto& tiltText = given.Values[kTilt]) {
    const auto tilt = Count(*tiltText);
    // The bounds are the scroll bar's, and "-5" fails because '-' is not a decimal digit.
    if (!tilt || *tilt < WindowDesign::kScrollMin || *tilt > WindowDesign::kScrollMax) {
      return Ignored(Spelled(given, kTilt, *tiltText) + ": the tilt is a whole number of degrees from " +
                     std::to_string(WindowDesign::kScrollMin) + " to " + std::to_string(WindowDesign::kScrollMax));
    }
    maze.Tilt = static_cast<std::int16_t>(*tilt);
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
  // Only one leading '#' is removed, and a lone "#" reads as nothing: no maze and no message.
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  if (fragment.empty()) return {};
  GivenFields given;
  // Each pass takes the text up to the next '&'. A trailing '&' leaves an empty part with no '=',
  // which is reported as malformed.
  while (true) {
    const auto amp = fragment.find('&');
    const std::string_view pair = fragment.substr(0, amp);
    const auto eq = pair.find('=');
    if (eq == std::string_view::npos) {
      return Ignored("malformed maze address " + Shown(pair) + ": each part is name=value, joined by &");
    }
    // The split is at the first '=', so a value may itself contain '='. An empty value such as
    // "rooms=" passes here and fails in ReadFields.
    const std::string_view name = pair.substr(0, eq);
    const auto field = FieldNamed(name);
    if (!field) return Ignored("unknown name " + Shown(name) + " in the maze address (style, rooms, digits, tilt)");
    // A second copy is refused even when it repeats the same value.
    if (given.Values[*field]) return Ignored(std::string(kFieldNames[*field]) + " given twice in the maze address");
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
  // Arguments are read in pairs: the option at i and its value at i + 1.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& option = args[i];
    // rfind at position 0 tests whether the option begins with "--".
    const auto field = option.rfind("--", 0) == 0 ? FieldNamed(std::string_view(option).substr(2)) : std::nullopt;
    if (!field) return Ignored("unknown option " + Shown(option) + " (--style, --rooms, --digits, --tilt)");
    if (given.Values[*field]) return Ignored(option + " given twice");
    if (i + 1 >= args.size()) return Ignored(option + " needs a value");
    given.Values[*field] = args[i + 1];
  }
  return ReadFields(given);
}

std::string MazeFragment(const NamedMaze& maze) {
  std::string digits;
  // The % 10 keeps every character a decimal digit, so the text can be read back by
  // ReadMazeFragment.
  for (Byte d : maze.Digits) digits.push_back(static_cast<char>('0' + d % 10));
  // Tilt is always written, even at its default of 45.
  return std::string("style=") + (maze.Style == RoomStyle::Hex ? "hex" : "square") +
         "&rooms=" + std::to_string(maze.RoomColumns) + "x" + std::to_string(maze.RoomRows) + "&digits=" + digits +
         "&tilt=" + std::to_string(maze.Tilt);
}

}  // namespace wendral
