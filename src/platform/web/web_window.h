// The main window in a web page: the client area is a canvas fed from a retained picture, the status
// line a read-only text box, the tilt bar a vertical slider, the menus a menu bar of the page. The page
// queues what the user does; the window hands it to the game on the game's one line of execution, and
// yields to the browser (Asyncify) when the game processes pending events or waits in a modal box.
// On a high-density screen (or under the browser's zoom) the canvas holds the picture in the screen's
// own pixels and is shown one to one; every size the game reads stays in CSS pixels.
// No task of the page runs long: drawing (and the maze search, through YieldIfLong) gives the browser
// a moment whenever the current task has run kSliceMs, unseen by the game (its events wait in the
// page's queue until the game takes them).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/web/page_events.h"
#include "platform/web/pixel_surface.h"
#include "platform/window.h"

namespace wendral {

class WebWindow : public WindowBase {
 public:
  WebWindow();

  // Hands the window's events to the game; Form_Load runs at once.
  void Attach(FormEvents* events);
  // Takes the page's size and raises the first Form_Resize, as a desktop window does when first shown.
  void Show();
  // Waits for the page's events and hands them to the game until the program ends.
  void Run();
  // Handles the page's requests that are no window event (PageEvent::MeasureSearch and on; for the
  // page's tests).
  using TestRequestFn = std::function<void(PageEvent, const std::array<int, 3>&)>;
  void SetTestRequest(TestRequestFn request) { testRequest_ = std::move(request); }
  // Sets the tilt bar's value without raising an event (before the first picture).
  void SetScrollValue(std::int16_t value) override;
  // The page address's fragment, with its '#'.
  static std::string AddressFragment();
  // One line on the browser's console.
  static void LogLine(const std::string& line);
  // Shows the player a note over the picture for a few seconds (no dialog, nothing to answer).
  static void ShowNote(const std::string& text);
  // The longest the page's work runs before the browser gets a moment, in ms: on a phone's processor,
  // a quarter as fast as a desktop's, a slice with what ends it (the shape being drawn, the candidate
  // being measured) still finishes well within 50 ms.
  static constexpr double kSliceMs = 5;
  // Gives the browser a moment if the current task has run kSliceMs; returns the ms it was away (0 if
  // it did not yield). Handles no event.
  static double YieldIfLong();
  // The same where the caller has just read emscripten_get_now (nowMs, ms), sparing a second reading.
  static double YieldIfLong(double nowMs);

  // Window
  // A page is never minimized.
  bool IsMinimized() const override { return false; }
  // The screen's device pixels per CSS pixel, as the browser reports it when the picture was sized.
  double DevicePixelRatio() const override { return ratio_; }
  void Cls() override;
  ColourScheme PreferredColours() const override;
  void Refresh() override;
  HDC Hdc() override { return &dc_; }
  void SetStatusText(const std::string& text) override;
  std::int16_t ScrollValue() const override;
  void SetTimerArmed(bool armed) override;
  void SetTimer2Armed(bool armed) override;
  // A coarse primary pointer without hover, as the browser reports it now.
  bool TouchFirst() const override;
  // Sends the menu bar to the page, which builds it: the items shown everywhere and the page's own.
  void SetMenus(const MenuBarDescription& menus) override;
  void SetMenuEnabled(Menu menu, int index, bool enabled) override;
  bool MenuChecked(Menu menu, int index) const override;
  void SetMenuChecked(Menu menu, int index, bool checked) override;
  void DoEvents() override;
  void MessageBox(const std::string& title, const std::string& text) override;
  void Beep() override;
  void EndProgram() override;
  void ShowMazeName(const std::string& name) override;
  void ShowWin(const std::string& text) override;
  void Announce(const std::string& text) override;
  void ShowEnds(float entranceX, float entranceY, float exitX, float exitY) override;

 protected:
  void ControlsMoved() override;
  void ColoursChanged() override;

 private:
  struct Event {
    PageEvent Type = PageEvent::None;
    std::array<int, 3> Args{};
  };
  bool Live() const { return events_ != nullptr && !ended_; }
  // Hands every queued event to the game; returns when the queue is empty.
  void DispatchPending();
  void Dispatch(const Event& event);
  void KeyDown(std::int16_t code, std::int16_t shift, bool sliderFocused);
  // True for an indexed item of the menus set.
  bool HasItem(Menu menu, int index) const;
  void MenuChosen(Menu menu, int index);
  // What changed since the page's size was last followed.
  struct PageChange {
    bool Size = false;   // the client area in CSS pixels
    bool Ratio = false;  // the device pixels per CSS pixel
  };
  // Follows the page's size and pixel ratio: the picture, the canvas and the client area.
  PageChange FollowPageSize();
  // Copies what was painted since the last time onto the canvas.
  void Present();
  void ShowMenuItem(Menu menu, int index);

  // The retained picture as the game draws into it, handing the browser a moment between two shapes
  // when a task runs long.
  class PacedSurface : public Surface {
   public:
    explicit PacedSurface(PixelSurface& target) : target_(target) {}
    void FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) override;
    void DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) override;
    void Clear(COLORREF rgb) override;

   private:
    PixelSurface& target_;
  };
  // Waits for the page's next event (a new task begins when it comes).
  static void WaitForEvent();

  FormEvents* events_ = nullptr;
  bool ended_ = false;
  bool shown_ = false;
  bool dialogClosed_ = false;
  double ratio_ = 1.0;
  // By menu and index, as the game set them; onPage_: the page shows the item and it can be chosen.
  std::vector<std::vector<bool>> enabled_;
  std::vector<std::vector<bool>> checked_;
  std::vector<std::vector<bool>> onPage_;
  PixelSurface surface_;
  PacedSurface paced_{surface_};
  DeviceContext dc_;
  TestRequestFn testRequest_;
};

}  // namespace wendral
