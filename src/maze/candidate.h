// One candidate's maze: generated from its digits and measured in one step.
#pragma once

#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {

struct Maze;

// Generates the maze of one candidate's digits in the room style and measures its solution: the one
// step that the search repeats for every candidate, and that tools and tests use to rebuild a maze.
// Afterwards maze holds the whole maze with its solution marked, as the evaluators leave it.
PathMeasures MeasureCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze);

}  // namespace wendral
