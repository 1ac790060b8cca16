// The lattices of both room styles: room cells and centres, the marked places, neighbours, the room
// under a floor point, and the paths between rooms of generated mazes.
#include "maze/lattice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "maze/grid_picture.h"
#include "maze/maze_library.h"

namespace wendral {
namespace {

std::vector<GridCell> RoomsOf(const Lattice& lattice) {
  std::vector<GridCell> rooms;
  for (int r = 0; r <= lattice.Layout().GridLastRow; ++r) {
    for (int c = 0; c <= lattice.Layout().GridLastCol; ++c) {
      if (lattice.IsRoom({r, c})) rooms.push_back({r, c});
    }
  }
  return rooms;
}

Maze Generated(RoomStyle style, int columns, int rows, std::mt19937& rng) {
  Maze maze;
  maze.LayOut(LayoutFor(style, static_cast<std::int16_t>(columns), static_cast<std::int16_t>(rows)));
  SeedDigits digits{};
  for (Byte& d : digits) d = static_cast<Byte>(rng() % 10);
  MeasureCandidate(style, digits, maze);
  return maze;
}

TEST(Lattice, SmallestMazesHaveTheirRoomsAtTheirCentres) {
  const Lattice square(RoomStyle::Square, SquareLayout(2, 2));
  EXPECT_EQ(RoomsOf(square), (std::vector<GridCell>{{1, 1}, {1, 3}, {3, 1}, {3, 3}}));
  EXPECT_EQ(square.Centre({1, 1}).x, 0.625);
  EXPECT_EQ(square.Centre({3, 3}).y, 1.625);
  EXPECT_EQ(square.Centre({3, 3}).x, 1.625);

  // Three room columns of two rows: the short middle column holds one room.
  const Lattice hex(RoomStyle::Hex, HexLayout(3, 2));
  const std::vector<GridCell> rooms{{2, 3}, {2, 11}, {4, 7}, {6, 3}, {6, 11}};
  EXPECT_EQ(RoomsOf(hex), rooms);
  const std::pair<double, double> centres[] = {
      {1.0, 0.8660}, {4.0, 0.8660}, {2.5, 1.7321}, {1.0, 2.5981}, {4.0, 2.5981}};
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    EXPECT_NEAR(hex.Centre(rooms[i]).x, centres[i].first, 1e-4);
    EXPECT_NEAR(hex.Centre(rooms[i]).y, centres[i].second, 1e-4);
  }
}

TEST(Lattice, HexRowsAreTheTrailsRunningSums) {
  const Lattice hex(RoomStyle::Hex, HexLayout(41, 30));
  double y = Sqrt3 / 2;
  for (int r = 2; r < hex.Layout().GridLastRow; r += 2, y += Sqrt3 / 2) {
    EXPECT_EQ(hex.Centre({r, 3}).y, y) << "row " << r;  // exactly: the trail's pixels must not move
  }
}

TEST(Lattice, MarkedPlacesAreOpenInGeneratedMazes) {
  std::mt19937 rng(17);
  const struct {
    RoomStyle style;
    int columns, rows;
  } sizes[] = {{RoomStyle::Square, 2, 2}, {RoomStyle::Square, 9, 5}, {RoomStyle::Hex, 3, 2}, {RoomStyle::Hex, 11, 7}};
  for (const auto& size : sizes) {
    for (int n = 0; n < 20; ++n) {
      const Maze maze = Generated(size.style, size.columns, size.rows, rng);
      const Lattice lattice(size.style, maze.Layout);
      const GridCell places[] = {lattice.Entrance(), lattice.StartRoom(), lattice.LastRoom(), lattice.Exit()};
      for (const GridCell& p : places) EXPECT_EQ(maze.Grid[p.Row][p.Col], kCellPath) << p.Row << "," << p.Col;
      EXPECT_TRUE(lattice.IsRoom(lattice.StartRoom()));
      EXPECT_TRUE(lattice.IsRoom(lattice.LastRoom()));
      EXPECT_EQ(lattice.Entrance().Row, 0);
      EXPECT_EQ(lattice.Exit().Row, maze.Layout.GridLastRow);
      if (size.style == RoomStyle::Hex) continue;  // its border rows hold open cells outside every room
      // The wall cells of the border are solid but for the entrance and the exit.
      int openings = 0;
      for (int c = 0; c <= maze.Layout.GridLastCol; ++c) {
        openings += maze.Grid[0][c] != kCellSolid;
        openings += maze.Grid[maze.Layout.GridLastRow][c] != kCellSolid;
      }
      EXPECT_EQ(openings, 2);
    }
  }
}

TEST(Lattice, NeighboursLieOneRoomApartInDirectionOrder) {
  for (const Lattice& lattice :
       {Lattice(RoomStyle::Square, SquareLayout(6, 4)), Lattice(RoomStyle::Hex, HexLayout(7, 4))}) {
    const bool hex = lattice.Style() == RoomStyle::Hex;
    const double pitch = hex ? Sqrt3 : 1.0;
    for (const GridCell& room : RoomsOf(lattice)) {
      const FloorPoint here = lattice.Centre(room);
      for (int d = 0; d < lattice.Directions(); ++d) {
        const Neighbour n = lattice.NeighbourOf(room, d);
        EXPECT_EQ(n.Room.Row - n.Wall.Row, n.Wall.Row - room.Row);
        EXPECT_EQ(n.Room.Col - n.Wall.Col, n.Wall.Col - room.Col);
        const FloorPoint there = lattice.Centre(n.Room);
        EXPECT_NEAR(std::hypot(there.x - here.x, there.y - here.y), pitch, 1e-9);
      }
    }
    // The base directions' meaning: square 0 left, 1 down; hexagonal 2 up, 5 down-right.
    const GridCell start = lattice.StartRoom();
    if (!hex) {
      EXPECT_LT(lattice.Centre(lattice.NeighbourOf(start, 0).Room).x, lattice.Centre(start).x);
      EXPECT_GT(lattice.Centre(lattice.NeighbourOf(start, 1).Room).y, lattice.Centre(start).y);
    } else {
      EXPECT_LT(lattice.Centre(lattice.NeighbourOf(start, 2).Room).y, lattice.Centre(start).y);
      const FloorPoint downRight = lattice.Centre(lattice.NeighbourOf(start, 5).Room);
      EXPECT_GT(downRight.x, lattice.Centre(start).x);
      EXPECT_GT(downRight.y, lattice.Centre(start).y);
    }
  }
}

// The plan's outlines: the side of a room towards a direction faces the neighbour that way, its middle
// halfway to the neighbour's centre; and a walk's sums of steps land on the rooms' centres.
TEST(Lattice, SidesFaceTheirNeighboursAndStepsLandOnCentres) {
  std::mt19937 rng(11);
  for (const RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    const Maze maze = Generated(style, 9, 6, rng);
    const Lattice lattice(style, maze.Layout);
    const GridCell room = lattice.StartRoom();
    for (int d = 0; d < lattice.Directions(); ++d) {
      const auto [a, b] = lattice.SideOffsets(d);
      const FloorPoint here = lattice.Centre(room);
      const FloorPoint there = lattice.Centre(lattice.NeighbourOf(room, d).Room);
      EXPECT_NEAR((a.x + b.x) / 2, (there.x - here.x) / 2, 1e-9) << "direction " << d;
      EXPECT_NEAR((a.y + b.y) / 2, (there.y - here.y) / 2, 1e-9) << "direction " << d;
    }
    const std::vector<GridCell> rooms = SolutionRooms(lattice, maze.Grid);
    ASSERT_GT(rooms.size(), 2u);
    FloorPoint at = lattice.Centre(rooms.front());
    for (std::size_t k = 1; k < rooms.size(); ++k) {
      at = lattice.StepCentre(at, rooms[k - 1], rooms[k]);
      const FloorPoint centre = lattice.Centre(rooms[k]);
      ASSERT_NEAR(at.x, centre.x, 1e-9) << "room " << k;
      ASSERT_NEAR(at.y, centre.y, 1e-9) << "room " << k;
    }
  }
}

TEST(Lattice, RoomAtFindsEveryRoomAroundItsCentreAndNothingOffTheFloor) {
  for (const Lattice& lattice :
       {Lattice(RoomStyle::Square, SquareLayout(5, 3)), Lattice(RoomStyle::Hex, HexLayout(5, 3))}) {
    const bool hex = lattice.Style() == RoomStyle::Hex;
    const double reach = hex ? 0.8 : 0.45;  // well inside the room's floor
    for (const GridCell& room : RoomsOf(lattice)) {
      const FloorPoint c = lattice.Centre(room);
      for (const auto& [dx, dy] :
           {std::pair{0.0, 0.0}, {reach, 0.0}, {-reach, 0.0}, {0.0, reach * 0.8}, {0.0, -reach * 0.8}}) {
        EXPECT_EQ(lattice.RoomAt({c.x + dx, c.y + dy}), std::optional<GridCell>(room)) << room.Row << "," << room.Col;
      }
    }
    const double width = hex ? 4 * 1.5 + 2 + 0.25 / Sqrt3 : 5.25;
    const double length = hex ? 3 * Sqrt3 + 0.25 : 3.25;
    for (const FloorPoint off : {FloorPoint{-0.1, 1.0}, FloorPoint{1.0, -0.1}, FloorPoint{width + 0.1, 1.0},
                                FloorPoint{1.0, length + 0.1}, FloorPoint{NAN, 1.0}}) {
      EXPECT_EQ(lattice.RoomAt(off), std::nullopt) << off.x << "," << off.y;
    }
  }
  // The notch above a short hexagonal column, between the two top rooms beside it, is no room's floor.
  EXPECT_EQ(Lattice(RoomStyle::Hex, HexLayout(5, 3)).RoomAt({2.5, 0.05}), std::nullopt);
  // The outer wall belongs to the room beside it.
  EXPECT_EQ(Lattice(RoomStyle::Square, SquareLayout(5, 3)).RoomAt({0.05, 3.2}), std::optional<GridCell>({5, 1}));
}

TEST(Lattice, PathsBetweenRoomsOfGeneratedMazes) {
  std::mt19937 rng(5);
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    for (int n = 0; n < 10; ++n) {
      const Maze maze = Generated(style, 7, 5, rng);
      const Lattice lattice(style, maze.Layout);
      const std::vector<GridCell> rooms = RoomsOf(lattice);
      // The solution is the path from the start room to the last room.
      const std::vector<GridCell> solution = SolutionRooms(lattice, maze.Grid);
      EXPECT_EQ(PathBetween(lattice, maze.Grid, lattice.StartRoom(), lattice.LastRoom()), solution);
      EXPECT_EQ(static_cast<int>(solution.size()),
                static_cast<int>(std::count_if(rooms.begin(), rooms.end(),
                                               [&](GridCell r) { return maze.Grid[r.Row][r.Col] == kCellPath; })));
      for (int k = 0; k < 10; ++k) {
        const GridCell from = rooms[rng() % rooms.size()];
        const GridCell to = rooms[rng() % rooms.size()];
        const std::vector<GridCell> path = PathBetween(lattice, maze.Grid, from, to);
        ASSERT_FALSE(path.empty());  // every room is reached: the maze is a tree over all rooms
        EXPECT_EQ(path.front(), from);
        EXPECT_EQ(path.back(), to);
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < path.size(); ++i) {
          EXPECT_TRUE(seen.insert({path[i].Row, path[i].Col}).second) << "a room twice";
          if (i == 0) continue;
          bool joined = false;
          for (int d = 0; d < lattice.Directions(); ++d) {
            const Neighbour nb = lattice.NeighbourOf(path[i - 1], d);
            joined = joined || (nb.Room == path[i] && maze.Grid[nb.Wall.Row][nb.Wall.Col] != kCellSolid);
          }
          EXPECT_TRUE(joined) << "steps through a wall";
        }
        std::vector<GridCell> back = PathBetween(lattice, maze.Grid, to, from);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(back, path);
      }
    }
  }
}

TEST(Lattice, PathsOnSmallGrids) {
  // 2 x 2 square rooms; the solution goes right from the start room, then down to the exit.
  const Grid grid = testing::GridFromPicture({
      "01000",
      "01110",
      "00010",
      "02210",
      "00010",
  });
  const Lattice lattice(RoomStyle::Square, SquareLayout(2, 2));
  EXPECT_EQ(SolutionRooms(lattice, grid), (std::vector<GridCell>{{1, 1}, {1, 3}, {3, 3}}));
  EXPECT_TRUE(WalkSolution(lattice, grid).LeavesByExit);
  EXPECT_EQ(PathBetween(lattice, grid, {1, 1}, {3, 1}), (std::vector<GridCell>{{1, 1}, {1, 3}, {3, 3}, {3, 1}}));
  EXPECT_EQ(PathBetween(lattice, grid, {3, 3}, {3, 3}), (std::vector<GridCell>{{3, 3}}));
  EXPECT_TRUE(PathBetween(lattice, grid, {1, 1}, {1, 2}).empty());  // a wall cell is no room
  EXPECT_TRUE(PathBetween(lattice, grid, {1, 1}, {5, 5}).empty());  // off the grid

  // A room walled off from the rest: no path. Marks that end in a wall stop the solution there.
  const Grid cut = testing::GridFromPicture({
      "01000",
      "01110",
      "00000",
      "02010",
      "00010",
  });
  EXPECT_TRUE(PathBetween(lattice, cut, {1, 1}, {3, 1}).empty());
  EXPECT_EQ(SolutionRooms(lattice, cut), (std::vector<GridCell>{{1, 1}, {1, 3}}));
  EXPECT_FALSE(WalkSolution(lattice, cut).LeavesByExit);
  // A grid smaller than its layout is read only where it has cells.
  EXPECT_EQ(SolutionRooms(lattice, Grid()), std::vector<GridCell>{});
}

}  // namespace
}  // namespace wendral
