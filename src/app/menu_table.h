// The game's menu bar: every menu and item with its caption, shortcut, check group, state at start and
// the windows that show it. Every window builds its menus from this one table.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace wendral {

// Items of the menus, by index.
namespace item {
constexpr std::int16_t New = 0, Solve = 1, Clear = 2, Separator = 3, Exit = 4;
constexpr std::int16_t Hexagonal = 0, Square = 1;
constexpr std::int16_t About = 0;
}  // namespace item

// Check group of the room styles: exactly one of them bears the check mark.
constexpr int kStyleGroup = 1;

// The menus in the order of Menu, with the windows' own items: the desktop's "Copy maze link"
// (name "copy-link") and the page's "Share maze" (name "share").
const MenuBarDescription& GameMenus();

}  // namespace wendral
