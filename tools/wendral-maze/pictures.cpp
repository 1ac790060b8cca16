// The maze choice, drawing-area layout and whole-file output of the picture commands.
#include "pictures.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "maze/room_styles.h"
#include "platform/clock.h"

namespace wendral::tool {
namespace {

constexpr double kTwipsPerPixel = 15.0;

// A new file beside path (its name and a random tail), made for this program alone; its name goes to
// `made`. Returns its descriptor, or -1 with errno set.
int OpenBeside(const std::string& path, std::string& made) {
  static std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char tail[24];
    std::snprintf(tail, sizeof tail, ".%012llx~", static_cast<unsigned long long>(random() & 0xffffffffffffULL));
    made = path + tail;
#ifdef _WIN32
    const int fd = _open(made.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    const int fd = open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

long WriteFile(int fd, const char* data, unsigned size) {
#ifdef _WIN32
  return _write(fd, data, size);
#else
  return static_cast<long>(write(fd, data, size));
#endif
}

// The bytes on the disk before the file takes the old one's place.
bool SyncFile(int fd) {
#ifdef _WIN32
  return _commit(fd) == 0;
#else
  return fsync(fd) == 0;
#endif
}

int CloseFile(int fd) {
#ifdef _WIN32
  return _close(fd);
#else
  return close(fd);
#endif
}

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
  if (path.empty()) throw BadArguments("the output file name is empty");
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) throw BadArguments("cannot write " + Quote(path) + ": it is a directory");
  // The picture replaces the file whole (a new file renamed over it): a device or a pipe would be
  // replaced by a plain file, so only plain files are written over.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw BadArguments("cannot write " + Quote(path) + ": it is not a plain file");
  }
  std::string scratch;
  const int fd = OpenBeside(path, scratch);
  if (fd < 0) throw BadArguments("cannot write " + Quote(path) + ": " + std::strerror(errno));
  CloseFile(fd);
  std::remove(scratch.c_str());
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  std::string scratch;
  const int fd = OpenBeside(path, scratch);
  if (fd < 0) throw std::runtime_error("cannot write " + Quote(path) + ": " + std::strerror(errno));
  int failure = 0;
  for (std::size_t done = 0; done < bytes.size() && failure == 0;) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    const auto wrote = WriteFile(fd, bytes.data() + done, chunk);
    if (wrote <= 0) {
      failure = wrote < 0 ? errno : ENOSPC;
    } else {
      done += static_cast<std::size_t>(wrote);
    }
  }
  if (failure == 0 && !SyncFile(fd)) failure = errno;
  if (CloseFile(fd) != 0 && failure == 0) failure = errno;
  std::error_code renamed;
  if (failure == 0) {
    std::filesystem::rename(scratch, path, renamed);
    if (renamed) failure = renamed.value();
  }
  if (failure != 0) {
    std::remove(scratch.c_str());
    throw std::runtime_error("cannot write " + Quote(path) + ": " +
                             (renamed ? renamed.message() : std::string(std::strerror(failure))));
  }
}

}  // namespace wendral::tool
