// The one-candidate step: generation and the marking of its solution by the carving's own record.
#include "maze/candidate.h"

#include "maze/carving.h"
#include "maze/maze.h"

namespace wendral {

PathMeasures MeasureCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze) {
  return detail::MeasureCarving(style, candidateDigits, maze, detail::CarveOptions{});
}

PathMeasures detail::MeasureCarving(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze,
                                    const CarveOptions& options) {
  // Nothing runs between the carving and the marking, so the record in the workspace is the grid's.
  CarveWorkspace& ws = ThreadWorkspace();
  if (style == RoomStyle::Square) {
    GenerateSquareRooms(maze, candidateDigits, options, ws);
    return MarkCarvedSquarePath(maze, ws);
  }
  GenerateHexRooms(maze, candidateDigits, options, ws);
  return MarkCarvedHexPath(maze, ws);
}

PathMeasures detail::MeasureSearchCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze) {
  return MeasureCarving(style, candidateDigits, maze, CarveOptions{false, FastestDrawPath()});
}

}  // namespace wendral
