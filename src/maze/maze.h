// The maze value: a layout, the grid the maze lives in, the generators' stack and the scratch that
// generation leaves for evaluation. Including this header gives the whole maze library: grid and
// layouts, direction tables, seed digits, the draw generator, the generators and evaluators of both
// room styles and the maze search.
#pragma once

#include <cstdint>

#include "maze/grid.h"
#include "maze/maze_scratch.h"
#include "maze/seed_digits.h"

namespace wendral {

// One maze with everything that carving and measuring it touches. Layout says the room counts and
// the grid bounds; Grid and PathStack are sized for it by LayOut (the generators also refit them when
// they were sized otherwise).
struct Maze {
  MazeLayout Layout;
  wendral::Grid Grid;
  wendral::PathStack PathStack;
  MazeScratch Scratch;

  // Sets the layout and re-creates Grid (every cell 0) and PathStack (entries 0..RoomCount).
  void LayOut(const MazeLayout& layout);
};

// Generates the maze of one candidate's digits in the room style and measures its solution: the one
// step that the search repeats for every candidate, and that tools and tests use to rebuild a maze.
PathMeasures MeasureCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze);

}  // namespace wendral

#include "maze/direction_tables.h"
#include "maze/draw_generator.h"
#include "maze/hex_maze.h"
#include "maze/selection.h"
#include "maze/square_maze.h"
