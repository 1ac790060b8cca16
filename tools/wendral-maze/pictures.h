// The tool's picture commands: `render` paints a maze with the game's own build drivers into a PNG,
// `plan` writes a flat plan of a maze as SVG, for printing. And what both share: the choice of the
// maze, the rooms of a drawing area, and writing the output file whole or not at all.
#pragma once

#include <string>

#include "arguments.h"
#include "maze/maze_library.h"

namespace wendral::tool {

const Command& RenderCommand();
const Command& PlanCommand();

// The room layout that a drawing area of width x height pixels gives the game (15 units of 1/1440
// inch per pixel), within the maze search's room limits.
MazeLayout LayoutForDrawingArea(RoomStyle style, int width, int height);

// Fills the maze (already laid out) with the chosen maze, its solution marked; returns the digits of
// the maze built.
SeedDigits FillMaze(const MazeChoice& choice, Maze& maze);

// Checks that path can be written (its directory exists and takes a new file); the file is not
// created. Throws BadArguments if not.
void CheckWritable(const std::string& path);
// Writes bytes to path through a temporary file in the same directory, renamed when complete: the
// path either keeps its old content or gets all of the new. A failure here (a full disk, say) is the
// work failing, not a bad argument: it throws std::runtime_error.
void WriteWhole(const std::string& path, const std::string& bytes);

}  // namespace wendral::tool
