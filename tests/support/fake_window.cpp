// The test double of the window.
#include "support/fake_window.h"

namespace wendral {

// Drawing through Hdc() lands in the recorder `surface`. Every menu item starts enabled, while
// checked_ starts all false from its {} initialiser.
FakeWindow::FakeWindow() {
  dc_.surface = &surface;
  for (auto& menu : enabled_) menu.fill(true);
}

// Live() drops the event before Attach and after Close, so no handler runs then.
void FakeWindow::Load() {
  if (Live()) events_->Form_Load();
}

// A resize also ends a minimize, so resizing after Minimize counts as a restore.
void FakeWindow::ResizeClient(int widthPx, int heightPx) {
  SetClientPixels(widthPx, heightPx);
  minimized_ = false;
  if (Live()) events_->Form_Resize();
}

void FakeWindow::Minimize() {
  minimized_ = true;
  if (Live()) events_->Form_Resize();
}

void FakeWindow::Restore() {
  minimized_ = false;
  if (Live()) events_->Form_Resize();
}

// The new ratio is kept even while minimized; only the event is skipped.
void FakeWindow::ChangeRatio(double ratio) {
  ratio_ = ratio;
  if (Live() && !minimized_) events_->Form_RatioChanged();
}

void FakeWindow::Paint() {
  if (Live()) events_->Form_Paint();
}

bool FakeWindow::FireTimer() {
  if (!timerArmed_ || !Live()) return false;
  // The timer is disarmed before the handler runs, so a re-arm made inside the handler survives
  // for the next fire.
  timerArmed_ = false;  // one shot
  events_->Timer1_Timer();
  return true;
}

// Suppose the handler re-arms three times and then stops. It fires 4 times, the fifth FireTimer
// returns false, and RunTimer returns 4.
int FakeWindow::RunTimer(int limit) {
  int fired = 0;
  while (fired < limit && FireTimer()) ++fired;
  return fired;
}

bool FakeWindow::FireTimer2() {
  if (!timer2Armed_ || !Live()) return false;
  timer2Armed_ = false;  // one shot
  events_->Timer2_Timer();
  return true;
}

int FakeWindow::RunTimer2(int limit) {
  int fired = 0;
  while (fired < limit && FireTimer2()) ++fired;
  return fired;
}

void FakeWindow::MouseDown(float x, float y) {
  if (Live()) events_->Form_MouseDown(x, y);
}

void FakeWindow::Swipe(float dx, float dy) {
  if (Live()) events_->Form_Swipe(dx, dy);
}

void FakeWindow::SetScroll(std::int16_t value) {
  if (value < WindowDesign::kScrollMin) value = WindowDesign::kScrollMin;
  if (value > WindowDesign::kScrollMax) value = WindowDesign::kScrollMax;
  // The end of a drag or a click: the change event comes when the value differs from the last one.
  scrollValue_ = value;
  // Compared with the committed value, not the thumb. Two SetScroll(5) calls in a row raise Change
  // only once.
  const bool changed = value != committedScrollValue_;
  committedScrollValue_ = value;
  if (changed && Live()) events_->VScroll1_Change();
}

void FakeWindow::SetScrollValue(std::int16_t value) {
  if (value < WindowDesign::kScrollMin) value = WindowDesign::kScrollMin;
  if (value > WindowDesign::kScrollMax) value = WindowDesign::kScrollMax;
  // Both values move and no event is raised. A later SetScroll is then compared against the value
  // the game set.
  scrollValue_ = committedScrollValue_ = value;
}

void FakeWindow::DragScroll(std::int16_t value) {
  if (value < WindowDesign::kScrollMin) value = WindowDesign::kScrollMin;
  if (value > WindowDesign::kScrollMax) value = WindowDesign::kScrollMax;
  // Only the thumb moves. After DragScroll(5), a SetScroll(5) still differs from the committed
  // value and raises Change.
  scrollValue_ = value;
  if (Live()) events_->VScroll1_Scroll();
}

std::int16_t FakeWindow::PressKey(std::int16_t keyCode, std::int16_t shift) {
  if (Live()) events_->Form_KeyDown(keyCode, shift);
  return keyCode;
}

void FakeWindow::ClickMenu(Menu menu, std::int16_t index) {
  if (!Live()) return;
  const auto m = static_cast<std::size_t>(menu);
  // An index out of range is ignored, just like a disabled item.
  if (index < 0 || index >= kItemsPerMenu || !enabled_[m][static_cast<std::size_t>(index)]) return;  // disabled items do nothing
  switch (menu) {
    case Menu::Action: events_->mnuActionItem_Click(index); break;
    case Menu::Style: events_->mnuStyleItem_Click(index); break;
    case Menu::Help: events_->mnuHelpItem_Click(index); break;
  }
}

void FakeWindow::Close() {
  if (!Live()) return;
  // Unload runs while the window is still live. Only after it do events and timer arms start being
  // refused.
  events_->Form_Unload();
  closed = true;
}

void FakeWindow::Cls() {
  // The clear is counted even when no surface is attached.
  ++clears;
  // The device context's surface: the recorder, or whatever a test or benchmark put in its place.
  if (dc_.surface != nullptr) dc_.surface->Clear(Background());
}

void FakeWindow::Refresh() {
  if (Live()) events_->Form_Paint();
}

void FakeWindow::SetStatusText(const std::string& text) {
  status_ = text;
  statusHistory.push_back(text);
}

void FakeWindow::SetTimerArmed(bool armed) {
  // An arm after close is counted and dropped. Disarming always applies, and timerArms counts only
  // Timer1's arms.
  if (armed && closed) {
    ++timerArmedAfterClose;
    return;
  }
  if (armed) ++timerArms;
  timerArmed_ = armed;
}

void FakeWindow::SetTimer2Armed(bool armed) {
  if (armed && closed) {
    ++timerArmedAfterClose;
    return;
  }
  timer2Armed_ = armed;
}

void FakeWindow::SetMenuEnabled(Menu menu, int index, bool enabled) {
  if (index >= 0 && index < kItemsPerMenu) enabled_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)] = enabled;
}

bool FakeWindow::MenuEnabled(Menu menu, int index) const {
  return index >= 0 && index < kItemsPerMenu && enabled_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)];
}

bool FakeWindow::MenuChecked(Menu menu, int index) const {
  return index >= 0 && index < kItemsPerMenu && checked_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)];
}

void FakeWindow::SetMenuChecked(Menu menu, int index, bool checked) {
  if (index >= 0 && index < kItemsPerMenu) checked_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)] = checked;
}

void FakeWindow::DoEvents() {
  // The count goes up before the hook runs, so the hook's first call gets 1.
  ++yields;
  if (dc_.palette != 0) ++paletteOpenAtYield;
  if (onYield_) onYield_(yields);
  // Events run first in, first out, including any that an event posts during this yield. If an
  // event closes the window, the rest stay queued.
  while (!pending_.empty() && Live()) {
    // The event is taken off the queue before it runs, so a nested DoEvents inside it cannot run
    // it a second time.
    auto event = std::move(pending_.front());
    pending_.pop_front();
    event();
  }
}

void FakeWindow::MessageBox(const std::string& title, const std::string& text) {
  messageBoxes.emplace_back(title, text);
}

void FakeWindow::EndProgram() {
  ended = true;
  // Marking the window closed makes Live() false. The timers are disarmed directly, so no arm
  // counter changes.
  closed = true;
  timerArmed_ = false;
  timer2Armed_ = false;
}

}  // namespace wendral
