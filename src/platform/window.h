// The window toolkit as the game sees it: one main window with a status line (Text1), a tilt bar
// (VScroll1), two one-shot timers (Timer1, Timer2), three menus of indexed items, and the events it
// raises.
// The window reports its geometry as one value (WindowGeometry); the controls are placed in 1/1440
// inch ("twips"). ToTwips and ToPixels convert between the two units.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace wendral {

// The menus, in the order of the menu bar.
enum class Menu { Action = 0, Style = 1, Help = 2 };

// The picture's colour sets a player can choose: the standard colours, high contrast, dark.
enum class ColourScheme { Standard = 0, HighContrast = 1, Dark = 2 };
inline constexpr std::size_t kColourSchemeCount = 3;

// Which windows show a menu item.
enum class MenuShows { Everywhere, Desktop, Page };

// One item of a menu as a window shows it.
struct MenuItemDescription {
  // The item's index in its menu, as the click events pass it; -1 for an item of the window's own,
  // which the window runs itself.
  int Index = -1;
  // A name that stays when captions change ("solve", "copy-link"): how a window knows its own items.
  std::string Name;
  // "&New": the letter after '&' is the access key. "-" is a separator.
  std::string Caption;
  // "Ctrl+N"; empty for none.
  std::string Shortcut;
  // Shown on a web page instead of Shortcut, which a browser may keep for itself; both work there.
  std::string PageShortcut;
  // Items of one group (above 0) bear check marks; 0: no check mark.
  int CheckGroup = 0;
  bool Enabled = true;  // at start
  MenuShows Shows = MenuShows::Everywhere;

  bool IsSeparator() const { return Caption == "-"; }
};

// One menu of the menu bar: its caption ("&Action") and its items in order.
struct MenuDescription {
  std::string Caption;
  std::vector<MenuItemDescription> Items;
};

// The menu bar, its menus in the order of Menu.
using MenuBarDescription = std::vector<MenuDescription>;

// Design values of the window and its controls, in twips (15 twips make a pixel at 96 dots per inch).
struct WindowDesign {
  static constexpr float kTwipsPerPixel = 15.0f;
  static constexpr int kClientWidth = 6000;
  static constexpr int kClientHeight = 4470;
  static constexpr float kStatusLeft = 0, kStatusTop = 4200, kStatusWidth = 6012, kStatusHeight = 288;
  static constexpr float kScrollLeft = 5760, kScrollTop = 0, kScrollWidth = 252, kScrollHeight = 4212;
  static constexpr int kScrollMin = 30, kScrollMax = 60, kScrollInitial = 45;
  static constexpr int kScrollPageStep = 5, kScrollArrowStep = 1;
  static constexpr int kTimerIntervalMs = 55;
  static constexpr int kWalkStepMs = 40;  // Timer2: one step of a walk to a clicked room
};

// A length of `pixels` pixels in device pixels, to the nearest whole one: the size of the picture of a
// client area on a screen of that ratio.
inline int ToDevicePixels(int pixels, double ratio) {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * ratio));
}

// A length of `pixels` pixels of the client area in twips.
inline float ToTwips(int pixels) { return static_cast<float>(pixels) * WindowDesign::kTwipsPerPixel; }

// A length of `twips` twips in pixels of the client area (single precision, not rounded).
inline float ToPixels(float twips) { return twips / WindowDesign::kTwipsPerPixel; }

// The window's geometry at one moment: the client area in whole pixels, the status line's height and
// the tilt bar's width in twips (as the controls are placed), and the screen's device pixels per
// pixel (see Window::DevicePixelRatio).
struct WindowGeometry {
  int ClientWidthPixels = 0;
  int ClientHeightPixels = 0;
  float StatusHeightTwips = 0;
  float ScrollWidthTwips = 0;
  double DevicePixelRatio = 1.0;
};

// The events of the main window. The game implements them; the toolkit raises them on its one thread.
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void Form_Load() = 0;
  virtual void Form_Paint() = 0;
  virtual void Form_Resize() = 0;
  // The screen's device pixel ratio changed while the window is shown and not minimized: the same
  // picture again, in the new device pixels.
  virtual void Form_RatioChanged() = 0;
  virtual void Form_Unload() = 0;
  // keyCode is a virtual key code; the handler sets it to 0 to consume the key.
  virtual void Form_KeyDown(std::int16_t& keyCode, std::int16_t shift) = 0;
  virtual void Timer1_Timer() = 0;
  virtual void VScroll1_Change() = 0;
  virtual void VScroll1_Scroll() = 0;
  virtual void mnuActionItem_Click(std::int16_t index) = 0;
  virtual void mnuStyleItem_Click(std::int16_t index) = 0;
  virtual void mnuHelpItem_Click(std::int16_t index) = 0;
  // A click or tap at a point of the client area, in pixels (CSS pixels on the page): walk there.
  virtual void Form_MouseDown(float /*x*/, float /*y*/) {}
  // A swipe over the picture, its direction in pixels of the client area (x right, y down): one step.
  virtual void Form_Swipe(float /*dx*/, float /*dy*/) {}
  // Timer2, the pace of a walk to a clicked room: one step per event.
  virtual void Timer2_Timer() {}
};

// What the game asks of its window.
class Window {
 public:
  virtual ~Window() = default;

  // True while the window is minimized (iconified).
  virtual bool IsMinimized() const = 0;
  // The client area's size, the controls' sizes and the device pixel ratio, read together.
  virtual WindowGeometry Geometry() const = 0;
  // Device pixels per pixel of the client area: above 1 on a high-density screen, whose picture is
  // drawn in device pixels (the client area's pixels times this ratio, rounded) and shown one to one.
  // Every size the window reports stays in pixels or twips (see Geometry).
  virtual double DevicePixelRatio() const { return 1.0; }
  // Fills the client area with the background colour (white unless UseColours says otherwise).
  virtual void Cls() = 0;
  // The colours the player's system asks for (a web page reads the browser's contrast and colour-scheme
  // preferences): the game's first pictures use them. Standard where the window cannot tell.
  virtual ColourScheme PreferredColours() const { return ColourScheme::Standard; }
  // The pictures are drawn in `scheme` from now on, on `background`, which Cls fills with. A window
  // whose own parts can follow the scheme (the page's menus, status line and dialogs) does.
  virtual void UseColours(ColourScheme /*scheme*/, COLORREF /*background*/) {}
  // Runs Form_Paint before it returns.
  virtual void Refresh() = 0;
  virtual HDC Hdc() = 0;

  // Text1, the status line.
  virtual void SetStatusText(const std::string& text) = 0;
  // The status line's top edge and width, in twips.
  virtual void SetStatusTopTwips(float top) = 0;
  virtual void SetStatusWidthTwips(float width) = 0;

  // VScroll1, the tilt bar.
  virtual std::int16_t ScrollValue() const = 0;
  // Puts the thumb at a value (clamped to the bar's range) without raising an event.
  virtual void SetScrollValue(std::int16_t value) = 0;
  // The tilt bar's height and left edge, in twips.
  virtual void SetScrollHeightTwips(float height) = 0;
  virtual void SetScrollLeftTwips(float left) = 0;

  // Timer1: one Timer1_Timer event 55 ms after arming, unless disarmed first.
  virtual void SetTimerArmed(bool armed) = 0;
  // Timer2: one Timer2_Timer event WindowDesign::kWalkStepMs (40) after arming, unless disarmed first.
  virtual void SetTimer2Armed(bool armed) = 0;
  // True on a touch-first device (a coarse primary pointer without hover): the instructions say how
  // to walk by touch.
  virtual bool TouchFirst() const = 0;

  // The menu bar the window shows from now on, its items enabled and unchecked as described.
  // Called once, when the window loads, before any other menu call.
  virtual void SetMenus(const MenuBarDescription& /*menus*/) {}
  virtual void SetMenuEnabled(Menu menu, int index, bool enabled) = 0;
  virtual bool MenuChecked(Menu menu, int index) const = 0;
  virtual void SetMenuChecked(Menu menu, int index, bool checked) = 0;

  // Processes every pending event of the window and returns when none is left.
  virtual void DoEvents() = 0;
  // Modal, OK button only, no icon. A carriage return in the text starts a new line.
  virtual void MessageBox(const std::string& title, const std::string& text) = 0;
  virtual void Beep() = 0;
  // Destroys the window at once; no further event reaches the game.
  virtual void EndProgram() = 0;
  // The name of the maze now shown (see maze/named_maze.h), after each new maze or tilt. A window that
  // can pass it on (a web page's address) does; the desktop window ignores it.
  virtual void ShowMazeName(const std::string& /*name*/) {}
  // The player walked out through the exit, and the status line says `text`. A window that can show
  // the win plainly, with the ways on (the web page), does; the desktop window leaves it to the status
  // line.
  virtual void ShowWin(const std::string& /*text*/) {}
  // Where the finished picture shows the entrance (the middle of its gap in the far wall's top) and the
  // exit (the middle of its gap at the foot of the near wall), in pixels of the client area. A window
  // that can label them over the picture (the web page) does, until the next status text.
  virtual void ShowEnds(float /*entranceX*/, float /*entranceY*/, float /*exitX*/, float /*exitY*/) {}
  // Words for a player who does not see the picture (where a step led, a wall, the exit), for the
  // window to hand to a screen reader politely, after what it is saying now.
  virtual void Announce(const std::string& /*text*/) {}
};

// The client area's size and the controls' positions, shared by every implementation. The client area
// is a whole number of pixels; the controls keep their positions in twips.
class WindowBase : public Window {
 public:
  WindowGeometry Geometry() const override {
    return WindowGeometry{clientWidthPx_, clientHeightPx_, statusHeight_, scrollWidth_, DevicePixelRatio()};
  }
  void SetStatusTopTwips(float top) override { statusTop_ = top; ControlsMoved(); }
  void SetStatusWidthTwips(float width) override { statusWidth_ = width; ControlsMoved(); }
  void SetScrollHeightTwips(float height) override { scrollHeight_ = height; ControlsMoved(); }
  void SetScrollLeftTwips(float left) override { scrollLeft_ = left; ControlsMoved(); }

  void UseColours(ColourScheme scheme, COLORREF background) override {
    colours_ = scheme;
    background_ = background & 0xffffffu;
    ColoursChanged();
  }
  ColourScheme Colours() const { return colours_; }
  // The colour Cls fills the client area with.
  COLORREF Background() const { return background_; }

  int ClientWidthPixels() const { return clientWidthPx_; }
  int ClientHeightPixels() const { return clientHeightPx_; }
  // Control geometry in twips: left, top, width, height.
  float StatusTopTwips() const { return statusTop_; }
  float StatusWidthTwips() const { return statusWidth_; }
  float StatusHeightTwips() const { return statusHeight_; }
  float ScrollLeftTwips() const { return scrollLeft_; }
  float ScrollHeightTwips() const { return scrollHeight_; }
  float ScrollWidthTwips() const { return scrollWidth_; }

 protected:
  // Called after a control was moved or sized, so a real window can follow.
  virtual void ControlsMoved() {}
  // Called after UseColours, so a window can recolour its own parts.
  virtual void ColoursChanged() {}
  void SetClientPixels(int width, int height) {
    clientWidthPx_ = width < 0 ? 0 : width;
    clientHeightPx_ = height < 0 ? 0 : height;
  }
  void SetStatusHeightTwips(float h) { statusHeight_ = h; }
  void SetScrollWidthTwips(float w) { scrollWidth_ = w; }

 private:
  int clientWidthPx_ = WindowDesign::kClientWidth / 15;
  int clientHeightPx_ = WindowDesign::kClientHeight / 15;
  float statusTop_ = WindowDesign::kStatusTop;
  float statusWidth_ = WindowDesign::kStatusWidth;
  float statusHeight_ = WindowDesign::kStatusHeight;
  float scrollLeft_ = WindowDesign::kScrollLeft;
  float scrollWidth_ = WindowDesign::kScrollWidth;
  float scrollHeight_ = WindowDesign::kScrollHeight;
  ColourScheme colours_ = ColourScheme::Standard;
  COLORREF background_ = RGB(255, 255, 255);
};

// A window's own note on the status line after its "Copy maze link", shown for kWindowNoteMs; then the
// game's text comes back.
inline constexpr const char* kLinkCopiedNote = "Link copied.";
inline constexpr int kWindowNoteMs = 2000;

// Virtual key codes the game reads.
namespace vk {
constexpr std::int16_t PageUp = 33, PageDown = 34, End = 35, Home = 36;
constexpr std::int16_t Left = 37, Up = 38, Right = 39, Down = 40;
constexpr std::int16_t Numpad0 = 96;  // keypad digits 0..9 are 96..105
}  // namespace vk

}  // namespace wendral
