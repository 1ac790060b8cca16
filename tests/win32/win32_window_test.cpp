// The Win32 window in-process: the menu bar built from the game's table, the events the system's
// messages raise, the one-shot timers, the tilt bar, the clipboard, and the picture drawn with GDI.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "platform/win32/win32_window.h"

#include <windows.h>
#undef MessageBox
#undef IsMinimized

namespace wendral {
namespace {

// Records the events the window raises, one line each.
class Recorder : public FormEvents {
 public:
  // Each event the window raises is appended here as one string, in the order raised, so tests can
  // compare the whole sequence at once.
  std::vector<std::string> Events;
  std::int16_t ConsumeKey = -1;  // a key code the game takes (sets to 0)

  void Form_Load() override { Events.push_back("Load"); }
  void Form_Paint() override { Events.push_back("Paint"); }
  void Form_Resize() override { Events.push_back("Resize"); }
  void Form_RatioChanged() override { Events.push_back("RatioChanged"); }
  void Form_Unload() override { Events.push_back("Unload"); }
  // The shift state is recorded as the number the window passes: a key sent with bit 29 of its
  // lParam set arrives as 4 in the key test.
  void Form_KeyDown(std::int16_t& keyCode, std::int16_t shift) override {
    Events.push_back("Key " + std::to_string(keyCode) + " " + std::to_string(shift));
    // With ConsumeKey left at -1, no key the tests send matches it, so keyCode is only zeroed in
    // the test that sets it.
    if (keyCode == ConsumeKey) keyCode = 0;
  }
  void Timer1_Timer() override { Events.push_back("Timer1"); }
  void VScroll1_Change() override { Events.push_back("Change"); }
  void VScroll1_Scroll() override { Events.push_back("Scroll"); }
  void mnuActionItem_Click(std::int16_t i) override { Events.push_back("Action " + std::to_string(i)); }
  void mnuStyleItem_Click(std::int16_t i) override { Events.push_back("Style " + std::to_string(i)); }
  void mnuHelpItem_Click(std::int16_t i) override { Events.push_back("Help " + std::to_string(i)); }
  void Form_MouseDown(float x, float y) override {
    // The coordinates are cut to whole numbers so the recorded line can be compared as exact text.
    Events.push_back("Mouse " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
  }
  void Timer2_Timer() override { Events.push_back("Timer2"); }
};

// Each wide character is cast to char on its own, which keeps ASCII text such as menu captions and
// status lines unchanged.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Each test gets a fresh window with the game's menus, the recorder attached, shown and already
// past its start-up messages.
class Win32WindowTest : public ::testing::Test {
 protected:
  // A closed window asks the thread to quit; the next test's window starts on a thread that does not.
  void TearDown() override {
    // The window is destroyed first, because its closing posts the quit message that the loop
    // below then removes.
    holder_.reset();
    MSG msg;
    // The filter takes only WM_QUIT messages, and the loop repeats until none are left in the
    // queue.
    while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
  // Attach comes before Show so the events that showing raises reach the recorder. Pump then
  // handles the start-up messages, and the list is cleared so each test starts with no events.
  void SetUp() override {
    ASSERT_NE(window_.Handle(), nullptr);
    window_.SetMenus(GameMenus());
    window_.Attach(&events_);
    // The window is shown without taking the focus.
    window_.Show(SW_SHOWNOACTIVATE);
    Pump(50);
    events_.Events.clear();
  }
  HWND Hwnd() const { return static_cast<HWND>(window_.Handle()); }
  // This is the first child window of the given class, or nullptr when there is none.
  HWND Child(const wchar_t* cls) const { return ::FindWindowExW(Hwnd(), nullptr, cls, nullptr); }
  std::string StatusLine() const {
    // The buffer holds 127 characters plus the terminator, and WM_GETTEXT cuts longer text to fit.
    wchar_t text[128] = {};
    ::SendMessageW(Child(L"Edit"), WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    return Narrow(text);
  }
  // Runs the window's messages for `ms` milliseconds.
  void Pump(int ms) {
    // The deadline is compared as a signed difference, so the loop still ends if GetTickCount
    // wraps past zero. Because the body comes before the test, messages are handled at least once
    // even for 0 ms.
    const DWORD end = ::GetTickCount() + static_cast<DWORD>(ms);
    do {
      window_.DoEvents();
      ::Sleep(5);
    } while (static_cast<int>(end - ::GetTickCount()) > 0);
  }
  // The items of one menu: caption with shortcut, and "checked"/"grayed" marks.
  std::vector<std::string> Items(int menu) const {
    HMENU popup = ::GetSubMenu(::GetMenu(Hwnd()), menu);
    std::vector<std::string> out;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
      wchar_t text[128] = {};
      ::GetMenuStringW(popup, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
      // The state is read by position, like the text, so separators are caught here and reported
      // as "-" whatever their text.
      const UINT state = ::GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION);
      if (state & MF_SEPARATOR) {
        out.push_back("-");
        continue;
      }
      std::string item = Narrow(text);
      // The marks are added in a fixed order, checked before grayed, which the expected strings
      // rely on.
      if (state & MF_CHECKED) item += " [checked]";
      if (state & MF_GRAYED) item += " [grayed]";
      out.push_back(item);
    }
    return out;
  }
  // This gives the command identifier of the item at that position, so a test can send WM_COMMAND
  // as if the user had chosen it.
  UINT CommandOfItem(int menu, int position) const {
    return ::GetMenuItemID(::GetSubMenu(::GetMenu(Hwnd()), menu), position);
  }

  // events_ is declared before holder_, so it is built first and outlives the window, even if
  // TearDown never ran.
  Recorder events_;
  std::unique_ptr<Win32Window> holder_ = std::make_unique<Win32Window>();
  // The reference is bound to the window holder_ owns. It is left dangling once TearDown resets
  // holder_, so it must not be used after that.
  Win32Window& window_ = *holder_;
};

// Modifier names are read without regard to case, and a letter key is upper-cased, so 'a' becomes
// 'A'. An empty text, a missing key, an unknown modifier, a named key such as Space, or F25 all
// give key 0 with no modifiers.
TEST(ReadShortcut, ReadsTheMenuTablesShortcuts) {
  struct Case {
    const char* text;
    bool control, shift, alt;
    std::uint16_t key;
  };
  for (const Case& c : std::vector<Case>{{"Ctrl+N", true, false, false, 'N'},
                                         {"ctrl+shift+a", true, true, false, 'A'},
                                         {"Alt+F4", false, false, true, VK_F4},
                                         {"F2", false, false, false, VK_F2},
                                         {"Ctrl+7", true, false, false, '7'},
                                         {"", false, false, false, 0},
                                         {"Ctrl+", false, false, false, 0},
                                         {"Meta+X", false, false, false, 0},
                                         {"Ctrl+Space", false, false, false, 0},
                                         {"F25", false, false, false, 0}}) {
    const Accelerator a = ReadShortcut(c.text);
    // Each field is checked separately, with the text streamed into the message, so a failure
    // names the shortcut that went wrong.
    EXPECT_EQ(a.Key, c.key) << c.text;
    EXPECT_EQ(a.Control, c.control) << c.text;
    EXPECT_EQ(a.Shift, c.shift) << c.text;
    EXPECT_EQ(a.Alt, c.alt) << c.text;
  }
}

TEST_F(Win32WindowTest, MenuBarShowsTheDesktopsItemsWithAccessKeysAndShortcuts) {
  wchar_t caption[64] = {};
  ::GetMenuStringW(::GetMenu(Hwnd()), 0, caption, 64, MF_BYPOSITION);
  EXPECT_EQ(Narrow(caption), "&Action");
  // Solve and Clear start greyed, and the separator shows as "-".
  EXPECT_EQ(Items(0), (std::vector<std::string>{"&New\tCtrl+N", "&Solve\tCtrl+S [grayed]", "&Clear\tCtrl+C [grayed]",
                                                "Copy maze &link\tCtrl+L", "-", "E&xit\tCtrl+E"}));
  EXPECT_EQ(Items(1), (std::vector<std::string>{"&Hexagonal rooms\tCtrl+H", "&Square rooms\tCtrl+Q", "-",
                                                "S&tandard colours", "High &contrast", "&Dark colours"}));
  EXPECT_EQ(Items(2), (std::vector<std::string>{"&How to play...", "&About...\tCtrl+A"}));

  // Items are named by menu and item constants rather than by position. The check marks then show
  // up in the menu the system draws.
  window_.SetMenuChecked(Menu::Style, item::Square, true);
  window_.SetMenuChecked(Menu::Style, item::HighContrastColours, true);
  window_.SetMenuEnabled(Menu::Action, item::Solve, true);
  EXPECT_EQ(Items(1), (std::vector<std::string>{"&Hexagonal rooms\tCtrl+H", "&Square rooms\tCtrl+Q [checked]", "-",
                                                "S&tandard colours", "High &contrast [checked]", "&Dark colours"}));
  EXPECT_TRUE(window_.MenuChecked(Menu::Style, item::HighContrastColours));
  EXPECT_EQ(Items(0)[1], "&Solve\tCtrl+S");
  EXPECT_TRUE(window_.MenuChecked(Menu::Style, item::Square));
  EXPECT_FALSE(window_.MenuChecked(Menu::Style, item::Hexagonal));
}

// The messages are sent straight to the window. The first Solve is greyed and raises nothing; once
// it is enabled, the same command raises "Action 1".
TEST_F(Win32WindowTest, MenuCommandsReachTheGameUnlessTheItemIsGreyed) {
  ::SendMessageW(Hwnd(), WM_COMMAND, CommandOfItem(0, 0), 0);  // New
  ::SendMessageW(Hwnd(), WM_COMMAND, CommandOfItem(0, 1), 0);  // Solve, greyed
  ::SendMessageW(Hwnd(), WM_COMMAND, CommandOfItem(1, 0), 0);  // Hexagonal rooms
  ::SendMessageW(Hwnd(), WM_COMMAND, CommandOfItem(2, 1), 0);  // About
  ::SendMessageW(Hwnd(), WM_COMMAND, CommandOfItem(1, 5), 0);  // Dark colours
  window_.SetMenuEnabled(Menu::Action, item::Solve, true);
  ::SendMessageW(Hwnd(), WM_COMMAND, CommandOfItem(0, 1), 0);
  // The index the game gets is not always the item's position: About, second in its menu, arrives
  // as "Help 0", while Dark colours, after a separator, arrives as "Style 5".
  EXPECT_EQ(events_.Events, (std::vector<std::string>{"Action 0", "Style 0", "Help 0", "Style 5", "Action 1"}));
}

TEST_F(Win32WindowTest, CopyMazeLinkPutsTheNameOnTheClipboard) {
  window_.ShowMazeName("style=square&rooms=20x12&digits=12345678&tilt=45");
  window_.SetStatusText("Use the arrow keys to solve.");
  ::SendMessageW(Hwnd(), WM_COMMAND, CommandOfItem(0, 3), 0);
  // A null owner opens the clipboard for the current task.
  ASSERT_TRUE(::OpenClipboard(nullptr));
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  // The text is copied into the string while the memory is still locked, and only then unlocked.
  const std::wstring text(static_cast<const wchar_t*>(::GlobalLock(data)));
  ::GlobalUnlock(data);
  ::CloseClipboard();
  EXPECT_EQ(Narrow(text), "style=square&rooms=20x12&digits=12345678&tilt=45");
  // The window copies the link itself and raises no event for the game.
  EXPECT_TRUE(events_.Events.empty());
  // Said on the status line for a moment, then the game's text is back.
  EXPECT_EQ(StatusLine(), "Link copied.");
  ::SendMessageW(Hwnd(), WM_TIMER, 3, 0);
  EXPECT_EQ(StatusLine(), "Use the arrow keys to solve.");
}

TEST_F(Win32WindowTest, KeysTheGameReadsReachItWithTheirShiftState) {
  // Left is taken by the game, yet it is still recorded, because the event is raised before the
  // game zeroes the code. 'A' and F5 raise no event at all.
  events_.ConsumeKey = VK_LEFT;
  for (const WPARAM key : {WPARAM{VK_LEFT}, WPARAM{VK_PRIOR}, WPARAM{VK_HOME}, WPARAM{VK_NUMPAD5}, WPARAM{'A'},
                           WPARAM{VK_F5}}) {
    ::SendMessageW(Hwnd(), WM_KEYDOWN, key, 1);
  }
  ::SendMessageW(Hwnd(), WM_SYSKEYDOWN, VK_DOWN, 1 << 29);
  // The codes are 37 for Left, 33 for Page Up, 36 for Home, 101 for keypad 5 and 40 for Down. Down
  // comes from WM_SYSKEYDOWN with the context bit set, so it carries shift 4.
  EXPECT_EQ(events_.Events, (std::vector<std::string>{"Key 37 0", "Key 33 0", "Key 36 0", "Key 101 0", "Key 40 4"}));
}

TEST_F(Win32WindowTest, AClickWalksFromItsPointInPixels) {
  ::SendMessageW(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 45));
  EXPECT_EQ(events_.Events, (std::vector<std::string>{"Mouse 120 45"}));
}

TEST_F(Win32WindowTest, TimersFireOnceAfterArmingAndNotOnceDisarmed) {
  window_.SetTimerArmed(true);
  window_.SetTimer2Armed(true);
  // The wait of 300 ms is meant to let both timers fire. A count of exactly one shows that neither
  // fires again on its own.
  Pump(300);
  EXPECT_EQ(std::count(events_.Events.begin(), events_.Events.end(), "Timer1"), 1);
  EXPECT_EQ(std::count(events_.Events.begin(), events_.Events.end(), "Timer2"), 1);
  events_.Events.clear();
  // The timer is armed and then disarmed at once, so nothing may fire during the next 150 ms.
  window_.SetTimerArmed(true);
  window_.SetTimerArmed(false);
  Pump(150);
  EXPECT_TRUE(events_.Events.empty());
}

// The bar starts at 45 and moves by 5 a page and 1 a line, within 30 to 60. So 45 goes to 50, then
// to 49, then the bottom gives 60, and a further page down stays at 60.
TEST_F(Win32WindowTest, TiltBarMovesByArrowsAndPagesWithinItsRange) {
  const HWND bar = Child(L"ScrollBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(window_.ScrollValue(), 45);
  // WM_VSCROLL goes to the parent window with the bar's handle in lParam, the way a scroll bar
  // control reports to its parent.
  const auto scroll = [&](int request) {
    ::SendMessageW(Hwnd(), WM_VSCROLL, static_cast<WPARAM>(request), reinterpret_cast<LPARAM>(bar));
  };
  scroll(SB_PAGEDOWN);
  EXPECT_EQ(window_.ScrollValue(), 50);
  scroll(SB_LINEUP);
  EXPECT_EQ(window_.ScrollValue(), 49);
  scroll(SB_BOTTOM);
  scroll(SB_PAGEDOWN);  // already at the end: no change
  EXPECT_EQ(window_.ScrollValue(), 60);
  EXPECT_EQ(::GetScrollPos(bar, SB_CTL), 60);
  // SetScrollValue clamps 10 up to the bottom of the range, 30, and raises no Change event.
  window_.SetScrollValue(10);  // clamped, silent
  EXPECT_EQ(window_.ScrollValue(), 30);
  // There are three Change events, from the page down, the line up and the bottom. The page down
  // that made no move and SetScrollValue raise none.
  EXPECT_EQ(events_.Events, (std::vector<std::string>{"Change", "Change", "Change"}));
}

TEST_F(Win32WindowTest, StatusLineShowsTheGamesText) {
  window_.SetStatusText("This window is too small!");
  wchar_t text[64] = {};
  ::SendMessageW(Child(L"Edit"), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(Narrow(text), "This window is too small!");
}

TEST_F(Win32WindowTest, ClientAreaAndControlsFollowTheDesignAndResizes) {
  const WindowGeometry g = window_.Geometry();
  // The ratio is the window's DPI over 96, computed by the same expression here, so exact equality
  // holds.
  EXPECT_EQ(g.DevicePixelRatio, ::GetDpiForWindow(Hwnd()) / 96.0);
  EXPECT_EQ(g.ClientWidthPixels, 400);
  EXPECT_EQ(g.ClientHeightPixels, 298);
  RECT outer{}, client{};
  ::GetWindowRect(Hwnd(), &outer);
  ::GetClientRect(Hwnd(), &client);
  ::SetWindowPos(Hwnd(), nullptr, 0, 0, outer.right - outer.left + 100, outer.bottom - outer.top + 20,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The frame grew by 100 by 20, and the client area is expected to follow: 400 + 100 = 500 wide
  // and 298 + 20 = 318 high.
  EXPECT_EQ(window_.ClientWidthPixels(), 500);
  EXPECT_EQ(window_.ClientHeightPixels(), 318);
  EXPECT_EQ(events_.Events, (std::vector<std::string>{"Resize"}));

  events_.Events.clear();
  ::ShowWindow(Hwnd(), SW_MINIMIZE);
  EXPECT_TRUE(window_.IsMinimized());
  ::ShowWindow(Hwnd(), SW_RESTORE);
  EXPECT_FALSE(window_.IsMinimized());
  EXPECT_EQ(window_.ClientWidthPixels(), 500);
  EXPECT_EQ(events_.Events, (std::vector<std::string>{"Resize", "Resize"}));
}

// A move to a screen of another density keeps the game's client area in pixels (no resize of the
// game's: the same maze, drawn sharper) and tells the game that the ratio changed.
TEST_F(Win32WindowTest, ANewScreenDensityKeepsThePixelsAndRedrawsInDevicePixels) {
  const WindowGeometry before = window_.Geometry();
  RECT outer{}, client{};
  ::GetWindowRect(Hwnd(), &outer);
  ::GetClientRect(Hwnd(), &client);
  // MAKEWPARAM below carries the same doubled DPI for x and y.
  const UINT dpi = 2 * ::GetDpiForWindow(Hwnd());
  // What the system suggests: the frame as it is, around a client area twice as large in device pixels.
  RECT suggested = outer;
  // Adding the client size to the frame's rectangle doubles the client area in device pixels while
  // the frame keeps its size.
  suggested.right += client.right;
  suggested.bottom += client.bottom;
  ::SendMessageW(Hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));

  const WindowGeometry after = window_.Geometry();
  EXPECT_EQ(after.DevicePixelRatio, 2 * before.DevicePixelRatio);
  EXPECT_EQ(after.ClientWidthPixels, before.ClientWidthPixels);
  EXPECT_EQ(after.ClientHeightPixels, before.ClientHeightPixels);
  // Only RatioChanged is raised here, with no Resize, because the size in game pixels did not
  // change.
  EXPECT_EQ(events_.Events, (std::vector<std::string>{"RatioChanged"}));

  // A resize at the new density is counted in the game's pixels, not in device pixels.
  events_.Events.clear();
  ::GetWindowRect(Hwnd(), &outer);
  ::SetWindowPos(Hwnd(), nullptr, 0, 0, outer.right - outer.left + 200, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // At ratio 2, the 200 device pixels added to the frame are 100 game pixels.
  EXPECT_EQ(window_.ClientWidthPixels(), before.ClientWidthPixels + 100);
  EXPECT_EQ(events_.Events, (std::vector<std::string>{"Resize"}));
}

// The picture's pixel as red, green, blue.
COLORREF PixelAt(const GdiSurface& surface, int x, int y) {
  // GetPixel returns a COLORREF; masking its low 24 bits keeps only red, green and blue.
  return ::GetPixel(static_cast<::HDC>(surface.MemoryDc()), x, y) & 0xffffff;
}

TEST(GdiSurface, FillsByTheAlternateRuleAndDrawsWideLines) {
  GdiSurface surface;
  surface.Resize(60, 40);
  EXPECT_EQ(PixelAt(surface, 10, 10), RGB(255, 255, 255));
  // A square drawn twice over itself: the alternate rule leaves its overlap empty.
  surface.FillPolygon({{0, 0}, {40, 0}, {40, 30}, {0, 30}, {0, 0}, {20, 0}, {20, 30}, {0, 30}}, RGB(0, 0, 255));
  EXPECT_EQ(PixelAt(surface, 30, 15), RGB(0, 0, 255));
  EXPECT_EQ(PixelAt(surface, 10, 15), RGB(255, 255, 255));
  surface.DrawLine({45, 5}, {45, 35}, 3, RGB(0, 255, 0));
  EXPECT_EQ(PixelAt(surface, 44, 20), RGB(0, 255, 0));
  EXPECT_EQ(PixelAt(surface, 46, 20), RGB(0, 255, 0));
  EXPECT_EQ(PixelAt(surface, 48, 20), RGB(255, 255, 255));
  // A thin line ends on its last point.
  surface.DrawLine({50, 10}, {55, 10}, 1, RGB(255, 0, 0));
  EXPECT_EQ(PixelAt(surface, 55, 10), RGB(255, 0, 0));
  // Far points (a projection thrown off screen) still fill what lies on the picture.
  surface.FillPolygon({{-100000000, 36}, {100000000, 36}, {100000000, 39}, {-100000000, 39}}, RGB(9, 9, 9));
  EXPECT_EQ(PixelAt(surface, 30, 37), RGB(9, 9, 9));
  // A larger picture keeps the old one in its corner, white elsewhere.
  surface.Resize(80, 50);
  EXPECT_EQ(PixelAt(surface, 30, 15), RGB(0, 0, 255));
  EXPECT_EQ(PixelAt(surface, 70, 45), RGB(255, 255, 255));
  // Clear paints the whole picture, including the part kept from before the resize.
  surface.Clear(RGB(255, 255, 255));
  EXPECT_EQ(PixelAt(surface, 30, 15), RGB(255, 255, 255));
}

TEST(GdiSurface, DrawsThroughTheGamesPaletteWithItsExactShades) {
  GdiSurface surface;
  surface.Resize(20, 20);
  DeviceContext dc;
  dc.surface = &surface;
  LOGPALETTE record;
  for (int i = 0; i < 16; ++i) {
    // The entries are greys 16 apart: 0, 16, 32 and on up to 240, so entry 5 is 80.
    const auto v = static_cast<std::uint8_t>(16 * i);
    record.palPalEntry[static_cast<std::size_t>(i)] = PALETTEENTRY{v, v, v, PC_NOCOLLAPSE};
  }
  const HPALETTE palette = wendral::CreatePalette(&dc, record);
  const HPALETTE old = wendral::SelectPalette(&dc, palette, false);
  // All 16 entries of the palette are mapped when it is realized.
  EXPECT_EQ(wendral::RealizePalette(&dc), 16u);
  EXPECT_NE(surface.GamePalette(), nullptr);
  const HBRUSH brush = wendral::CreateSolidBrush(&dc, (wendral::PALETTEINDEX)(5));
  const WindowPoint corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const HRGN region = wendral::CreatePolygonRgn(&dc, corners, 4, ALTERNATE);
  EXPECT_TRUE(wendral::FillRgn(&dc, region, brush));
  // The brush takes palette index 5, and the pixel shows that entry's exact grey, 80, 80, 80.
  EXPECT_EQ(PixelAt(surface, 5, 5), RGB(80, 80, 80));
  // The old palette is selected back before the new one is deleted.
  wendral::SelectPalette(&dc, old, false);
  wendral::DeleteObject(region);
  wendral::DeleteObject(brush);
  wendral::DeleteObject(palette);
}

}  // namespace
}  // namespace wendral
