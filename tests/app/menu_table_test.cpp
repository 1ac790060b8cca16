// The game's menu table: the captions, shortcuts and states the game starts with, and what a window
// needs of it to build menus that work (indexes without gaps, shortcuts and access keys that do not
// clash).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/menu_table.h"
#include "platform/menu_bar.h"

namespace wendral {
namespace {

struct Expected {
  Menu menu;
  int index;
  const char* caption;
  const char* shortcut;
  bool enabled;
  int group;
};

// Looks up each listed item by its index within its menu and checks every field. It also checks
// that the table holds exactly three menus, in the order Action, Style, Help.
TEST(MenuTable, HoldsTheGamesItemsAtTheirIndexes) {
  const Expected expected[] = {
      {Menu::Action, item::New, "&New", "Ctrl+N", true, 0},
      {Menu::Action, item::Solve, "&Solve", "Ctrl+S", false, 0},
      {Menu::Action, item::Clear, "&Clear", "Ctrl+C", false, 0},
      {Menu::Action, item::Separator, "-", "", true, 0},
      {Menu::Action, item::Exit, "E&xit", "Ctrl+E", true, 0},
      {Menu::Style, item::Hexagonal, "&Hexagonal rooms", "Ctrl+H", true, kStyleGroup},
      {Menu::Style, item::Square, "&Square rooms", "Ctrl+Q", true, kStyleGroup},
      {Menu::Style, item::StyleSeparator, "-", "", true, 0},
      {Menu::Style, item::StandardColours, "S&tandard colours", "", true, kColourGroup},
      {Menu::Style, item::HighContrastColours, "High &contrast", "", true, kColourGroup},
      {Menu::Style, item::DarkColours, "&Dark colours", "", true, kColourGroup},
      {Menu::Help, item::HowToPlay, "&How to play...", "", true, 0},
      {Menu::Help, item::About, "&About...", "Ctrl+A", true, 0},
  };
  const MenuBarDescription& bar = GameMenus();
  ASSERT_EQ(bar.size(), 3u);
  EXPECT_EQ(bar[0].Caption, "&Action");
  EXPECT_EQ(bar[1].Caption, "&Style");
  EXPECT_EQ(bar[2].Caption, "&Help");
  for (const Expected& e : expected) {
    const MenuItemDescription* found = nullptr;
    // The bar is indexed by the Menu value cast to a position, so the Menu values must match the
    // bar's order, which the caption checks above pin at 0, 1 and 2.
    for (const MenuItemDescription& it : bar[static_cast<std::size_t>(e.menu)].Items) {
      // The loop keeps the last item with a matching index. Duplicate indexes are caught by the
      // clash test below, not here.
      if (it.Index == e.index) found = &it;
    }
    // Stops this test before a missing item would be dereferenced; the caption names the item that
    // is missing.
    ASSERT_NE(found, nullptr) << e.caption;
    EXPECT_EQ(found->Caption, e.caption);
    EXPECT_EQ(found->Shortcut, e.shortcut) << e.caption;
    EXPECT_EQ(found->Enabled, e.enabled) << e.caption;
    EXPECT_EQ(found->CheckGroup, e.group) << e.caption;
    // Every listed item shows in each window. The items that belong to one window only carry
    // negative indexes and are not listed here.
    EXPECT_EQ(found->Shows, MenuShows::Everywhere) << e.caption;
  }
  // These counts match the rows listed above: 5 for Action (its separator included), 6 for Style,
  // 2 for Help.
  EXPECT_EQ(IndexedItemCount(bar, Menu::Action), 5);
  EXPECT_EQ(IndexedItemCount(bar, Menu::Style), 6);
  EXPECT_EQ(IndexedItemCount(bar, Menu::Help), 2);
}

// Each room style of the table has one item of the Style menu, and that item chooses it; so has each
// colour set, in its own check group. No item chooses both, and the separator chooses nothing.
TEST(MenuTable, EveryRoomStyleHasOneStyleItem) {
  // Holds all the Style items, separators included; the filter below keeps only those in the room
  // style check group.
  const std::vector<MenuItemDescription>& all = GameMenus()[static_cast<std::size_t>(Menu::Style)].Items;
  std::vector<MenuItemDescription> items;
  for (const MenuItemDescription& it : all) {
    if (it.CheckGroup == kStyleGroup) items.push_back(it);
  }
  ASSERT_EQ(items.size(), RoomStyles().size());
  std::vector<MenuItemDescription> colourItems;
  for (const MenuItemDescription& it : all) {
    // The lookups take a 16-bit index, so the table's int index is narrowed before each call.
    const auto index = static_cast<std::int16_t>(it.Index);
    EXPECT_FALSE(StyleOfMenuItem(index) && ColoursOfMenuItem(index)) << it.Caption;
    if (it.IsSeparator()) {
      EXPECT_FALSE(StyleOfMenuItem(index) || ColoursOfMenuItem(index));
    }
    if (it.CheckGroup == kColourGroup) {
      EXPECT_TRUE(ColoursOfMenuItem(index)) << it.Caption;
      colourItems.push_back(it);
    }
  }
  // The k-th colour group item, in table order, must choose colour scheme k. Reordering these rows
  // without reordering the enum fails the loop below.
  ASSERT_EQ(colourItems.size(), kColourSchemeCount);
  for (std::size_t k = 0; k < kColourSchemeCount; ++k) {
    EXPECT_EQ(ColoursOfMenuItem(static_cast<std::int16_t>(colourItems[k].Index)), static_cast<ColourScheme>(k));
  }
  for (const RoomStyleFacts& f : RoomStyles()) {
    int rows = 0;
    // StyleMenuRows is a second table from style to item. Each room style must appear in exactly
    // one row, and that row's item must map back to the same style.
    for (const StyleMenuRow& row : StyleMenuRows()) {
      if (row.Style != f.Style) continue;
      ++rows;
      EXPECT_EQ(StyleOfMenuItem(row.Item), f.Style) << f.Name;
    }
    EXPECT_EQ(rows, 1) << f.Name;
  }
  for (const MenuItemDescription& it : items) {
    EXPECT_TRUE(StyleOfMenuItem(static_cast<std::int16_t>(it.Index))) << it.Caption;
  }
  // An index equal to the item count and the index -1 must choose neither a style nor a colour
  // set.
  EXPECT_FALSE(StyleOfMenuItem(static_cast<std::int16_t>(all.size())));
  EXPECT_FALSE(ColoursOfMenuItem(static_cast<std::int16_t>(all.size())));
  EXPECT_FALSE(StyleOfMenuItem(-1));
}

TEST(MenuTable, EachWindowHasItsOwnItemInTheActionMenu) {
  // Captions in the order each window shows them; "-" the separator.
  auto shown = [](MenuShows where) {
    std::vector<std::string> captions;
    for (const MenuItemDescription& it : GameMenus()[0].Items) {
      if (it.Shows == MenuShows::Everywhere || it.Shows == where) captions.push_back(it.Caption);
    }
    return captions;
  };
  EXPECT_EQ(shown(MenuShows::Desktop),
            (std::vector<std::string>{"&New", "&Solve", "&Clear", "Copy maze &link", "-", "E&xit"}));
  EXPECT_EQ(shown(MenuShows::Page),
            (std::vector<std::string>{"&New", "&Solve", "&Clear", "S&hare maze", "-", "E&xit"}));
  for (const MenuItemDescription& it : GameMenus()[0].Items) {
    // A negative index marks an item that only one window shows. None of them may show everywhere.
    if (it.Index < 0) {
      EXPECT_NE(it.Shows, MenuShows::Everywhere) << it.Caption << ": a window's own item";
    }
  }
}

TEST(MenuTable, IndexesNamesShortcutsAndAccessKeysDoNotClash) {
  for (MenuShows where : {MenuShows::Desktop, MenuShows::Page}) {
    // Names and shortcuts must be unique across the whole bar, and menu title keys across the
    // titles. Indexes and item access keys are checked per menu in the sets below.
    std::set<std::string> names, shortcuts, titleKeys;
    for (const MenuDescription& menu : GameMenus()) {
      const auto title = menu.Caption.find('&');
      ASSERT_NE(title, std::string::npos) << menu.Caption;
      // The title's access key is the letter after its first '&', lowercased, so "&Action" gives
      // 'a' and keys are compared without case.
      EXPECT_TRUE(titleKeys.insert(std::string(1, static_cast<char>(std::tolower(menu.Caption[title + 1])))).second)
          << menu.Caption;
      std::set<int> indexes;
      std::set<char> keys;
      for (const MenuItemDescription& it : menu.Items) {
        EXPECT_FALSE(it.Name.empty()) << it.Caption;
        // Names are checked in both passes, each with fresh sets, and for every item, including
        // those the current window does not show.
        EXPECT_TRUE(names.insert(it.Name).second) << it.Name;
        if (it.Index >= 0) {
          EXPECT_TRUE(indexes.insert(it.Index).second) << it.Caption;
        }
        // The other window's own items are skipped from here on. That lets "Copy maze &link" and
        // "S&hare maze" hold keys that need not differ from each other.
        if (it.Shows != MenuShows::Everywhere && it.Shows != where) continue;
        // In the page window, an item's PageShortcut joins its Shortcut, so it too must differ
        // from every shortcut shown there.
        for (const std::string& s : {it.Shortcut, where == MenuShows::Page ? it.PageShortcut : std::string()}) {
          if (!s.empty()) {
            EXPECT_TRUE(shortcuts.insert(s).second) << s << " twice";
          }
        }
        if (it.IsSeparator()) continue;
        const auto at = it.Caption.find('&');
        ASSERT_NE(at, std::string::npos) << it.Caption << " has no access key";
        // "E&xit" gives 'x'. Two shown items of one menu with the same letter, in any case, fail
        // here.
        EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(it.Caption[at + 1]))).second) << it.Caption;
      }
      // The game's indexes run from 0 without a gap.
      if (!indexes.empty()) {
        EXPECT_EQ(*indexes.begin(), 0) << menu.Caption;
        // In a set, a smallest index of 0 and a largest of size−1 mean no gaps. For example,
        // {0,1,3} has size 3 but a largest index of 3, not 2.
        EXPECT_EQ(*indexes.rbegin(), static_cast<int>(indexes.size()) - 1) << menu.Caption;
      }
    }
  }
}

}  // namespace
}  // namespace wendral
