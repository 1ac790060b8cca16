// Wendral in a web page: the game on the page's window. An address that names a maze
// (#style=square&rooms=40x22&digits=38371842&tilt=45) starts with that maze; a name that cannot be
// read is ignored with one line on the console. Built with WENDRAL_WEB_TEST_REQUESTS, the page also
// answers its tests' requests (a timed search, where a room is).
#include <emscripten.h>

#include "app/form.h"
#include "maze/lattice.h"
#include "maze/maze_library.h"
#include "maze/named_maze.h"
#include "maze/room_styles.h"
#include "platform/clock.h"
#include "platform/web/web_window.h"
#include "view/room_pick.h"

#ifdef WENDRAL_WEB_TEST_REQUESTS
// clang-format off
EM_JS(void, web_report_search, (int hex, int columns, int rows, double candidates, double seconds), {
  Module.wendral.searchMeasured(hex, columns, rows, candidates, seconds);
});
EM_JS(void, web_report_point, (double x, double y), { Module.wendral.pointMeasured(x, y); });
// clang-format on
#endif

namespace wendral {
namespace {

// A search in slices (WebWindow::YieldIfLong): its clock counts only the time spent searching, so that
// the page examines as many candidates in its budget as it would in one piece. A call out to
// JavaScript costs as much as a good share of a small candidate, so one reading of performance.now
// serves both the clock and the slice's end, and the clock is read only every few candidates
// (about a tenth of a millisecond's worth).
class SearchPacer {
 public:
  // The clock of the game, seconds since midnight, read once; performance.now measures from there.
  SearchPacer() : startSeconds_(ReadClock()), startMs_(emscripten_get_now()), nowMs_(startMs_) {}

  SearchLimit Limit() {
    SearchLimit limit;
    limit.TimeBudget = kMazeChoiceSeconds;
    limit.Threads = 1;  // the page has no other thread
    limit.ClockSpacing = kClockSpacing;
    limit.Clock = [this] {
      nowMs_ = emscripten_get_now();
      double seconds = static_cast<double>(startSeconds_) + (nowMs_ - startMs_) / 1000;
      if (seconds >= kSecondsPerDay) seconds -= kSecondsPerDay;  // back to 0 at midnight
      return static_cast<float>(seconds) - static_cast<float>(awaySeconds_);
    };
    // The search yields right after it read the clock: the same reading tells whether the slice is over.
    limit.Yield = [this] { awaySeconds_ += WebWindow::YieldIfLong(nowMs_) / 1000; };
    return limit;
  }

 private:
  static constexpr double kClockSpacing = 1e-4;  // seconds of candidates between clock readings
  static constexpr double kSecondsPerDay = 86400;
  float startSeconds_;      // the game's clock when the search began, seconds since midnight
  double startMs_;          // performance.now at that moment, ms
  double nowMs_;            // performance.now at the search's last clock reading, ms
  double awaySeconds_ = 0;  // time given to the browser so far
};

SeedDigits ChooseMazeInSlices(const std::string& seedText, Maze& maze, RoomStyle style) {
  WebWindow::YieldIfLong();  // after the maze's layout
  SearchPacer pacer;
  const SeedDigits digits = SearchMaze(style, seedText, maze, pacer.Limit()).BestDigits;
  WebWindow::YieldIfLong();  // before the view is computed and the picture cleared
  return digits;
}

#ifdef WENDRAL_WEB_TEST_REQUESTS
// For the page's tests: one timed maze search of the game's budget on a grid of the given rooms, in
// slices as the game's, reported back to the page with the number of candidates it tried. `hex` is the
// style's place in the room style table (0 square, 1 hexagonal); no report for any other value.
void MeasureSearch(int hex, int columns, int rows) {
  if (hex < 0 || static_cast<std::size_t>(hex) >= RoomStyles().size()) return;
  const RoomStyle style = RoomStyles()[static_cast<std::size_t>(hex)].Style;
  if (CheckRoomCounts(style, columns, rows) != LayoutCheck::Ok) return;
  const MazeLayout l = LayoutFor(style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows));
  Maze maze;
  maze.LayOut(l);
  SearchPacer pacer;
  const double start = emscripten_get_now();
  const SelectionResult result = SearchMaze(style, " 45123.45", maze, pacer.Limit());
  web_report_search(hex, columns, rows, static_cast<double>(result.Candidates), (emscripten_get_now() - start) / 1000);
}

// For the page's tests: where the centre of a room (a cell of the maze grid) lies on the page, in CSS
// pixels of the client area, in the plane where a click or tap picks rooms (the wall tops); (-1, -1)
// before a maze is laid out.
void MeasureRoomCentre(const frmWendral& form, const WebWindow& window, int row, int col) {
  if (!form.MazeLaidOut()) {
    web_report_point(-1, -1);
    return;
  }
  const Lattice lattice(form.MazeStyle(), form.GetMaze().Layout);
  const FloorPoint spot = lattice.Centre(GridCell{row, col});
  const WindowPoint p = form.ProjectPoint(MazePoint{spot.x, spot.y, kPickHeight});
  const double ratio = window.DevicePixelRatio();
  web_report_point((p.x + 0.5) / ratio, (p.y + 0.5) / ratio);
}
#endif

}  // namespace
}  // namespace wendral

int main() {
  using namespace wendral;
  // Both live as long as the page: the game goes on in callbacks after main's first wait.
  static WebWindow window;
  // The game's search, cut into slices that leave the browser free to draw and take input.
  static frmWendral form(window, FormParts{{}, [](Maze& maze, RoomStyle style) {
                                              return ChooseMazeInSlices(form.SeedText(), maze, style);
                                            }});

  const NamedMazeReading reading = ReadMazeFragment(WebWindow::AddressFragment());
  if (!reading.Why.empty()) {
    // The player followed a link: say on the page, not only in the console, why its maze is not the one shown.
    WebWindow::LogLine("wendral: the maze in the address is ignored: " + reading.Why);
    WebWindow::ShowNote("The maze in this link could not be opened (" + reading.Why + "); here is a new maze.");
  }
  if (reading.Maze) form.StartWithMaze(*reading.Maze);

  window.Attach(&form);
#ifdef WENDRAL_WEB_TEST_REQUESTS
  window.SetTestRequest([](PageEvent request, const std::array<int, 3>& args) {
    if (request == PageEvent::MeasureSearch) MeasureSearch(args[0], args[1], args[2]);
    if (request == PageEvent::RoomCentre) MeasureRoomCentre(form, window, args[0], args[1]);
  });
#endif
  window.Show();
  window.Run();
  return 0;
}
