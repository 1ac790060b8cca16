// The one-candidate step: generation and the marking of its solution by the carving's own record.
#include "maze/candidate.h"

#include "maze/carving.h"
#include "maze/maze.h"
#include "maze/room_styles.h"

namespace wendral {

PathMeasures MeasureCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze) {
  return detail::MeasureCarving(style, candidateDigits, maze, detail::CarveOptions{});
}

namespace {

// Nothing runs between the carving and the marking, so the record in the workspace is the grid's.
// One look into the style table per candidate; the carving's loops are the style's own.
PathMeasures CarveAndMark(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze,
                          const detail::CarveOptions& options, detail::CarveWorkspace& ws) {
  const RoomStyleFacts& facts = StyleFacts(style);
  facts.Carve(maze, candidateDigits, options, ws);
  return facts.MarkCarvedPath(maze, ws);
}

}  // namespace

PathMeasures detail::MeasureCarving(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze,
                                    const CarveOptions& options) {
  return CarveAndMark(style, candidateDigits, maze, options, ThreadWorkspace());
}

PathMeasures detail::MeasureSearchCandidate(RoomStyle style, const SeedDigits& candidateDigits, Maze& maze,
                                            CarveWorkspace& ws) {
  return CarveAndMark(style, candidateDigits, maze, CarveOptions{false, FastestDrawPath()}, ws);
}

}  // namespace wendral
