// The game's menu bar as one table (see menu_table.h).
#include "app/menu_table.h"

#include <utility>

namespace wendral {
namespace {

// Fields not set here keep MenuItemDescription's defaults.
MenuItemDescription Item(int index, std::string name, std::string caption, std::string shortcut = "") {
  MenuItemDescription d;
  d.Index = index;
  d.Name = std::move(name);
  d.Caption = std::move(caption);
  d.Shortcut = std::move(shortcut);
  return d;
}

// An item of a window's own, which shows on that window only.
MenuItemDescription Own(MenuShows shows, std::string name, std::string caption, std::string shortcut = "") {
  // Own items carry index -1 instead of an item:: index, so they are known by their names.
  MenuItemDescription d = Item(-1, std::move(name), std::move(caption), std::move(shortcut));
  d.Shows = shows;
  return d;
}

// This and the next two helpers take a copy and return it changed, so they wrap around Item, as in
// Disabled(Item(...)).
MenuItemDescription Disabled(MenuItemDescription d) {
  d.Enabled = false;
  return d;
}

MenuItemDescription Checked(MenuItemDescription d, int group) {
  d.CheckGroup = group;
  return d;
}

// A page shows this shortcut in place of Shortcut, as with New's F2.
MenuItemDescription OnPageShown(MenuItemDescription d, std::string shortcut) {
  d.PageShortcut = std::move(shortcut);
  return d;
}

// The Style menu: one row per room style, in the menu's order.
constexpr std::array<StyleMenuRow, kRoomStyleCount> kStyleMenuRows = {{
    {item::Hexagonal, RoomStyle::Hex, "hexagonal", "&Hexagonal rooms", "Ctrl+H"},
    {item::Square, RoomStyle::Square, "square", "&Square rooms", "Ctrl+Q"},
}};

// Every style has its row (a row left out would be an empty row of the first style).
constexpr bool EachStyleOnce() {
  // For each style index, the rows are counted and exactly one is required. Through the
  // static_assert, a missing or doubled row stops the build.
  for (std::size_t k = 0; k < kRoomStyleCount; ++k) {
    int rows = 0;
    for (const StyleMenuRow& row : kStyleMenuRows) rows += StyleIndex(row.Style) == k ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(EachStyleOnce(), "one Style menu row per room style");

// The colour sets below them.
constexpr std::array<ColourMenuRow, kColourSchemeCount> kColourMenuRows = {{
    {item::StandardColours, ColourScheme::Standard, "colours-standard", "S&tandard colours"},
    {item::HighContrastColours, ColourScheme::HighContrast, "colours-high-contrast", "High &contrast"},
    {item::DarkColours, ColourScheme::Dark, "colours-dark", "&Dark colours"},
}};

constexpr bool EachSchemeOnceInOrder() {
  // Row k must hold scheme k, so a ColourScheme's value indexes its row directly.
  for (std::size_t k = 0; k < kColourMenuRows.size(); ++k) {
    if (static_cast<std::size_t>(kColourMenuRows[k].Scheme) != k) return false;
  }
  return true;
}
static_assert(EachSchemeOnceInOrder(), "one Style menu row per colour set, in the sets' order");

// The style rows in kStyleGroup come first, then the separator (index 2, between Square = 1 and
// StandardColours = 3), then the colour rows in kColourGroup.
std::vector<MenuItemDescription> StyleMenuItems() {
  std::vector<MenuItemDescription> items;
  for (const StyleMenuRow& row : kStyleMenuRows) {
    items.push_back(Checked(Item(row.Item, row.Name, row.Caption, row.Shortcut), kStyleGroup));
  }
  items.push_back(Item(item::StyleSeparator, "colours-separator", "-"));
  for (const ColourMenuRow& row : kColourMenuRows) {
    items.push_back(Checked(Item(row.Item, row.Name, row.Caption), kColourGroup));
  }
  return items;
}

}  // namespace

const std::array<StyleMenuRow, kRoomStyleCount>& StyleMenuRows() { return kStyleMenuRows; }

// A linear search over two rows. The separator's index 2 matches neither lookup.
std::optional<RoomStyle> StyleOfMenuItem(std::int16_t index) {
  for (const StyleMenuRow& row : kStyleMenuRows) {
    if (row.Item == index) return row.Style;
  }
  return std::nullopt;
}

const std::array<ColourMenuRow, kColourSchemeCount>& ColourMenuRows() { return kColourMenuRows; }

// Indexes 3 to 5 give the three colour sets in turn.
std::optional<ColourScheme> ColoursOfMenuItem(std::int16_t index) {
  for (const ColourMenuRow& row : kColourMenuRows) {
    if (row.Item == index) return row.Scheme;
  }
  return std::nullopt;
}

const MenuBarDescription& GameMenus() {
  // Built once on the first call, and every later call returns the same object.
  static const MenuBarDescription menus = {
      {"&Action",
       {
           // Browsers keep Ctrl+N for a new window: a page shows F2 (Ctrl+N works where the page gets it).
           OnPageShown(Item(item::New, "new", "&New", "Ctrl+N"), "F2"),
           Disabled(Item(item::Solve, "solve", "&Solve", "Ctrl+S")),
           Disabled(Item(item::Clear, "clear", "&Clear", "Ctrl+C")),
           Own(MenuShows::Page, "share", "S&hare maze"),
           Own(MenuShows::Desktop, "copy-link", "Copy maze &link", "Ctrl+L"),
           Item(item::Separator, "separator", "-"),
           Item(item::Exit, "exit", "E&xit", "Ctrl+E"),
       }},
      {"&Style", StyleMenuItems()},
      {"&Help",
       {
           Item(item::HowToPlay, "how-to-play", "&How to play..."),
           Item(item::About, "about", "&About...", "Ctrl+A"),
       }},
  };
  return menus;
}

}  // namespace wendral
