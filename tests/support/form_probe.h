// The tests' way into frmWendral's state: a test that must start from a particular state (a trail
// half walked, the exit reached, a hand-made grid) sets it here; everything else reads the game
// through its public face.
#pragma once

#include <utility>

#include "app/form.h"
#include "view/hex_driver.h"
#include "view/square_driver.h"

namespace wendral {

class FormProbe {
 public:
  explicit FormProbe(frmWendral& form) : f_(form) {}

  CycleStage& runState() { return f_.runState_; }
  bool& drawPending() { return f_.drawPending_; }
  bool& viewDirty() { return f_.viewDirty_; }
  bool& newMazeNeeded() { return f_.newMazeNeeded_; }
  bool& wasMinimized() { return f_.wasMinimized_; }
  bool& solutionShown() { return f_.solutionShown_; }
  bool& exitReached() { return f_.exitReached_; }
  std::string& seedText() { return f_.seedText_; }
  double& tiltDegrees() { return f_.tiltDegrees_; }
  RoomStyle& selectedStyle() { return f_.selectedStyle_; }
  Maze& maze() { return f_.maze_; }
  Walk& walk() { return f_.walk_; }
  const Shades& shades() { return f_.shades_.Get(); }
  // The shades decided afresh from the window's device context as it reports now, as a load decides
  // them (for a test that makes the display a palette one after the fixture loaded the form).
  void RemakeShades() { f_.shades_.Remake(f_.window_.Hdc()); }
  ViewGeometry& view() { return f_.view_; }
  SquareDriver& square() { return static_cast<SquareDriver&>(*f_.squareDriver_); }
  HexDriver& hex() { return static_cast<HexDriver&>(*f_.hexDriver_); }
  Painter MakePainter() { return f_.MakePainter(); }

  // Marks the maze as laid out in a style (or as none laid out).
  void SetLaidOut(bool laidOut, RoomStyle style) {
    f_.mazeDriver_ = !laidOut ? nullptr : style == RoomStyle::Hex ? f_.hexDriver_.get() : f_.squareDriver_.get();
  }
  // The walk of the maze laid out, afresh.
  void ResetWalking() { ResetWalk(f_.walk_, f_.maze_, f_.MazeStyle()); }
  // Puts a maze of the selected style in place of the one laid out, as if stage 0 had laid it out and
  // its picture were finished: the walk starts afresh and the view follows the maze; nothing is drawn.
  void PutMazeInPlace(Maze maze) {
    RoomStyleDriver& driver = f_.SelectedDriver();
    f_.maze_ = std::move(maze);
    f_.mazeDriver_ = &driver;
    f_.newMazeNeeded_ = false;
    f_.namedLayout_ = false;
    ResetWalk(f_.walk_, f_.maze_, driver.Style());
    f_.view_ = driver.ComputeView(f_.maze_.Layout, f_.tiltDegrees_, DeviceArea(f_.window_.Geometry()));
    f_.viewDirty_ = false;
    f_.runState_ = CycleStage::Idle;
    f_.drawPending_ = false;
  }
  // The view of the maze laid out, for the window's drawing area, as stage 0 computes it.
  void ComputeView() {
    f_.window_.Cls();
    f_.view_ = f_.SelectedDriver().ComputeView(f_.maze_.Layout, f_.tiltDegrees_, PixelArea(f_.window_.Geometry()));
    f_.viewDirty_ = false;
  }

 private:
  frmWendral& f_;
};

}  // namespace wendral
