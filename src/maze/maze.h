// Everything the game needs of the maze model: grid and layouts, direction tables, seed digits, the
// draw generator, the generators and evaluators of both room styles and the maze search.
#pragma once

#include "maze/direction_tables.h"
#include "maze/draw_generator.h"
#include "maze/grid.h"
#include "maze/hex_maze.h"
#include "maze/seed_digits.h"
#include "maze/selection.h"
#include "maze/square_maze.h"
