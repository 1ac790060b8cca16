// The main window over Qt Widgets: a client area that shows the retained picture, the status line,
// the tilt bar, the one-shot timer, the menus, and the events handed to the game.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/image_surface.h"
#include "platform/window.h"

class QAction;
class QLineEdit;
class QScrollBar;

namespace wendral {

class ClientArea;

class QtWindow : public QMainWindow, public WindowBase {
  Q_OBJECT

 public:
  QtWindow();
  ~QtWindow() override;

  // Hands the window's events to the game; Form_Load runs at once, before the window is shown.
  void Attach(FormEvents* events);
  // The picture as it stands (for tests and tools), in device pixels: the client area's size times
  // DevicePixelRatio, rounded.
  const QImage& Picture() const { return image_; }
  QAction* MenuAction(Menu menu, int index) const;
  // The Action menu's "Copy maze link" (Ctrl+L), after the game's own items (null before SetMenus).
  QAction* CopyNameAction() const { return copyName_; }
  // The name of the maze on screen, as the game last showed it (empty before the first maze).
  const std::string& MazeName() const { return mazeName_; }
  QWidget* ClientWidget() const;
  QWidget* TiltBar() const;
  QWidget* StatusLine() const;

  // Window
  // True while the window is minimized.
  bool IsMinimized() const override;
  // The client area's device pixels per pixel when its picture was made (the screen's, or that of the
  // screen it moved to once the new picture is drawn).
  double DevicePixelRatio() const override { return ratio_; }
  void Cls() override;
  void Refresh() override;
  HDC Hdc() override { return &dc_; }
  void SetStatusText(const std::string& text) override;
  std::int16_t ScrollValue() const override;
  void SetScrollValue(std::int16_t value) override;
  void SetTimerArmed(bool armed) override;
  void SetTimer2Armed(bool armed) override;
  // Whether Timer1 and Timer2 are armed (their event still to come).
  bool TimerArmed() const { return timer_.isActive(); }
  bool Timer2Armed() const { return timer2_.isActive(); }
  // The desktop window is mouse-first: the key instructions stand.
  bool TouchFirst() const override { return false; }
  // Builds the menu bar: the items every window shows, the desktop's and its own "copy-link".
  void SetMenus(const MenuBarDescription& menus) override;
  void SetMenuEnabled(Menu menu, int index, bool enabled) override;
  bool MenuChecked(Menu menu, int index) const override;
  void SetMenuChecked(Menu menu, int index, bool checked) override;
  void DoEvents() override;
  void MessageBox(const std::string& title, const std::string& text) override;
  void Beep() override;
  void EndProgram() override;
  // Kept for "Copy maze link", which puts it on the clipboard.
  void ShowMazeName(const std::string& name) override { mazeName_ = name; }
  // The picture's accessible description: a screen reader hears it change on the focused picture.
  void Announce(const std::string& text) override;

  // Called by the client area.
  void ClientResized(int width, int height);
  // Shows the part `exposed` (pixels of the client area) of the picture.
  void PaintClient(QPainter& painter, const QRect& exposed);
  // The client area's pixels that hold a rectangle of the picture's device pixels.
  QRect ClientRectOf(const PixelRect& device) const;
  // A left button pressed on the picture, in pixels of the client area.
  void ClientPressed(float x, float y);

 protected:
  // The device pixels per pixel of the screen the client area is on now.
  virtual double ScreenRatio() const;
  void ControlsMoved() override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Live() const { return events_ != nullptr && !ended_; }
  // True for an indexed item of the menus built.
  bool HasItem(Menu menu, int index) const;
  // A white picture of the client area in device pixels, with as much of the old one as fits.
  void MakePicture(int width, int height);
  // The screen's ratio has changed (the window moved to another screen, or its scale changed): a new
  // picture in the new device pixels, drawn again for the same maze.
  void RatioChanged();
  void MenuTriggered(Menu menu, int index);
  // Puts the name of the maze on screen on the clipboard; beeps when there is none yet.
  void CopyMazeName();

  FormEvents* events_ = nullptr;
  bool ended_ = false;
  bool shown_ = false;
  bool wasMinimized_ = false;
  ClientArea* client_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QScrollBar* vscroll1_ = nullptr;
  QTimer timer_;
  QTimer timer2_;  // the pace of a walk to a clicked room
  QTimer noteTimer_;  // the end of a note of the window's own on the status line
  bool noteShown_ = false;
  QString gameStatus_;  // the game's status text under the note
  // By menu and index; null where this window shows no such item.
  std::vector<std::vector<QAction*>> actions_;
  std::vector<std::vector<bool>> checked_;
  std::vector<QAction*> ownActions_;  // the window's own items, outside the game's indexed ones
  QAction* copyName_ = nullptr;
  std::string mazeName_;
  QImage image_;
  double ratio_ = 1.0;
  bool ratioChangePending_ = false;
  ImageSurface surface_{image_};
  DeviceContext dc_;
};

// The virtual key code of a Qt key press, or 0 for keys the game does not read.
std::int16_t VirtualKeyOf(int qtKey, bool keypad);

}  // namespace wendral
