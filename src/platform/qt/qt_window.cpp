// The main window over Qt Widgets.
#include "platform/qt/qt_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

#include "platform/menu_bar.h"
#include "platform/qt/app_icon.h"
#include "platform/qt/spoken_picture.h"

namespace wendral {

// The client area: shows the retained picture; the status line and the tilt bar lie on top of it.
// It takes the keyboard focus (first in the window, then the tilt bar by Tab), so keys the game does
// not take while a picture is drawn fall on the picture and do nothing.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QtWindow* owner) : QWidget(owner), owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    MakeSpokenPicture(this);  // before anything asks for its accessibility
    setAccessibleName("Maze");
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    owner_->PaintClient(p, event->rect());
  }
  void resizeEvent(QResizeEvent*) override { owner_->ClientResized(width(), height()); }
  void mousePressEvent(QMouseEvent* event) override {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
      owner_->ClientPressed(static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
    }
    event->accept();
  }

 private:
  QtWindow* owner_;
};

namespace {

int Px(float twips) { return static_cast<int>(std::lround(twips / WindowDesign::kTwipsPerPixel)); }

}  // namespace

std::int16_t VirtualKeyOf(int qtKey, bool keypad) {
  switch (qtKey) {
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    default: break;
  }
  if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    return static_cast<std::int16_t>(vk::Numpad0 + (qtKey - Qt::Key_0));
  }
  return 0;
}

QtWindow::QtWindow() {
  setWindowTitle("Wendral");
  setWindowIcon(AppIcon());
  client_ = new ClientArea(this);
  setCentralWidget(client_);
  client_->setMinimumSize(1, 1);

  text1_ = new QLineEdit(client_);
  text1_->setReadOnly(true);
  text1_->setFocusPolicy(Qt::NoFocus);
  text1_->setFrame(true);
  text1_->setStyleSheet("QLineEdit { background: white; color: black; }");
  text1_->setAccessibleName("Status");
  // The status line stands on screen a whole number of pixels high (its 288 twips are 19.2 pixels,
  // shown as 19); the game measures the height the player sees, so that a client area of exactly
  // three status lines is not too small.
  SetStatusHeightTwips(static_cast<float>(Px(WindowDesign::kStatusHeight)) * WindowDesign::kTwipsPerPixel);

  vscroll1_ = new QScrollBar(Qt::Vertical, client_);
  vscroll1_->setRange(WindowDesign::kScrollMin, WindowDesign::kScrollMax);
  vscroll1_->setValue(WindowDesign::kScrollInitial);
  vscroll1_->setPageStep(WindowDesign::kScrollPageStep);
  vscroll1_->setSingleStep(WindowDesign::kScrollArrowStep);
  vscroll1_->setTracking(false);  // value changes once, when a drag ends
  vscroll1_->setFocusPolicy(Qt::StrongFocus);
  vscroll1_->setAccessibleName("Tilt");
  connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int) {
    if (Live()) events_->VScroll1_Change();
  });
  connect(vscroll1_, &QScrollBar::sliderMoved, this, [this](int) {
    if (Live()) events_->VScroll1_Scroll();
  });

  timer_.setSingleShot(true);
  timer_.setInterval(WindowDesign::kTimerIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (Live()) events_->Timer1_Timer();
  });

  timer2_.setSingleShot(true);
  timer2_.setInterval(WindowDesign::kWalkStepMs);
  noteTimer_.setSingleShot(true);
  noteTimer_.setInterval(kWindowNoteMs);
  connect(&noteTimer_, &QTimer::timeout, this, [this] {
    if (!noteShown_) return;
    noteShown_ = false;
    text1_->setText(gameStatus_);
  });
  connect(&timer2_, &QTimer::timeout, this, [this] {
    if (Live()) events_->Timer2_Timer();
  });

  ControlsMoved();

  dc_.surface = &surface_;
  // Each drawing call shows again only what it changed: a step of the trail on a large screen repaints
  // a few pixels, not the whole picture and the controls over it.
  surface_.SetOnPainted([this](const PixelRect& changed) { client_->update(ClientRectOf(changed)); });
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    dc_.bitsPerPixel = s->depth();
  }
  dc_.planes = 1;
  dc_.numColors = dc_.bitsPerPixel > 8 ? -1 : (1 << dc_.bitsPerPixel);

  client_->resize(WindowDesign::kClientWidth / 15, WindowDesign::kClientHeight / 15);
  resize(WindowDesign::kClientWidth / 15, WindowDesign::kClientHeight / 15 + menuBar()->sizeHint().height());
  qApp->installEventFilter(this);
}

QtWindow::~QtWindow() {
  qApp->removeEventFilter(this);
  surface_.End();
}

void QtWindow::SetMenus(const MenuBarDescription& menus) {
  menuBar()->clear();
  actions_.assign(menus.size(), {});
  checked_.assign(menus.size(), {});
  ownActions_.clear();
  copyName_ = nullptr;
  for (std::size_t mi = 0; mi < menus.size(); ++mi) {
    const Menu menu = static_cast<Menu>(mi);
    const auto count = static_cast<std::size_t>(IndexedItemCount(menus, menu));
    actions_[mi].assign(count, nullptr);
    checked_[mi].assign(count, false);
    QMenu* m = menuBar()->addMenu(QString::fromStdString(menus[mi].Caption));
    for (const MenuItemDescription& it : menus[mi].Items) {
      if (it.Shows == MenuShows::Page) continue;
      if (it.Index < 0 && it.Name != "copy-link") continue;  // no such item of this window's own
      QAction* a = nullptr;
      if (it.IsSeparator()) {
        a = m->addSeparator();
      } else {
        a = m->addAction(QString::fromStdString(it.Caption));
        if (!it.Shortcut.empty()) a->setShortcut(QKeySequence(QString::fromStdString(it.Shortcut)));
        a->setShortcutContext(Qt::WindowShortcut);
        a->setCheckable(it.CheckGroup > 0);
        a->setEnabled(it.Enabled);
      }
      if (it.Index < 0) {
        copyName_ = a;
        ownActions_.push_back(a);
        connect(a, &QAction::triggered, this, [this] { CopyMazeName(); });
        continue;
      }
      if (!it.IsSeparator()) {
        const int index = it.Index;
        connect(a, &QAction::triggered, this, [this, menu, index] { MenuTriggered(menu, index); });
      }
      actions_[mi][static_cast<std::size_t>(it.Index)] = a;
    }
  }
  // The client area keeps its design size with the menu bar above it, until the window is first shown.
  if (!shown_) resize(WindowDesign::kClientWidth / 15, WindowDesign::kClientHeight / 15 + menuBar()->sizeHint().height());
}

void QtWindow::CopyMazeName() {
  if (ended_ || mazeName_.empty()) {
    Beep();
    return;
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(mazeName_));
  // Said on the status line for a moment; the game's own text comes back unless the game wrote anew.
  if (!noteShown_) gameStatus_ = text1_->text();
  noteShown_ = true;
  text1_->setText(QString::fromUtf8(kLinkCopiedNote));
  noteTimer_.start();
}

void QtWindow::Announce(const std::string& text) { SayOnPicture(client_, QString::fromStdString(text)); }

QWidget* QtWindow::ClientWidget() const { return client_; }
QWidget* QtWindow::TiltBar() const { return vscroll1_; }
QWidget* QtWindow::StatusLine() const { return text1_; }

void QtWindow::ClientPressed(float x, float y) {
  if (Live()) events_->Form_MouseDown(x, y);
}

void QtWindow::MenuTriggered(Menu menu, int index) {
  QAction* a = MenuAction(menu, index);
  // The check marks are the game's to set; undo Qt's own toggle first.
  if (a != nullptr && a->isCheckable()) a->setChecked(MenuChecked(menu, index));
  if (!Live()) return;
  const auto i = static_cast<std::int16_t>(index);
  switch (menu) {
    case Menu::Action: events_->mnuActionItem_Click(i); break;
    case Menu::Style: events_->mnuStyleItem_Click(i); break;
    case Menu::Help: events_->mnuHelpItem_Click(i); break;
  }
}

bool QtWindow::HasItem(Menu menu, int index) const {
  const auto m = static_cast<std::size_t>(menu);
  return m < actions_.size() && index >= 0 && static_cast<std::size_t>(index) < actions_[m].size();
}

QAction* QtWindow::MenuAction(Menu menu, int index) const {
  if (!HasItem(menu, index)) return nullptr;
  return actions_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)];
}

void QtWindow::Attach(FormEvents* events) {
  events_ = events;
  if (Live()) events_->Form_Load();
}

bool QtWindow::IsMinimized() const { return isMinimized(); }

void QtWindow::Cls() { surface_.Clear(Background()); }

void QtWindow::Refresh() {
  if (Live()) events_->Form_Paint();
  client_->update();
}

void QtWindow::SetStatusText(const std::string& text) {
  noteShown_ = false;
  noteTimer_.stop();
  text1_->setText(QString::fromStdString(text));
}

std::int16_t QtWindow::ScrollValue() const { return static_cast<std::int16_t>(vscroll1_->sliderPosition()); }

void QtWindow::SetScrollValue(std::int16_t value) {
  const QSignalBlocker quiet(vscroll1_);
  vscroll1_->setValue(value);
}

void QtWindow::SetTimerArmed(bool armed) {
  if (armed && Live()) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

void QtWindow::SetTimer2Armed(bool armed) {
  if (armed && Live()) {
    timer2_.start();
  } else {
    timer2_.stop();
  }
}

void QtWindow::SetMenuEnabled(Menu menu, int index, bool enabled) {
  if (QAction* a = MenuAction(menu, index)) a->setEnabled(enabled);
}

bool QtWindow::MenuChecked(Menu menu, int index) const {
  return HasItem(menu, index) && checked_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)];
}

void QtWindow::SetMenuChecked(Menu menu, int index, bool checked) {
  if (!HasItem(menu, index)) return;
  checked_[static_cast<std::size_t>(menu)][static_cast<std::size_t>(index)] = checked;
  if (QAction* a = MenuAction(menu, index)) {
    a->setCheckable(true);
    a->setChecked(checked);
  }
}

void QtWindow::DoEvents() {
  surface_.End();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtWindow::MessageBox(const std::string& title, const std::string& text) {
  QString message = QString::fromStdString(text);
  message.replace(QChar('\r'), QChar('\n'));
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), message, QMessageBox::Ok, this);
  box.exec();
}

void QtWindow::Beep() { QApplication::beep(); }

void QtWindow::EndProgram() {
  ended_ = true;
  timer_.stop();
  timer2_.stop();
  surface_.End();
  hide();
  QCoreApplication::quit();
}

double QtWindow::ScreenRatio() const { return client_->devicePixelRatio(); }

void QtWindow::MakePicture(int width, int height) {
  surface_.End();
  ratio_ = ScreenRatio();
  QImage next(std::max(ToDevicePixels(width, ratio_), 1), std::max(ToDevicePixels(height, ratio_), 1),
              QImage::Format_RGB32);
  next.fill(QColor(GetRValue(Background()), GetGValue(Background()), GetBValue(Background())));
  {
    QPainter p(&next);
    p.drawImage(0, 0, image_);  // keep what was shown until the game paints again
  }
  image_ = next;
}

void QtWindow::ClientResized(int width, int height) {
  MakePicture(width, height);
  SetClientPixels(width, height);
  if (shown_ && Live() && !isMinimized()) events_->Form_Resize();
}

void QtWindow::RatioChanged() {
  ratioChangePending_ = false;
  if (ScreenRatio() == ratio_) return;
  MakePicture(ClientWidthPixels(), ClientHeightPixels());
  if (!shown_ || !Live() || isMinimized()) return;
  // The layout follows the client area in twips, which has not changed: the same maze, a new view.
  events_->Form_RatioChanged();
}

QRect QtWindow::ClientRectOf(const PixelRect& device) const {
  if (device.Empty()) return QRect();
  // Device pixels to the client area's, rounded outwards.
  const int left = static_cast<int>(std::floor(device.Left / ratio_));
  const int top = static_cast<int>(std::floor(device.Top / ratio_));
  const int right = static_cast<int>(std::ceil(device.Right / ratio_));
  const int bottom = static_cast<int>(std::ceil(device.Bottom / ratio_));
  return QRect(QPoint(left, top), QPoint(right, bottom)).intersected(client_->rect());
}

void QtWindow::PaintClient(QPainter& painter, const QRect& exposed) {
  surface_.End();
  if (ScreenRatio() != ratio_ && !ratioChangePending_) {
    ratioChangePending_ = true;
    QMetaObject::invokeMethod(this, [this] { RatioChanged(); }, Qt::QueuedConnection);
  }
  // The picture is in device pixels: undo the painter's scale to the screen's, so each pixel of the
  // picture is one pixel of the screen.
  // Only the exposed part is copied.
  const QRect source = QRect(QPoint(static_cast<int>(std::floor(exposed.left() * ratio_)),
                                    static_cast<int>(std::floor(exposed.top() * ratio_))),
                             QPoint(static_cast<int>(std::ceil((exposed.right() + 1) * ratio_)),
                                    static_cast<int>(std::ceil((exposed.bottom() + 1) * ratio_))))
                           .intersected(image_.rect());
  painter.save();
  painter.scale(1 / ratio_, 1 / ratio_);
  painter.drawImage(source.topLeft(), image_, source);
  painter.restore();
}

void QtWindow::ControlsMoved() {
  text1_->setGeometry(Px(0), Px(StatusTopTwips()), Px(StatusWidthTwips()), Px(StatusHeightTwips()));
  vscroll1_->setGeometry(Px(ScrollLeftTwips()), Px(0), Px(ScrollWidthTwips()), Px(ScrollHeightTwips()));
}

void QtWindow::closeEvent(QCloseEvent* event) {
  if (Live()) events_->Form_Unload();
  ended_ = true;
  timer_.stop();
  timer2_.stop();
  event->accept();
}

void QtWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !shown_ || !Live()) return;
  const bool minimized = isMinimized();
  if (minimized != wasMinimized_) {
    wasMinimized_ = minimized;
    events_->Form_Resize();
  }
}

void QtWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  client_->setFocus(Qt::OtherFocusReason);  // the picture, not the tilt bar
  SetClientPixels(client_->width(), client_->height());
  if (Live()) events_->Form_Resize();
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !Live()) return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return QMainWindow::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Menu shortcuts work wherever the focus is, also when the window is not the active one (keys sent
  // straight to it): an active window gets them as shortcuts before any key press.
  const Qt::KeyboardModifiers chord =
      key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (chord & Qt::ControlModifier) {
    const QKeySequence pressed(QKeyCombination(chord, static_cast<Qt::Key>(key->key())));
    for (const auto& menu : actions_) {
      for (QAction* a : menu) {
        if (a != nullptr && !a->isSeparator() && a->shortcut() == pressed) {
          if (a->isEnabled()) a->trigger();
          return true;
        }
      }
    }
    for (QAction* a : ownActions_) {
      if (a->shortcut() == pressed) {
        a->trigger();
        return true;
      }
    }
  }
  std::int16_t code = VirtualKeyOf(key->key(), (key->modifiers() & Qt::KeypadModifier) != 0);
  if (code == 0) return false;
  std::int16_t shift = 0;
  if (key->modifiers() & Qt::ShiftModifier) shift |= 1;
  if (key->modifiers() & Qt::ControlModifier) shift |= 2;
  if (key->modifiers() & Qt::AltModifier) shift |= 4;
  events_->Form_KeyDown(code, shift);
  return code == 0;
}

}  // namespace wendral
