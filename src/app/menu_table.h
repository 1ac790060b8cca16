// The game's menu bar: every menu and item with its caption, shortcut, check group, state at start and
// the windows that show it. Every window builds its menus from this one table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "maze/room_styles.h"
#include "platform/window.h"

namespace wendral {

// Items of the menus, by index.
namespace item {
constexpr std::int16_t New = 0, Solve = 1, Clear = 2, Separator = 3, Exit = 4;
constexpr std::int16_t Hexagonal = 0, Square = 1, StyleSeparator = 2;
constexpr std::int16_t StandardColours = 3, HighContrastColours = 4, DarkColours = 5;
constexpr std::int16_t About = 0, HowToPlay = 1;
}  // namespace item

// Check group of the room styles: exactly one of them bears the check mark.
constexpr int kStyleGroup = 1;

// Check group of the colour sets, below the room styles in the Style menu: exactly one is checked.
constexpr int kColourGroup = 2;

// The Style menu's item of each colour set, in the menu's order (and ColourScheme's).
struct ColourMenuRow {
  std::int16_t Item;
  ColourScheme Scheme;
  const char* Name;  // the item's lasting name
  const char* Caption;
};
const std::array<ColourMenuRow, kColourSchemeCount>& ColourMenuRows();
// The colour set of a Style menu item, or none for another index.
std::optional<ColourScheme> ColoursOfMenuItem(std::int16_t index);

// The Style menu's item of each room style, in the menu's order.
struct StyleMenuRow {
  std::int16_t Item;
  RoomStyle Style;
  const char* Name;  // the item's lasting name
  const char* Caption;
  const char* Shortcut;
};
const std::array<StyleMenuRow, kRoomStyleCount>& StyleMenuRows();
// The room style of a Style menu item, or none for another index.
std::optional<RoomStyle> StyleOfMenuItem(std::int16_t index);

// The menus in the order of Menu, with the windows' own items: the desktop's "Copy maze link"
// (name "copy-link") and the page's "Share maze" (name "share").
const MenuBarDescription& GameMenus();

}  // namespace wendral
