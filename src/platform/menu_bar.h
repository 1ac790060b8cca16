// What a window reads from a menu bar's description: how many indexed items a menu has, and the bar
// as JSON for a window whose menus a script builds (the web page).
#pragma once

#include <string>

#include "platform/window.h"

namespace wendral {

// How many indexed items a menu of the bar has (one more than its highest index); 0 for no such menu.
int IndexedItemCount(const MenuBarDescription& bar, Menu menu);

// The menus with the items that show on `where` (those shown everywhere and those shown there only):
// [{"caption": "&Action", "items": [{"index": 0, "name": "new", "caption": "&New", "shortcut": "Ctrl+N",
// "pageShortcut": "F2", "group": 0, "enabled": true}, ...]}, ...]. Texts are escaped as JSON strings.
std::string MenuBarJson(const MenuBarDescription& menus, MenuShows where);

// `text` as a JSON string, quotes included.
std::string JsonString(const std::string& text);

}  // namespace wendral
