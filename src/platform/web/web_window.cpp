// The main window in a web page. The page script (shell.html) owns the elements and queues the user's
// actions; these calls reach it through Module.wendral.
#include "platform/web/web_window.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/menu_bar.h"
#include "platform/web/page_events.h"

// ---- the page's side ----
// clang-format off
EM_ASYNC_JS(void, web_wait_event, (), { await new Promise(function(wake) { Module.wendral.whenEvent(wake); }); });
EM_JS(int, web_next_event, (int* args), { return Module.wendral.nextEvent(args >> 2, HEAP32); });
EM_JS(void, web_set_timer, (int armed, int ms), { Module.wendral.setTimer(armed, ms); });
EM_JS(void, web_set_timer2, (int armed, int ms), { Module.wendral.setTimer2(armed, ms); });
EM_JS(int, web_touch_first, (), { return Module.wendral.touchFirst() ? 1 : 0; });
EM_JS(int, web_coarse_pointer, (), { return Module.wendral.coarsePointer() ? 1 : 0; });
EM_JS(int, web_preferred_colours, (), { return Module.wendral.preferredColours(); });
EM_JS(void, web_use_colours, (int scheme, int red, int green, int blue), {
  Module.wendral.useColours(scheme, red, green, blue);
});
EM_JS(void, web_page_size, (int* size), {
  var s = Module.wendral.clientSize();
  HEAP32[size >> 2] = s[0];
  HEAP32[(size >> 2) + 1] = s[1];
});
EM_JS(double, web_pixel_ratio, (), { return Module.wendral.pixelRatio(); });
EM_JS(void, web_set_canvas_size, (int width, int height, double ratio, int* device), {
  var d = Module.wendral.setCanvasSize(width, height, ratio);
  HEAP32[device >> 2] = d[0];
  HEAP32[(device >> 2) + 1] = d[1];
});
// frame: the surface's width and height, then the changed rectangle's left, top, right and bottom;
// inked: whether that rectangle holds a pixel that is not the background.
EM_JS(void, web_present, (const unsigned char* bytes, const int* frame, int inked), {
  var f = frame >> 2;
  Module.wendral.present(HEAPU8, bytes, HEAP32[f], HEAP32[f + 1], HEAP32[f + 2], HEAP32[f + 3],
                         HEAP32[f + 4] - HEAP32[f + 2], HEAP32[f + 5] - HEAP32[f + 3], !!inked);
});
EM_JS(void, web_set_status, (const char* text), { Module.wendral.setStatus(UTF8ToString(text)); });
// boxes: the status line's left, top, width and height, then the tilt bar's, in CSS pixels.
EM_JS(void, web_place_controls, (const int* boxes), {
  var b = boxes >> 2;
  Module.wendral.placeControls(HEAP32[b], HEAP32[b + 1], HEAP32[b + 2], HEAP32[b + 3],
                               HEAP32[b + 4], HEAP32[b + 5], HEAP32[b + 6], HEAP32[b + 7]);
});
EM_JS(void, web_set_menus, (const char* json), { Module.wendral.setMenus(JSON.parse(UTF8ToString(json))); });
EM_JS(void, web_show_menu_item, (int menu, int index, int enabled, int checked), {
  Module.wendral.showMenuItem(menu, index, !!enabled, !!checked);
});
EM_JS(int, web_scroll_value, (), { return Module.wendral.scrollValue(); });
EM_JS(void, web_set_scroll_value, (int value), { Module.wendral.setScrollValue(value); });
EM_JS(void, web_show_message, (const char* title, const char* text), {
  Module.wendral.showMessage(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, web_beep, (), { Module.wendral.beep(); });
EM_JS(void, web_end_program, (), { Module.wendral.endProgram(); });
EM_JS(void, web_show_name, (const char* name), { Module.wendral.showName(UTF8ToString(name)); });
EM_JS(void, web_show_win, (const char* text), { Module.wendral.showWin(UTF8ToString(text)); });
EM_JS(void, web_show_ends, (double ex, double ey, double xx, double xy), { Module.wendral.showEnds(ex, ey, xx, xy); });
EM_JS(void, web_announce, (const char* text), { Module.wendral.announce(UTF8ToString(text)); });
EM_JS(char*, web_fragment, (), {
  var text = location.hash || "";
  var size = lengthBytesUTF8(text) + 1;
  var p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
});
EM_JS(void, web_log_line, (const char* line), { console.warn(UTF8ToString(line)); });
EM_JS(void, web_show_note, (const char* text), { Module.wendral.showNote(UTF8ToString(text)); });
// A moment for the browser between two slices of work: a message to the page itself, which (unlike a
// timer) the browser does not hold back for a few milliseconds.
EM_ASYNC_JS(void, web_yield, (), {
  await new Promise(function(go) {
    var channel = new MessageChannel();
    channel.port1.onmessage = function() { go(); };
    channel.port2.postMessage(0);
  });
});
// clang-format on

namespace wendral {
namespace {

// The page hands points and swipes over in 1/64 CSS pixel (whole numbers).
constexpr float kPointUnits = 64.0f;
// On a coarse pointer the tilt bar is a finger's width: 44 CSS pixels, in twips.
constexpr float kTouchScrollWidthTwips = 44 * WindowDesign::kTwipsPerPixel;

int Px(float twips) { return static_cast<int>(std::lround(twips / WindowDesign::kTwipsPerPixel)); }

// The most pixels the canvas is given in one piece.
constexpr int kPresentBandPixels = 1 << 17;

// When the current task of the browser began (ms on the page's clock): the last return from it.
double taskStart = 0;

// Whether a picture with something on it has reached the canvas yet (the page's tests wait for it).
bool inkPresented = false;

// Whether the rows top to bottom (exclusive) of the surface hold, from left to right (exclusive), a
// pixel that is neither the background nor white (a surface not yet cleared).
bool Inked(const PixelSurface& surface, COLORREF background, int left, int top, int right, int bottom) {
  const auto white = static_cast<std::uint32_t>(RGB(255, 255, 255));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint32_t pixel = surface.PixelAt(x, y) & 0x00ffffffU;
      if (pixel != white && pixel != background) return true;
    }
  }
  return false;
}

}  // namespace

double WebWindow::YieldIfLong() { return YieldIfLong(emscripten_get_now()); }

double WebWindow::YieldIfLong(double now) {
  if (now - taskStart < kSliceMs) return 0;
  web_yield();
  taskStart = emscripten_get_now();
  return taskStart - now;
}

void WebWindow::WaitForEvent() {
  web_wait_event();
  taskStart = emscripten_get_now();
}

void WebWindow::PacedSurface::FillPolygon(const std::vector<WindowPoint>& points, COLORREF rgb) {
  target_.FillPolygon(points, rgb);
  YieldIfLong();
}

void WebWindow::PacedSurface::DrawLine(WindowPoint from, WindowPoint to, int width, COLORREF rgb) {
  target_.DrawLine(from, to, width, rgb);
  YieldIfLong();
}

void WebWindow::PacedSurface::Clear(COLORREF rgb) {
  target_.Clear(rgb);
  YieldIfLong();
}

WebWindow::WebWindow() {
  dc_.surface = &paced_;
  dc_.planes = 1;
  dc_.bitsPerPixel = 32;
  dc_.numColors = -1;
  if (web_coarse_pointer() != 0) SetScrollWidthTwips(kTouchScrollWidthTwips);
}

std::string WebWindow::AddressFragment() {
  char* text = web_fragment();
  std::string fragment(text);
  free(text);
  return fragment;
}

void WebWindow::LogLine(const std::string& line) { web_log_line(line.c_str()); }
void WebWindow::ShowNote(const std::string& text) { web_show_note(text.c_str()); }

void WebWindow::Attach(FormEvents* events) {
  YieldIfLong();  // after the page's start (the WebAssembly made ready to run)
  events_ = events;
  web_set_scroll_value(ScrollValue());
  if (Live()) events_->Form_Load();
}

void WebWindow::Show() {
  YieldIfLong();
  FollowPageSize();
  YieldIfLong();  // the first layout of the page and a canvas of the window's size take their time
  ControlsMoved();
  shown_ = true;
  if (Live()) events_->Form_Resize();
  Present();
}

void WebWindow::Run() {
  while (!ended_) {
    Present();
    WaitForEvent();
    DispatchPending();
  }
}

void WebWindow::DispatchPending() {
  Event event;
  while (!ended_ && (event.Type = static_cast<PageEvent>(web_next_event(event.Args.data()))) != PageEvent::None) {
    Dispatch(event);
  }
}

void WebWindow::Dispatch(const Event& event) {
  const auto& a = event.Args;
  switch (event.Type) {
    case PageEvent::Timer:
      if (Live()) events_->Timer1_Timer();
      break;
    case PageEvent::Resize: {
      const PageChange change = FollowPageSize();
      YieldIfLong();
      if (!shown_ || !Live()) break;
      if (change.Ratio) {
        // Also when the browser's zoom has changed the client area's size in CSS pixels.
        events_->Form_RatioChanged();
      } else if (change.Size) {
        events_->Form_Resize();
      }
      break;
    }
    case PageEvent::Key:
      KeyDown(static_cast<std::int16_t>(a[0]), static_cast<std::int16_t>(a[1]), a[2] != 0);
      break;
    case PageEvent::Menu:
      if (a[0] >= 0 && static_cast<std::size_t>(a[0]) < enabled_.size()) MenuChosen(static_cast<Menu>(a[0]), a[1]);
      break;
    case PageEvent::Scroll:
      if (Live()) events_->VScroll1_Scroll();
      break;
    case PageEvent::Change:
      if (Live()) events_->VScroll1_Change();
      break;
    case PageEvent::DialogClosed:
      dialogClosed_ = true;
      break;
    case PageEvent::MouseDown:
      if (Live()) events_->Form_MouseDown(static_cast<float>(a[0]) / kPointUnits, static_cast<float>(a[1]) / kPointUnits);
      break;
    case PageEvent::Swipe:
      if (Live()) events_->Form_Swipe(static_cast<float>(a[0]) / kPointUnits, static_cast<float>(a[1]) / kPointUnits);
      break;
    case PageEvent::Timer2:
      if (Live()) events_->Timer2_Timer();
      break;
    default:
      if (testRequest_ && Live()) testRequest_(event.Type, event.Args);
      break;
  }
}

void WebWindow::KeyDown(std::int16_t code, std::int16_t shift, bool sliderFocused) {
  if (!Live()) return;
  std::int16_t key = code;
  events_->Form_KeyDown(key, shift);
  if (key == 0 || !sliderFocused || !Live()) return;
  // A key the game left alone goes to the focused tilt bar, which steps as a vertical scroll bar does.
  const int value = ScrollValue();
  int next = value;
  switch (code) {
    case vk::Up: case vk::Left: case vk::Numpad0 + 8: case vk::Numpad0 + 4: next -= WindowDesign::kScrollArrowStep; break;
    case vk::Down: case vk::Right: case vk::Numpad0 + 2: case vk::Numpad0 + 6: next += WindowDesign::kScrollArrowStep; break;
    case vk::PageUp: case vk::Numpad0 + 9: next -= WindowDesign::kScrollPageStep; break;
    case vk::PageDown: case vk::Numpad0 + 3: next += WindowDesign::kScrollPageStep; break;
    case vk::Home: case vk::Numpad0 + 7: next = WindowDesign::kScrollMin; break;
    case vk::End: case vk::Numpad0 + 1: next = WindowDesign::kScrollMax; break;
    default: return;
  }
  next = std::clamp(next, WindowDesign::kScrollMin, WindowDesign::kScrollMax);
  if (next == value) return;
  web_set_scroll_value(next);
  events_->VScroll1_Change();
}

bool WebWindow::HasItem(Menu menu, int index) const {
  const auto m = static_cast<std::size_t>(menu);
  return m < enabled_.size() && index >= 0 && static_cast<std::size_t>(index) < enabled_[m].size();
}

void WebWindow::MenuChosen(Menu menu, int index) {
  if (!Live() || !HasItem(menu, index)) return;
  const auto m = static_cast<std::size_t>(menu);
  const auto n = static_cast<std::size_t>(index);
  if (!onPage_[m][n] || !enabled_[m][n]) return;
  const auto i = static_cast<std::int16_t>(index);
  switch (menu) {
    case Menu::Action: events_->mnuActionItem_Click(i); break;
    case Menu::Style: events_->mnuStyleItem_Click(i); break;
    case Menu::Help: events_->mnuHelpItem_Click(i); break;
  }
}

WebWindow::PageChange WebWindow::FollowPageSize() {
  int size[2] = {0, 0};
  web_page_size(size);
  const int w = std::max(size[0], 0), h = std::max(size[1], 0);
  // Any ratio the browser gives, not only the desktop's steps: a picture in exactly the screen's
  // pixels is what shows sharp, at a zoom of 110 % or 175 % as at 200 %.
  double ratio = web_pixel_ratio();
  if (!std::isfinite(ratio) || ratio <= 0) ratio = 1.0;
  PageChange change;
  change.Size = w != ClientWidthPixels() || h != ClientHeightPixels();
  change.Ratio = ratio != ratio_;
  ratio_ = ratio;
  SetClientPixels(w, h);
  // The canvas covers the client area in CSS pixels and holds as many pixels as the browser gives
  // that area on the screen.
  int device[2] = {0, 0};
  web_set_canvas_size(w, h, ratio_, device);
  YieldIfLong();
  surface_.Resize(device[0], device[1]);
  return change;
}

void WebWindow::Present() {
  const PixelSurface::Rect r = surface_.TakeChanged();
  if (r.Empty()) return;
  // In bands of rows: a whole screen's picture takes the browser long to copy in one piece.
  const int rows = std::max(1, kPresentBandPixels / (r.Right - r.Left));
  for (int top = r.Top; top < r.Bottom; top += rows) {
    const int frame[6] = {surface_.Width(), surface_.Height(), r.Left, top, r.Right, std::min(top + rows, r.Bottom)};
    const bool inked = !inkPresented && Inked(surface_, Background(), r.Left, top, r.Right, frame[5]);
    inkPresented = inkPresented || inked;
    web_present(surface_.Bytes(), frame, inked ? 1 : 0);
    YieldIfLong();
  }
}

void WebWindow::Cls() { paced_.Clear(Background()); }

void WebWindow::Refresh() {
  if (Live()) events_->Form_Paint();
}

void WebWindow::SetStatusText(const std::string& text) { web_set_status(text.c_str()); }

std::int16_t WebWindow::ScrollValue() const { return static_cast<std::int16_t>(web_scroll_value()); }

void WebWindow::SetScrollValue(std::int16_t value) {
  web_set_scroll_value(std::clamp<int>(value, WindowDesign::kScrollMin, WindowDesign::kScrollMax));
}

void WebWindow::SetTimerArmed(bool armed) { web_set_timer(armed && Live() ? 1 : 0, WindowDesign::kTimerIntervalMs); }

void WebWindow::SetTimer2Armed(bool armed) {
  web_set_timer2(armed && Live() ? 1 : 0, WindowDesign::kWalkStepMs);
}

bool WebWindow::TouchFirst() const { return web_touch_first() != 0; }

ColourScheme WebWindow::PreferredColours() const {
  const int scheme = web_preferred_colours();
  return scheme >= 0 && scheme < static_cast<int>(kColourSchemeCount) ? static_cast<ColourScheme>(scheme)
                                                                      : ColourScheme::Standard;
}

void WebWindow::ColoursChanged() {
  const COLORREF b = Background();
  web_use_colours(static_cast<int>(Colours()), GetRValue(b), GetGValue(b), GetBValue(b));
}

void WebWindow::ShowMenuItem(Menu menu, int index) {
  const auto m = static_cast<std::size_t>(menu);
  const auto i = static_cast<std::size_t>(index);
  web_show_menu_item(static_cast<int>(menu), index, enabled_[m][i], checked_[m][i]);
}

void WebWindow::SetMenus(const MenuBarDescription& menus) {
  enabled_.assign(menus.size(), {});
  checked_.assign(menus.size(), {});
  onPage_.assign(menus.size(), {});
  for (std::size_t m = 0; m < menus.size(); ++m) {
    const auto count = static_cast<std::size_t>(IndexedItemCount(menus, static_cast<Menu>(m)));
    enabled_[m].assign(count, false);
    checked_[m].assign(count, false);
    onPage_[m].assign(count, false);
    for (const MenuItemDescription& it : menus[m].Items) {
      if (it.Index < 0 || it.Shows == MenuShows::Desktop) continue;
      const auto i = static_cast<std::size_t>(it.Index);
      onPage_[m][i] = !it.IsSeparator();  // a separator is never chosen
      enabled_[m][i] = it.Enabled;
    }
  }
  web_set_menus(MenuBarJson(menus, MenuShows::Page).c_str());
}

void WebWindow::SetMenuEnabled(Menu menu, int index, bool enabled) {
  if (!HasItem(menu, index)) return;
  enabled_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)] = enabled;
  ShowMenuItem(menu, index);
}

bool WebWindow::MenuChecked(Menu menu, int index) const {
  return HasItem(menu, index) && checked_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)];
}

void WebWindow::SetMenuChecked(Menu menu, int index, bool checked) {
  if (!HasItem(menu, index)) return;
  checked_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)] = checked;
  ShowMenuItem(menu, index);
}

void WebWindow::DoEvents() {
  Present();
  emscripten_sleep(0);
  taskStart = emscripten_get_now();
  DispatchPending();
}

void WebWindow::MessageBox(const std::string& title, const std::string& text) {
  web_show_message(title.c_str(), text.c_str());
  dialogClosed_ = false;
  // Modal: the page takes no other input while the box is open; the timer and resizes go on.
  while (!dialogClosed_ && !ended_) {
    Present();
    WaitForEvent();
    DispatchPending();
  }
  dialogClosed_ = false;
}

void WebWindow::Beep() { web_beep(); }

void WebWindow::EndProgram() {
  ended_ = true;
  web_set_timer(0, 0);
  web_set_timer2(0, 0);
  web_end_program();
}

void WebWindow::ShowMazeName(const std::string& name) { web_show_name(name.c_str()); }

void WebWindow::ShowWin(const std::string& text) { web_show_win(text.c_str()); }

void WebWindow::Announce(const std::string& text) { web_announce(text.c_str()); }

void WebWindow::ShowEnds(float entranceX, float entranceY, float exitX, float exitY) {
  web_show_ends(entranceX, entranceY, exitX, exitY);
}

void WebWindow::ControlsMoved() {
  const int boxes[8] = {0, Px(StatusTopTwips()), Px(StatusWidthTwips()), Px(StatusHeightTwips()),
                        Px(ScrollLeftTwips()), 0, Px(ScrollWidthTwips()), Px(ScrollHeightTwips())};
  web_place_controls(boxes);
}

}  // namespace wendral
