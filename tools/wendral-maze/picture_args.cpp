// Options, maze choice and whole-file output of the picture commands.
#include "platform/clock.h"
#include "picture_args.h"

#include <QFileInfo>
#include <QSaveFile>

#include "maze/area_layout.h"

namespace wendral::pictures {
namespace {

// Upper bound for --candidates; nine digits long, so any count that ParseCount accepts fits the
// check below without overflow.
constexpr long long kMaxCandidates = 100000000;
// Drawing-area pixels become 1/1440-inch units at 15 per pixel: a 640x480 area is 9600x7200 units.
constexpr double kTwipsPerPixel = 15.0;

// A whole number of decimal digits only, at most 9 of them.
std::optional<long long> ParseCount(const std::string& text) {
  // The nine-digit cap keeps value at most 999999999, so the loop cannot overflow; ten or more
  // digits read as no count at all.
  if (text.empty() || text.size() > 9) return std::nullopt;
  long long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

}  // namespace

std::string Quote(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "'";
  // Only the first 60 bytes are copied; bytes from 128 up pass through unescaped, and only bytes
  // below 32 and 127 become \xHH, e.g. a tab as \x09.
  for (std::size_t i = 0; i < text.size() && i < 60; ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (ch < 32 || ch == 127) {
      out += "\\x";
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    } else {
      out += static_cast<char>(ch);
    }
  }
  // A cut text is marked by "..." inside the closing quote.
  if (text.size() > 60) out += "...";
  return out + "'";
}

Arguments::Arguments(int argc, char** argv, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flags) {
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    // Flags are looked up before value options, so a name in both sets is read as a flag.
    if (flags.count(arg)) {
      if (!flags_.insert(arg).second) throw BadInput(arg + " given twice");
      continue;
    }
    if (valueOptions.count(arg)) {
      if (i + 1 >= argc) throw BadInput("missing value for " + arg);
      if (values_.count(arg)) throw BadInput(arg + " given twice");
      // The next word is taken as the value even if it starts with '-', so "--seed --digits" gives
      // --seed the value "--digits".
      values_[arg] = argv[++i];
      continue;
    }
    // Any other word ends the reading with an error; a leading '-' decides only which message is
    // given.
    if (!arg.empty() && arg[0] == '-') throw BadInput("unknown option " + Quote(arg));
    throw BadInput("unexpected argument " + Quote(arg));
  }
}

const std::string& Arguments::Required(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) throw BadInput("missing " + name);
  return it->second;
}

std::optional<std::string> Arguments::Value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

SeedDigits ParseDigits(const std::string& text) {
  SeedDigits digits{};
  // The length is checked first, so the loop never indexes past a shorter text; it stops at the
  // first non-digit, e.g. "1234567a" fails at k = 7.
  bool ok = text.size() == 8;
  for (std::size_t k = 0; ok && k < 8; ++k) {
    ok = text[k] >= '0' && text[k] <= '9';
    if (ok) digits[k] = static_cast<Byte>(text[k] - '0');
  }
  if (!ok) throw BadInput("--digits must be eight decimal digits, not " + Quote(text));
  return digits;
}

std::string DigitsText(const SeedDigits& digits) {
  std::string text;
  for (Byte d : digits) text.push_back(static_cast<char>('0' + d));
  return text;
}

MazeChoice ParseMazeChoice(const Arguments& args) {
  MazeChoice choice;
  const std::string& style = args.Required("--style");
  if (style == "square") {
    choice.Style = RoomStyle::Square;
  } else if (style == "hex") {
    choice.Style = RoomStyle::Hex;
  } else {
    throw BadInput("unknown style " + Quote(style) + " (use square or hex)");
  }
  const auto digits = args.Value("--digits");
  const auto seed = args.Value("--seed");
  // --seed and --digits are exclusive and one of them is required, so exactly one branch below
  // fills the choice.
  if (digits && seed) throw BadInput("give --seed or --digits, not both");
  if (!digits && !seed) throw BadInput("missing --seed or --digits");
  if (digits) {
    // A count only limits a search, so it is refused when fixed digits name the maze.
    if (args.Has("--candidates")) throw BadInput("--candidates needs --seed");
    choice.Digits = ParseDigits(*digits);
    return choice;
  }
  choice.Seed = *seed;
  // Without --candidates, Candidates stays 0, which FillMaze passes on as the game's time budget.
  if (const auto n = args.Value("--candidates")) {
    const auto count = ParseCount(*n);
    if (!count || *count < 1 || *count > kMaxCandidates) {
      throw BadInput("--candidates must be a whole number from 1 to 100000000, not " + Quote(*n));
    }
    choice.Candidates = *count;
  }
  return choice;
}

std::pair<int, int> ParseSize(const std::string& text, int minimum, int maximum) {
  // Splits at the first 'x': "640x480" gives 640 and 480, while "640x" or "6x4x2" leaves a side
  // that ParseCount refuses.
  const auto x = text.find('x');
  const auto width = x == std::string::npos ? std::nullopt : ParseCount(text.substr(0, x));
  const auto height = x == std::string::npos ? std::nullopt : ParseCount(text.substr(x + 1));
  if (!width || !height) throw BadInput("--size must look like WxH in pixels, not " + Quote(text));
  // Both sides are checked against the minimum before either is checked against the maximum, so a
  // 10x99999 size reports too small.
  if (*width < minimum || *height < minimum) {
    throw BadInput("--size " + text + " is too small for a picture: each side needs at least " +
                   std::to_string(minimum) + " pixels");
  }
  if (*width > maximum || *height > maximum) {
    throw BadInput("--size " + text + " is too large: each side may have at most " + std::to_string(maximum) +
                   " pixels");
  }
  return {static_cast<int>(*width), static_cast<int>(*height)};
}

MazeLayout LayoutForDrawingArea(RoomStyle style, int width, int height) {
  const double w = width * kTwipsPerPixel;
  const double h = height * kTwipsPerPixel;
  if (style == RoomStyle::Hex) return HexLayoutForArea(w, h);
  const RoomCounts rooms = SquareRoomsWithinLimits(w, h);
  // Square room counts are narrowed to int16 for SquareLayout.
  return SquareLayout(static_cast<std::int16_t>(rooms.RoomColumns), static_cast<std::int16_t>(rooms.RoomRows));
}

SeedDigits FillMaze(const MazeChoice& choice, Maze& maze) {
  if (choice.Digits) {
    // The maze must already be laid out; the given digits build it directly, with no search.
    MeasureCandidate(choice.Style, *choice.Digits, maze);
    return *choice.Digits;
  }
  SearchLimit limit;  // the game's time budget unless a count is given
  limit.CandidateCount = choice.Candidates;
  limit.Clock = ReadClock;
  // Only the chosen digits are returned; the maze itself is filled in place by SearchMaze.
  return SearchMaze(choice.Style, choice.Seed, maze, limit).BestDigits;
}

void CheckWritable(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (path.empty()) throw BadInput("the output file name is empty");
  // A directory is refused before any open, giving a clearer message than the open error would.
  if (QFileInfo(name).isDir()) throw BadInput("cannot write " + Quote(path) + ": it is a directory");
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) {
    throw BadInput("cannot write " + Quote(path) + ": " + file.errorString().toStdString());
  }
  // The open only proves the path can be written; cancelWriting discards it, so no file is made or
  // changed.
  file.cancelWriting();
}

void WriteWhole(const std::string& path, const QByteArray& bytes) {
  QSaveFile file(QString::fromStdString(path));
  // A short write counts as failure as well; on any failure the file is not committed, so path
  // keeps its old content.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw BadInput("cannot write " + Quote(path) + ": " + file.errorString().toStdString());
  }
}

}  // namespace wendral::pictures
