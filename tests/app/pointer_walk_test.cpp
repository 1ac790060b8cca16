// Walking by pointer on the test double: a click walks along the maze's path at Timer2's pace, as far as
// the first room where the maze branches, and draws what the keys of the same steps draw; the exit is a
// click away at every tilt; a swipe takes one step in its direction on screen; keys, other clicks and
// redraws stop a walk; nothing walks while a picture is drawn or after Solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "maze/lattice.h"
#include "support/fake_window.h"
#include "support/solution_walk.h"
#include "play/pointer_route.h"
#include "view/room_pick.h"

namespace wendral {
namespace {

// The base direction back the way a step came.
int Opposite(int direction, RoomStyle style) {
  static const int kSquare[4] = {2, 3, 0, 1};
  static const int kHex[6] = {5, 4, 3, 2, 1, 0};
  return style == RoomStyle::Hex ? kHex[direction] : kSquare[direction];
}

const char* Name(RoomStyle style) { return style == RoomStyle::Hex ? "hex" : "square"; }

class PointerWalk : public testing::FormFixture {
 protected:
  PointerWalk() {
    readClock = [this] {
      clock += 0.05f;  // the maze search ends after a few candidates
      return clock;
    };
  }

  // Shows the window in a style and draws its first picture.
  void Draw(RoomStyle style, int widthPx = 500, int heightPx = 400) {
    Show(widthPx, heightPx);
    if (style == RoomStyle::Hex) window.ClickMenu(Menu::Style, item::Hexagonal);
    window.RunTimer();
    ASSERT_EQ(form.RunState(), CycleStage::Idle);
  }

  Lattice MazeLattice() const { return Lattice(form.MazeStyle(), form.GetMaze().Layout); }

  // Clicks the centre of the pixel that a point of the wall tops' plane is drawn at.
  void ClickAt(double x, double y) {
    const WindowPoint p = form.ProjectPoint({x, y, kPickHeight});
    window.MouseDown(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f);
  }
  void ClickRoom(GridCell room) {
    const FloorPoint c = MazeLattice().Centre(room);
    ClickAt(c.x, c.y);
  }

  GridCell Player() const { return GridCell{form.GetWalk().PlayerRow, form.GetWalk().PlayerCol}; }

  // Every line drawn since the last call.
  std::vector<PaintOp> TakeLines() {
    std::vector<PaintOp> lines = window.surface.Lines();
    window.surface.Forget();
    return lines;
  }

  // Clicks a room until the player stands in it (a walk stops where the maze branches); returns the
  // number of clicks, or -1 if the player never gets there.
  int ClicksTo(GridCell room) {
    const Lattice lattice = MazeLattice();
    for (int clicks = 1; clicks <= lattice.Layout().RoomCount + 1; ++clicks) {
      ClickRoom(room);
      window.RunTimer2();
      if (Player() == room) return clicks;
    }
    return -1;
  }

  // Walks the player to a room by clicks on it.
  void StandIn(GridCell room) {
    ASSERT_GT(ClicksTo(room), 0);
    ASSERT_EQ(Player(), room);
  }

  // Walks the player to a room along the solution by keys.
  void WalkByKeys(const std::vector<int>& directions) {
    for (int d : directions) window.PressKey(testing::KeyOfDirection(d, form.MazeStyle()));
  }
};

bool SameLines(const std::vector<PaintOp>& a, const std::vector<PaintOp>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].points != b[i].points || a[i].rgb != b[i].rgb || a[i].width != b[i].width) return false;
  }
  return true;
}

TEST_F(PointerWalk, AClickWalksTheWayAndDrawsWhatTheKeysDraw) {
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    SCOPED_TRACE(Name(style));
    Draw(style);
    const std::vector<int> solution = testing::SolutionDirections(form.GetMaze().Grid, style);
    ASSERT_GE(solution.size(), 2u);
    const std::vector<int> toLastRoom(solution.begin(), solution.end() - 1);
    const Lattice lattice = MazeLattice();
    window.surface.Forget();

    // Towards the last room, one step at once and one per Timer2 event, as far as a room where the
    // maze branches at each click; then back to the start room over the trail (yellow) in one click;
    // then there again and out through the exit.
    ClickRoom(lattice.LastRoom());
    EXPECT_EQ(window.surface.Lines().size(), 1u) << "the first step at once";
    window.RunTimer2();
    ASSERT_GT(ClicksTo(lattice.LastRoom()), 0);
    EXPECT_FALSE(form.WalkingToRoom());
    ClickRoom(lattice.StartRoom());
    EXPECT_EQ(window.RunTimer2(), static_cast<int>(toLastRoom.size()) - 1) << "back in one walk, a step per event";
    EXPECT_EQ(Player(), lattice.StartRoom());
    const FloorPoint last = lattice.Centre(lattice.LastRoom());
    ASSERT_GT(ClicksTo(lattice.LastRoom()), 0);
    ClickAt(last.x, form.View().MazeLength + 0.4);  // just beyond the near edge, below the last room
    window.RunTimer2();
    EXPECT_TRUE(form.ExitReached());
    EXPECT_EQ(window.StatusText(), "Congratulations!");
    const std::vector<PaintOp> byPointer = TakeLines();
    EXPECT_EQ(window.beeps, 0);

    // The same steps by keys, on the same maze after Clear.
    window.ClickMenu(Menu::Action, item::Clear);
    window.RunTimer();
    window.surface.Forget();
    WalkByKeys(toLastRoom);
    for (auto d = toLastRoom.rbegin(); d != toLastRoom.rend(); ++d) {
      window.PressKey(testing::KeyOfDirection(Opposite(*d, style), style));
    }
    WalkByKeys(solution);
    EXPECT_TRUE(form.ExitReached());
    const std::vector<PaintOp> byKeys = TakeLines();
    EXPECT_TRUE(SameLines(byPointer, byKeys))
        << byPointer.size() << " lines by pointer, " << byKeys.size() << " by keys";
    const COLORREF yellow = form.GetShades().ShadeColors[kShadeYellow];
    EXPECT_TRUE(std::any_of(byKeys.begin(), byKeys.end(), [&](const PaintOp& op) { return op.rgb == yellow; }));
  }
}

TEST_F(PointerWalk, KeysOtherClicksAndRedrawsStopAWalkTheSameClickCarriesItOn) {
  Draw(RoomStyle::Square);
  const Lattice lattice = MazeLattice();
  const std::vector<int> solution = testing::SolutionDirections(form.GetMaze().Grid, RoomStyle::Square);
  ASSERT_GE(solution.size(), 5u) << "a walk of several steps";
  const std::vector<int> toLastRoom(solution.begin(), solution.end() - 1);
  // Each walk below goes back along the trail from the last room, which no branching room cuts short.
  const auto standInLastRoom = [&] {
    window.ClickMenu(Menu::Action, item::Clear);
    window.RunTimer();
    WalkByKeys(toLastRoom);
    ASSERT_EQ(Player(), lattice.LastRoom());
  };

  // A key: the step under way stands, the walk ends, the key itself moves nothing.
  standInLastRoom();
  ClickRoom(lattice.StartRoom());
  window.FireTimer2();
  const GridCell reached = Player();
  EXPECT_EQ(window.PressKey(testing::KeyOfDirection(solution[2], RoomStyle::Square)), 0);
  EXPECT_FALSE(form.WalkingToRoom());
  EXPECT_FALSE(window.Timer2Armed());
  EXPECT_EQ(Player(), reached);

  // A click on another room during a walk only stops it.
  standInLastRoom();
  ClickRoom(lattice.StartRoom());
  const GridCell afterOne = Player();
  ClickRoom(lattice.LastRoom());
  EXPECT_FALSE(form.WalkingToRoom());
  EXPECT_EQ(Player(), afterOne);

  // A second click on the same room (a double tap) carries the walk on to the end.
  standInLastRoom();
  ClickRoom(lattice.StartRoom());
  ClickRoom(lattice.StartRoom());
  EXPECT_TRUE(form.WalkingToRoom());
  window.RunTimer2();
  EXPECT_EQ(Player(), lattice.StartRoom());

  // A redraw (a new tilt) ends it, and Timer2 arriving late does nothing.
  standInLastRoom();
  ClickRoom(lattice.StartRoom());
  const GridCell beforeTilt = Player();
  window.SetScroll(40);
  EXPECT_FALSE(form.WalkingToRoom());
  form.Timer2_Timer();
  EXPECT_EQ(Player(), beforeTilt);
}

// A click on a far room leaves the choices to the player: each walk ends in the pointed room or in the
// first room on the way where the maze branches, so a maze takes one click more than it has branching
// rooms on the way to the last room.
TEST_F(PointerWalk, AClickStopsWhereTheMazeBranches) {
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    SCOPED_TRACE(Name(style));
    Draw(style);
    const Lattice lattice = MazeLattice();
    const Grid& grid = form.GetMaze().Grid;
    const std::vector<GridCell> path = PathBetween(lattice, grid, lattice.StartRoom(), lattice.LastRoom());
    ASSERT_GE(path.size(), 3u);
    int branching = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) branching += WaysOn(lattice, grid, path[i]) > 2 ? 1 : 0;
    ASSERT_GT(branching, 0) << "a maze without a choice on its way";

    int clicks = 0;
    while (Player() != lattice.LastRoom() && clicks <= lattice.Layout().RoomCount) {
      ClickRoom(lattice.LastRoom());
      window.RunTimer2();
      ++clicks;
      EXPECT_TRUE(Player() == lattice.LastRoom() || WaysOn(lattice, grid, Player()) > 2)
          << "stopped at " << Player().Row << "," << Player().Col << " after click " << clicks;
    }
    EXPECT_EQ(clicks, branching + 1);
    EXPECT_EQ(window.beeps, 0);
    window.ClickMenu(Menu::Action, item::Clear);
    window.RunTimer();
  }
}

// The exit is one click away in every window and at every tilt: on the last room while the player
// stands in it, and anywhere in the drawing area below the maze's near edge, however narrow that band.
TEST_F(PointerWalk, TheExitIsOneClickAwayAtEveryTilt) {
  const struct {
    const char* what;
    int width, height;
  } windows[] = {{"phone, portrait", 390, 780}, {"phone, landscape", 844, 340}, {"tall desktop", 600, 1000}};
  for (const auto& w : windows) {
    for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
      for (std::int16_t tilt : {30, 45, 55, 60}) {
        SCOPED_TRACE(::testing::Message() << w.what << ", " << Name(style) << ", tilt " << tilt);
        window.ResizeClient(w.width, w.height);
        if (form.SelectedStyle() != style) {
          window.ClickMenu(Menu::Style, style == RoomStyle::Hex ? item::Hexagonal : item::Square);
        }
        window.SetScroll(tilt);
        window.RunTimer();
        ASSERT_EQ(form.RunState(), CycleStage::Idle);
        const Lattice lattice = MazeLattice();
        const std::vector<int> solution = testing::SolutionDirections(form.GetMaze().Grid, style);
        ASSERT_GE(solution.size(), 2u);

        // Standing in the last room, a click on it walks out.
        WalkByKeys(std::vector<int>(solution.begin(), solution.end() - 1));
        ASSERT_EQ(Player(), lattice.LastRoom());
        ClickRoom(lattice.LastRoom());
        window.RunTimer2();
        EXPECT_TRUE(form.ExitReached()) << "a click on the last room while standing in it";

        // From the start, the lowest row of the drawing area walks towards the exit, a branching room
        // at a time, when that row lies below the near edge.
        window.ClickMenu(Menu::Action, item::Clear);
        window.RunTimer();
        const float bottom = DrawingHeight(window.Geometry()) - 0.5f;
        const WindowPoint nearEdge = form.ProjectPoint({lattice.Centre(lattice.LastRoom()).x,
                                                        form.View().MazeLength, kPickHeight});
        if (static_cast<float>(nearEdge.y) + 1.0f < bottom) {
          for (int clicks = 0; !form.ExitReached() && clicks <= lattice.Layout().RoomCount; ++clicks) {
            window.MouseDown(static_cast<float>(w.width) * 0.1f, bottom);
            window.RunTimer2();
          }
          EXPECT_TRUE(form.ExitReached()) << "clicks below the near edge";
        }
        window.ClickMenu(Menu::Action, item::New);
      }
    }
  }
}

TEST_F(PointerWalk, NothingWalksWhileDrawingAfterSolveOrOffTheMaze) {
  Show(500, 400);
  window.RunTimer(3);  // the picture is still being drawn
  ASSERT_NE(form.RunState(), CycleStage::Idle);
  ASSERT_TRUE(form.MazeLaidOut());
  ClickRoom(MazeLattice().LastRoom());
  window.Swipe(0, 80);
  EXPECT_FALSE(form.WalkingToRoom());
  EXPECT_FALSE(window.Timer2Armed());
  EXPECT_EQ(Player(), MazeLattice().StartRoom());
  EXPECT_EQ(window.beeps, 0);

  window.RunTimer();
  window.MouseDown(2, 2);  // the corner of the window, far above the maze
  ClickAt(-1.0, 1.0);      // beside the maze
  EXPECT_FALSE(form.WalkingToRoom());
  EXPECT_EQ(window.beeps, 0);

  window.ClickMenu(Menu::Action, item::Solve);
  window.surface.Forget();
  ClickRoom(MazeLattice().LastRoom());
  window.Swipe(0, 80);
  EXPECT_EQ(Player(), MazeLattice().StartRoom());
  EXPECT_TRUE(window.surface.Lines().empty());
}

TEST_F(PointerWalk, ASwipeStepsTowardsTheNeighbourInItsDirection) {
  // Screen directions (x right, y down) of the base directions.
  const struct {
    RoomStyle style;
    std::vector<std::pair<float, float>> swipes;
  } styles[] = {
      {RoomStyle::Square, {{-60, 0}, {0, 60}, {60, 0}, {0, -60}}},
      {RoomStyle::Hex, {{-60, -35}, {-60, 35}, {0, -60}, {0, 60}, {60, -35}, {60, 35}}},
  };
  for (const auto& s : styles) {
    SCOPED_TRACE(Name(s.style));
    Draw(s.style);
    const Lattice lattice = MazeLattice();
    const Grid& grid = form.GetMaze().Grid;
    for (int d = 0; d < lattice.Directions(); ++d) {
      // A room whose wall in this direction is open to another room, and one where it is closed.
      std::optional<GridCell> open, closed;
      for (int r = 1; r < grid.LastRow(); ++r) {
        for (int c = 1; c < grid.LastCol(); ++c) {
          if (!lattice.IsRoom({r, c})) continue;
          const Neighbour n = lattice.NeighbourOf({r, c}, d);
          if (!lattice.IsRoom(n.Room)) continue;
          (grid[n.Wall.Row][n.Wall.Col] != kCellSolid ? open : closed) = GridCell{r, c};
        }
      }
      ASSERT_TRUE(open && closed) << "direction " << d;
      StandIn(*open);
      window.Swipe(s.swipes[static_cast<std::size_t>(d)].first, s.swipes[static_cast<std::size_t>(d)].second);
      EXPECT_EQ(Player(), lattice.NeighbourOf(*open, d).Room) << "direction " << d;

      StandIn(*closed);
      const int beeps = window.beeps;
      window.surface.Forget();
      window.Swipe(s.swipes[static_cast<std::size_t>(d)].first, s.swipes[static_cast<std::size_t>(d)].second);
      EXPECT_EQ(window.beeps, beeps + 1) << "a swipe at a wall beeps, direction " << d;
      EXPECT_EQ(Player(), *closed);
      EXPECT_TRUE(window.surface.Lines().empty());
    }
    window.ClickMenu(Menu::Action, item::Clear);
    window.RunTimer();
  }
}

TEST_F(PointerWalk, TheInstructionOnATouchFirstDevice) {
  window.SetTouchFirst(true);
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    Draw(style);
    EXPECT_EQ(window.StatusText(), "Swipe or tap a room to walk.") << Name(style);
  }
  window.SetTouchFirst(false);
  window.ClickMenu(Menu::Action, item::Clear);
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve.");
}

// Every step, by key or pointer, is said in words for a screen reader; the exit is also shown as a win.
TEST_F(PointerWalk, EachStepIsSaidAndTheExitShownAsAWin) {
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    SCOPED_TRACE(Name(style));
    Draw(style);
    window.announcements.clear();
    window.wins.clear();
    const std::vector<int> solution = testing::SolutionDirections(form.GetMaze().Grid, style);
    // Back the way in from the start room is the entrance: a wall.
    window.PressKey(testing::KeyOfDirection(style == RoomStyle::Hex ? 2 : 3, style));
    ASSERT_EQ(window.announcements.size(), 1u);
    EXPECT_EQ(window.announcements[0], "A wall up.");
    WalkByKeys(std::vector<int>(solution.begin(), solution.end() - 1));
    ASSERT_EQ(window.announcements.size(), solution.size());
    EXPECT_EQ(window.announcements.back().rfind("Room " + std::to_string(solution.size()) + " of your trail. Open:", 0),
              0u)
        << window.announcements.back();
    EXPECT_NE(window.announcements.back().find("(the exit)"), std::string::npos);
    EXPECT_TRUE(window.wins.empty());
    ClickRoom(MazeLattice().LastRoom());  // standing in it: out
    EXPECT_EQ(window.announcements.back(), "Out through the exit. Congratulations!");
    EXPECT_EQ(window.wins, std::vector<std::string>{"Congratulations!"});
    window.ClickMenu(Menu::Action, item::Clear);
    window.RunTimer();
  }
}

// Turning a phone resizes the page: on a touch-first device the maze in play stays, with its trail,
// fitted to the new shape; elsewhere a resize brings a new maze.
TEST_F(PointerWalk, OnATouchFirstDeviceAResizeKeepsTheMazeAndTheTrail) {
  for (bool touchFirst : {true, false}) {
    SCOPED_TRACE(touchFirst ? "touch first" : "desktop");
    window.SetTouchFirst(touchFirst);
    Draw(RoomStyle::Square, 390, 780);
    const std::vector<int> solution = testing::SolutionDirections(form.GetMaze().Grid, RoomStyle::Square);
    ASSERT_GE(solution.size(), 3u);
    WalkByKeys({solution[0], solution[1]});
    const GridCell player = Player();
    const std::string digits = form.SeedText();
    const MazeLayout layout = form.GetMaze().Layout;
    window.surface.Forget();
    window.ResizeClient(844, 340);
    window.RunTimer();
    ASSERT_EQ(form.RunState(), CycleStage::Idle);
    if (touchFirst) {
      EXPECT_EQ(form.SeedText(), digits);
      EXPECT_EQ(form.GetMaze().Layout.RoomColumns, layout.RoomColumns);
      EXPECT_EQ(form.GetMaze().Layout.RoomRows, layout.RoomRows);
      EXPECT_EQ(Player(), player);
      // The whole maze is in the new window, and the trail is drawn on it.
      const Lattice lattice = MazeLattice();
      for (GridCell corner : {lattice.StartRoom(), lattice.LastRoom()}) {
        const FloorPoint c = lattice.Centre(corner);
        const WindowPoint p = form.ProjectPoint({c.x, c.y, kPickHeight});
        EXPECT_TRUE(p.x >= 0 && p.x < 844 && p.y >= 0 && p.y < 340) << p.x << "," << p.y;
      }
      const COLORREF green = form.GetShades().ShadeColors[kShadeGreen];
      const std::vector<PaintOp> lines = window.surface.Lines();
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const PaintOp& op) { return op.rgb == green; }));
      // Walking goes on from where the player stood.
      window.PressKey(testing::KeyOfDirection(solution[2], RoomStyle::Square));
      EXPECT_NE(Player(), player);
    } else {
      EXPECT_NE(form.SeedText(), digits);
      EXPECT_EQ(Player(), MazeLattice().StartRoom());
    }
  }
}

// On a screen of two device pixels per pixel the picture is drawn in device pixels, and a click comes
// in pixels of the client area.
TEST(PointerWalkDense, AClickInClientPixelsWalksToTheRoomDrawnThere) {
  class DenseWindow : public FakeWindow {
   public:
    double DevicePixelRatio() const override { return 2.0; }
  };
  float clock = 45000.0f;
  {
    DenseWindow window;
    frmWendral form(window, FormParts{[&clock] { return clock += 0.05f; }, {}});
    window.Attach(&form);
    window.Load();
    window.ResizeClient(500, 400);
    window.RunTimer();
    const Lattice lattice(form.MazeStyle(), form.GetMaze().Layout);
    // The room after the start room on the way: one step, whatever branches.
    const GridCell next = PathBetween(lattice, form.GetMaze().Grid, lattice.StartRoom(), lattice.LastRoom()).at(1);
    const FloorPoint c = lattice.Centre(next);
    const WindowPoint device = form.ProjectPoint({c.x, c.y, kPickHeight});
    window.MouseDown((static_cast<float>(device.x) + 0.5f) / 2, (static_cast<float>(device.y) + 0.5f) / 2);
    window.RunTimer2();
    EXPECT_EQ(form.GetWalk().PlayerRow, next.Row);
    EXPECT_EQ(form.GetWalk().PlayerCol, next.Col);
    window.Close();
  }
}

}  // namespace
}  // namespace wendral
