// frmWendral, the main window of the game: the whole game state as plain fields, and the event
// handlers and operations that work on it. The operations live in files named for their area
// (app/, view/, play/); the window itself is reached only through the platform's Window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "maze/maze.h"
#include "platform/gdi.h"
#include "platform/window.h"

namespace wendral {

using MazeGrid = ::wendral::Grid;
using MazePathStack = ::wendral::PathStack;

// A point of maze space: x across, y from the far edge to the near edge, z up from the floor.
struct MazePoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

// A corner of a block's footprint on the floor, in maze units.
struct PlanePoint {
  double x = 0;
  double y = 0;
};

// The sixteen shades: 0..12 greys from black towards white, 13 yellow, 14 green, 15 red.
using Shade = std::int16_t;
constexpr Shade kShadeYellow = 13, kShadeGreen = 14, kShadeRed = 15;

// RunState values of the build-and-draw cycle.
namespace run {
constexpr std::uint8_t StartOver = 0, SetUpDone = 1, HexFloor = 2, HexEdges = 3, Walls = 4, Idle = 5, Closing = 6;
}

// Items of the menus, by index.
namespace item {
constexpr std::int16_t New = 0, Solve = 1, Clear = 2, Separator = 3, Exit = 4;
constexpr std::int16_t Hexagonal = 0, Square = 1;
constexpr std::int16_t About = 0;
}  // namespace item

// The status line's texts.
namespace text {
inline constexpr const char* kSquareInstruction = "Use the arrow keys to solve.";
inline constexpr const char* kHexInstruction = "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve.";
inline constexpr const char* kCongratulations = "Congratulations!";
inline constexpr const char* kTooSmall = "This window is too small!";
inline constexpr const char* kTitle = "Wendral";
}  // namespace text

class frmWendral : public FormEvents {
 public:
  explicit frmWendral(Window& window);

  // ---- events (app/form_events.cpp, app/menus.cpp, play/walking.cpp) ----
  void Form_Load() override;
  void Form_Paint() override;
  void Form_Resize() override;
  void Form_Unload() override;
  void Form_KeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void Timer1_Timer() override;
  void VScroll1_Change() override;
  void VScroll1_Scroll() override;
  void mnuActionItem_Click(std::int16_t index) override;
  void mnuStyleItem_Click(std::int16_t index) override;
  void mnuHelpItem_Click(std::int16_t index) override;

  // ---- shell state (app/form_events.cpp) ----
  std::uint8_t RunState = run::StartOver;
  bool DrawPending = false;
  bool ViewDirty = false;
  bool NewMazeNeeded = false;
  bool WasMinimized = false;
  std::string SeedText;
  double TiltDegrees = 45.0;
  bool SolutionShown = false;
  bool ExitReached = false;
  // True once a maze has been laid out; until then no cycle draws (the window's first size may be
  // minimized or too small, and a paint must not draw a maze that does not exist yet).
  bool MazeLaidOut = false;
  // The room style of the maze laid out last (true: hexagonal). The style menu can change while the
  // window is too small or minimized, before a maze of the new style exists.
  bool LaidOutHex = false;
  // A maze is laid out, it is of the selected style and no new one has been asked for: only then can
  // it be walked or solved. (A too-small window leaves RunState 5 with a new maze still pending.)
  bool MazePlayable() const { return MazeLaidOut && !NewMazeNeeded && LaidOutHex == HexStyleSelected(); }

  // The seed text of a clock reading: " 45123.45", " 60", " .5".
  static std::string SeedTextFromClock(float seconds);
  bool HexStyleSelected() const;
  // The About box's message, pieces joined by carriage returns.
  static std::string AboutMessage();

  // ---- shades and palette (app/shades.cpp) ----
  bool UsePalette = false;
  std::array<COLORREF, 17> ShadeColors{};
  LOGPALETTE PaletteRecord{};
  HPALETTE GamePalette = 0;
  HPALETTE OldPalette = 0;
  void InitShades();
  // The colour reference of a shade for brushes and pens.
  COLORREF ShadeColor(Shade shade) const;
  // The palette bracket: opened before drawing, closed after; returns/takes the palette replaced.
  HPALETTE OpenPalette();
  void ClosePalette(HPALETTE old);

  // ---- the maze (maze/) ----
  MazeGrid Grid;
  std::int16_t GridLastRow = 0;
  std::int16_t GridLastCol = 0;
  MazePathStack PathStack;
  std::int16_t RoomColumns = 0;
  std::int16_t RoomRows = 0;
  std::int16_t RoomCount = 0;
  void ReleaseGameObjects();

  // ---- view geometry and drawing primitives (view/projection.cpp) ----
  double MazeWidth = 0, MazeLength = 0, OffsetX = 0, ScaleX = 0, ScaleY = 0;
  double TiltCos = 0, TiltSin = 0, ViewDistance = 0;
  Shade PenShade = kShadeGreen;
  WindowPoint ProjectPoint(double x, double y, double z, double scaleX, double scaleY, double tiltCos,
                           double tiltSin, double viewDistance, double mazeWidth, double offsetX,
                           double mazeLength);
  void FillQuad(const std::array<WindowPoint, 4>& points, Shade shade);
  void FillTriangle(const std::array<WindowPoint, 3>& points, Shade shade);
  void DrawQuad(double mazeWidth, double offsetX, double mazeLength, const MazePoint& p0, const MazePoint& p1,
                const MazePoint& p2, const MazePoint& p3, double scaleX, double scaleY, double tiltCos,
                double tiltSin, double viewDistance, Shade shade);
  void DrawTriangle(double mazeWidth, double offsetX, double mazeLength, const MazePoint& p0,
                    const MazePoint& p1, const MazePoint& p2, double scaleX, double scaleY, double tiltCos,
                    double tiltSin, double viewDistance, Shade shade);
  void DrawPathLine(double x1, double y1, double x2, double y2, double mazeWidth, double offsetX,
                    double mazeLength, double tiltCos, double tiltSin, double scaleX, double scaleY,
                    double viewDistance);
  void DrawBlockFrontTop(double mazeWidth, double offsetX, double mazeLength,
                         const std::array<PlanePoint, 4>& corners, double scaleX, double scaleY,
                         double tiltCos, double tiltSin, double viewDistance, Shade shade);

  // ---- wall-stage working fields shared by both drivers ----
  // ShapeTemplate[corner][slot]: corner k of footprint kind f keeps x in slot 2f, y in slot 2f + 1.
  std::array<std::array<double, 12>, 4> ShapeTemplate{};
  std::array<std::array<double, 12>, 4> ShapeCorners{};
  std::int16_t DrawRow = 0;
  std::int16_t DrawColumn = 0;
  double RowOffsetY = 0;

  // ---- both drivers (view/driver_cycle.cpp) ----
  // Yields to pending events, then re-arms Timer1 while RunState is below 5; a wall stage that finds
  // 5 runs the finishing step.
  void AfterStage(bool wallStage);
  // The finishing step: trail, solution if asked for, status line, Solve and Clear enabled.
  void FinishCycle();

  // ---- square driver (view/square_driver.cpp) ----
  void PaintSquareMaze();
  void DrawSquareSides(double mazeWidth, double offsetX, double mazeLength,
                       const std::array<PlanePoint, 4>& corners, double scaleX, double scaleY,
                       double tiltCos, double tiltSin, double viewDistance);
  // Room counts for a drawing area in 1/1440 inch; beyond the 16-bit limits, the largest square maze
  // within them, with about the area's aspect.
  static RoomCounts SquareRoomsWithinLimits(double width, double height);
  void SquareSetUpStage();
  void LayOutSquareMaze();
  void ComputeSquareView();
  void SquareFloorStage();
  void SquareWallStage();

  // ---- hexagonal driver and faces (view/hex_driver.cpp, view/hex_faces.cpp) ----
  std::uint8_t RowPhase = 0;
  // The four posts of period (0, 0) of the hexagonal lattice, three corners each, in maze units.
  std::array<std::array<PlanePoint, 3>, 4> PostTemplate{};
  void PaintHexMaze();
  // Room columns and rows for a drawing area in 1/1440 inch; beyond the 16-bit limits, the largest
  // hexagonal maze within them.
  static MazeLayout HexLayoutForArea(double width, double height);
  void BuildHexTemplates();
  void DrawHexFloorBand();
  void PrepareHexEdgePieces();
  void DrawHexEdgePieces();
  void DrawHexWallRow();
  void DrawHexPost(double mazeWidth, double offsetX, double mazeLength, const std::array<PlanePoint, 3>& corners,
                   double scaleX, double scaleY, double tiltCos, double tiltSin, double viewDistance,
                   std::int16_t sidesOnly, Shade shade);

  // ---- maze choice of stage 0 (view/maze_choice.cpp) ----
  // Both drivers fill a newly laid-out Grid through ChooseMaze: the timed search from SeedText, or,
  // when MazeChooser is set (a tool or a test that draws a maze it names), that function, which must
  // leave the maze with its solution marked in Grid for the laid-out bounds.
  std::function<void(frmWendral&, RoomStyle)> MazeChooser;
  void ChooseMaze(RoomStyle style);
  // Stage 0's new maze: the room counts and grid bounds of `layout`, fresh grids and stack, the maze
  // chosen into them, and the walking reset to the start room.
  void LayOutMaze(RoomStyle style, const MazeLayout& layout);

  // ---- walking (play/walking.cpp) ----
  MazeGrid WalkGrid;
  std::int16_t PlayerRow = 0;
  std::int16_t PlayerCol = 0;
  double PlayerX = 0;
  double PlayerY = 0;
  void ResetWalking();

  // ---- trail and solution (play/square_trail.cpp, play/hex_trail.cpp) ----
  void DrawSquareTrail(std::int16_t gridLastCol, std::int16_t gridLastRow, const MazeGrid& walkGrid,
                       double mazeWidth, double offsetX, double mazeLength, double tiltCos, double tiltSin,
                       double scaleX, double scaleY, double viewDistance);
  void DrawSquareSolution(std::int16_t gridLastRow, const MazeGrid& grid, double mazeWidth, double offsetX,
                          double mazeLength, double tiltCos, double tiltSin, double scaleX, double scaleY,
                          double viewDistance);
  void DrawHexTrail(std::int16_t gridLastCol, std::int16_t gridLastRow, const MazeGrid& walkGrid,
                    double mazeWidth, double offsetX, double mazeLength, double tiltCos, double tiltSin,
                    double scaleX, double scaleY, double viewDistance);
  void DrawHexSolution(std::int16_t gridLastRow, const MazeGrid& grid, double mazeWidth, double offsetX,
                       double mazeLength, double tiltCos, double tiltSin, double scaleX, double scaleY,
                       double viewDistance);

  Window& window() { return window_; }

 private:
  Window& window_;
  HDC hdc() { return window_.Hdc(); }
};

}  // namespace wendral
