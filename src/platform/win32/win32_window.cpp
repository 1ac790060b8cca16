// The main window over the Win32 API.
#include "platform/win32/win32_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/menu_bar.h"

// The system's headers come after the game's: their RGB, PALETTEINDEX and GetRValue are macros, and
// MessageBox would rename the window's own member.
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#include <windows.h>
#include <windowsx.h>
#undef MessageBox
#undef IsMinimized

namespace wendral {
namespace {

constexpr wchar_t kClassName[] = L"WendralMainWindow";
constexpr UINT_PTR kTimer1 = 1, kTimer2 = 2, kNoteTimer = 3;
// Menu commands: kFirstItem + 100 * menu + index; the window's own "Copy maze link" apart.
constexpr int kFirstItem = 1000;
constexpr int kCopyLink = 1900;
constexpr int kIconResource = 1;

// Packs a menu and an index into one command id, and Command unpacks it with / 100 and % 100. A
// menu whose enum value is 1 with index 3 gives 1103, and 1103 gives back menu 1 and index 3, so
// an index must stay below 100 for the trip to hold.
int CommandOf(Menu menu, int index) { return kFirstItem + 100 * static_cast<int>(menu) + index; }

HWND Wnd(void* p) { return static_cast<HWND>(p); }

// Converts UTF-8 text to UTF-16 in two calls: the first only measures the UTF-16 length and the
// second fills a string of exactly that size. Lengths are passed explicitly, so no terminator is
// counted or stored. Empty input returns at once without calling the system.
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

// Twips to whole pixels, rounded to the nearest. The status line's 288 twips are 19.2 pixels and
// become 19.
int Px(float twips) { return static_cast<int>(std::lround(twips / WindowDesign::kTwipsPerPixel)); }

// WM_NCCREATE is the first message that carries the `this` passed to CreateWindowExW. It is stored
// in the window's user data and handed to Message together with the hwnd, and from then on every
// message finds its window there. Messages that come before it (WM_GETMINMAXINFO) find null and
// get the default handling.
LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<Win32Window*>(create->lpCreateParams)->Message(message, wParam, reinterpret_cast<LPARAM>(hwnd));
  }
  auto* window = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // WM_NCCREATE itself is still answered by DefWindowProcW, which needs to see it. The TRUE that
  // Message returns for it is dropped.
  if (window == nullptr || message == WM_NCCREATE) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  return window->Message(message, wParam, lParam);
}

// Registers the class the first time a window is made. If registration fails, the flag stays false
// and the next constructor tries again. CS_HREDRAW | CS_VREDRAW invalidates the whole client area
// whenever its size changes.
void RegisterClassOnce() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = WindowProcedure;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hIcon = ::LoadIconW(wc.hInstance, MAKEINTRESOURCEW(kIconResource));
  wc.hIconSm = static_cast<HICON>(::LoadImageW(wc.hInstance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                               ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
  wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = kClassName;
  registered = ::RegisterClassExW(&wc) != 0;
}

}  // namespace

// Reads a shortcut such as "Ctrl+Shift+F5". Each part before a '+' must be ctrl, shift or alt, in
// any case. The last part must be one letter or digit, or F1 to F24. "Ctrl+F5" gives Control with
// key 0x74. Anything else, including an empty string, an unknown modifier, "F25" or a trailing
// '+', gives an Accelerator whose Key is 0.
Accelerator ReadShortcut(const std::string& shortcut) {
  Accelerator a;
  std::string rest = shortcut;
  for (;;) {
    const std::size_t plus = rest.find('+');
    if (plus == std::string::npos || plus + 1 == rest.size()) break;
    std::string part = rest.substr(0, plus);
    for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (part == "ctrl") a.Control = true;
    else if (part == "shift") a.Shift = true;
    else if (part == "alt") a.Alt = true;
    else return Accelerator{};
    rest = rest.substr(plus + 1);
  }
  // Virtual-key codes for letters and digits are their uppercase ASCII codes, so a lowercase
  // letter is raised before it is used as the key.
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
    a.Key = static_cast<std::uint16_t>(std::toupper(static_cast<unsigned char>(rest[0])));  // 'A'..'Z', '0'..'9'
  } else if (rest.size() >= 2 && (rest[0] == 'F' || rest[0] == 'f') &&
             std::all_of(rest.begin() + 1, rest.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    const int n = std::stoi(rest.substr(1));
    if (n >= 1 && n <= 24) a.Key = static_cast<std::uint16_t>(0x70 + n - 1);  // F1 is 0x70
  }
  if (a.Key == 0) return Accelerator{};
  return a;
}

// The order matters. The surface's callback is set before the window exists and does nothing until
// hwnd_ is set. hwnd_ is set inside CreateWindowExW, when WM_NCCREATE reaches Message. The two
// controls are made only if that succeeded. The font goes to the status box once the box exists,
// and the controls are placed last.
Win32Window::Win32Window() {
  RegisterClassOnce();
  white_ = ::CreateSolidBrush(RGB(255, 255, 255));
  ::HDC screen = ::GetDC(nullptr);
  // True only on a display that works through a palette; RealizeIn does nothing anywhere else.
  paletteDisplay_ = (::GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) != 0;
  dc_.planes = ::GetDeviceCaps(screen, PLANES);
  dc_.bitsPerPixel = ::GetDeviceCaps(screen, BITSPIXEL);
  dc_.numColors = ::GetDeviceCaps(screen, NUMCOLORS);
  ::ReleaseDC(nullptr, screen);
  dc_.surface = &surface_;
  // Each painting call invalidates just the rectangle it changed, without erasing, so the next
  // WM_PAINT copies only that part from the memory picture.
  surface_.SetOnPainted([this](const PixelRect& r) {
    if (hwnd_ == nullptr) return;
    const RECT changed{r.Left, r.Top, r.Right, r.Bottom};
    ::InvalidateRect(Wnd(hwnd_), &changed, FALSE);
  });

  // The status line stands on screen a whole number of pixels high (its 288 twips are 19.2 pixels,
  // shown as 19); the game measures the height the player sees.
  SetStatusHeightTwips(static_cast<float>(Px(WindowDesign::kStatusHeight)) * WindowDesign::kTwipsPerPixel);

  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  ::CreateWindowExW(0, kClassName, L"Wendral", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
  // hwnd_ comes from the WM_NCCREATE handling in Message, not from CreateWindowExW's return value.
  if (hwnd_ == nullptr) return;
  status_ = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL,
                              0, 0, 1, 1, Wnd(hwnd_), nullptr, instance, nullptr);
  tilt_ = ::CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 1, 1, Wnd(hwnd_), nullptr,
                            instance, nullptr);
  // With a page of 5 the thumb reaches the top value when the range ends 4 past it.
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = WindowDesign::kScrollMin;
  // The system limits a scroll bar's position to nMax − nPage + 1, and this makes that limit
  // exactly kScrollMax.
  info.nMax = WindowDesign::kScrollMax + WindowDesign::kScrollPageStep - 1;
  info.nPage = WindowDesign::kScrollPageStep;
  info.nPos = WindowDesign::kScrollInitial;
  ::SetScrollInfo(static_cast<HWND>(tilt_), SB_CTL, &info, FALSE);
  MakeStatusFont();
  ControlsMoved();
}

// ended_ is set before DestroyWindow, so the handlers reached while the window is torn down treat
// the program as ended. WM_NCDESTROY clears hwnd_ on the way.
Win32Window::~Win32Window() {
  ended_ = true;
  if (hwnd_ != nullptr) ::DestroyWindow(Wnd(hwnd_));
  if (accelerators_ != nullptr) ::DestroyAcceleratorTable(static_cast<HACCEL>(accelerators_));
  if (font_ != nullptr) ::DeleteObject(static_cast<::HGDIOBJ>(font_));
  if (white_ != nullptr) ::DeleteObject(static_cast<::HGDIOBJ>(white_));
}

// Makes the status line's font for dpi_ from the system's message font. If that cannot be read, it
// uses 9-point Tahoma: at 96 dpi the height is −12, at 144 dpi −18, and a negative height asks for
// character height. The new font is given to the box before the old one is deleted. If creation
// fails, the old font stays.
void Win32Window::MakeStatusFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  LOGFONTW face{};
  if (::SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_)) {
    face = metrics.lfMessageFont;
  } else {
    face.lfHeight = -::MulDiv(9, static_cast<int>(dpi_), 72);
    std::wcscpy(face.lfFaceName, L"Tahoma");
  }
  HFONT font = ::CreateFontIndirectW(&face);
  if (font == nullptr) return;
  if (status_ != nullptr) ::SendMessageW(static_cast<HWND>(status_), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (font_ != nullptr) ::DeleteObject(static_cast<::HGDIOBJ>(font_));
  font_ = font;
}

void Win32Window::Attach(FormEvents* events) {
  events_ = events;
  if (Live()) events_->Form_Load();
}

// shown_ turns true only after ShowWindow, so the WM_SIZE sent while showing raises no
// Form_Resize, and exactly one is raised here. minimized_ is read back because the show command
// itself may minimize the window.
void Win32Window::Show(int showCommand) {
  if (hwnd_ == nullptr) return;
  ::ShowWindow(Wnd(hwnd_), showCommand);
  ::UpdateWindow(Wnd(hwnd_));
  shown_ = true;
  ::SetFocus(Wnd(hwnd_));  // the picture, not the tilt bar
  minimized_ = ::IsIconic(Wnd(hwnd_)) != 0;
  if (Live()) events_->Form_Resize();
}

// Returns false only for WM_QUIT. Accelerators are translated against the main window whatever
// control the message was meant for, and a translated key arrives as WM_COMMAND with lParam 0.
bool Win32Window::Dispatch(void* p) {
  MSG& msg = *static_cast<MSG*>(p);
  if (msg.message == WM_QUIT) return false;
  // Menu shortcuts work wherever the focus is in the window.
  if (hwnd_ != nullptr && accelerators_ != nullptr &&
      ::TranslateAcceleratorW(Wnd(hwnd_), static_cast<HACCEL>(accelerators_), &msg)) {
    return true;
  }
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
  return true;
}

// GetMessageW returns 0 for WM_QUIT and −1 on failure, and both end the loop. On failure the exit
// code is 0.
int Win32Window::Run() {
  MSG msg{};
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) Dispatch(&msg);
  return msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : 0;
}

// Handles every queued message without waiting. PeekMessageW has already removed a WM_QUIT, so it
// is posted again for Run's loop to see and end on.
void Win32Window::DoEvents() {
  MSG msg{};
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (!Dispatch(&msg)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop of Run
      return;
    }
  }
}

// Rebuilds the whole menu bar and its accelerator table. present_, enabled_ and checked_ are sized
// by IndexedItemCount for each menu, and all checks start cleared. Items shown only on the page
// are left out. Of the items without an index, only "copy-link" is kept, under kCopyLink. An
// indexed separator counts as present but stays disabled, so Command ignores it.
void Win32Window::SetMenus(const MenuBarDescription& menus) {
  HMENU bar = ::CreateMenu();
  std::vector<ACCEL> table;
  menus_.clear();
  present_.assign(menus.size(), {});
  enabled_.assign(menus.size(), {});
  checked_.assign(menus.size(), {});
  for (std::size_t mi = 0; mi < menus.size(); ++mi) {
    const Menu menu = static_cast<Menu>(mi);
    const auto count = static_cast<std::size_t>(IndexedItemCount(menus, menu));
    present_[mi].assign(count, false);
    enabled_[mi].assign(count, false);
    checked_[mi].assign(count, false);
    HMENU popup = ::CreatePopupMenu();
    menus_.push_back(popup);
    for (const MenuItemDescription& it : menus[mi].Items) {
      if (it.Shows == MenuShows::Page) continue;
      if (it.Index < 0 && it.Name != "copy-link") continue;  // no such item of this window's own
      if (it.IsSeparator()) {
        ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
        if (it.Index >= 0) present_[mi][static_cast<std::size_t>(it.Index)] = true;
        continue;
      }
      const int id = it.Index < 0 ? kCopyLink : CommandOf(menu, it.Index);
      std::string caption = it.Caption;
      // The system right-aligns menu text that follows a tab, so the shortcut stands in its own
      // column.
      if (!it.Shortcut.empty()) caption += "\t" + it.Shortcut;
      ::AppendMenuW(popup, MF_STRING | (it.Enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(id),
                    Wide(caption).c_str());
      if (it.Index >= 0) {
        present_[mi][static_cast<std::size_t>(it.Index)] = true;
        enabled_[mi][static_cast<std::size_t>(it.Index)] = it.Enabled;
      }
      // An accelerator sends the same command id as its item, so both go through Command and its
      // enabled check.
      const Accelerator a = ReadShortcut(it.Shortcut);
      if (a.Key != 0) {
        BYTE flags = FVIRTKEY;
        if (a.Control) flags |= FCONTROL;
        if (a.Shift) flags |= FSHIFT;
        if (a.Alt) flags |= FALT;
        table.push_back(ACCEL{flags, a.Key, static_cast<WORD>(id)});
      }
    }
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menus[mi].Caption).c_str());
  }
  if (accelerators_ != nullptr) ::DestroyAcceleratorTable(static_cast<HACCEL>(accelerators_));
  // With no shortcuts there is no table, and Dispatch skips translation while accelerators_ is
  // null.
  accelerators_ = table.empty() ? nullptr : ::CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
  // Without a window the new bar has no owner and is destroyed, but the accelerator table is still
  // kept.
  if (hwnd_ == nullptr) {
    ::DestroyMenu(bar);
    return;
  }
  HMENU old = ::GetMenu(Wnd(hwnd_));
  ::SetMenu(Wnd(hwnd_), bar);
  // The old bar is destroyed only after the new one is attached, so the window never points at a
  // destroyed menu.
  if (old != nullptr) ::DestroyMenu(old);
  menuBar_ = bar;
  if (shown_) return;
  // The client area keeps its design size with the menu bar above it, until the window is first shown.
  const int width = ToDevicePixels(WindowDesign::kClientWidth / 15, ratio_);
  const int height = ToDevicePixels(WindowDesign::kClientHeight / 15, ratio_);
  for (int pass = 0; pass < 2; ++pass) {
    RECT client{}, outer{};
    ::GetClientRect(Wnd(hwnd_), &client);
    ::GetWindowRect(Wnd(hwnd_), &outer);
    ::SetWindowPos(Wnd(hwnd_), nullptr, 0, 0, (outer.right - outer.left) + width - client.right,
                   (outer.bottom - outer.top) + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Bounds-checks both indexes before reading, so ids for absent menus or items, or any id before
// SetMenus, are simply refused.
bool Win32Window::HasItem(Menu menu, int index) const {
  const auto m = static_cast<std::size_t>(menu);
  return m < present_.size() && index >= 0 && static_cast<std::size_t>(index) < present_[m].size() &&
         present_[m][static_cast<std::size_t>(index)];
}

void Win32Window::SetMenuEnabled(Menu menu, int index, bool enabled) {
  if (!HasItem(menu, index)) return;
  enabled_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)] = enabled;
  if (menuBar_ != nullptr) {
    ::EnableMenuItem(static_cast<HMENU>(menuBar_), static_cast<UINT>(CommandOf(menu, index)),
                     MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  }
}

bool Win32Window::MenuChecked(Menu menu, int index) const {
  return HasItem(menu, index) && checked_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)];
}

void Win32Window::SetMenuChecked(Menu menu, int index, bool checked) {
  if (!HasItem(menu, index)) return;
  checked_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)] = checked;
  if (menuBar_ != nullptr) {
    ::CheckMenuItem(static_cast<HMENU>(menuBar_), static_cast<UINT>(CommandOf(menu, index)),
                    MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
  }
}

// Decodes an id from a menu or accelerator: 1103 becomes menu 1, index 3. kCopyLink is taken first
// so it never reaches the decoding. Ids below kFirstItem, or whose menu part exceeds Menu::Help's
// value, are dropped.
void Win32Window::Command(int id) {
  if (id == kCopyLink) {
    CopyMazeName();
    return;
  }
  const int menu = (id - kFirstItem) / 100, index = (id - kFirstItem) % 100;
  if (id < kFirstItem || menu > static_cast<int>(Menu::Help)) return;
  const Menu m = static_cast<Menu>(menu);
  // An accelerator of a greyed item does nothing, as its menu item does nothing.
  if (!HasItem(m, index) || !enabled_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)]) return;
  if (!Live()) return;
  const auto i = static_cast<std::int16_t>(index);
  switch (m) {
    case Menu::Action: events_->mnuActionItem_Click(i); break;
    case Menu::Style: events_->mnuStyleItem_Click(i); break;
    case Menu::Help: events_->mnuHelpItem_Click(i); break;
  }
}

// Copies the maze name to the clipboard as UTF-16 with its terminator, and beeps when there is no
// name, no window, or the clipboard cannot be opened. Once SetClipboardData succeeds the clipboard
// owns the memory, and only on failure is it freed here.
void Win32Window::CopyMazeName() {
  if (ended_ || mazeName_.empty() || hwnd_ == nullptr) {
    Beep();
    return;
  }
  const std::wstring text = Wide(mazeName_);
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (memory == nullptr) return;
  std::memcpy(::GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  ::GlobalUnlock(memory);
  if (!::OpenClipboard(Wnd(hwnd_))) {
    ::GlobalFree(memory);
    Beep();
    return;
  }
  ::EmptyClipboard();
  if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) ::GlobalFree(memory);  // kept by the clipboard otherwise
  ::CloseClipboard();
  // Said on the status line for a moment; the game's own text comes back unless the game wrote anew.
  if (!noteShown_) gameStatus_ = statusText_;
  // SetTimer with an id already running restarts it, so copying again during the note lengthens
  // it. gameStatus_ still holds the text from before the first note.
  noteShown_ = true;
  ShowStatus(kLinkCopiedNote);
  ::SetTimer(Wnd(hwnd_), kNoteTimer, kWindowNoteMs, nullptr);
}

// Changes only what the box shows. SetStatusText also records the game's text and cancels any
// note, so a pending note timer does not put older text back.
void Win32Window::ShowStatus(const std::string& text) {
  if (status_ != nullptr) ::SetWindowTextW(static_cast<HWND>(status_), Wide(text).c_str());
}

// Asks the system each time, unlike minimized_, which follows WM_SIZE.
bool Win32Window::IsMinimized() const { return hwnd_ != nullptr && ::IsIconic(Wnd(hwnd_)) != 0; }

void Win32Window::Cls() { surface_.Clear(Background()); }

// The game redraws the retained picture during Form_Paint, and the whole client area is then
// invalidated to show it.
void Win32Window::Refresh() {
  if (Live()) events_->Form_Paint();
  if (hwnd_ != nullptr) ::InvalidateRect(Wnd(hwnd_), nullptr, FALSE);
}

void Win32Window::SetStatusText(const std::string& text) {
  statusText_ = text;
  noteShown_ = false;
  ShowStatus(text);
}

// While the thumb is dragged the game reads the thumb's position, which VScroll1_Scroll reports.
// Otherwise it reads the committed value.
std::int16_t Win32Window::ScrollValue() const {
  return static_cast<std::int16_t>(tracking_ ? trackValue_ : scrollValue_);
}

// Clamps to the design range and moves the thumb. Neither tracking nor any event is touched.
void Win32Window::SetScrollValue(std::int16_t value) {
  scrollValue_ = std::clamp<int>(value, WindowDesign::kScrollMin, WindowDesign::kScrollMax);
  trackValue_ = scrollValue_;
  if (tilt_ != nullptr) ::SetScrollPos(static_cast<HWND>(tilt_), SB_CTL, scrollValue_, TRUE);
}

// Turns a scroll request into a new value clamped to the design range. A scroll bar control does
// not move its own thumb, so SetScrollPos does. At kScrollMax, SB_LINEDOWN clamps back to
// kScrollMax and, being unchanged, raises no VScroll1_Change. SB_THUMBPOSITION commits the dragged
// position the same way.
void Win32Window::TiltBar(int request) {
  int value = scrollValue_;
  switch (request) {
    case SB_LINEUP: value -= WindowDesign::kScrollArrowStep; break;
    case SB_LINEDOWN: value += WindowDesign::kScrollArrowStep; break;
    case SB_PAGEUP: value -= WindowDesign::kScrollPageStep; break;
    case SB_PAGEDOWN: value += WindowDesign::kScrollPageStep; break;
    case SB_TOP: value = WindowDesign::kScrollMin; break;
    case SB_BOTTOM: value = WindowDesign::kScrollMax; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      ::GetScrollInfo(static_cast<HWND>(tilt_), SB_CTL, &info);
      const int at = std::clamp(info.nTrackPos, WindowDesign::kScrollMin, WindowDesign::kScrollMax);
      if (request == SB_THUMBTRACK) {
        // The value changes once, when the drag ends; meanwhile the game follows the thumb.
        tracking_ = true;
        if (at != trackValue_) {
          trackValue_ = at;
          if (Live()) events_->VScroll1_Scroll();
        }
        return;
      }
      tracking_ = false;
      value = at;
      break;
    }
    // The drag or click has ended: any uncommitted thumb position is dropped, and the keys go back
    // to the picture.
    case SB_ENDSCROLL:
      tracking_ = false;
      trackValue_ = scrollValue_;
      if (hwnd_ != nullptr) ::SetFocus(Wnd(hwnd_));  // keys go on walking
      return;
    default: return;
  }
  value = std::clamp(value, WindowDesign::kScrollMin, WindowDesign::kScrollMax);
  trackValue_ = value;
  if (value == scrollValue_) return;
  scrollValue_ = value;
  ::SetScrollPos(static_cast<HWND>(tilt_), SB_CTL, value, TRUE);
  if (Live()) events_->VScroll1_Change();
}

// Timer 1 runs only while the program is live. Arming again restarts its interval, and disarming
// kills it. timer1_ also guards against a WM_TIMER already queued when it was disarmed.
void Win32Window::SetTimerArmed(bool armed) {
  if (hwnd_ == nullptr) return;
  timer1_ = armed && Live();
  if (timer1_) ::SetTimer(Wnd(hwnd_), kTimer1, WindowDesign::kTimerIntervalMs, nullptr);
  else ::KillTimer(Wnd(hwnd_), kTimer1);
}

void Win32Window::SetTimer2Armed(bool armed) {
  if (hwnd_ == nullptr) return;
  timer2_ = armed && Live();
  if (timer2_) ::SetTimer(Wnd(hwnd_), kTimer2, WindowDesign::kWalkStepMs, nullptr);
  else ::KillTimer(Wnd(hwnd_), kTimer2);
}

// The game breaks lines with '\r', and each one becomes "\r\n" for the system's box. MessageBoxW
// runs its own message loop, so paints and timers are still handled while it is open.
void Win32Window::MessageBox(const std::string& title, const std::string& text) {
  std::string lines;
  for (const char c : text) lines += c == '\r' ? std::string("\r\n") : std::string(1, c);
  ::MessageBoxW(Wnd(hwnd_), Wide(lines).c_str(), Wide(title).c_str(), MB_OK);
}

void Win32Window::Beep() { ::MessageBeep(MB_OK); }

// Disarms both timers, then destroys the window. WM_DESTROY posts the quit that ends Run.
void Win32Window::EndProgram() {
  ended_ = true;
  SetTimerArmed(false);
  SetTimer2Armed(false);
  if (hwnd_ != nullptr) ::DestroyWindow(Wnd(hwnd_));
}

// The picture is the client area's pixel size scaled to device pixels by ratio_.
void Win32Window::MakePicture() {
  surface_.Resize(ToDevicePixels(ClientWidthPixels(), ratio_), ToDevicePixels(ClientHeightPixels(), ratio_));
}

// WM_SIZE reports device pixels, which are divided back by ratio_: at a ratio of 1.5, 900 gives
// 600. Minimizing raises one Form_Resize on the way in. Restoring raises one even at an unchanged
// size. A picture of width 0 forces the first one to be made. SetClientPixels must come before
// MakePicture, which reads the new size.
void Win32Window::Resized(int deviceWidth, int deviceHeight, bool minimized) {
  if (minimized) {
    if (!minimized_) {
      minimized_ = true;
      if (shown_ && Live()) events_->Form_Resize();
    }
    return;
  }
  const bool restored = minimized_;
  minimized_ = false;
  const int width = static_cast<int>(std::lround(deviceWidth / ratio_));
  const int height = static_cast<int>(std::lround(deviceHeight / ratio_));
  const bool changed = width != ClientWidthPixels() || height != ClientHeightPixels() || surface_.Width() == 0;
  if (changed) {
    SetClientPixels(width, height);
    MakePicture();
  }
  if (shown_ && Live() && (changed || restored)) events_->Form_Resize();
}

// ratio_ changes before SetWindowPos, so the WM_SIZE it sends is divided by the new ratio and
// gives about the same pixel size. shown_ is cleared meanwhile, so that WM_SIZE raises no
// Form_Resize. The picture is then remade at the new device size even if the pixel size did not
// change, and the game hears Form_RatioChanged instead.
void Win32Window::DpiChanged(unsigned dpi, const void* suggested) {
  dpi_ = dpi;
  ratio_ = dpi / 96.0;
  MakeStatusFont();
  // The client area keeps its size in pixels: the new size in device pixels is no resize of the game's.
  const bool wasShown = shown_;
  shown_ = false;
  const auto* r = static_cast<const RECT*>(suggested);
  ::SetWindowPos(Wnd(hwnd_), nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  shown_ = wasShown;
  MakePicture();
  ControlsMoved();
  ::InvalidateRect(Wnd(hwnd_), nullptr, FALSE);
  if (shown_ && Live() && !minimized_) events_->Form_RatioChanged();
}

// Selects the game's palette into dc, in the background when asked, and realizes it. Returns true
// only if that changed the mapping. On a true-colour display, or before the game sets a palette,
// nothing happens and the result is false.
bool Win32Window::RealizeIn(void* dc, bool background) {
  if (!paletteDisplay_ || surface_.GamePalette() == nullptr) return false;
  ::SelectPalette(static_cast<::HDC>(dc), static_cast<::HPALETTE>(surface_.GamePalette()), background ? TRUE : FALSE);
  return ::RealizePalette(static_cast<::HDC>(dc)) > 0;
}

// Copies only the update rectangle from the memory picture. Any part of it beyond the picture's
// width or height is painted white.
void Win32Window::Paint() {
  PAINTSTRUCT ps{};
  ::HDC dc = ::BeginPaint(Wnd(hwnd_), &ps);
  RealizeIn(dc, false);
  const RECT& r = ps.rcPaint;
  ::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, static_cast<::HDC>(surface_.MemoryDc()), r.left,
           r.top, SRCCOPY);
  // Beyond the picture (a moment before a resize makes a new one): white.
  const RECT right{surface_.Width(), r.top, r.right, r.bottom};
  const RECT below{r.left, surface_.Height(), r.right, r.bottom};
  if (right.right > right.left) ::FillRect(dc, &right, static_cast<::HBRUSH>(white_));
  if (below.bottom > below.top) ::FillRect(dc, &below, static_cast<::HBRUSH>(white_));
  ::EndPaint(Wnd(hwnd_), &ps);
}

// Rounds each twips value to whole pixels first and then scales to device pixels, so the controls
// line up with the status height fixed in the constructor.
void Win32Window::ControlsMoved() {
  const auto d = [this](float twips) { return ToDevicePixels(Px(twips), ratio_); };
  if (status_ != nullptr) {
    ::MoveWindow(static_cast<HWND>(status_), 0, d(StatusTopTwips()), d(StatusWidthTwips()), d(StatusHeightTwips()),
                 TRUE);
  }
  if (tilt_ != nullptr) {
    ::MoveWindow(static_cast<HWND>(tilt_), d(ScrollLeftTwips()), 0, d(ScrollWidthTwips()), d(ScrollHeightTwips()),
                 TRUE);
  }
}

std::intptr_t Win32Window::Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  HWND hwnd = Wnd(hwnd_);
  switch (message) {
    case WM_NCCREATE:
      hwnd_ = reinterpret_cast<HWND>(lParam);
      // GetDpiForWindow gives 0 for a window it cannot read, and 96 dpi, a ratio of 1, is used
      // then.
      dpi_ = ::GetDpiForWindow(Wnd(hwnd_));
      if (dpi_ == 0) dpi_ = 96;
      ratio_ = dpi_ / 96.0;
      return TRUE;
    case WM_SIZE:
      // The low and high words are the new client width and height in device pixels.
      Resized(LOWORD(lParam), HIWORD(lParam), wParam == SIZE_MINIMIZED);
      return 0;
    case WM_DPICHANGED:
      // The high word of wParam is the new vertical dpi, and lParam points to the window rectangle
      // the system suggests for it.
      DpiChanged(HIWORD(wParam), reinterpret_cast<const void*>(lParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers the client area
    case WM_PAINT:
      Paint();
      return 0;
    // When the window becomes active, its palette is realized in the foreground. A change repaints
    // everything and is reported back as TRUE.
    case WM_QUERYNEWPALETTE: {
      ::HDC dc = ::GetDC(hwnd);
      const bool changed = RealizeIn(dc, false);
      ::ReleaseDC(hwnd, dc);
      if (changed) ::InvalidateRect(hwnd, nullptr, FALSE);
      return changed ? TRUE : FALSE;
    }
    // Another window changed the system palette, and ours is realized again in the background. The
    // check skips the change this window made itself, which would otherwise loop.
    case WM_PALETTECHANGED:
      if (reinterpret_cast<HWND>(wParam) != hwnd && paletteDisplay_) {
        ::HDC dc = ::GetDC(hwnd);
        if (RealizeIn(dc, true)) ::InvalidateRect(hwnd, nullptr, FALSE);
        ::ReleaseDC(hwnd, dc);
      }
      return 0;
    // A read-only edit control asks through WM_CTLCOLORSTATIC. Answering with white and black
    // keeps the status line from turning grey.
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lParam) == status_) {
        ::SetBkColor(reinterpret_cast<::HDC>(wParam), RGB(255, 255, 255));
        ::SetTextColor(reinterpret_cast<::HDC>(wParam), RGB(0, 0, 0));
        return reinterpret_cast<LRESULT>(white_);
      }
      break;
    // Only the range from vk::PageUp to vk::Down and the ten numpad digits reach the game; other
    // keys get the default handling. Shift bits: 1 for Shift, 2 for Ctrl, 4 for Alt, with a system
    // key-down counted as Alt. When code comes back as 0, the key is consumed and DefWindowProcW
    // is skipped.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const auto key = static_cast<std::int16_t>(wParam);
      const bool read = (key >= vk::PageUp && key <= vk::Down) || (key >= vk::Numpad0 && key <= vk::Numpad0 + 9);
      if (!read || !Live()) break;
      std::int16_t code = key, shift = 0;
      if (::GetKeyState(VK_SHIFT) < 0) shift |= 1;
      if (::GetKeyState(VK_CONTROL) < 0) shift |= 2;
      if (message == WM_SYSKEYDOWN || ::GetKeyState(VK_MENU) < 0) shift |= 4;
      events_->Form_KeyDown(code, shift);
      if (code == 0) return 0;
      break;
    }
    // Takes the focus back from the tilt bar, then turns device pixels into pixels: at a ratio of
    // 1.25, x 250 becomes 200. GET_X_LPARAM keeps the sign.
    case WM_LBUTTONDOWN:
      ::SetFocus(hwnd);
      if (Live()) {
        events_->Form_MouseDown(static_cast<float>(GET_X_LPARAM(lParam) / ratio_),
                                static_cast<float>(GET_Y_LPARAM(lParam) / ratio_));
      }
      return 0;
    // All three timers are one-shot. Each flag drops a WM_TIMER that arrives after disarming, or
    // after the game rewrote the status line.
    case WM_TIMER:
      ::KillTimer(hwnd, wParam);  // one-shot
      if (wParam == kTimer1 && timer1_) {
        timer1_ = false;
        if (Live()) events_->Timer1_Timer();
      } else if (wParam == kTimer2 && timer2_) {
        timer2_ = false;
        if (Live()) events_->Timer2_Timer();
      } else if (wParam == kNoteTimer && noteShown_) {
        noteShown_ = false;
        ShowStatus(gameStatus_);
      }
      return 0;
    case WM_VSCROLL:
      if (reinterpret_cast<HWND>(lParam) == tilt_) TiltBar(LOWORD(wParam));
      return 0;
    // lParam 0 marks a menu or accelerator command, whose id is the low word. A click can still
    // focus the read-only status box, so the focus is handed back.
    case WM_COMMAND:
      if (lParam == 0) {
        Command(LOWORD(wParam));
        return 0;
      }
      // The status line only shows: the keys stay with the picture.
      if (reinterpret_cast<HWND>(lParam) == status_ && HIWORD(wParam) == EN_SETFOCUS) ::SetFocus(hwnd);
      return 0;
    // The game hears Form_Unload but cannot cancel. EndProgram destroys the window, so the default
    // handling is not needed.
    case WM_CLOSE:
      if (Live()) events_->Form_Unload();
      EndProgram();
      return 0;
    case WM_DESTROY:
      ended_ = true;
      ::PostQuitMessage(0);
      return 0;
    // The last message the window gets. The handles are cleared because the system has already
    // destroyed the children, and the attached menu bar with them.
    case WM_NCDESTROY:
      hwnd_ = nullptr;
      status_ = tilt_ = menuBar_ = nullptr;
      break;
    default: break;
  }
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace wendral
