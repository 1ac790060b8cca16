// STAND-IN (see maze_naming_stub.h): the named first maze and the names of later mazes, from outside
// the game, until the game does both itself.
#include "platform/web/maze_naming_stub.h"

#include <cmath>

#include "maze/maze.h"

namespace wendral {
namespace {

constexpr double kTimeBudget = 0.25;  // seconds, as the game's own maze choice

}  // namespace

MazeNamingStub::MazeNamingStub(frmWendral& form, WebWindow& window) : form_(form), window_(window) {
  form_.MazeChooser = [this](frmWendral& f, RoomStyle style) { Choose(f, style); };
}

void MazeNamingStub::StartWithMaze(const NamedMaze& maze) { pending_ = maze; }

void MazeNamingStub::AfterLoad() {
  if (!pending_) return;
  const bool hex = pending_->Style == RoomStyle::Hex;
  window_.SetMenuChecked(Menu::Style, item::Hexagonal, hex);
  window_.SetMenuChecked(Menu::Style, item::Square, !hex);
  // The tilt is 90 degrees less the tilt bar's value.
  window_.SetScrollValue(static_cast<std::int16_t>(90 - pending_->Tilt));
}

void MazeNamingStub::Choose(frmWendral& f, RoomStyle style) {
  if (pending_ && pending_->Style == style) {
    // The named maze in its own room counts; the view fits it to the drawing area.
    const MazeLayout l = LayoutFor(style, pending_->RoomColumns, pending_->RoomRows);
    f.RoomColumns = l.RoomColumns;
    f.RoomRows = l.RoomRows;
    f.RoomCount = l.RoomCount;
    f.GridLastCol = l.GridLastCol;
    f.GridLastRow = l.GridLastRow;
    f.Grid.Resize(l.GridLastRow, l.GridLastCol);
    f.WalkGrid.Resize(l.GridLastRow, l.GridLastCol);
    f.PathStack.assign(static_cast<std::size_t>(l.RoomCount) + 1, PathStackEntry{});
    std::int16_t length = 0, touches = 0;
    if (style == RoomStyle::Hex) {
      GenerateHexMaze(f.Grid, l.GridLastCol, l.GridLastRow, f.PathStack, l.RoomColumns, l.RoomRows, pending_->Digits);
      EvaluateHexMaze(f.PathStack, f.Grid, length, touches, l.GridLastCol, l.GridLastRow);
    } else {
      GenerateSquareMaze(f.Grid, l.GridLastCol, l.GridLastRow, f.PathStack, l.RoomColumns, l.RoomRows,
                         pending_->Digits);
      EvaluateSquareMaze(f.PathStack, f.Grid, length, touches, l.GridLastCol, l.GridLastRow);
    }
    chosen_ = *pending_;
  } else {
    SearchLimit limit;
    limit.TimeBudget = kTimeBudget;
    const SelectionResult result = SearchMaze(style, f.SeedText, f.Grid, f.GridLastCol, f.GridLastRow, f.PathStack,
                                              f.RoomCount, f.RoomColumns, f.RoomRows, limit);
    chosen_ = NamedMaze{style, f.RoomColumns, f.RoomRows, result.BestDigits, 45};
  }
  pending_.reset();
}

void MazeNamingStub::AfterEvent() {
  if (!chosen_ || !form_.MazeLaidOut) return;
  NamedMaze shown = *chosen_;
  shown.Tilt = static_cast<std::int16_t>(std::lround(form_.TiltDegrees));
  const std::string name = MazeFragment(shown);
  if (name == shown_) return;
  shown_ = name;
  window_.ShowMazeName(name);
}

}  // namespace wendral
