// frmWendral, the main window of the game: the window's events, the build-and-draw cycle and the
// menus. It holds the game's values, each owned by its own type: the maze (maze/), the view geometry
// and shades (view/), the walk (play/), and one build driver per room style (view/). The window itself
// is reached only through the platform's Window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "maze/lattice.h"
#include "maze/maze_library.h"
#include "maze/named_maze.h"
#include "maze/room_styles.h"
#include "platform/window.h"
#include "play/pointer_route.h"
#include "play/walk.h"
#include "view/cycle_stage.h"
#include "view/fitted_view.h"
#include "view/geometry.h"
#include "view/room_style_driver.h"
#include "view/shades.h"
#include "view/tilt.h"

namespace wendral {

// The status line's texts and the window's title.
namespace text {
inline constexpr const char* kCongratulations = "Congratulations!";
inline constexpr const char* kTooSmall = "This window is too small!";
inline constexpr const char* kTitle = "Wendral";
inline constexpr const char* kHowToPlayTitle = "How to play";
// The instruction of both room styles on a touch-first device.
inline constexpr const char* kTouchInstruction = "Swipe or tap a room to walk.";
}  // namespace text

// The narrowest far room on a touch-first screen, in pixels of the client area (CSS pixels on a page):
// about a fingertip.
inline constexpr double kTouchFarRoomPixels = 24;

// Fills a newly laid-out maze in place of the timed search: the function gets the maze with its
// layout and sized grid and stack, and must leave the maze with its solution marked; it returns the
// digits of the maze it built. It may lay out rooms of its own instead (a maze drawn by hand): the
// trail and the view follow the maze's layout.
using MazeChooserFn = std::function<SeedDigits(Maze&, RoomStyle)>;

// How long the game's timed search looks for the best maze, in seconds of its clock.
inline constexpr double kMazeChoiceSeconds = 0.25;

// What the game is built with beside its window. An empty member takes the usual part.
struct FormParts {
  // The clock the game reads, in seconds since local midnight. Empty: the system clock.
  std::function<float()> Clock;
  // How each newly laid-out maze is chosen. Empty: the timed search on the clock.
  MazeChooserFn ChooseMaze;
};

class frmWendral : public FormEvents {
 public:
  explicit frmWendral(Window& window, FormParts parts = {});
  ~frmWendral() override;

  // ---- events ----
  void Form_Load() override;
  void Form_Paint() override;
  void Form_Resize() override;
  void Form_RatioChanged() override;
  void Form_Unload() override;
  void Form_KeyDown(std::int16_t& keyCode, std::int16_t shift) override;
  void Timer1_Timer() override;
  void VScroll1_Change() override;
  void VScroll1_Scroll() override;
  void mnuActionItem_Click(std::int16_t index) override;
  void mnuStyleItem_Click(std::int16_t index) override;
  void mnuHelpItem_Click(std::int16_t index) override;
  // A click or tap on a room walks there along the maze's one path, a step per Timer2 event; a click,
  // tap, swipe or key during such a walk only stops it. A swipe takes one step towards the neighbour
  // whose direction on screen lies nearest the swipe's. Both act only when keys would.
  void Form_MouseDown(float x, float y) override;
  void Form_Swipe(float dx, float dy) override;
  void Timer2_Timer() override;

  // ---- ways in for the game's start, tools and tests ----
  // Makes the first maze exactly the named one (its room counts fitted to the window, built from its
  // digits without a search, at its tilt); later mazes are chosen as usual. Call before Form_Load.
  void StartWithMaze(const NamedMaze& maze);

  // What the window shows beside the game's own state, for the shell's invariants.
  struct ShownControls {
    bool SolveEnabled = false;
    bool ClearEnabled = false;
    bool Timer2Armed = false;
  };
  // The shell's invariants, which hold after every event and at every yield (src/app/transitions.cpp):
  // the first one broken, or nothing.
  std::optional<std::string> BrokenShellInvariant(const ShownControls& shown) const;

  // ---- what the game shows, read-only ----
  CycleStage RunState() const { return runState_; }
  bool DrawPending() const { return drawPending_; }
  // The view must be computed afresh before the next picture is drawn.
  bool ViewDirty() const { return viewDirty_; }
  // The window was minimized: the next size change brings the maze back rather than a new one.
  bool WasMinimized() const { return wasMinimized_; }
  bool NewMazeNeeded() const { return newMazeNeeded_; }
  bool SolutionShown() const { return solutionShown_; }
  bool ExitReached() const { return exitReached_; }
  const std::string& SeedText() const { return seedText_; }
  double TiltDegrees() const { return tiltDegrees_; }
  RoomStyle SelectedStyle() const { return selectedStyle_; }
  // The colour set the pictures are drawn in.
  ColourScheme Colours() const { return colours_; }
  // True once a maze has been laid out; until then no cycle draws.
  bool MazeLaidOut() const { return mazeDriver_ != nullptr; }
  // The style of the maze laid out last (square before any).
  RoomStyle MazeStyle() const { return mazeDriver_ != nullptr ? mazeDriver_->Style() : kDefaultRoomStyle; }
  // A maze is laid out, it is of the selected style and no new one has been asked for: only then can
  // it be walked or solved. (A too-small window leaves the cycle idle with a new maze still pending.)
  bool MazePlayable() const { return MazeLaidOut() && !newMazeNeeded_ && MazeStyle() == selectedStyle_; }
  const Maze& GetMaze() const { return maze_; }
  const SeedDigits& MazeDigits() const { return mazeDigits_; }
  const ViewGeometry& View() const { return view_; }
  const Shades& GetShades() const { return shades_.Get(); }
  const Walk& GetWalk() const { return walk_; }
  // The build driver of a room style, with its working fields as the picture under way left them.
  const RoomStyleDriver& StyleDriver(RoomStyle style) const {
    return *drivers_[StyleIndex(style)];
  }
  // True while a walk to a clicked room goes on.
  bool WalkingToRoom() const { return !route_.empty(); }
  // The pixel of a maze point under the current view.
  WindowPoint ProjectPoint(const MazePoint& point) const { return MakePainter().Project(point); }

  // The seed text of a clock reading: " 45123.45", " 60", " .5".
  static std::string SeedTextFromClock(float seconds);
  // The About box's message, pieces joined by carriage returns.
  static std::string AboutMessage();
  // Help's "How to play": the goal and how to walk, by keys and mouse or by touch, and the lines as
  // the colour set draws them.
  static std::string HowToPlayMessage(bool touchFirst, ColourScheme colours = ColourScheme::Standard);

 private:
  // ---- the shell's transitions (src/app/transitions.cpp), each setting its flags together ----
  // The window changed size or state, or a new maze was asked for: follow the window as it is now
  // (minimized, too small or fit for a maze), with a new maze unless coming back from a minimize or
  // asked to keep the maze in play.
  void FollowWindow(bool keepMaze = false);
  // New or another room style: a new maze in the window as it is now.
  void AskForNewMaze();
  // The next maze is a new one, with a new seed; its solution and exit are not shown.
  void NeedNewMaze();
  // The picture starts again at stage 0 with the view computed afresh.
  void RestartPicture();
  // A repaint: commands that need a finished picture are off until it is, and the timer runs.
  void Redraw();
  // No picture: the client area is cleared and the cycle idle, a maze kept.
  void StopPicture();
  void EnterMinimized();
  void EnterTooSmall(const WindowGeometry& geometry);
  // The client area has no room for a picture, only for the status line's message.
  static bool TooSmallForMaze(const WindowGeometry& geometry);
  // The controls placed for a client area fit for a maze.
  void PlaceControls(const WindowGeometry& geometry);
  // The window closes: no more cycles, timers or walks; the game's objects go.
  void CloseDown();
  // ---- the cycle's own steps (src/app/transitions.cpp) ----
  // Stage 0 laid out a new maze with a driver: it is the one to walk and draw, and its view is to be
  // computed.
  void MazeInPlace(RoomStyleDriver& driver);
  // Stage 0 computed the view geometry (in device pixels) for the maze and the window as they are now.
  void UseView(const ViewGeometry& view);
  // Stage 0 is done: the drawing stages follow, from the first.
  void BeginStages();
  // A drawing stage is done: `next` comes, as the driver returned it (Idle after the last wall stage).
  void AdvanceStage(CycleStage next);
  // The finishing drawings are done: nothing is pending, Solve and Clear are on.
  void FinishPicture();

  // ---- the cycle ----
  RoomStyleDriver& SelectedDriver() const;
  Painter MakePainter() const { return Painter(window_, shades_.Get(), view_); }
  // The drawing area in device pixels, which the view geometry is computed for (the layout is not:
  // it follows the area in twips, so a window shows the same maze on any screen).
  DrawingArea ReadDeviceArea() const;
  // The drawing area in units of 1/1440 inch, which the layout follows.
  DrawingArea ReadTwipsArea() const;
  void SetUpStage(RoomStyleDriver& driver);
  // Yields to pending events, then re-arms Timer1 while the picture is in progress; a wall stage that
  // finds the cycle idle runs the finishing step.
  void AfterStage(bool wallStage);
  // The finishing step: trail, solution if asked for, status line, Solve and Clear enabled.
  void FinishCycle();
  // Tells the window where the entrance and the exit are on the finished picture.
  void ShowEnds();
  // Stage 0's new maze: the layout's grids and stack, the maze chosen into them, the walk reset.
  void LayOutMaze(RoomStyleDriver& driver, const MazeLayout& layout);
  void ChooseMaze(RoomStyle style);
  void AnnounceMaze();
  void ReadTilt();
  void ShowStyleChecks();
  // The shades (and the palette, if the display uses one) made afresh from the colour set chosen, the
  // window told, and the set's item checked.
  void UseChosenColours();
  void ReleaseGameObjects();
  // Keys, clicks and swipes walk only on a finished picture of a playable maze, before Solve and the exit.
  bool CanWalk() const;
  Lattice MazeLattice() const { return Lattice(MazeStyle(), maze_.Layout); }
  // One step in a base direction from the player's room, drawn as a key draws it (a blocked step beeps).
  StepOutcome WalkOneStep(int direction);
  // Where a click or tap at a point of the client area (in pixels) asks the player to go: the room
  // drawn there; out through the exit for the last room when the player stands in it, and for any
  // point of the drawing area below the maze's near edge; none elsewhere.
  std::optional<PointerTarget> PointedTarget(float x, float y) const;
  // The next step of a walk to a clicked room; Timer2 is armed again while rooms are left.
  void StepTowardsRoom();
  // Ends a walk to a clicked room; the step under way is done.
  void StopWalkToRoom();

  Window& window_;

  // Shell state.
  CycleStage runState_ = CycleStage::StartOver;
  bool drawPending_ = false;
  bool viewDirty_ = false;
  bool newMazeNeeded_ = false;
  bool wasMinimized_ = false;
  std::string seedText_;
  double tiltDegrees_ = 45.0;
  bool solutionShown_ = false;
  bool exitReached_ = false;
  RoomStyle selectedStyle_ = kDefaultRoomStyle;
  ColourScheme colours_ = ColourScheme::Standard;

  // The game's values.
  Maze maze_;
  SeedDigits mazeDigits_{};
  ViewGeometry view_;
  ScopedShades shades_;  // made at load, reset at close
  Walk walk_;
  std::array<std::unique_ptr<RoomStyleDriver>, kRoomStyleCount> drivers_;  // by StyleIndex
  RoomStyleDriver* mazeDriver_ = nullptr;  // the driver of the maze laid out, if any

  // A walk to a clicked room: the rooms still ahead, the next first (the last may be the exit).
  std::vector<GridCell> route_;
  PointerTarget routeTarget_;  // where that walk was pointed

  std::function<float()> clock_;  // seconds since local midnight
  MazeChooserFn mazeChooser_;
  std::optional<NamedMaze> startMaze_;
  // The maze on screen was laid out by its name, not from the window: it keeps its own proportions
  // (view/fitted_view.h).
  bool namedLayout_ = false;
};

}  // namespace wendral
