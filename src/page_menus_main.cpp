// Writes the page's menu bar, as the page shows it, to a file: the game's menu table as JSON. Run with
// Node.js when the page is built, so that the page can show its menus before its WebAssembly has
// started; the game, once running, hands the page the same table.
//
// Usage: wendral_page_menus FILE
#include <cstdio>
#include <string>

#include "app/menu_table.h"
#include "platform/menu_bar.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: wendral_page_menus FILE\n", stderr);
    return 2;
  }
  const std::string json = wendral::MenuBarJson(wendral::GameMenus(), wendral::MenuShows::Page) + "\n";
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fputs(json.c_str(), out) >= 0;
  if (std::fclose(out) != 0 || !written) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
