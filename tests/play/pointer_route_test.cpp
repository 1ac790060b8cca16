// The rooms of a walk by pointer: a corridor is walked through, a room where the maze branches stops
// the walk short of the pointed room, and the way back along the player's own trail is walked whole.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "play/branching_maze.h"
#include "play/pointer_route.h"

namespace wendral {

// Needed so that gtest failure messages print a cell as (row,col). It sits in namespace wendral,
// beside GridCell, so argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const GridCell& c) { return os << "(" << c.Row << "," << c.Col << ")"; }

namespace {

// These are the square style's direction numbers as TakeStep reads them: left 0, down 1, right 2,
// up 3.
constexpr int kDown = 1, kRight = 2;  // square base directions

struct RouteCase {
  const char* what;
  std::vector<int> walkedFirst;  // key steps from the start room before the click
  // The bool is true only in the two cases that point past the last room to the exit.
  PointerTarget target;
  // The rooms walked in order, not counting the room the player stands in. It is empty when there
  // is nothing to walk, as for the player's own room or the cell (0,1), which is not a room.
  std::vector<GridCell> route;
};

TEST(PointerRoute, StopsWhereTheMazeBranchesButNotOnTheWayBack) {
  const Maze maze = testing::BranchingMaze();
  const Lattice lattice(RoomStyle::Square, maze.Layout);
  // The two exit cases point at (5,7) with the flag set, so they only mean something if (5,7)
  // really is the last room.
  ASSERT_EQ(lattice.LastRoom(), (GridCell{5, 7}));
  // Leaving from the last room makes this exit cell the whole route.
  const GridCell exit = lattice.Exit();
  const RouteCase cases[] = {
      {"a neighbouring room is one step", {}, {{3, 1}, false}, {{3, 1}}},
      {"a corridor is walked through", {kDown}, {{5, 3}, false}, {{5, 1}, {5, 3}}},
      {"the first branching room on the way stops the walk", {}, {{5, 7}, false}, {{1, 3}, {1, 5}}},
      {"a branching room that is the pointed one ends it", {}, {{1, 5}, false}, {{1, 3}, {1, 5}}},
      {"on from the branching room", {kRight, kRight}, {{5, 7}, false}, {{3, 5}, {5, 5}, {5, 7}}},
      {"the exit beyond a branching last room waits for the player",
       {kRight, kRight},
       {{5, 7}, true},
       {{3, 5}, {5, 5}, {5, 7}}},
      {"out through the exit from the last room",
       {kRight, kRight, kDown, kDown, kRight},
       {{5, 7}, true},
       {exit}},
      {"back along the trail through a branching room", {kRight, kRight, kRight}, {{1, 1}, false},
       {{1, 5}, {1, 3}, {1, 1}}},
      {"back along the trail, then off it at a branching room", {kRight, kRight, kRight}, {{5, 5}, false},
       {{1, 5}}},
      {"back to a branching room on the trail, then off it", {kDown, kRight}, {{5, 3}, false}, {{3, 1}}},
      {"the room the player stands in", {kRight}, {{1, 3}, false}, {}},
      {"no room", {}, {{0, 1}, false}, {}},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.what);
    Walk walk;
    ResetWalk(walk, maze, RoomStyle::Square);
    // ASSERT rather than EXPECT: a blocked key would leave the player in another room, and then
    // every route checked after it would start from the wrong place.
    for (int d : c.walkedFirst) ASSERT_NE(TakeStep(walk, maze.Layout, RoomStyle::Square, d).Outcome, StepOutcome::Blocked);
    EXPECT_EQ(PointerRoute(lattice, maze.Grid, walk, c.target), c.route);
  }
}

// (1,1) counts 2 because only its right and down ways count; the entrance above it does not. (5,7)
// counts 3 because its exit is one of them. (1,7) is a dead end with 1.
TEST(PointerRoute, WaysOnCountRoomsAndTheExitButNotTheEntrance) {
  const Maze maze = testing::BranchingMaze();
  const Lattice lattice(RoomStyle::Square, maze.Layout);
  const struct {
    GridCell room;
    int ways;
  } rooms[] = {{{1, 1}, 2}, {{1, 5}, 3}, {{1, 7}, 1}, {{3, 1}, 3}, {{5, 5}, 2}, {{5, 7}, 3}};
  // On a failure the room is printed through the operator<< above.
  for (const auto& r : rooms) EXPECT_EQ(WaysOn(lattice, maze.Grid, r.room), r.ways) << r.room;
}

}  // namespace
}  // namespace wendral
