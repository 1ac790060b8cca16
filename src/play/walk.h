// The walk through a maze: the trail grid and the player's room and position, the step of one key
// press as a pure function of them, and the keys of each room style. Drawing is kept apart: a step
// says what line to draw, the caller draws it.
#pragma once

#include <cstdint>

#include "maze/floor_point.h"
#include "maze/maze_library.h"

namespace wendral {

// The trail grid has the maze grid's bounds: 0 where the maze is solid, 2 open, 1 on the trail (the
// player's way from the start room), 3 walked and left again.
struct Walk {
  Grid WalkGrid;
  std::int16_t PlayerRow = 0;  // the player's room, in grid cells
  std::int16_t PlayerCol = 0;
  double PlayerX = 0;  // the room's centre in maze units
  double PlayerY = 0;
};

enum class StepOutcome {
  Blocked,      // a wall or the edge: nothing moves (the caller beeps)
  Forward,      // into a room off the trail: the trail grows (green)
  Back,         // back onto the trail: the room left drops off it (yellow)
  ReachedExit,  // out through the exit: the line runs from From to the near edge
};

// From is the room left; To the room reached (From when nothing moved or the exit was taken).
struct StepResult {
  StepOutcome Outcome = StepOutcome::Blocked;
  FloorPoint From;
  FloorPoint To;
};

// The trail grid of a new maze (or of Clear): every open cell 2, the start room 1, the player in it.
// Does nothing to a maze grid smaller than its layout.
void ResetWalk(Walk& walk, const Maze& maze, RoomStyle style);

// One step in a base direction (square: 0 left, 1 down, 2 right, 3 up; hexagonal: 0 up-left,
// 1 down-left, 2 up, 3 down, 4 up-right, 5 down-right) from the player's room.
StepResult TakeStep(Walk& walk, const MazeLayout& layout, RoomStyle style, int direction);

// What a key does in a room style.
struct KeyMove {
  enum Kind { NotAKey, OtherStyle, Move } kind = NotAKey;
  int direction = 0;  // for Move
};
KeyMove MoveOfKey(std::int16_t keyCode, RoomStyle style);

}  // namespace wendral
