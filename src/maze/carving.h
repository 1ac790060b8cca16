// Internal to the maze code: the depth-first carving and the solution marking of every room style,
// working on the flat cells of a Grid with its margin (so that no step needs a bounds test). Each
// style's carver is in its own files (maze/square_carving.*, maze/hex_carving.*).
//
// The carver keeps a byte per room, laid out like the grid, with the set of its neighbours not yet
// reached; entering a room clears its bit in its neighbours, and the neighbours' bytes read for that,
// packed into one word, give the open set of the room entered next without another load. The direction
// taken from a room comes from a table by its order and open set. Coming back to a room after a dead
// end, every direction its order tried before leads to a reached room by now, so the first open one in
// the order is the one after the step last taken: the stack needs no position to go on from.
//
// The stack of rooms is always the chain from the first room to the current one. When the carver enters
// the start room or the last room it copies that chain; between the two entries it notes how low the
// stack fell, which is the depth of the rooms' nearest common ancestor. The solution is then the two
// chains joined at that ancestor, found without walking any dead end again.
#pragma once

#include <cstdint>

#include "maze/carve_workspace.h"
#include "maze/draw_path.h"
#include "maze/grid.h"
#include "maze/seed_digits.h"

namespace wendral {
struct Maze;
}

namespace wendral::detail {

// This thread's workspace: every carving on a thread uses it, whichever maze it carves.
CarveWorkspace& ThreadWorkspace();

// Re-creates maze.Grid and maze.PathStack if they were not sized for maze.Layout.
void FitMaze(Maze& maze);

// Sizes the scratch for a maze of roomCount rooms and a grid of gridStorage bytes.
void PrepareWorkspace(CarveWorkspace& ws, int roomCount, std::size_t gridStorage);

// One carving: from the room at `start` (a position in the grid's storage), with one order for every
// room in the sequence the rooms are entered, into cells (the grid's storage).
struct CarveJob {
  Byte* cells;
  PathStackEntry* stack;
  int roomCount;
  std::int32_t start;
  std::int32_t startRoom;  // the room below the entrance
  std::int32_t lastRoom;   // the room above the exit
  // False: stop once the start room and the last room are both entered. The path and its measures are
  // then final (later carving only opens walls to rooms not yet reached, never on the path), but the
  // rest of the grid is not carved and no wall is opened (the path's marking opens the path's own): for
  // the search, which rebuilds the maze it chooses.
  bool wholeMaze;
};

// How far a carving goes and which path draws its orders.
struct CarveOptions {
  // True: every room. False: only until the path is known (CarveJob::wholeMaze).
  bool wholeMaze = true;
  // An unsupported path is taken as DrawPath::Plain.
  DrawPath draws = FastestDrawPath();
};

// The generators on ws (a generator of the room style's public name passes ThreadWorkspace()); they
// leave in ws the record of the carving, which only the marking right after them may use.
void GenerateSquareRooms(Maze& maze, const SeedDigits& candidateDigits, const CarveOptions& options,
                         CarveWorkspace& ws);
void GenerateHexRooms(Maze& maze, const SeedDigits& candidateDigits, const CarveOptions& options, CarveWorkspace& ws);

// Marks and measures the solution of the maze just carved on ws, by the record that carving left there.
PathMeasures MarkCarvedSquarePath(Maze& maze, CarveWorkspace& ws);
PathMeasures MarkCarvedHexPath(Maze& maze, CarveWorkspace& ws);

// One candidate, generated with options and then measured by its carving's record: MeasureCandidate
// with every room and the fastest draws, the search's step with its carving stopped early.
PathMeasures MeasureCarving(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze,
                            const CarveOptions& options);
// The search's step on the calling thread's workspace `ws` (ThreadWorkspace(), looked up once for a run
// of candidates: where thread-local storage is reached through a call, as on Windows, once per candidate
// would weigh on the smallest mazes).
PathMeasures MeasureSearchCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze,
                                    CarveWorkspace& ws);

// The evaluators' walk of any grid, carved or built by hand (and perhaps edited since). Follows the
// base directions from the start room, marks the path with 1, backs out of dead ends setting them to 2,
// and counts the touches. Stops without a path if the grid has none.
struct WalkStyle {
  int startRow;
  int startCol;
  const std::int16_t* stepX;  // the base directions' steps
  const std::int16_t* stepY;
  int directions;
};
PathMeasures WalkSolution(PathStack& pathStack, Grid& grid, const WalkStyle& style);

}  // namespace wendral::detail
