// Wendral in a web page: the game on the page's window. An address that names a maze
// (#style=square&rooms=40x22&digits=38371842&tilt=45) starts with that maze; a name that cannot be
// read is ignored with one line on the console.
#include <emscripten.h>

#include "app/form.h"
#include "maze/named_maze.h"
#include "maze/maze.h"
#include "platform/clock.h"
#include "platform/web/web_window.h"

// clang-format off
EM_JS(void, web_report_search, (int hex, int columns, int rows, double candidates, double seconds), {
  Module.wendral.searchMeasured(hex, columns, rows, candidates, seconds);
});
// clang-format on

namespace wendral {
namespace {

// For the page's tests: one timed maze search of the game's budget on a grid of the given rooms,
// reported back to the page with the number of candidates it tried.
void MeasureSearch(int hex, int columns, int rows) {
  const RoomStyle style = hex != 0 ? RoomStyle::Hex : RoomStyle::Square;
  if (CheckRoomCounts(style, columns, rows) != LayoutCheck::Ok) return;
  const MazeLayout l = LayoutFor(style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows));
  Maze maze;
  maze.LayOut(l);
  SearchLimit limit;
  limit.TimeBudget = 0.25;
  limit.Clock = ReadClock;
  const double start = emscripten_get_now();
  const SelectionResult result = SearchMaze(style, " 45123.45", maze, limit);
  web_report_search(hex, columns, rows, static_cast<double>(result.Candidates), (emscripten_get_now() - start) / 1000);
}

}  // namespace
}  // namespace wendral

int main() {
  using namespace wendral;
  // Both live as long as the page: the game goes on in callbacks after main's first wait.
  static WebWindow window;
  static frmWendral form(window);

  const NamedMazeReading reading = ReadMazeFragment(WebWindow::AddressFragment());
  if (!reading.Why.empty()) WebWindow::LogLine("wendral: the maze in the address is ignored: " + reading.Why);
  if (reading.Maze) form.StartWithMaze(*reading.Maze);

  window.Attach(&form);
  window.SetTestRequest([](int type, const std::array<int, 3>& args) {
    if (type == 8) MeasureSearch(args[0], args[1], args[2]);
  });
  window.Show();
  window.Run();
  return 0;
}
