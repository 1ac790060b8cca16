// The faces of the hexagonal view: floor bands along the room rows, floor pieces along the zigzag far
// and near edges, a triangular post at every lattice vertex and a wall block along every closed edge.
// Everything is in maze units and is built from the corner tables of one period (two room columns, one
// room row: 3 units across, Sqrt3 deep), translated by whole periods.
#include <array>

#include "maze/direction_tables.h"
#include "view/hex_driver.h"

namespace wendral {
namespace {

using Quad = std::array<FloorPoint, 4>;
using Table = std::array<std::array<double, 12>, 4>;

constexpr Shade kFloorShade = 6;
constexpr Shade kTopShade = 12;
constexpr Shade kSideFacingPlusX = 3;
constexpr Shade kSideFacingMinusX = 9;

Quad ShapeOf(const Table& table, int k) {
  Quad q;
  for (std::size_t c = 0; c < 4; ++c) {
    q[c] = FloorPoint{table[c][2 * static_cast<std::size_t>(k)], table[c][2 * static_cast<std::size_t>(k) + 1]};
  }
  return q;
}

void PutShape(Table& table, int k, const Quad& q) {
  for (std::size_t c = 0; c < 4; ++c) {
    table[c][2 * static_cast<std::size_t>(k)] = q[c].x;
    table[c][2 * static_cast<std::size_t>(k) + 1] = q[c].y;
  }
}

FloorPoint Moved(FloorPoint p, double dx, double dy) { return FloorPoint{p.x + dx, p.y + dy}; }

// What one column of a wall-row pass does, by the column's place in its period (0..7).
enum class Work : std::uint8_t { None, PostSides, PostFull, Wall };
struct Step {
  Work work = Work::None;
  int index = 0;  // the post or the wall shape
  Shade shade = 0;
};
using PassTable = std::array<Step, 8>;

struct PhaseTable {
  std::array<bool, 4> posts;   // the posts the phase sets
  std::array<bool, 6> shapes;  // the wall shapes the phase sets
  bool hasPassA;
  PassTable passA;
  PassTable passB;
};

// The four phases of a grid row, by row mod 4: far edges of the long-column rooms; their far slanted
// edges; their middle line with the far edges of the short-column rooms; their near slanted edges.
PhaseTable MakePhase(int phase) {
  PhaseTable t{};
  switch (phase) {
    case 0:
      t.posts = {false, true, true, false};
      t.shapes = {false, false, true, false, false, false};
      t.hasPassA = true;
      t.passA[2] = {Work::PostSides, 1, kSideFacingPlusX};
      t.passA[4] = {Work::PostSides, 2, kSideFacingMinusX};
      t.passB[2] = {Work::PostFull, 1, 8};
      t.passB[3] = {Work::Wall, 2, 7};
      t.passB[4] = {Work::PostFull, 2, 5};
      break;
    case 1:
      t.shapes = {false, true, false, true, false, false};
      t.passB[1] = {Work::Wall, 1, 4};
      t.passB[5] = {Work::Wall, 3, 10};
      break;
    case 2:
      t.posts = {true, false, false, true};
      t.shapes = {false, false, false, false, true, false};
      t.hasPassA = true;
      t.passA[0] = {Work::PostSides, 0, kSideFacingPlusX};
      t.passA[6] = {Work::PostSides, 3, kSideFacingMinusX};
      t.passB[0] = {Work::PostFull, 0, 5};
      t.passB[6] = {Work::PostFull, 3, 8};
      t.passB[7] = {Work::Wall, 4, 7};
      break;
    default:
      t.shapes = {true, false, false, false, false, true};
      t.passB[1] = {Work::Wall, 0, 10};
      t.passB[5] = {Work::Wall, 5, 4};
      break;
  }
  return t;
}

const std::array<PhaseTable, 4>& Phases() {
  static const std::array<PhaseTable, 4> phases = {MakePhase(0), MakePhase(1), MakePhase(2), MakePhase(3)};
  return phases;
}

}  // namespace

void HexDriver::BuildHexTemplates(double mazeWidth) {
  const double s = Sqrt3;
  const double t = 0.25 / Sqrt3;
  auto& P = PostTemplate;
  P[0] = {FloorPoint{0, s / 2 + 0.25}, FloorPoint{0, s / 2}, FloorPoint{s * 0.25 / 2, (s + 0.25) / 2}};
  P[1] = {FloorPoint{(1 - t) / 2, 0.25 / 2}, FloorPoint{t + 0.5, 0}, FloorPoint{t + 0.5, 0.25}};
  P[2] = {FloorPoint{1.5, 0.25}, FloorPoint{1.5, 0}, FloorPoint{(t + 1) * 1.5, 0.125}};
  P[3] = {FloorPoint{2 - 0.25 / (2 * s), (s + 0.25) / 2}, FloorPoint{t + 2, s / 2}, FloorPoint{t + 2, s / 2 + 0.25}};

  // Wall shapes along the six edges of period (0, 0); corner 3 to corner 2 is the near side.
  PutShape(ShapeTemplate, 0, {P[0][2], Moved(P[1][1], 0, s), Moved(P[1][0], 0, s), P[0][0]});
  PutShape(ShapeTemplate, 1, {P[0][1], P[1][0], P[1][2], P[0][2]});
  PutShape(ShapeTemplate, 2, {P[1][1], P[2][1], P[2][0], P[1][2]});
  PutShape(ShapeTemplate, 3, {P[2][2], P[3][1], P[3][0], P[2][0]});
  PutShape(ShapeTemplate, 4, {P[3][1], Moved(P[0][1], 3, 0), Moved(P[0][0], 3, 0), P[3][2]});
  PutShape(ShapeTemplate, 5, {Moved(P[2][1], 0, s), P[3][0], P[3][2], Moved(P[2][2], 0, s)});

  // The floor of the first room row, as four pieces symmetric about the centre line x = M / 2.
  const double m = mazeWidth;
  const double in = t + 0.5;
  PutShape(ShapeCorners, 0, {FloorPoint{in, 0}, FloorPoint{m - in, 0}, FloorPoint{m - in, 0.25}, FloorPoint{in, 0.25}});
  PutShape(ShapeCorners, 1,
           {FloorPoint{0, s / 2}, FloorPoint{m, s / 2}, FloorPoint{m - in, 0.25}, FloorPoint{in, 0.25}});
  PutShape(ShapeCorners, 2,
           {FloorPoint{0, s / 2}, FloorPoint{m, s / 2}, FloorPoint{m, s / 2 + 0.25}, FloorPoint{0, s / 2 + 0.25}});
  PutShape(ShapeCorners, 3,
           {FloorPoint{0, s / 2 + 0.25}, FloorPoint{m, s / 2 + 0.25}, FloorPoint{m - in, s}, FloorPoint{in, s}});
}

void HexDriver::DrawHexFloorBand(const Painter& painter, std::int16_t gridLastRow) {
  auto drawPiece = [&](int k) {
    const Quad q = ShapeOf(ShapeCorners, k);
    painter.DrawQuad({q[0].x, q[0].y, 0}, {q[1].x, q[1].y, 0}, {q[2].x, q[2].y, 0}, {q[3].x, q[3].y, 0}, kFloorShade);
  };
  // The far half of the first room row and the near half of the last lie only inside the long-column
  // rooms; the edge pieces floor them.
  if (DrawRow > 0) {
    drawPiece(0);
    drawPiece(1);
  }
  drawPiece(2);
  if (DrawRow < gridLastRow - 4) drawPiece(3);
  for (std::size_t c = 0; c < 4; ++c) {
    for (std::size_t k = 0; k < 4; ++k) ShapeCorners[c][2 * k + 1] += Sqrt3;
  }
}

void HexDriver::PrepareHexEdgePieces() {
  const auto& P = PostTemplate;
  PutShape(ShapeCorners, 0, {P[1][0], P[1][1], P[2][1], P[2][2]});
  PutShape(ShapeCorners, 1, {P[0][1], P[1][0], P[2][2], P[3][1]});
  PutShape(ShapeCorners, 2, {P[0][0], P[0][1], P[3][1], P[3][2]});
}

void HexDriver::DrawHexEdgePieces(const Painter& painter) {
  for (int k = 0; k < 3; ++k) {
    const Quad q = ShapeOf(ShapeCorners, k);
    painter.DrawQuad({q[0].x, q[0].y, 0}, {q[1].x, q[1].y, 0}, {q[2].x, q[2].y, 0}, {q[3].x, q[3].y, 0}, kFloorShade);
    // The outline is symmetric about y = MazeLength / 2: the same piece mirrored floors the near edge.
    const double l = painter.View().MazeLength;
    painter.DrawQuad({q[0].x, l - q[0].y, 0}, {q[1].x, l - q[1].y, 0}, {q[2].x, l - q[2].y, 0}, {q[3].x, l - q[3].y, 0},
                     kFloorShade);
    for (std::size_t c = 0; c < 4; ++c) ShapeCorners[c][2 * static_cast<std::size_t>(k)] += 3;
  }
}

void HexDriver::DrawHexWallRow(const Painter& painter, const Grid& grid, std::int16_t gridLastCol) {
  const int r = DrawRow;
  const double dy = RowOffsetY;
  const PhaseTable& phase = Phases()[RowPhase % 4];
  std::array<std::array<FloorPoint, 3>, 4> PostCorners{};

  // Copies the phase's posts and shapes from the templates into the current room row.
  auto set = [&] {
    for (std::size_t p = 0; p < 4; ++p) {
      if (!phase.posts[p]) continue;
      for (std::size_t c = 0; c < 3; ++c) PostCorners[p][c] = Moved(PostTemplate[p][c], 0, dy);
    }
    for (std::size_t k = 0; k < 6; ++k) {
      if (!phase.shapes[k]) continue;
      for (std::size_t c = 0; c < 4; ++c) {
        ShapeCorners[c][2 * k] = ShapeTemplate[c][2 * k];
        ShapeCorners[c][2 * k + 1] = ShapeTemplate[c][2 * k + 1] + dy;
      }
    }
  };
  // Moves the phase's posts and shapes one period to the right.
  auto shift = [&] {
    for (std::size_t p = 0; p < 4; ++p) {
      if (!phase.posts[p]) continue;
      for (auto& corner : PostCorners[p]) corner.x += 3;
    }
    for (std::size_t k = 0; k < 6; ++k) {
      if (!phase.shapes[k]) continue;
      for (std::size_t c = 0; c < 4; ++c) ShapeCorners[c][2 * k] += 3;
    }
  };
  auto pass = [&](const PassTable& work) {
    const int last = gridLastCol;
    std::size_t counter = 0;
    for (int column = 0; column <= last; ++column) {
      DrawColumn = static_cast<std::int16_t>(column);
      const Step& step = work[counter];
      switch (step.work) {
        case Work::PostSides:
        case Work::PostFull:
          DrawHexPost(painter, PostCorners[static_cast<std::size_t>(step.index)], step.work == Work::PostSides,
                      step.shade);
          break;
        case Work::Wall:
          if (r >= 0 && r <= grid.LastRow() && column <= grid.LastCol() && grid[r][column] == kCellSolid) {
            painter.DrawBlockFrontTop(ShapeOf(ShapeCorners, step.index), step.shade);
          }
          break;
        case Work::None:
          break;
      }
      if (++counter > 7) {
        counter = 0;
        shift();
      }
    }
  };

  set();
  if (phase.hasPassA) {
    // All side faces of the row first; the near faces and walls of pass B then cover them where a
    // wall joins a post.
    pass(phase.passA);
    set();
  }
  pass(phase.passB);
}

void HexDriver::DrawHexPost(const Painter& painter, const std::array<FloorPoint, 3>& corners, bool sidesOnly,
                            Shade shade) {
  const FloorPoint& c0 = corners[0];
  const FloorPoint& c1 = corners[1];
  const FloorPoint& c2 = corners[2];
  if (sidesOnly) {
    // The side parallel to y, if it faces the centre line of the picture.
    const double half = painter.View().MazeWidth / 2;
    if (half > c1.x) {
      if (c1.x > c0.x) {
        painter.DrawQuad({c2.x, c2.y, kWallHeight}, {c1.x, c1.y, kWallHeight}, {c1.x, c1.y, 0}, {c2.x, c2.y, 0},
                         kSideFacingPlusX);
      }
    } else if (half < c1.x) {
      if (c1.x < c2.x) {
        painter.DrawQuad({c1.x, c1.y, kWallHeight}, {c0.x, c0.y, kWallHeight}, {c0.x, c0.y, 0}, {c1.x, c1.y, 0},
                         kSideFacingMinusX);
      }
    }
    return;
  }
  painter.DrawQuad({c0.x, c0.y, kWallHeight}, {c2.x, c2.y, kWallHeight}, {c2.x, c2.y, 0}, {c0.x, c0.y, 0}, shade);
  painter.DrawTriangle({c0.x, c0.y, kWallHeight}, {c1.x, c1.y, kWallHeight}, {c2.x, c2.y, kWallHeight}, kTopShade);
}

}  // namespace wendral
