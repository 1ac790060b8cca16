// The maze choice, drawing-area layout and whole-file output of the picture commands.
#include "pictures.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <stdexcept>

#include "maze/room_styles.h"
#include "platform/clock.h"

namespace wendral::tool {
namespace {

constexpr double kTwipsPerPixel = 15.0;

}  // namespace

MazeLayout LayoutForDrawingArea(RoomStyle style, int width, int height) {
  const double w = width * kTwipsPerPixel;
  const double h = height * kTwipsPerPixel;
  return StyleFacts(style).LayoutForArea(w, h);
}

SeedDigits FillMaze(const MazeChoice& choice, Maze& maze) {
  if (choice.Digits) {
    MeasureCandidate(choice.Style, *choice.Digits, maze);
    return *choice.Digits;
  }
  SearchLimit limit;  // the game's time budget unless a count is given
  limit.CandidateCount = choice.Candidates;
  limit.Clock = ReadClock;
  return SearchMaze(choice.Style, choice.Seed, maze, limit).BestDigits;
}

void CheckWritable(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (path.empty()) throw BadArguments("the output file name is empty");
  const QFileInfo info(name);
  if (info.isDir()) throw BadArguments("cannot write " + Quote(path) + ": it is a directory");
  // The picture replaces the file whole (a new file renamed over it): a device or a pipe would be
  // replaced by a plain file, so only plain files are written over.
  if (info.exists() && !info.isFile()) throw BadArguments("cannot write " + Quote(path) + ": it is not a plain file");
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) {
    throw BadArguments("cannot write " + Quote(path) + ": " + file.errorString().toStdString());
  }
  file.cancelWriting();
}

void WriteWhole(const std::string& path, const QByteArray& bytes) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw std::runtime_error("cannot write " + Quote(path) + ": " + file.errorString().toStdString());
  }
}

}  // namespace wendral::tool
