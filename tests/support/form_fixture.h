// A main window on the test double, loaded and with a clock the test sets: `clock` is the reading,
// or `readClock` a whole clock of the test's own. Fixtures that build it with HandMadeMazes lay out
// the grids a test draws by hand.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/form.h"
#include "maze/grid_picture.h"
#include "maze/selection.h"
#include "support/fake_window.h"
#include "support/stage_bench.h"
#include "view/hex_driver.h"
#include "view/square_driver.h"

namespace wendral::testing {

class FormFixture : public ::testing::Test {
 protected:
  // chooseMaze: how the game chooses each new maze; empty for its own timed search.
  explicit FormFixture(MazeChooserFn chooseMaze = {}) : chooseMaze_(std::move(chooseMaze)) {
    window.Attach(&form);
    window.Load();
  }

  // Shows the window at a client size in pixels (its first resize).
  void Show(int widthPx = 400, int heightPx = 298) { window.ResizeClient(widthPx, heightPx); }

  // What the game is built with: the fixture's clock and maze choice (for a second game of a test, too).
  FormParts Parts() {
    return FormParts{[this] { return readClock(); }, chooseMaze_};
  }

  float clock = 45123.4531f;
  std::function<float()> readClock = [this] { return clock; };

 private:
  MazeChooserFn chooseMaze_;  // before the form, which is built with it

 protected:
  FakeWindow window;
  frmWendral form{window, Parts()};
};

// The maze choice of fixtures whose tests draw mazes by hand: the next maze laid out is the one a test
// gave, if any; otherwise the game's timed search on the fixture's clock.
class HandMadeMazes {
 public:
  HandMadeMazes(const frmWendral& form, std::function<float()> clock) : form_(form), clock_(std::move(clock)) {}

  // The next maze laid out is `maze`, with its own layout in place of the window's.
  void LayOutNext(Maze maze) { next_ = std::move(maze); }
  // The next maze laid out keeps the window's layout, every cell of its grid set by `fill`.
  void FillNext(std::function<void(Grid&)> fill) { fill_ = std::move(fill); }
  bool Pending() const { return next_.has_value() || fill_ != nullptr; }

  SeedDigits Choose(Maze& maze, RoomStyle style) {
    if (next_) {
      maze = std::move(*next_);
      next_.reset();
      return {};
    }
    if (fill_) {
      fill_(maze.Grid);
      fill_ = nullptr;
      return {};
    }
    SearchLimit limit;
    limit.TimeBudget = kMazeChoiceSeconds;
    limit.Clock = clock_;
    return SearchMaze(style, form_.SeedText(), maze, limit).BestDigits;
  }

 private:
  const frmWendral& form_;
  std::function<float()> clock_;
  std::optional<Maze> next_;
  std::function<void(Grid&)> fill_;
};

}  // namespace wendral::testing
