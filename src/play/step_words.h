// What a step says to a player who does not see the picture: where the player stands on the trail and
// which ways are open, that a wall stopped a step, or that the exit was reached, in a few words.
#pragma once

#include <string>

#include "maze/lattice.h"
#include "play/walk.h"

namespace wendral {

// The name of a base direction of a style as a player hears it ("left", "up-right").
const char* DirectionWord(RoomStyle style, int direction);

// The words after a step in `direction` that ended as `outcome`, with the walk as the step left it:
// "Room 3 of your trail. Open: left, down (back)." after a step into a room; "A wall up." after a
// blocked one; "Out through the exit. Congratulations!" at the exit. `grid` is the maze grid.
std::string StepWords(const Lattice& lattice, const Grid& grid, const Walk& walk, StepOutcome outcome,
                      int direction);

}  // namespace wendral
