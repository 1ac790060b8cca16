// The whole maze library in one include: the maze value, grid and layouts, direction tables, seed
// digits, the draw generator, the generators and evaluators of both room styles, the one-candidate
// step and the maze search.
#pragma once

#include "maze/candidate.h"
#include "maze/direction_tables.h"
#include "maze/draw_generator.h"
#include "maze/grid.h"
#include "maze/hex_maze.h"
#include "maze/maze.h"
#include "maze/seed_digits.h"
#include "maze/selection.h"
#include "maze/square_maze.h"
