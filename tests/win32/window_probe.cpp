// A small Windows program that looks at the game's running window from outside, for the end-to-end
// test: the status line's text, where the client area lies, the system palette, and
// moving, sizing, minimizing or restoring the window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <windows.h>

namespace {

HWND GameWindow() { return ::FindWindowW(L"WendralMainWindow", nullptr); }

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring TextOf(HWND hwnd) {
  wchar_t buffer[1024] = {};
  ::SendMessageW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

HWND ChildOfClass(HWND parent, const wchar_t* className) {
  return ::FindWindowExW(parent, nullptr, className, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_probe status|title|geometry|palette|caps|size W H|minimize|restore|close\n");
    return 2;
  }
  const std::string command = argv[1];
  if (command == "caps") {  // the display: bits per pixel and whether it has a palette
    HDC screen = ::GetDC(nullptr);
    std::printf("bits %d palette %d colours %d\n", ::GetDeviceCaps(screen, BITSPIXEL),
                (::GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) ? 1 : 0, ::GetDeviceCaps(screen, NUMCOLORS));
    ::ReleaseDC(nullptr, screen);
    return 0;
  }
  if (command == "palette") {  // the system palette's entries, "r g b" a line
    HDC screen = ::GetDC(nullptr);
    PALETTEENTRY entries[256] = {};
    const UINT n = ::GetSystemPaletteEntries(screen, 0, 256, entries);
    for (UINT i = 0; i < n; ++i) std::printf("%d %d %d\n", entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
    ::ReleaseDC(nullptr, screen);
    return 0;
  }
  const HWND game = GameWindow();
  if (game == nullptr) {
    std::fprintf(stderr, "window_probe: no game window\n");
    return 1;
  }
  if (command == "status") {
    std::printf("%s\n", Utf8(TextOf(ChildOfClass(game, L"Edit"))).c_str());
  } else if (command == "title") {
    std::printf("%s\n", Utf8(TextOf(game)).c_str());
  } else if (command == "geometry") {  // the client area on the screen, the tilt bar and the status line
    RECT client{};
    ::GetClientRect(game, &client);
    POINT origin{0, 0};
    ::ClientToScreen(game, &origin);
    std::printf("client %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    for (const wchar_t* name : {L"ScrollBar", L"Edit"}) {
      RECT r{};
      ::GetWindowRect(ChildOfClass(game, name), &r);
      std::printf("%s %ld %ld %ld %ld\n", Utf8(name).c_str(), r.left - origin.x, r.top - origin.y, r.right - r.left,
                  r.bottom - r.top);
    }
    std::printf("iconic %d\n", ::IsIconic(game) ? 1 : 0);
  } else if (command == "size" && argc == 4) {  // the client area to W by H device pixels
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    for (int pass = 0; pass < 2; ++pass) {
      RECT client{}, outer{};
      ::GetClientRect(game, &client);
      ::GetWindowRect(game, &outer);
      ::SetWindowPos(game, nullptr, 0, 0, (outer.right - outer.left) + width - client.right,
                     (outer.bottom - outer.top) + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      ::Sleep(200);
    }
  } else if (command == "minimize") {
    ::ShowWindowAsync(game, SW_MINIMIZE);
  } else if (command == "restore") {
    ::ShowWindowAsync(game, SW_RESTORE);
  } else if (command == "close") {
    ::PostMessageW(game, WM_CLOSE, 0, 0);
  } else {
    std::fprintf(stderr, "window_probe: unknown command %s\n", command.c_str());
    return 2;
  }
  return 0;
}
