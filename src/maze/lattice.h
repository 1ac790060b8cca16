// The lattice of a room style: each style's own RoomLattice (where its rooms lie, its start and last
// rooms), and Lattice with what they share: neighbours, and the one path between two rooms of a maze.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "maze/floor_point.h"
#include "maze/grid.h"

namespace wendral {

// A cell of the maze grid: a room, a wall between two rooms, the entrance or the exit.
struct GridCell {
  int Row = 0;
  int Col = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// One neighbour of a room: the wall cell between them and the neighbour's room cell. Either may lie
// outside the grid (a room at the edge).
struct Neighbour {
  GridCell Wall;
  GridCell Room;
};

// One room style's lattice on one layout: the facts that differ between styles. Each style has its own
// (maze/square_lattice.h, maze/hex_lattice.h), made by its entry in the room style table.
class RoomLattice {
 public:
  virtual ~RoomLattice() = default;

  virtual GridCell StartRoom() const = 0;  // just inside the entrance
  virtual GridCell LastRoom() const = 0;   // just inside the exit
  virtual bool IsRoom(GridCell cell) const = 0;
  virtual FloorPoint Centre(GridCell room) const = 0;
  virtual std::optional<GridCell> RoomAt(FloorPoint spot) const = 0;
  virtual FloorPoint StepCentre(FloorPoint at, GridCell from, GridCell to) const = 0;
  virtual double WallLineOffset() const = 0;
  virtual std::pair<FloorPoint, FloorPoint> SideOffsets(int direction) const = 0;
  virtual FloorPoint WallLineExtent() const = 0;
  virtual double HalfRoomDepth() const = 0;
  virtual bool RightAngledWalls() const = 0;
  virtual int TextCellWidth() const = 0;
};

// The lattice of a layout of any style: the style's own lattice, with what all styles share.
class Lattice {
 public:
  // The lattice of a layout of a style (grid bounds from MazeLayout).
  Lattice(RoomStyle style, const MazeLayout& layout);

  RoomStyle Style() const { return style_; }
  const MazeLayout& Layout() const { return layout_; }
  // Base directions: 4 square (0 left, 1 down, 2 right, 3 up), 6 hexagonal (0 up-left, 1 down-left,
  // 2 up, 3 down, 4 up-right, 5 down-right).
  int Directions() const { return directions_; }

  GridCell StartRoom() const { return rooms_->StartRoom(); }                       // just inside the entrance
  GridCell LastRoom() const { return rooms_->LastRoom(); }                         // just inside the exit
  GridCell Entrance() const { return GridCell{0, StartRoom().Col}; }               // in row 0
  GridCell Exit() const { return GridCell{layout_.GridLastRow, LastRoom().Col}; }  // in the last row

  // True for the cell of a room of this layout.
  bool IsRoom(GridCell cell) const { return rooms_->IsRoom(cell); }
  // The centre of a room's cell in maze units, also for a cell just beyond the grid's rooms (a
  // neighbour outside the maze). Square: x = 0.625 + (column - 1) / 2, y = 0.625 + (row - 1) / 2.
  // Hexagonal: x = 1 + 1.5 x (column - 3) / 4, y = Sqrt3 x row / 4, the rows' values summed in steps
  // of Sqrt3 / 2 from the top as the trail drawing sums them.
  FloorPoint Centre(GridCell room) const { return rooms_->Centre(room); }
  // The neighbour of a room in a base direction.
  Neighbour NeighbourOf(GridCell room, int direction) const;
  // The room whose floor holds a point (each room's share of the floor: the half-walls around it,
  // and the outer walls at the edges), or none for a point off the maze's floor.
  std::optional<GridCell> RoomAt(FloorPoint spot) const { return rooms_->RoomAt(spot); }

  // The centre of room `to`, the neighbour of `from` whose centre is `at`, summed from `at` in the
  // lattice's steps (the walk's way, which the trail drawings' sums match).
  FloorPoint StepCentre(FloorPoint at, GridCell from, GridCell to) const { return rooms_->StepCentre(at, from, to); }

  // The plan's lattice: room centres with the walls' centre lines on whole units. Centre() less
  // WallLineOffset() in x and y is a room's centre measured from the far and left walls' centre lines.
  double WallLineOffset() const { return rooms_->WallLineOffset(); }
  // The corners of a room's side towards direction d on the walls' centre lines, as offsets from the
  // room's centre, in the order the plan draws them.
  std::pair<FloorPoint, FloorPoint> SideOffsets(int direction) const { return rooms_->SideOffsets(direction); }
  // The extent of the walls' centre lines from the far left corner.
  FloorPoint WallLineExtent() const { return rooms_->WallLineExtent(); }
  // From the far edge's wall line to the first room's centre (and from the last room's centre to the
  // near edge's).
  double HalfRoomDepth() const { return rooms_->HalfRoomDepth(); }
  // True where walls meet at right angles (their ends are drawn square, else round).
  bool RightAngledWalls() const { return rooms_->RightAngledWalls(); }
  // Characters per grid cell across a text picture, so that the maze keeps its shape in a terminal.
  int TextCellWidth() const { return rooms_->TextCellWidth(); }

 private:
  RoomStyle style_;
  MazeLayout layout_;
  std::shared_ptr<const RoomLattice> rooms_;  // the style's own lattice
  int directions_;
  const std::int16_t* stepX_;  // the base directions' steps in the grid
  const std::int16_t* stepY_;
};

// The rooms of the one path from room `from` to room `to` through the open cells (nonzero) of
// `grid`, both ends included; empty when either is no room of the lattice or no path joins them.
std::vector<GridCell> PathBetween(const Lattice& lattice, const Grid& grid, GridCell from, GridCell to);

// The walk along the solution that `grid` marks (cells of code 1) from the start room: at each room the
// first marked direction that does not lead back, only the exit leading out of the grid. It stops where
// the marks stop (a grid without a whole path) or at the exit, never reads outside the grid and takes at
// most as many steps as the grid has cells.
struct SolutionWalk {
  std::vector<GridCell> Rooms;  // the start room first, also when it lies outside a too small grid
  bool LeavesByExit = false;    // the last room's marks lead on out through the exit
};
SolutionWalk WalkSolution(const Lattice& lattice, const Grid& grid);

// The rooms of the solution, from the start room to the room before the exit (WalkSolution's rooms);
// empty when the start room lies outside the grid.
std::vector<GridCell> SolutionRooms(const Lattice& lattice, const Grid& grid);

}  // namespace wendral
