// The tool's picture commands: `render` paints a maze with the game's own build drivers into a PNG,
// `plan` writes a flat plan of a maze as SVG, for printing.
#pragma once

namespace wendral {

// argv holds the words after the command's name. Both return the exit status: 0 done, 2 bad input
// (one line on standard error, no file written), 1 any other failure.
int RunRender(int argc, char** argv);
int RunPlan(int argc, char** argv);

}  // namespace wendral
