// What a window reads from a menu bar's description (see menu_bar.h).
#include "platform/menu_bar.h"

#include <cstddef>
#include <cstdio>

namespace wendral {

// Counts one past the highest index among the menu's items. An item with a negative index never
// raises the count, because it is never at least the running count, which starts at 0. For
// example, indices 0, 2 and -1 give 3.
int IndexedItemCount(const MenuBarDescription& bar, Menu menu) {
  const auto m = static_cast<std::size_t>(menu);
  if (m >= bar.size()) return 0;
  int count = 0;
  for (const MenuItemDescription& item : bar[m].Items) count = item.Index >= count ? item.Index + 1 : count;
  return count;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Read as unsigned so UTF-8 bytes of 0x80 and above are not negative and do not fall under the
    // control-character test.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;  // UTF-8 passes as it is
        }
    }
  }
  return out + "\"";
}

std::string MenuBarJson(const MenuBarDescription& menus, MenuShows where) {
  std::string out = "[";
  for (const MenuDescription& menu : menus) {
    // Anything past the opening bracket means a menu was already written, so each menu but the
    // first gets a comma.
    if (out.size() > 1) out += ",";
    out += "{\"caption\":" + JsonString(menu.Caption) + ",\"items\":[";
    bool first = true;
    for (const MenuItemDescription& it : menu.Items) {
      // A menu whose items all show elsewhere is still written, with an empty items array.
      if (it.Shows != MenuShows::Everywhere && it.Shows != where) continue;
      if (!first) out += ",";
      first = false;
      out += "{\"index\":" + std::to_string(it.Index) + ",\"name\":" + JsonString(it.Name) +
             ",\"caption\":" + JsonString(it.Caption) + ",\"shortcut\":" + JsonString(it.Shortcut) +
             ",\"pageShortcut\":" + JsonString(it.PageShortcut) + ",\"group\":" + std::to_string(it.CheckGroup) +
             ",\"enabled\":" + (it.Enabled ? "true" : "false") + "}";
    }
    out += "]}";
  }
  return out + "]";
}

}  // namespace wendral
