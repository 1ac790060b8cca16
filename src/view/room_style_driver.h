// What the build-and-draw cycle asks of a room style: the layout of a drawing area, the view of a maze,
// one drawing stage per timer event, and the finishing drawings of trail and solution. One driver per
// style keeps its own working fields between the stages.
#pragma once

#include <memory>
#include <optional>

#include "maze/maze_library.h"
#include "view/cycle_stage.h"
#include "view/geometry.h"
#include "view/painter.h"

namespace wendral {

// The status line's instructions while a maze is walked.
namespace text {
inline constexpr const char* kSquareInstruction = "Use the arrow keys to solve.";
inline constexpr const char* kHexInstruction = "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve.";
}  // namespace text

class RoomStyleDriver {
 public:
  virtual ~RoomStyleDriver() = default;

  virtual RoomStyle Style() const = 0;
  // The status line's instruction while the maze is walked.
  virtual const char* Instruction() const = 0;

  // Stage 0: the room layout for a drawing area in units of 1/1440 inch, within the search's limits.
  virtual MazeLayout LayoutForArea(const DrawingArea& twips) const = 0;
  // Stage 0: the view geometry of a laid-out maze at a tilt in degrees, for a drawing area in device
  // pixels (the pixels of the picture; see Window::DevicePixelRatio).
  virtual ViewGeometry ComputeView(const MazeLayout& layout, double tiltDegrees, const DrawingArea& device) const = 0;

  // One drawing stage (SetUpDone up to Walls): draws a slice of the picture and returns the stage that
  // comes next (the same one while slices of it are left; Idle after the last wall stage). Nothing,
  // and nothing done, for a stage the style does not have. The caller keeps the stage.
  virtual std::optional<CycleStage> DrawStage(CycleStage stage, const Painter& painter, const Maze& maze) = 0;

  // The walked trail over a finished picture; the exit segment only once the exit is reached.
  virtual void DrawTrail(const Painter& painter, const MazeLayout& layout, const Grid& walkGrid,
                         bool exitReached) const = 0;
  // The solution marked in the maze's grid, in red.
  virtual void DrawSolution(const Painter& painter, const Maze& maze) const = 0;
};

std::unique_ptr<RoomStyleDriver> MakeSquareDriver();
std::unique_ptr<RoomStyleDriver> MakeHexDriver();
// The driver of any style, by the table of driver makers (one per entry of the room style table).
std::unique_ptr<RoomStyleDriver> MakeDriver(RoomStyle style);

}  // namespace wendral
