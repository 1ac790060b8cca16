// The desktop window's menu bar, built from the game's menu table when the game loads: every item the
// desktop shows, with its caption, shortcut, check mark and state; items of another window left out;
// indexes the window does not have refused without a crash.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/form.h"
#include "app/menu_table.h"
#include "platform/menu_bar.h"
#include "platform/qt/qt_window.h"
#include "support/qt_app.h"

namespace wendral {
namespace {

using testing::TestApp;

TEST(DesktopMenus, FollowTheMenuTable) {
  TestApp();
  QtWindow window;
  frmWendral form(window);
  window.Attach(&form);

  const QList<QAction*> titles = window.menuBar()->actions();
  const MenuBarDescription& table = GameMenus();
  ASSERT_EQ(titles.size(), static_cast<qsizetype>(table.size()));
  for (std::size_t m = 0; m < table.size(); ++m) {
    EXPECT_EQ(titles[static_cast<qsizetype>(m)]->text().toStdString(), table[m].Caption);
    QList<QAction*> shown = titles[static_cast<qsizetype>(m)]->menu()->actions();
    qsizetype at = 0;
    for (const MenuItemDescription& it : table[m].Items) {
      if (it.Shows == MenuShows::Page) continue;
      ASSERT_LT(at, shown.size()) << it.Caption;
      const QAction* a = shown[at++];
      if (it.Index >= 0) {
        EXPECT_EQ(window.MenuAction(static_cast<Menu>(m), it.Index), a) << it.Caption;
      }
      if (it.IsSeparator()) {
        EXPECT_TRUE(a->isSeparator());
        continue;
      }
      EXPECT_EQ(a->text().toStdString(), it.Caption);
      EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromStdString(it.Shortcut))) << it.Caption;
      EXPECT_EQ(a->isCheckable(), it.CheckGroup > 0) << it.Caption;
    }
    EXPECT_EQ(at, shown.size()) << table[m].Caption << ": no item beyond the table's";
  }
  // Copy maze link stands above the separator and Exit.
  const QList<QAction*> action = window.menuBar()->actions()[0]->menu()->actions();
  ASSERT_GE(action.size(), 3);
  EXPECT_EQ(window.CopyNameAction(), action[action.size() - 3]);
  EXPECT_EQ(window.MenuAction(Menu::Action, item::Exit), action.back());
  // At load: Solve and Clear off until a picture is finished, square rooms checked.
  EXPECT_FALSE(window.MenuAction(Menu::Action, item::Solve)->isEnabled());
  EXPECT_FALSE(window.MenuAction(Menu::Action, item::Clear)->isEnabled());
  EXPECT_TRUE(window.MenuAction(Menu::Action, item::New)->isEnabled());
  EXPECT_TRUE(window.MenuChecked(Menu::Style, item::Square));
  EXPECT_FALSE(window.MenuChecked(Menu::Style, item::Hexagonal));
}

TEST(DesktopMenus, IndexesOutsideTheTableAreRefused) {
  TestApp();
  QtWindow window;
  // Before the game loads there are no menus at all.
  EXPECT_EQ(window.MenuAction(Menu::Action, item::New), nullptr);
  EXPECT_FALSE(window.MenuChecked(Menu::Style, item::Square));
  window.SetMenuChecked(Menu::Style, item::Square, true);
  window.SetMenuEnabled(Menu::Action, item::Solve, true);

  frmWendral form(window);
  window.Attach(&form);
  for (int index : {-1, IndexedItemCount(GameMenus(), Menu::Action), 1000}) {
    EXPECT_EQ(window.MenuAction(Menu::Action, index), nullptr) << index;
    window.SetMenuEnabled(Menu::Action, index, true);
    window.SetMenuChecked(Menu::Action, index, true);
    EXPECT_FALSE(window.MenuChecked(Menu::Action, index)) << index;
  }
  EXPECT_EQ(window.MenuAction(static_cast<Menu>(7), 0), nullptr);
  EXPECT_FALSE(window.MenuChecked(static_cast<Menu>(7), 0));
}

}  // namespace
}  // namespace wendral
