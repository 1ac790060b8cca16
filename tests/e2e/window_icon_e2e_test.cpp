// The real window carries the game's icon, read from the pictures compiled into the program.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "support/qt_app.h"
#include "platform/qt/qt_window.h"

namespace wendral {
namespace {

TEST(WindowIcon, WindowShowsTheCompiledInIcon) {
  testing::TestApp();
  QtWindow window;
  const QIcon icon = window.windowIcon();
  ASSERT_FALSE(icon.isNull()) << "the icon resource was not linked in or could not be read";
  const QImage image = icon.pixmap(64, 64).toImage();
  ASSERT_EQ(image.width(), 64);
  // The icon is the maze tile, not a blank: its centre and its corner differ (tile against transparency).
  EXPECT_NE(image.pixel(32, 32), image.pixel(0, 0));
  EXPECT_GT(qAlpha(image.pixel(32, 32)), 200);
}

}  // namespace
}  // namespace wendral
