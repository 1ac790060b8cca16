// The events the page queues for the game, and the requests of the page's tests, by name. The page's
// script has the same names with the same numbers (Ev.Menu): cmake/web-shell.cmake writes them in.
#pragma once

namespace wendral {

// One a line, "Name = number,": the page's build reads them so.
enum class PageEvent {
  None = 0,
  Timer = 1,
  Resize = 2,
  Key = 3,
  Menu = 4,
  Scroll = 5,
  Change = 6,
  DialogClosed = 7,
  MouseDown = 8,
  Swipe = 9,
  Timer2 = 10,
  // Requests of the page's tests (in a page built with WENDRAL_WEB_TEST_REQUESTS only).
  MeasureSearch = 16,
  RoomCentre = 17,
};

}  // namespace wendral
