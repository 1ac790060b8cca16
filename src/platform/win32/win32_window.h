// The main window over the Win32 API: the retained picture in the client area, the status line, the
// tilt bar, the two one-shot timers, the menu bar with its accelerators, and the events handed to the
// game. The system's headers stay inside the .cpp files (their macros collide with platform/gdi.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/gdi_surface.h"
#include "platform/window.h"

namespace wendral {

// A menu shortcut as the system's accelerator table holds it: a virtual key with Ctrl, Shift or Alt.
struct Accelerator {
  bool Control = false, Shift = false, Alt = false;
  std::uint16_t Key = 0;  // 0: no shortcut the window can take
};
// "Ctrl+N", "Ctrl+Shift+F5", "F2" as an accelerator; Key 0 for an empty or unknown one.
Accelerator ReadShortcut(const std::string& shortcut);

class Win32Window : public WindowBase {
 public:
  Win32Window();
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Hands the window's events to the game; Form_Load runs at once, before the window is shown.
  void Attach(FormEvents* events);
  // Shows the window (nCmdShow as the program was started) and gives the picture the focus.
  void Show(int showCommand);
  // Runs the window's messages until it is closed; the program's exit code.
  int Run();
  // The system's window handle (an HWND).
  void* Handle() const { return hwnd_; }

  // Window
  bool IsMinimized() const override;
  double DevicePixelRatio() const override { return ratio_; }
  void Cls() override;
  void Refresh() override;
  HDC Hdc() override { return &dc_; }
  void SetStatusText(const std::string& text) override;
  std::int16_t ScrollValue() const override;
  void SetScrollValue(std::int16_t value) override;
  void SetTimerArmed(bool armed) override;
  void SetTimer2Armed(bool armed) override;
  bool TouchFirst() const override { return false; }
  void SetMenus(const MenuBarDescription& menus) override;
  void SetMenuEnabled(Menu menu, int index, bool enabled) override;
  bool MenuChecked(Menu menu, int index) const override;
  void SetMenuChecked(Menu menu, int index, bool checked) override;
  void DoEvents() override;
  void MessageBox(const std::string& title, const std::string& text) override;
  void Beep() override;
  void EndProgram() override;
  void ShowMazeName(const std::string& name) override { mazeName_ = name; }

  // The window procedure's work (called from the system's window procedure).
  std::intptr_t Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

 protected:
  void ControlsMoved() override;

 private:
  bool Live() const { return events_ != nullptr && !ended_; }
  bool HasItem(Menu menu, int index) const;
  // The client area's new size in device pixels: a new picture, and an event if the game must follow.
  void Resized(int deviceWidth, int deviceHeight, bool minimized);
  void MakePicture();
  void DpiChanged(unsigned dpi, const void* suggested);
  void Command(int id);
  void TiltBar(int request);
  void CopyMazeName();
  // Shows a text on the status line (the game's, or the window's own note).
  void ShowStatus(const std::string& text);
  void Paint();
  // Realizes the game's palette in the window's device context, if it uses one: true if colours changed.
  bool RealizeIn(void* dc, bool background);
  void MakeStatusFont();
  // Takes and runs one message; false once the program must end.
  bool Dispatch(void* msg);

  void* hwnd_ = nullptr;
  void* status_ = nullptr;   // the status line, a read-only edit control
  void* tilt_ = nullptr;     // the tilt bar, a vertical scroll bar control
  void* font_ = nullptr;
  void* white_ = nullptr;    // the status line's background brush
  void* accelerators_ = nullptr;
  void* menuBar_ = nullptr;
  std::vector<void*> menus_;
  FormEvents* events_ = nullptr;
  bool ended_ = false;
  bool shown_ = false;
  bool minimized_ = false;
  bool paletteDisplay_ = false;
  unsigned dpi_ = 96;
  double ratio_ = 1.0;
  int scrollValue_ = WindowDesign::kScrollInitial;
  int trackValue_ = WindowDesign::kScrollInitial;
  bool tracking_ = false;
  bool timer1_ = false, timer2_ = false;
  std::vector<std::vector<bool>> present_, enabled_, checked_;
  std::string mazeName_;
  std::string statusText_;  // the game's status text
  bool noteShown_ = false;  // the window's own note ("Link copied.") stands over it
  std::string gameStatus_;  // the game's text under the note
  GdiSurface surface_;
  DeviceContext dc_;
};

}  // namespace wendral
