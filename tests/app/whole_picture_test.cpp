// The whole picture drawn at once (as `wendral-maze render` draws it) against the window's picture
// drawn one stage per timer event with its finishing drawings: the same faces and lines in the same
// order, for both room styles.
#include <gtest/gtest.h>

#include <memory>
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

}  // namespace
}  // namespace wendral
