// Events that arrive while the cycle yields between stages, for every stage of both room styles: a
// repaint or tilt starts over with the same maze, minimizing or a too-small window stops the cycle (the
// last wall stage still finishes the picture), a new size gives a new maze, closing ends it all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/form_fixture.h"

namespace wendral {
namespace {

// The order here must match kEvents in Name, which is indexed by these values.
enum class Event { Paint, Tilt, Minimize, TooSmall, Resize, Close };

struct YieldCase {
  RoomStyle style;
  CycleStage stage;  // the stage whose yield gets the event
  Event event;
};

// Name indexes its arrays by the enums' values, so a name is right only while the arrays keep the
// enums' order. For example {Hex, Walls, Close} gives "HexWallsClose".
std::string Name(const YieldCase& c) {
  static const char* kStages[] = {"StartOver", "SetUpDone", "HexFloor", "HexEdges", "Walls", "Idle", "Closing"};
  static const char* kEvents[] = {"Paint", "Tilt", "Minimize", "TooSmall", "Resize", "Close"};
  return std::string(c.style == RoomStyle::Hex ? "Hex" : "Square") + kStages[static_cast<int>(c.stage)] +
         kEvents[static_cast<int>(c.event)];
}

// Square skips the two hex stages, so there are 3 stages × 6 events = 18 square cases and 5 × 6 =
// 30 hex cases, 48 in all.
std::vector<YieldCase> AllCases() {
  std::vector<YieldCase> cases;
  for (RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    for (CycleStage stage : {CycleStage::StartOver, CycleStage::SetUpDone, CycleStage::HexFloor,
                             CycleStage::HexEdges, CycleStage::Walls}) {
      const bool hexOnly = stage == CycleStage::HexFloor || stage == CycleStage::HexEdges;
      if (hexOnly && style == RoomStyle::Square) continue;
      for (Event event : {Event::Paint, Event::Tilt, Event::Minimize, Event::TooSmall, Event::Resize, Event::Close}) {
        cases.push_back({style, stage, event});
      }
    }
  }
  return cases;
}

class EventInsideAYield : public testing::FormFixture, public ::testing::WithParamInterface<YieldCase> {
 protected:
  EventInsideAYield() {
    // Each clock read adds 0.5, which keeps each timed search to one candidate.
    readClock = [this] { return clock += 0.5f; };  // each timed search tries one candidate
  }
  // Copies rows 0 through LastRow, Stride bytes each, so two mazes compare byte for byte.
  std::vector<Byte> Cells() const {
    const Grid& g = form.GetMaze().Grid;
    return std::vector<Byte>(g.Origin(), g.Origin() + (g.LastRow() + 1) * g.Stride());
  }
};

TEST_P(EventInsideAYield, EndsAsTheCycleRules) {
  const YieldCase c = GetParam();
  const char* instruction = c.style == RoomStyle::Hex ? text::kHexInstruction : text::kSquareInstruction;
  Show(400, 298);
  if (c.style == RoomStyle::Hex) window.ClickMenu(Menu::Style, item::Hexagonal);
  window.RunTimer();
  ASSERT_EQ(window.StatusText(), instruction);
  const std::vector<Byte> maze = Cells();
  // Kept so the Resize case can check that the wider window gets more room columns.
  const std::int16_t columns = form.GetMaze().Layout.RoomColumns;

  // Paint restarts the picture; timer events then run until the cycle is in the chosen stage.
  window.Paint();
  while (form.RunState() != c.stage) ASSERT_TRUE(window.FireTimer());
  // The posted event runs inside the yield that follows the next stage step, which FireTimer
  // triggers.
  window.PostToYield([&] {
    switch (c.event) {
      case Event::Paint: window.Paint(); break;
      case Event::Tilt: window.SetScroll(30); break;
      case Event::Minimize: window.Minimize(); break;
      case Event::TooSmall: window.ResizeClient(400, 40); break;
      case Event::Resize:
        // The new size takes its seed from the clock, so setting it here makes the seed text read
        // 50000.
        clock = 50000.0f;
        window.ResizeClient(600, 298);
        break;
      case Event::Close: window.Close(); break;
    }
  });
  ASSERT_TRUE(window.FireTimer());
  // Only the yield after the last wall stage lets the picture count as finished when the cycle
  // stops.
  const bool lastWallStage = c.stage == CycleStage::Walls;

  switch (c.event) {
    case Event::Paint:
    case Event::Tilt:
      EXPECT_EQ(form.RunState(), CycleStage::StartOver);
      EXPECT_TRUE(window.TimerArmed());
      window.RunTimer();
      EXPECT_EQ(Cells(), maze) << "the same maze";
      EXPECT_EQ(window.StatusText(), instruction);
      if (c.event == Event::Tilt) {
        EXPECT_DOUBLE_EQ(form.TiltDegrees(), 60);
        // A scroll of 30 gives 60 degrees. atan(1)/45 is π/180, so TiltSin should be sin 60° ≈
        // 0.866.
        EXPECT_NEAR(form.View().TiltSin, std::sin(std::atan(1.0) / 45 * 60), 1e-12);
      }
      break;
    case Event::Minimize:
    case Event::TooSmall:
      EXPECT_FALSE(window.TimerArmed());
      EXPECT_EQ(form.RunState(), CycleStage::Idle);
      EXPECT_EQ(window.MenuEnabled(Menu::Action, item::Solve), lastWallStage) << "finished only after the walls";
      if (c.event == Event::TooSmall) {
        // A stop after the walls keeps the instruction; an earlier stop shows the too-small text
        // instead.
        EXPECT_EQ(window.StatusText(), lastWallStage ? instruction : text::kTooSmall);
        window.ResizeClient(400, 298);
        window.RunTimer();
        EXPECT_EQ(window.StatusText(), instruction) << "large enough again: a new picture";
      } else {
        window.Restore();
        window.RunTimer();
        EXPECT_EQ(Cells(), maze) << "restored: the same maze";
        EXPECT_EQ(window.StatusText(), instruction);
      }
      break;
    case Event::Resize:
      window.RunTimer();
      EXPECT_EQ(form.SeedText().substr(0, 6), " 50000") << "the new size's clock reading";
      EXPECT_GT(form.GetMaze().Layout.RoomColumns, columns);
      EXPECT_EQ(window.StatusText(), instruction);
      break;
    case Event::Close:
      EXPECT_EQ(form.RunState(), CycleStage::Closing);
      EXPECT_FALSE(window.TimerArmed());
      EXPECT_EQ(window.timerArmedAfterClose, 0);
      break;
  }
  // No stage may leave a palette open at a yield, nor a brush, pen or region alive at the end.
  EXPECT_EQ(window.paletteOpenAtYield, 0);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Brush) + LiveGdiObjects(GdiKind::Pen) + LiveGdiObjects(GdiKind::Region), 0);
}

// Each case is named by Name, e.g. SquareSetUpDoneMinimize.
INSTANTIATE_TEST_SUITE_P(EveryStageOfBothStyles, EventInsideAYield, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<YieldCase>& info) { return Name(info.param); });

}  // namespace
}  // namespace wendral
