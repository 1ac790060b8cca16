// Walking by pointer on the test double: a click walks along the maze's path at Timer2's pace and
// draws what the keys of the same steps draw; a swipe takes one step in its direction on screen; keys,
// clicks and redraws stop a walk; nothing walks while a picture is drawn or after Solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "maze/lattice.h"
#include "support/fake_window.h"
#include "support/solution_walk.h"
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

  // Walks the player to a room by a click on it.
  void StandIn(GridCell room) {
    ClickRoom(room);
    window.RunTimer2();
    ASSERT_EQ(Player(), room);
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

    // To the last room, one step at once and one per Timer2 event; then back to the start room over
    // the trail (yellow); then there again and out through the exit.
    ClickRoom(lattice.LastRoom());
    EXPECT_EQ(window.surface.Lines().size(), 1u) << "the first step at once";
    EXPECT_EQ(window.Timer2Armed(), toLastRoom.size() > 1);
    EXPECT_EQ(window.RunTimer2(), static_cast<int>(toLastRoom.size()) - 1) << "one step per event";
    EXPECT_EQ(Player(), lattice.LastRoom());
    EXPECT_FALSE(form.WalkingToRoom());
    ClickRoom(lattice.StartRoom());
    window.RunTimer2();
    EXPECT_EQ(Player(), lattice.StartRoom());
    const FloorPoint last = lattice.Centre(lattice.LastRoom());
    ClickRoom(lattice.LastRoom());
    window.RunTimer2();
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
    for (int d : toLastRoom) window.PressKey(testing::KeyOfDirection(d, style));
    for (auto d = toLastRoom.rbegin(); d != toLastRoom.rend(); ++d) {
      window.PressKey(testing::KeyOfDirection(Opposite(*d, style), style));
    }
    for (int d : solution) window.PressKey(testing::KeyOfDirection(d, style));
    EXPECT_TRUE(form.ExitReached());
    const std::vector<PaintOp> byKeys = TakeLines();
    EXPECT_TRUE(SameLines(byPointer, byKeys))
        << byPointer.size() << " lines by pointer, " << byKeys.size() << " by keys";
    const COLORREF yellow = form.GetShades().ShadeColors[kShadeYellow];
    EXPECT_TRUE(std::any_of(byKeys.begin(), byKeys.end(), [&](const PaintOp& op) { return op.rgb == yellow; }));
  }
}

TEST_F(PointerWalk, KeysClicksAndRedrawsStopAWalk) {
  Draw(RoomStyle::Square);
  const Lattice lattice = MazeLattice();
  const std::vector<int> solution = testing::SolutionDirections(form.GetMaze().Grid, RoomStyle::Square);
  ASSERT_GE(solution.size(), 4u) << "a walk of several steps";

  // A key: the step under way stands, the walk ends, the key itself moves nothing.
  ClickRoom(lattice.LastRoom());
  window.FireTimer2();
  const GridCell reached = Player();
  EXPECT_EQ(window.PressKey(testing::KeyOfDirection(solution[2], RoomStyle::Square)), 0);
  EXPECT_FALSE(form.WalkingToRoom());
  EXPECT_FALSE(window.Timer2Armed());
  EXPECT_EQ(Player(), reached);

  // A click during a walk only stops it.
  ClickRoom(lattice.LastRoom());
  const GridCell afterOne = Player();
  ClickRoom(lattice.StartRoom());
  EXPECT_FALSE(form.WalkingToRoom());
  EXPECT_EQ(Player(), afterOne);

  // A redraw (a new tilt) ends it, and Timer2 arriving late does nothing.
  ClickRoom(lattice.LastRoom());
  const GridCell beforeTilt = Player();
  window.SetScroll(40);
  EXPECT_FALSE(form.WalkingToRoom());
  form.Timer2_Timer();
  EXPECT_EQ(Player(), beforeTilt);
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
    const FloorPoint c = lattice.Centre(lattice.LastRoom());
    const WindowPoint device = form.ProjectPoint({c.x, c.y, kPickHeight});
    window.MouseDown((static_cast<float>(device.x) + 0.5f) / 2, (static_cast<float>(device.y) + 0.5f) / 2);
    window.RunTimer2();
    EXPECT_EQ(form.GetWalk().PlayerRow, lattice.LastRoom().Row);
    EXPECT_EQ(form.GetWalk().PlayerCol, lattice.LastRoom().Col);
    window.Close();
  }
}

}  // namespace
}  // namespace wendral
