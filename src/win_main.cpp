// Wendral on Windows: a maze drawn in perspective, walked with the keyboard or the mouse. Starts the
// one window.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/form.h"
#include "maze/named_maze.h"
#include "platform/win32/win32_window.h"

#include <windows.h>

namespace {

// A program of the windows subsystem has no console of its own: answers to --version and --help go
// to the console it was started from, if its output is not already led elsewhere.
void ReachConsole() {
  const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (out != nullptr && out != INVALID_HANDLE_VALUE) return;
  if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // --version answers alone.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") != 0) continue;
    ReachConsole();
    if (argc != 2) {
      std::fprintf(stderr, "wendral: --version takes no other arguments\n");
      return 2;
    }
    std::printf("wendral %s\n", WENDRAL_VERSION);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    ReachConsole();
    std::fputs("usage: wendral [--style square|hex --rooms CxR --digits DDDDDDDD --tilt 30..60]\n"
               "       wendral LINK | '#style=hex&rooms=25x12&digits=12345678&tilt=40'\n"
               "Without options the game starts with a new maze; with them, or with the link of a maze\n"
               "(or the part of it from '#', as \"Copy maze link\" (Ctrl+L) gives it), with exactly that maze.\n",
               stdout);
    return 0;
  }
  // A named maze to start with; options that name none are reported and the game starts as usual.
  const wendral::NamedMazeReading start = wendral::ReadMazeArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!start.Why.empty()) {
    ReachConsole();
    std::fprintf(stderr, "wendral: the maze options are ignored: %s\n", start.Why.c_str());
  }
  wendral::Win32Window window;
  if (window.Handle() == nullptr) return 1;
  wendral::frmWendral form(window);
  if (start.Maze) form.StartWithMaze(*start.Maze);
  window.Attach(&form);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoW(&startup);
  window.Show((startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT);
  return window.Run();
}
