// Reading and writing the name of a maze: as an address fragment and as the game's options.
#include "app/maze_name.h"

#include <map>

namespace wendral {
namespace {

constexpr int kMinTilt = 30;
constexpr int kMaxTilt = 60;

// A whole number of at most nine decimal digits, nothing else.
std::optional<long long> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  long long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

// Text safe for a one-line message: printable ASCII only, at most 40 characters.
std::string Shown(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < 40; ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (ch < 32 || ch > 126) {
      out += "\\x";
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    } else {
      out += static_cast<char>(ch);
    }
  }
  if (text.size() > 40) out += "...";
  return out + "'";
}

// Reads the four named values into a maze; the first fault found says why none is read.
NamedMazeReading ReadValues(const std::map<std::string, std::string>& values) {
  NamedMazeReading reading;
  auto fail = [&reading](std::string why) {
    reading.Why = std::move(why);
    return reading;
  };
  for (const char* key : {"style", "rooms", "digits", "tilt"}) {
    if (values.count(key) == 0) return fail(std::string("no ") + key + " given");
  }
  NamedMaze maze;
  const std::string& style = values.at("style");
  if (style == "square") {
    maze.Style = RoomStyle::Square;
  } else if (style == "hex") {
    maze.Style = RoomStyle::Hex;
  } else {
    return fail("style must be square or hex, not " + Shown(style));
  }
  const std::string& rooms = values.at("rooms");
  const auto x = rooms.find('x');
  const auto columns = x == std::string::npos ? std::nullopt : WholeNumber(std::string_view(rooms).substr(0, x));
  const auto rows = x == std::string::npos ? std::nullopt : WholeNumber(std::string_view(rooms).substr(x + 1));
  if (!columns || !rows) return fail("rooms must look like CxR, not " + Shown(rooms));
  switch (CheckRoomCounts(maze.Style, *columns, *rows)) {
    case LayoutCheck::Ok: break;
    case LayoutCheck::TooFewColumns: return fail("rooms " + rooms + " has too few room columns for this style");
    case LayoutCheck::TooFewRows: return fail("rooms " + rooms + " has too few room rows (at least 2)");
    case LayoutCheck::EvenHexColumns: return fail("rooms " + rooms + ": hexagonal mazes need an odd column count");
    case LayoutCheck::TooManyRooms: return fail("rooms " + rooms + " is more rooms than a maze may have");
  }
  maze.RoomColumns = static_cast<std::int16_t>(*columns);
  maze.RoomRows = static_cast<std::int16_t>(*rows);
  const std::string& digits = values.at("digits");
  bool eight = digits.size() == 8;
  for (std::size_t k = 0; eight && k < 8; ++k) {
    eight = digits[k] >= '0' && digits[k] <= '9';
    if (eight) maze.Digits[k] = static_cast<Byte>(digits[k] - '0');
  }
  if (!eight) return fail("digits must be eight decimal digits, not " + Shown(digits));
  const std::string& tiltText = values.at("tilt");
  const auto tilt = WholeNumber(tiltText);
  if (!tilt || *tilt < kMinTilt || *tilt > kMaxTilt) {
    return fail("tilt must be a whole number of degrees from 30 to 60, not " + Shown(tiltText));
  }
  maze.Tilt = static_cast<std::int16_t>(*tilt);
  reading.Maze = maze;
  return reading;
}

}  // namespace

NamedMazeReading ReadMazeFragment(std::string_view fragment) {
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  if (fragment.empty()) return {};
  std::map<std::string, std::string> values;
  while (!fragment.empty()) {
    const auto amp = fragment.find('&');
    const std::string_view pair = fragment.substr(0, amp);
    fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
    const auto eq = pair.find('=');
    if (eq == std::string_view::npos) return {std::nullopt, "the address names no maze: " + Shown(pair) + " has no '='"};
    const std::string key(pair.substr(0, eq));
    if (key != "style" && key != "rooms" && key != "digits" && key != "tilt") {
      return {std::nullopt, "the address names no maze: unknown key " + Shown(key)};
    }
    if (!values.emplace(key, std::string(pair.substr(eq + 1))).second) {
      return {std::nullopt, "the address names no maze: " + key + " given twice"};
    }
  }
  NamedMazeReading reading = ReadValues(values);
  if (!reading.Maze) reading.Why = "the address names no maze: " + reading.Why;
  return reading;
}

NamedMazeReading ReadMazeOptions(const std::vector<std::string>& args) {
  if (args.empty()) return {};
  std::map<std::string, std::string> values;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg != "--style" && arg != "--rooms" && arg != "--digits" && arg != "--tilt") {
      return {std::nullopt, "unknown option " + Shown(arg) + " ignored; starting a new maze"};
    }
    if (i + 1 >= args.size()) return {std::nullopt, "missing value for " + arg + "; starting a new maze"};
    if (!values.emplace(arg.substr(2), args[i + 1]).second) {
      return {std::nullopt, arg + " given twice; starting a new maze"};
    }
    ++i;
  }
  NamedMazeReading reading = ReadValues(values);
  if (!reading.Maze) {
    // Options name the value with its dashes.
    std::string why = reading.Why;
    for (const char* key : {"style", "rooms", "digits", "tilt"}) {
      if (why.rfind(key, 0) == 0) why = "--" + why;
      if (why.rfind(std::string("no ") + key, 0) == 0) why = "no --" + why.substr(3);
    }
    reading.Why = why + "; starting a new maze";
  }
  return reading;
}

std::string MazeFragment(const NamedMaze& maze) {
  std::string digits;
  for (Byte d : maze.Digits) digits.push_back(static_cast<char>('0' + d));
  return std::string("style=") + (maze.Style == RoomStyle::Hex ? "hex" : "square") +
         "&rooms=" + std::to_string(maze.RoomColumns) + "x" + std::to_string(maze.RoomRows) + "&digits=" + digits +
         "&tilt=" + std::to_string(maze.Tilt);
}

}  // namespace wendral
