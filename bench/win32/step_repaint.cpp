// From a key press to the new trail segment in the Win32 window: the step, its drawing, and the paint
// that copies the changed area to the window, with a client area of 3840 x 2160 device pixels (run it
// on a screen of 192 dots per inch for a 4K screen at 200 %). Each of 200 steps goes forward or back;
// prints the median and the 90th percentile in milliseconds.
//
//   win32_step_repaint.exe [STEPS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/form.h"
#include "platform/win32/win32_window.h"
#include "support/solution_walk.h"

#include <windows.h>
#undef MessageBox
#undef IsMinimized

namespace {

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// Runs the window's messages until `done` holds or `ms` milliseconds pass; whether it held.
template <class Done>
bool PumpUntil(wendral::Win32Window& window, Done done, int ms) {
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(ms);
  while (!done()) {
    if (static_cast<int>(end - ::GetTickCount()) <= 0) return false;
    window.DoEvents();
    ::Sleep(1);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::atoi(argv[1]) : 200;
  if (steps < 2) {
    std::fprintf(stderr, "win32_step_repaint: STEPS must be 2 or more\n");
    return 2;
  }
  // As wendral.exe declares in its manifest: the window draws in device pixels on every screen.
  ::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  wendral::Win32Window window;
  if (window.Handle() == nullptr) return 1;
  const HWND hwnd = static_cast<HWND>(window.Handle());
  wendral::frmWendral form(window);
  window.Attach(&form);
  window.Show(SW_SHOW);

  // A client area of 3840 x 2160 device pixels: the frame as it is around it.
  RECT outer{}, client{};
  ::GetWindowRect(hwnd, &outer);
  ::GetClientRect(hwnd, &client);
  ::SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left - client.right + 3840,
                 outer.bottom - outer.top - client.bottom + 2160, SWP_NOZORDER);
  ::GetClientRect(hwnd, &client);
  const bool ready = PumpUntil(
      window,
      [&] {
        return form.RunState() == wendral::CycleStage::Idle && form.MazeLaidOut() && !form.DrawPending();
      },
      120000);
  if (!ready) {
    std::fprintf(stderr, "win32_step_repaint: the picture was not finished in 2 minutes\n");
    return 1;
  }
  window.DoEvents();

  const std::vector<int> solution = wendral::testing::SolutionDirections(form.GetMaze().Grid, form.MazeStyle());
  if (solution.empty() || form.MazeStyle() != wendral::RoomStyle::Square) {
    std::fprintf(stderr, "win32_step_repaint: expected a square maze with a solution\n");
    return 1;
  }
  static const WPARAM kKeys[4] = {VK_LEFT, VK_DOWN, VK_RIGHT, VK_UP};
  const WPARAM forward = kKeys[solution[0]], back = kKeys[(solution[0] + 2) % 4];
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(steps));
  for (int i = 0; i < steps; ++i) {
    const auto start = std::chrono::steady_clock::now();
    ::SendMessageW(hwnd, WM_KEYDOWN, i % 2 == 0 ? forward : back, 1);
    ::UpdateWindow(hwnd);  // the paint of what the step invalidated, at once
    ::GdiFlush();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::printf("client %ld x %ld device pixels, ratio %.2f, %d steps: median %.3f ms, p90 %.3f ms\n", client.right,
              client.bottom, window.DevicePixelRatio(), steps, Percentile(ms, 0.5), Percentile(ms, 0.9));
  ::DestroyWindow(hwnd);
  return 0;
}
