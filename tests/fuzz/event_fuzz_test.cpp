// Event-sequence fuzzing of the whole game on the test double: random interleavings of resizes,
// minimizing, paints, the tilt bar, menu commands, keys, clicks, swipes, both timers' events and
// closing, some of them
// arriving while a build driver yields. After every event the game's invariants are checked; a
// failure prints the seed and the shortest event list that still fails, ready to paste into a test.
//
// Long runs: WENDRAL_FUZZ_SEEDS=5000 WENDRAL_FUZZ_EVENTS=400 build/test_fuzz
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/form.h"
#include "support/fake_window.h"

namespace wendral {
namespace {

enum class Kind {
  Resize, Minimize, Restore, Paint, Timer, Tilt, Drag, Menu, Key, Close, Click, Swipe, Timer2,
};
constexpr int kKinds = 13;

struct Event {
  Kind kind = Kind::Timer;
  int a = 0;             // width, scroll value, menu, key code, click x, swipe dx
  int b = 0;             // height, menu item, click y, swipe dy
  bool inYield = false;  // arrives while a driver yields
};

std::string Describe(const Event& e) {
  static const char* names[] = {"Resize", "Minimize", "Restore", "Paint", "Timer", "Tilt",  "Drag",
                                "Menu",   "Key",      "Close",   "Click", "Swipe", "Timer2"};
  std::ostringstream s;
  s << "{Kind::" << names[static_cast<int>(e.kind)] << ", " << e.a << ", " << e.b << ", "
    << (e.inYield ? "true" : "false") << "}";
  return s.str();
}

std::string Describe(const std::vector<Event>& events) {
  std::string out;
  for (const Event& e : events) out += "  " + Describe(e) + ",\n";
  return out;
}

// Window sizes spread over every scale from 1 pixel to 8000 x 5000, most of them ordinary.
int SpreadSize(std::mt19937& rng, int largest) {
  std::uniform_real_distribution<double> logSize(0.0, std::log(static_cast<double>(largest)));
  std::uniform_int_distribution<int> pick(0, 9);
  if (pick(rng) < 6) return std::uniform_int_distribution<int>(60, 700)(rng);
  return std::max(1, static_cast<int>(std::exp(logSize(rng))));
}

Event RandomEvent(std::mt19937& rng) {
  static const std::int16_t kWalkKeys[] = {vk::Left, vk::Right, vk::Up,     vk::Down, vk::Home, vk::End,
                                           vk::PageUp, vk::PageDown, 97, 98, 99, 100, 102, 103, 104, 105};
  std::uniform_int_distribution<int> percent(0, 99);
  Event e;
  e.inYield = percent(rng) < 30;
  const int p = percent(rng);
  if (p < 30) {
    e.kind = Kind::Timer;
  } else if (p < 55) {
    e.kind = Kind::Key;
    e.a = percent(rng) < 85 ? kWalkKeys[std::uniform_int_distribution<int>(0, 15)(rng)]
                            : std::uniform_int_distribution<int>(0, 255)(rng);
  } else if (p < 63) {
    e.kind = Kind::Resize;
    if (percent(rng) < 5) {
      e.a = SpreadSize(rng, 8000), e.b = SpreadSize(rng, 5000);
    } else {
      e.a = SpreadSize(rng, 1200), e.b = SpreadSize(rng, 900);
    }
  } else if (p < 66) {
    e.kind = Kind::Minimize;
  } else if (p < 69) {
    e.kind = Kind::Restore;
  } else if (p < 74) {
    e.kind = Kind::Paint;
  } else if (p < 79) {
    e.kind = Kind::Tilt;
    e.a = std::uniform_int_distribution<int>(30, 60)(rng);
  } else if (p < 83) {
    e.kind = Kind::Drag;
    e.a = std::uniform_int_distribution<int>(30, 60)(rng);
  } else if (p < 99) {
    e.kind = Kind::Menu;
    const int m = std::uniform_int_distribution<int>(0, 99)(rng);
    if (m < 55) {
      e.a = 0, e.b = std::uniform_int_distribution<int>(0, 3)(rng);  // New, Solve, Clear, the separator
    } else if (m < 58) {
      e.a = 0, e.b = 4;  // Exit
    } else if (m < 90) {
      e.a = 1, e.b = std::uniform_int_distribution<int>(0, 1)(rng);  // the room styles
    } else if (m < 97) {
      e.a = 1, e.b = std::uniform_int_distribution<int>(2, 5)(rng);  // the separator, the colour sets
    } else {
      e.a = 2, e.b = 0;
    }
  } else {
    e.kind = Kind::Close;
  }
  return e;
}

// A click, a swipe or a Timer2 event, from a stream of its own (so the other events of a seed stay
// what they were before the pointer came).
Event RandomPointerEvent(std::mt19937& rng) {
  std::uniform_int_distribution<int> percent(0, 99);
  Event e;
  e.inYield = percent(rng) < 30;
  const int p = percent(rng);
  if (p < 40) {
    e.kind = Kind::Click;  // anywhere in or a little beyond an ordinary window
    e.a = std::uniform_int_distribution<int>(-20, 720)(rng);
    e.b = std::uniform_int_distribution<int>(-20, 520)(rng);
  } else if (p < 70) {
    e.kind = Kind::Swipe;
    e.a = std::uniform_int_distribution<int>(-80, 80)(rng);
    e.b = std::uniform_int_distribution<int>(-80, 80)(rng);
  } else {
    e.kind = Kind::Timer2;
  }
  return e;
}

// Which events arrived inside a yield of which stage of which driver: kind x style x RunState.
struct Coverage {
  bool hit[kKinds][2][7] = {};
  void Note(Kind kind, bool hex, CycleStage stage) {
    hit[static_cast<int>(kind)][hex ? 1 : 0][static_cast<int>(stage)] = true;
  }
  // The (kind, style, stage) triples of the drivers' stages that no event reached.
  std::vector<std::string> Missing() const {
    std::vector<std::string> out;
    for (int k = 0; k < kKinds; ++k) {
      for (int hex = 0; hex < 2; ++hex) {
        for (int stage : {0, 1, 2, 3, 4}) {
          if (!hex && (stage == 2 || stage == 3)) continue;  // the square driver has no such stages
          if (!hit[k][hex][stage]) {
            out.push_back(Describe(Event{static_cast<Kind>(k)}) + (hex ? " hex" : " square") + " stage " +
                          std::to_string(stage));
          }
        }
      }
    }
    return out;
  }
};

// One game on the test double, driven by a list of events.
class Session {
 public:
  // refusePercent: how often the drawing calls refuse to make a brush, region or pen.
  Session(bool palette, int refusePercent, Coverage* coverage = nullptr) : coverage_(coverage) {
    if (refusePercent > 0) {
      window_.RefuseObjects([this, refusePercent](GdiKind kind) {
        return kind != GdiKind::Palette && std::uniform_int_distribution<int>(0, 99)(refusals_) < refusePercent;
      });
    }
    if (palette) {
      window_.dc().bitsPerPixel = 8;
      window_.dc().numColors = 20;
    }
    window_.Attach(&form_);
    window_.OnYield([this](int) {
      stageAtYield_ = stageRunning_;
      if (!failure_) failure_ = CheckAtYield();
    });
    window_.Load();
    window_.ResizeClient(400, 298);
  }
  ~Session() {
    window_.Close();
    if (form_.GetShades().GamePalette != 0) DeleteObject(form_.GetShades().GamePalette);
  }

  // Runs the events; the first broken invariant, or nothing.
  std::optional<std::string> Run(const std::vector<Event>& events) {
    for (std::size_t i = 0; i < events.size() && !failure_; ++i) {
      const Event e = events[i];
      if (e.inYield) {
        window_.PostToYield([this, e] {
          if (coverage_ != nullptr) coverage_->Note(e.kind, (form_.MazeStyle() == RoomStyle::Hex), stageAtYield_);
          Apply(e);
        });
      } else {
        Apply(e);
      }
      if (!failure_) failure_ = Check();
      if (failure_) *failure_ += " (after event " + std::to_string(i) + ": " + Describe(e) + ")";
      if (window_.closed) break;
    }
    return failure_;
  }

 private:
  void Apply(const Event& e) {
    switch (e.kind) {
      case Kind::Resize: window_.ResizeClient(e.a, e.b); break;
      case Kind::Minimize: window_.Minimize(); break;
      case Kind::Restore: window_.Restore(); break;
      case Kind::Paint: window_.Paint(); break;
      case Kind::Timer:
        stageRunning_ = form_.RunState();  // the stage this timer event runs
        window_.FireTimer();
        break;
      case Kind::Tilt: window_.SetScroll(static_cast<std::int16_t>(e.a)); break;
      case Kind::Drag: window_.DragScroll(static_cast<std::int16_t>(e.a)); break;
      case Kind::Menu: window_.ClickMenu(static_cast<Menu>(e.a), static_cast<std::int16_t>(e.b)); break;
      case Kind::Key: {
        // A maze that cannot be played (none yet, another style, a new one pending) is not walked.
        const bool playable = form_.MazePlayable();
        const int row = form_.GetWalk().PlayerRow, col = form_.GetWalk().PlayerCol;
        window_.PressKey(static_cast<std::int16_t>(e.a), 0);
        if (!playable && (row != form_.GetWalk().PlayerRow || col != form_.GetWalk().PlayerCol) && !failure_) {
          failure_ = "a key moved the player in a maze that cannot be played";
        }
        break;
      }
      case Kind::Close: window_.Close(); break;
      case Kind::Click:
      case Kind::Swipe: {
        // A maze that cannot be played, or a picture in progress, is not walked.
        const bool walkable = form_.MazePlayable() && form_.RunState() == CycleStage::Idle;
        const int row = form_.GetWalk().PlayerRow, col = form_.GetWalk().PlayerCol;
        if (e.kind == Kind::Click) {
          window_.MouseDown(static_cast<float>(e.a), static_cast<float>(e.b));
        } else {
          window_.Swipe(static_cast<float>(e.a), static_cast<float>(e.b));
        }
        if (!walkable && (row != form_.GetWalk().PlayerRow || col != form_.GetWalk().PlayerCol) && !failure_) {
          failure_ = "a click or swipe moved the player where keys would not";
        }
        break;
      }
      case Kind::Timer2: window_.FireTimer2(); break;
    }
  }

  std::optional<std::string> CheckAtYield() {
    if (form_.RunState() > CycleStage::Closing) return "RunState out of range during a yield";
    if (LiveGdiObjects(GdiKind::Brush) + LiveGdiObjects(GdiKind::Pen) + LiveGdiObjects(GdiKind::Region) != 0) {
      return "a drawing object is alive across a yield";
    }
    return std::nullopt;
  }

  std::optional<std::string> Check() {
    if (window_.paletteOpenAtYield != 0) return "the palette stayed selected across a yield";
    if (window_.timerArmedAfterClose != 0) return "the timer was armed after closing";
    frmWendral::ShownControls shown;
    shown.SolveEnabled = window_.MenuEnabled(Menu::Action, item::Solve);
    shown.ClearEnabled = window_.MenuEnabled(Menu::Action, item::Clear);
    shown.Timer2Armed = window_.Timer2Armed();
    if (auto broken = form_.BrokenShellInvariant(shown)) return broken;
    if (window_.closed) return std::nullopt;
    if (LiveGdiObjects(GdiKind::Brush) != 0 || LiveGdiObjects(GdiKind::Pen) != 0 ||
        LiveGdiObjects(GdiKind::Region) != 0) {
      return "a brush, pen or region is still alive";
    }
    if (LiveGdiObjects(GdiKind::Palette) != (form_.GetShades().UsePalette ? 1 : 0)) return "an extra palette is alive";
    if (window_.dc().pen != 0) return "a pen stayed selected";
    if (form_.MazeLaidOut()) {
      if (auto f = CheckGrids()) return f;
    }
    return std::nullopt;
  }

  std::optional<std::string> CheckGrids() {
    const Grid& grid = form_.GetMaze().Grid;
    const Grid& walk = form_.GetWalk().WalkGrid;
    const int lastRow = form_.GetMaze().Layout.GridLastRow, lastCol = form_.GetMaze().Layout.GridLastCol;
    if (grid.LastRow() != lastRow || grid.LastCol() != lastCol) return "Grid does not have its bounds";
    if (walk.LastRow() != lastRow || walk.LastCol() != lastCol) return "WalkGrid does not have the bounds of Grid";
    // The square layout puts its entrance at column 1; the hexagonal pattern has 2 there.
    const bool squareMaze = grid[0][1] == 1;
    auto isRoom = [&](int r, int c) {
      if (squareMaze) return r % 2 == 1 && c % 2 == 1;
      if (c % 4 != 3) return false;
      const int column = (c - 3) / 4;
      return column % 2 == 0 ? r % 4 == 2 : (r % 4 == 0 && r > 0 && r < lastRow);
    };
    for (int r = 0; r <= lastRow; ++r) {
      for (int c = 0; c <= lastCol; ++c) {
        const Byte w = walk[r][c];
        if (isRoom(r, c) ? w > 3 : (w != 0 && w != 2)) {
          return "WalkGrid cell (" + std::to_string(r) + "," + std::to_string(c) + ") holds " + std::to_string(w);
        }
        if (grid[r][c] > 2) return "Grid holds a code above 2";
      }
    }
    // The player's room is on the trail, unless the exit was reached or the walk belongs to a maze that
    // is about to be replaced.
    if (!form_.ExitReached() && form_.MazePlayable()) {
      const int pr = form_.GetWalk().PlayerRow, pc = form_.GetWalk().PlayerCol;
      if (pr < 0 || pr > lastRow || pc < 0 || pc > lastCol || walk[pr][pc] != 1) {
        return "the player's room is not on the trail";
      }
    }
    return CheckSolutionPath(squareMaze);
  }

  // The cells of Grid marked 1 form one path from the entrance to the exit: the entrance, k rooms,
  // the k - 1 openings between them and the exit, 2k + 1 cells in all.
  std::optional<std::string> CheckSolutionPath(bool squareMaze) {
    const Grid& grid = form_.GetMaze().Grid;
    const int lastRow = form_.GetMaze().Layout.GridLastRow, lastCol = form_.GetMaze().Layout.GridLastCol;
    static const int kSquare[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};                   // row, column
    static const int kHex[6][2] = {{-1, -2}, {1, -2}, {-2, 0}, {2, 0}, {-1, 2}, {1, 2}};  // row, column
    int marked = 0;
    for (int r = 0; r <= lastRow; ++r) {
      for (int c = 0; c <= lastCol; ++c) marked += grid[r][c] == 1 ? 1 : 0;
    }
    const int entranceCol = squareMaze ? 1 : 3;
    const int exitCol = squareMaze ? lastCol - 1 : lastCol - 3;
    const int lastRoomRow = lastRow - (squareMaze ? 1 : 2);
    if (grid[0][entranceCol] != 1 || grid[lastRow][exitCol] != 1) return "entrance or exit not marked";
    int r = squareMaze ? 1 : 2, c = entranceCol, fromR = -1, fromC = -1;
    const int dirs = squareMaze ? 4 : 6;
    for (int rooms = 1; rooms <= marked; ++rooms) {
      if (grid[r][c] != 1) return "a room of the solution is not marked";
      if (r == lastRoomRow && c == exitCol) {
        if (marked != 2 * rooms + 1) return "cells marked 1 off the solution path";
        return std::nullopt;
      }
      int next = 0, nr = 0, nc = 0;
      for (int d = 0; d < dirs; ++d) {
        const int dr = squareMaze ? kSquare[d][0] : kHex[d][0];
        const int dc = squareMaze ? kSquare[d][1] : kHex[d][1];
        const int wr = r + dr, wc = c + dc, tr = r + 2 * dr, tc = c + 2 * dc;
        if (wr <= 0 || wr >= lastRow || wc <= 0 || wc >= lastCol) continue;
        if (tr < 0 || tr > lastRow || tc < 0 || tc > lastCol) continue;
        if (grid[wr][wc] != 1 || (tr == fromR && tc == fromC)) continue;
        ++next, nr = tr, nc = tc;
      }
      if (next != 1) return "the solution forks or breaks off";
      fromR = r, fromC = c, r = nr, c = nc;
    }
    return "the solution does not reach the exit";
  }

  Coverage* coverage_ = nullptr;
  std::mt19937 refusals_{7};
  CycleStage stageRunning_ = CycleStage::Idle;
  CycleStage stageAtYield_ = CycleStage::Idle;
  float seconds_ = 45000.0f;
  FakeWindow window_;
  // A clock that moves on at every reading keeps each maze search to a few candidates and makes the
  // run repeatable.
  frmWendral form_{window_, FormParts{[this] {
                                        seconds_ += 0.04f;
                                        if (seconds_ >= 86400.0f) seconds_ = 0.0f;
                                        return seconds_;
                                      },
                                      {}}};
  std::optional<std::string> failure_;
};

// How a seed's display behaves: every second one works with a palette, every third refuses some
// drawing objects.
struct Display {
  bool palette = false;
  int refusePercent = 0;
};

std::optional<std::string> Replay(const std::vector<Event>& events, Display display, Coverage* coverage = nullptr) {
  Session session(display.palette, display.refusePercent, coverage);
  return session.Run(events);
}

// The shortest list that still fails: drop chunks, then single events, while the failure stays.
std::vector<Event> Shrink(std::vector<Event> events, Display display) {
  for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start + chunk <= events.size();) {
      std::vector<Event> shorter(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
      shorter.insert(shorter.end(), events.begin() + static_cast<std::ptrdiff_t>(start + chunk), events.end());
      if (Replay(shorter, display)) {
        events = std::move(shorter);
      } else {
        start += chunk;
      }
    }
    if (chunk == 1) break;
  }
  return events;
}

int EnvOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  const long n = std::strtol(v, nullptr, 10);
  return n > 0 ? static_cast<int>(n) : fallback;
}

TEST(EventFuzz, InvariantsHoldOverRandomEventSequences) {
  const int seeds = EnvOr("WENDRAL_FUZZ_SEEDS", 2000);
  const int length = EnvOr("WENDRAL_FUZZ_EVENTS", 200);
  const int firstSeed = EnvOr("WENDRAL_FUZZ_FIRST_SEED", 1);
  Coverage coverage;
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::mt19937 pointerRng(static_cast<unsigned>(seed) * 7919u + 1u);
    std::uniform_int_distribution<int> pointerPercent(0, 99);
    std::vector<Event> events;
    std::uniform_int_distribution<int> percent(0, 99), run(1, 30);
    while (static_cast<int>(events.size()) < length) {
      // Runs of timer events let cycles reach their late stages before the next disturbance.
      if (percent(rng) < 25) {
        for (int n = run(rng); n > 0; --n) events.push_back(Event{Kind::Timer});
      } else {
        events.push_back(RandomEvent(rng));
      }
      if (pointerPercent(pointerRng) < 15) events.push_back(RandomPointerEvent(pointerRng));
    }
    const Display display{seed % 2 == 0, seed % 3 == 0 ? 30 : 0};
    if (auto failure = Replay(events, display, &coverage)) {
      const std::vector<Event> shortest = Shrink(events, display);
      FAIL() << "seed " << seed << (display.palette ? " (palette display)" : "")
             << (display.refusePercent != 0 ? " (refusing drawing objects)" : "") << ": " << *failure
             << "\nshortest failing events (" << *Replay(shortest, display) << "):\n"
             << Describe(shortest);
    }
  }
  // The run is only worth something if every kind of event arrived inside every drawing stage of
  // both drivers.
  const auto missing = coverage.Missing();
  std::string list;
  for (const auto& m : missing) list += "  " + m + "\n";
  EXPECT_TRUE(missing.empty()) << "events never delivered inside these stages' yields:\n" << list;
}

// Sequences the fuzzer found or that pin down the cycle's corners.
TEST(EventFuzz, ReplaysOfHardCases) {
  const std::vector<std::vector<Event>> cases = {
      // Closing while the wall stage yields.
      {{Kind::Timer}, {Kind::Timer}, {Kind::Timer}, {Kind::Close, 0, 0, true}, {Kind::Timer}},
      // Exit while stage 0 yields, in hexagonal rooms.
      {{Kind::Menu, 1, 0}, {Kind::Timer}, {Kind::Menu, 0, 4, true}, {Kind::Timer}, {Kind::Timer}},
      // Style change while the window is too small, then a paint before it grows again.
      {{Kind::Resize, 400, 20}, {Kind::Menu, 1, 0}, {Kind::Paint}, {Kind::Timer}, {Kind::Timer}, {Kind::Timer},
       {Kind::Timer}, {Kind::Key, vk::Down}},
      // Minimized at once, restored: a maze is laid out on the way back.
      {{Kind::Minimize}, {Kind::Restore}, {Kind::Timer}, {Kind::Timer}, {Kind::Timer}, {Kind::Key, vk::Down}},
      // Out through the exit of the smallest maze, then a size change: the walk belongs to the old maze.
      {{Kind::Resize, 1, 688}, {Kind::Timer}, {Kind::Timer}, {Kind::Timer}, {Kind::Timer}, {Kind::Timer},
       {Kind::Timer}, {Kind::Key, vk::Down}, {Kind::Key, vk::Right}, {Kind::Key, vk::Down}, {Kind::Restore},
       {Kind::Resize, 400, 20}, {Kind::Key, vk::Up}, {Kind::Key, vk::Up}},
      // A window far larger than any screen, then one no wider than the tilt bar.
      {{Kind::Resize, 8000, 5000}, {Kind::Timer}, {Kind::Timer}, {Kind::Resize, 16, 400}, {Kind::Timer},
       {Kind::Timer}, {Kind::Timer}, {Kind::Timer}, {Kind::Timer}, {Kind::Timer}},
      // Resize, tilt and Clear arriving inside yields of both drivers.
      {{Kind::Timer}, {Kind::Resize, 300, 250, true}, {Kind::Timer}, {Kind::Tilt, 31, 0, true}, {Kind::Timer},
       {Kind::Menu, 1, 0, true}, {Kind::Timer}, {Kind::Timer}, {Kind::Menu, 0, 2, true}, {Kind::Timer}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (Display display : {Display{false, 0}, Display{true, 0}, Display{false, 50}}) {
      const auto failure = Replay(cases[i], display);
      EXPECT_FALSE(failure.has_value()) << "case " << i << ": " << failure.value_or("");
    }
  }
}

}  // namespace
}  // namespace wendral
