// The test double of the window: it records what the game asks of it (status texts, timer, menus,
// beeps, message boxes, painting) and lets a test raise events, including events that arrive while
// the game yields.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "support/recording_surface.h"
#include "platform/window.h"

namespace wendral {

class FakeWindow : public WindowBase {
 public:
  FakeWindow();

  void Attach(FormEvents* events) { events_ = events; }

  // --- events a test raises (each returns after the handler ran) ---
  void Load();
  // Sets the client area in pixels and raises a resize (the first one is the window being shown).
  void ResizeClient(int widthPx, int heightPx);
  void Minimize();
  void Restore();
  // The screen's device pixel ratio becomes `ratio`; raises its event unless the window is minimized.
  void ChangeRatio(double ratio);
  void Paint();
  // Fires the timer if it is armed; false if it was not.
  bool FireTimer();
  // Fires the timer until the cycle stops re-arming it or `limit` events have fired; returns the count.
  int RunTimer(int limit = 100000);
  // Fires Timer2 (the pace of a walk) if it is armed; false if it was not.
  bool FireTimer2();
  // Fires Timer2 until it is no longer re-armed or `limit` events have fired; returns the count.
  int RunTimer2(int limit = 100000);
  // A click or tap at a point of the client area, in pixels.
  void MouseDown(float x, float y);
  // A swipe over the picture, its direction in pixels (x right, y down).
  void Swipe(float dx, float dy);
  void SetTouchFirst(bool touchFirst) { touchFirst_ = touchFirst; }
  // The colours the window reports its system asks for (before Load).
  void SetPreferredColours(ColourScheme scheme) { preferred_ = scheme; }
  // From now on the display refuses every drawing object for which `rule` returns true (empty: none).
  void RefuseObjects(std::function<bool(GdiKind)> rule) { dc_.refuse = std::move(rule); }
  void SetScroll(std::int16_t value);   // the value changes: VScroll1_Change
  void DragScroll(std::int16_t value);  // the thumb moves: VScroll1_Scroll
  // Returns the key code as the handler left it (0 = consumed).
  std::int16_t PressKey(std::int16_t keyCode, std::int16_t shift = 0);
  void ClickMenu(Menu menu, std::int16_t index);
  void Close();

  // Events that run inside the next yield (in order; an event may post more).
  void PostToYield(std::function<void()> event) { pending_.push_back(std::move(event)); }
  // Runs at every yield with the number of yields so far (1 for the first).
  void OnYield(std::function<void(int)> hook) { onYield_ = std::move(hook); }

  // --- Window ---
  bool IsMinimized() const override { return minimized_; }
  double DevicePixelRatio() const override { return ratio_; }
  void Cls() override;
  void Refresh() override;
  HDC Hdc() override { return &dc_; }
  void SetStatusText(const std::string& text) override;
  std::int16_t ScrollValue() const override { return scrollValue_; }
  void SetScrollValue(std::int16_t value) override;
  void SetTimerArmed(bool armed) override;
  void SetTimer2Armed(bool armed) override;
  bool TouchFirst() const override { return touchFirst_; }
  ColourScheme PreferredColours() const override { return preferred_; }
  void SetMenuEnabled(Menu menu, int index, bool enabled) override;
  bool MenuChecked(Menu menu, int index) const override;
  void SetMenuChecked(Menu menu, int index, bool checked) override;
  void DoEvents() override;
  void MessageBox(const std::string& title, const std::string& text) override;
  void Beep() override { ++beeps; }
  void ShowMazeName(const std::string& name) override { mazeNames.push_back(name); }
  void ShowWin(const std::string& text) override { wins.push_back(text); }
  void Announce(const std::string& text) override { announcements.push_back(text); }
  void EndProgram() override;

  // --- what was asked for ---
  RecordingSurface surface;
  DeviceContext& dc() { return dc_; }
  bool TimerArmed() const { return timerArmed_; }
  bool Timer2Armed() const { return timer2Armed_; }
  bool MenuEnabled(Menu menu, int index) const;
  const std::string& StatusText() const { return status_; }
  std::vector<std::string> statusHistory;
  std::vector<std::pair<std::string, std::string>> messageBoxes;
  std::vector<std::string> wins;           // ShowWin's texts
  std::vector<std::string> announcements;  // Announce's words
  int beeps = 0;
  std::vector<std::string> mazeNames;  // every name the game showed, in order
  int yields = 0;
  int timerArms = 0;
  int clears = 0;
  int paletteOpenAtYield = 0;    // yields that found a palette still selected
  int timerArmedAfterClose = 0;  // arms that came after the window closed
  bool ended = false;            // EndProgram was called
  bool closed = false;           // Form_Unload ran or the program ended
  void SetStatusHeightTwipsForTest(float twips) { SetStatusHeightTwips(twips); }
  void SetScrollWidthTwipsForTest(float twips) { SetScrollWidthTwips(twips); }

 private:
  // Indexed items each menu can hold (more than any menu of the game has).
  static constexpr int kItemsPerMenu = 8;
  FormEvents* events_ = nullptr;
  DeviceContext dc_;
  bool minimized_ = false;
  double ratio_ = 1.0;
  ColourScheme preferred_ = ColourScheme::Standard;
  bool timerArmed_ = false;
  bool timer2Armed_ = false;
  bool touchFirst_ = false;
  std::int16_t scrollValue_ = WindowDesign::kScrollInitial;           // where the thumb is
  std::int16_t committedScrollValue_ = WindowDesign::kScrollInitial;  // the value after the last change
  std::string status_;
  std::array<std::array<bool, kItemsPerMenu>, 3> enabled_{};
  std::array<std::array<bool, kItemsPerMenu>, 3> checked_{};
  std::deque<std::function<void()>> pending_;
  std::function<void(int)> onYield_;
  bool Live() const { return events_ != nullptr && !closed; }
};

}  // namespace wendral
