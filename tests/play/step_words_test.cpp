// The words of a step for a player who does not see the picture: the room's place on the trail and its
// open ways (the way back and the exit named as such), a wall, the exit; and the direction words of
// each style.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/branching_maze.h"
#include "play/step_words.h"

namespace wendral {
namespace {

TEST(StepWords, SayTheRoomTheOpenWaysAWallAndTheExit) {
  const Maze maze = testing::BranchingMaze();
  const Lattice lattice(RoomStyle::Square, maze.Layout);
  constexpr int kLeft = 0, kDown = 1, kRight = 2, kUp = 3;
  const struct {
    std::vector<int> steps;  // from the start room; the last is the one whose words are checked
    std::string words;
  } cases[] = {
      {{kRight}, "Room 2 of your trail. Open: left (back), right."},
      {{kRight, kRight}, "Room 3 of your trail. Open: left (back), down, right."},
      {{kRight, kRight, kLeft}, "Room 2 of your trail. Open: left (back), right."},
      {{kRight, kUp}, "A wall up."},
      {{kRight, kRight, kDown, kDown, kRight}, "Room 6 of your trail. Open: left (back), down (the exit), up."},
      {{kRight, kRight, kDown, kDown, kRight, kDown}, "Out through the exit. Congratulations!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    Walk walk;
    ResetWalk(walk, maze, RoomStyle::Square);
    StepResult last;
    for (int d : c.steps) last = TakeStep(walk, maze.Layout, RoomStyle::Square, d);
    EXPECT_EQ(StepWords(lattice, maze.Grid, walk, last.Outcome, c.steps.back()), c.words);
  }
}

TEST(StepWords, EachStyleNamesEachOfItsDirectionsOnce) {
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    const int directions = Lattice(style, LayoutFor(style, 4, 4)).Directions();
    std::vector<std::string> words;
    for (int d = 0; d < directions; ++d) {
      const std::string w = DirectionWord(style, d);
      EXPECT_FALSE(w.empty()) << d;
      EXPECT_EQ(std::count(words.begin(), words.end(), w), 0) << w;
      words.push_back(w);
    }
    EXPECT_STREQ(DirectionWord(style, directions), "");
    EXPECT_STREQ(DirectionWord(style, -1), "");
  }
}

}  // namespace
}  // namespace wendral
