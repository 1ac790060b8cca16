// The whole picture drawn at once (as `wendral-maze render` draws it) against the window's picture
// drawn one stage per timer event with its finishing drawings: the same faces and lines in the same
// order, for both room styles; and the stages each driver names on the way.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "support/form_fixture.h"
#include "view/whole_picture.h"

namespace wendral {
namespace {

using testing::FormFixture;

// The faces and lines painted, in order: kind, corners or ends, colour and line width.
std::vector<std::tuple<int, std::vector<std::pair<int, int>>, COLORREF, int>> Drawn(const RecordingSurface& surface) {
  std::vector<std::tuple<int, std::vector<std::pair<int, int>>, COLORREF, int>> out;
  for (const PaintOp& op : surface.Ops()) {
    if (op.kind == PaintOp::Clear) continue;
    std::vector<std::pair<int, int>> points;
    for (const WindowPoint& p : op.points) points.emplace_back(p.x, p.y);
    out.emplace_back(op.kind, points, op.rgb, op.width);
  }
  return out;
}

class WholePicture : public FormFixture {
 protected:
  WholePicture() {
    readClock = [this] {
      clock += 0.5f;  // each maze choice tries one candidate
      return clock;
    };
  }
};

TEST_F(WholePicture, AtOnceAsTheWindowDrawsItStageByStage) {
  Show(400, 298);
  for (const RoomStyle style : {RoomStyle::Square, RoomStyle::Hex}) {
    SCOPED_TRACE(style == RoomStyle::Hex ? "hex" : "square");
    if (style == RoomStyle::Hex) window.ClickMenu(Menu::Style, item::Hexagonal);
    window.RunTimer();
    // A trail with some steps (blocked ones only beep), then the solution over it.
    for (const std::int16_t key : {vk::Down, vk::Right, vk::Down, vk::Left, vk::Down}) window.PressKey(key);
    window.ClickMenu(Menu::Action, item::Solve);
    window.surface.Forget();
    window.Paint();
    window.RunTimer();
    const auto staged = Drawn(window.surface);
    ASSERT_FALSE(window.surface.Lines().empty());

    FakeWindow other;
    other.ResizeClient(400, 298);
    const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(style);
    const Painter painter(other, form.GetShades(), form.View());
    ASSERT_TRUE(DrawWholePicture(*driver, painter, form.GetMaze(), PictureFinish{form.GetWalk().WalkGrid, false, true}));
    EXPECT_EQ(Drawn(other.surface), staged);
  }
}

// A driver keeps no stage of its own: it names the stage that comes next, repeating one while slices
// of it are left, and a stage its style does not have draws nothing and names none.
TEST_F(WholePicture, EachDriverNamesTheStageThatComesNext) {
  struct StyleCase {
    RoomStyle style;
    std::vector<CycleStage> order;  // the stages a picture goes through, each once
    std::vector<CycleStage> foreign;
  };
  const StyleCase cases[] = {
      {RoomStyle::Square,
       {CycleStage::SetUpDone, CycleStage::Walls, CycleStage::Idle},
       {CycleStage::StartOver, CycleStage::HexFloor, CycleStage::HexEdges, CycleStage::Idle, CycleStage::Closing}},
      {RoomStyle::Hex,
       {CycleStage::SetUpDone, CycleStage::HexFloor, CycleStage::HexEdges, CycleStage::Walls, CycleStage::Idle},
       {CycleStage::StartOver, CycleStage::Idle, CycleStage::Closing}},
  };
  Show(400, 298);
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.style == RoomStyle::Hex ? "hex" : "square");
    if (c.style == RoomStyle::Hex) window.ClickMenu(Menu::Style, item::Hexagonal);
    window.RunTimer();
    FakeWindow other;
    other.ResizeClient(400, 298);
    const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(c.style);
    const Painter painter(other, form.GetShades(), form.View());

    std::vector<CycleStage> seen{CycleStage::SetUpDone};
    for (int slice = 0; PictureInProgress(seen.back()) && slice < 10000; ++slice) {
      const std::optional<CycleStage> next = driver->DrawStage(seen.back(), painter, form.GetMaze());
      ASSERT_TRUE(next.has_value());
      if (*next != seen.back()) seen.push_back(*next);
    }
    EXPECT_EQ(seen, c.order);

    other.surface.Forget();
    for (const CycleStage stage : c.foreign) {
      EXPECT_FALSE(driver->DrawStage(stage, painter, form.GetMaze()).has_value()) << int(stage);
    }
    EXPECT_EQ(other.surface.Ops().size(), 0u);
  }
}

}  // namespace
}  // namespace wendral
