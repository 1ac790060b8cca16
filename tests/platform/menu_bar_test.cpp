// A menu bar's description as windows read it: the count of a menu's indexed items, and the bar as
// JSON for the page (the items each window shows, texts escaped as JSON strings).
#include <gtest/gtest.h>

#include <string>

#include "platform/menu_bar.h"

namespace wendral {
namespace {

// Sets the four fields every test needs; the rest keep their defaults, which the JSON below shows
// as empty shortcuts, group 0 and enabled true.
MenuItemDescription Item(int index, const std::string& name, const std::string& caption, MenuShows shows) {
  MenuItemDescription d;
  d.Index = index;
  d.Name = name;
  d.Caption = caption;
  d.Shows = shows;
  return d;
}

TEST(MenuBar, KeepsTheItemsOfOneWindowWithEveryField) {
  MenuItemDescription first = Item(0, "new", "&New", MenuShows::Everywhere);
  first.Shortcut = "Ctrl+N";
  first.PageShortcut = "F2";
  MenuItemDescription checked = Item(1, "b", "&B", MenuShows::Everywhere);
  checked.CheckGroup = 1;
  checked.Enabled = false;
  const MenuBarDescription bar = {
      {"&Action",
       {first, Item(-1, "share", "S&hare", MenuShows::Page), Item(-1, "copy", "&Copy", MenuShows::Desktop)}},
      {"&Style", {checked}},
      {"&Empty", {}},
  };
  // For the page, Everywhere and Page items are kept and the Desktop-only "copy" is dropped; menus
  // keep their order, an empty menu still appears with an empty items array, and each item lists
  // index, name, caption, shortcut, pageShortcut, group and enabled in that order.
  EXPECT_EQ(MenuBarJson(bar, MenuShows::Page),
            "[{\"caption\":\"&Action\",\"items\":["
            "{\"index\":0,\"name\":\"new\",\"caption\":\"&New\",\"shortcut\":\"Ctrl+N\",\"pageShortcut\":\"F2\","
            "\"group\":0,\"enabled\":true},"
            "{\"index\":-1,\"name\":\"share\",\"caption\":\"S&hare\",\"shortcut\":\"\",\"pageShortcut\":\"\","
            "\"group\":0,\"enabled\":true}]},"
            "{\"caption\":\"&Style\",\"items\":["
            "{\"index\":1,\"name\":\"b\",\"caption\":\"&B\",\"shortcut\":\"\",\"pageShortcut\":\"\","
            "\"group\":1,\"enabled\":false}]},"
            "{\"caption\":\"&Empty\",\"items\":[]}]");
  // For the desktop the filter goes the other way: "copy" is present and the Page-only "share" is
  // not.
  const std::string desktop = MenuBarJson(bar, MenuShows::Desktop);
  EXPECT_NE(desktop.find("\"copy\""), std::string::npos);
  EXPECT_EQ(desktop.find("\"share\""), std::string::npos);
  // An empty bar gives an empty JSON array.
  EXPECT_EQ(MenuBarJson({}, MenuShows::Page), "[]");
}

TEST(MenuBar, EscapesTextsAsJsonStrings) {
  struct Case {
    std::string text, json;
  };
  const Case cases[] = {
      {"About...", "\"About...\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"two\r\nlines\t", "\"two\\r\\nlines\\t\""},
      {std::string("bell\x07", 5), "\"bell\\u0007\""},
      {"\xC2\xA9 2026", "\"\xC2\xA9 2026\""},  // UTF-8 as it is
      {"", "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(MenuBar, IndexedItemCountIsOneMoreThanTheHighestIndex) {
  const MenuBarDescription bar = {
      {"&Action", {Item(0, "a", "&A", MenuShows::Everywhere), Item(-1, "own", "&Own", MenuShows::Page),
                   Item(2, "c", "&C", MenuShows::Desktop)}},
      {"&Style", {}},
  };
  // The highest index is 2, so the count is 3 even though index 1 is missing; the -1 item does not
  // count, and a Desktop-only item counts like any other.
  EXPECT_EQ(IndexedItemCount(bar, Menu::Action), 3);
  // A menu with no items gives 0, the same as a menu the bar does not have.
  EXPECT_EQ(IndexedItemCount(bar, Menu::Style), 0);
  EXPECT_EQ(IndexedItemCount(bar, Menu::Help), 0) << "a menu the bar lacks";
  EXPECT_EQ(IndexedItemCount({}, Menu::Action), 0);
}

}  // namespace
}  // namespace wendral
