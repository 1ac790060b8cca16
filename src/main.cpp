// Wendral: a maze drawn in perspective, walked with the keyboard or the mouse. Starts the one window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>

#include "app/form.h"
#include "platform/qt/app_icon.h"
#include "platform/qt/qt_window.h"

namespace {

// True when a display looks reachable, so Qt's own start-up (which aborts without one) can run.
bool DisplayAvailable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0) return true;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland != nullptr && *wayland != '\0' && (platform == nullptr || *platform == '\0')) return true;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  if (display[0] != ':') return true;  // a remote display: let the toolkit try
  const std::string number(display + 1, std::strcspn(display + 1, "."));
  struct stat st {};
  const std::string socket = "/tmp/.X11-unix/X" + number;
  return stat(socket.c_str(), &st) == 0;
}

// The maze named by the arguments: the options, or one argument that is a maze's link (a page's
// address with its fragment, the fragment with or without its '#', as "Copy maze link" gives it).
wendral::NamedMazeReading ReadStartMaze(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--", 2) != 0) {
    const std::string_view link(argv[1]);
    const std::size_t hash = link.find('#');
    return wendral::ReadMazeFragment(hash == std::string_view::npos ? link : link.substr(hash + 1));
  }
  return wendral::ReadMazeOptions(std::vector<std::string>(argv + 1, argv + argc));
}

}  // namespace

int main(int argc, char** argv) {
  // --version answers alone, before anything looks for a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") != 0) continue;
    if (argc != 2) {
      std::fprintf(stderr, "wendral: --version takes no other arguments\n");
      return 2;
    }
    std::printf("wendral %s\n", WENDRAL_VERSION);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs("usage: wendral [--style square|hex --rooms CxR --digits DDDDDDDD --tilt 30..60]\n"
               "       wendral LINK\n"
               "Without options the game starts with a new maze; with them, with exactly that maze.\n"
               "LINK is a maze's link or its name as \"Copy maze link\" (Ctrl+L) gives it:\n"
               "style=square&rooms=40x22&digits=38371842&tilt=45.\n",
               stdout);
    return 0;
  }
  // A named maze to start with; options that name none are reported and the game starts as usual.
  const wendral::NamedMazeReading start = ReadStartMaze(argc, argv);
  if (!start.Why.empty()) std::fprintf(stderr, "wendral: the maze options are ignored: %s\n", start.Why.c_str());
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "wendral: no display found; run it on a desktop, or under a virtual display: xvfb-run wendral\n");
    return 1;
  }
  // The toolkit sees only the program's name: its own options (such as -style) must not take the
  // game's --style.
  int toolkitArgc = 1;
  QApplication app(toolkitArgc, argv);
  // Lets the desktop match the window with its installed entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(wendral::kDesktopId));
  QApplication::setWindowIcon(wendral::AppIcon());
  wendral::QtWindow window;
  wendral::frmWendral form(window);
  if (start.Maze) form.StartWithMaze(*start.Maze);
  window.Attach(&form);
  window.show();
  return app.exec();
}
