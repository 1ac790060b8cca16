// A point of the floor: the one type for a place on the maze's floor, in maze units, from the lattice's
// room centres to the walk's steps and the picture's footprints.
#pragma once

namespace wendral {

// x across from the left edge, y from the far edge towards the near edge, in maze units.
struct FloorPoint {
  double x = 0;
  double y = 0;
};

}  // namespace wendral
