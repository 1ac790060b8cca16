// The rooms a walk by pointer takes: along the maze's one path towards the pointed room, stopping
// where the maze asks the player to choose, so that a pointer helps the player walk and never solves
// the maze for them.
#pragma once

#include <vector>

#include "maze/lattice.h"
#include "play/walk.h"

namespace wendral {

// Where a pointer asks the player to go: a room, or out through the exit beyond the last room.
struct PointerTarget {
  GridCell Room;
  bool ThroughExit = false;  // on past Room (the last room) through the exit
  friend bool operator==(const PointerTarget&, const PointerTarget&) = default;
};

// The number of ways on from a room of `grid`: the open walls to neighbouring rooms, and the exit.
// The entrance does not count: the walk never leaves by it.
int WaysOn(const Lattice& lattice, const Grid& grid, GridCell room);

// The cells to step into, one per step, from the player's room towards `target`, the player's room not
// included; the exit cell last when the walk goes out through it. The walk stops in the first room,
// short of the target, where the maze branches (more ways on than the one it came in by and the one
// it goes on by), unless it goes on back along the player's own trail (a way already chosen). Empty
// when no path joins the two or the player already stands in the target room.
std::vector<GridCell> PointerRoute(const Lattice& lattice, const Grid& mazeGrid, const Walk& walk,
                                   PointerTarget target);

}  // namespace wendral
