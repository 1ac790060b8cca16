// Whole games of both room styles on a display that refuses drawing objects at random: every cycle
// finishes, walking and Solve still work, and nothing leaks.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/form_fixture.h"

namespace wendral {
namespace {

// The keys that walk the solution marked in Grid from the start room out through the exit.
std::vector<std::int16_t> SolutionKeys(const frmWendral& form, bool hex) {
  static const int kSquare[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  static const std::int16_t kSquareKeys[4] = {vk::Left, vk::Down, vk::Right, vk::Up};
  static const int kHex[6][2] = {{-1, -2}, {1, -2}, {-2, 0}, {2, 0}, {-1, 2}, {1, 2}};
  static const std::int16_t kHexKeys[6] = {vk::Home, vk::End, vk::Up, vk::Down, vk::PageUp, vk::PageDown};
  std::vector<std::int16_t> keys;
  int r = hex ? 2 : 1, c = hex ? 3 : 1, fromR = 0, fromC = c;
  const int dirs = hex ? 6 : 4;
  for (int guard = 0; guard < 100000; ++guard) {
    bool moved = false;
    for (int d = 0; d < dirs && !moved; ++d) {
      const int dr = hex ? kHex[d][0] : kSquare[d][0], dc = hex ? kHex[d][1] : kSquare[d][1];
      const int wr = r + dr, wc = c + dc;
      if (wr < 0 || wr > form.GridLastRow || wc < 0 || wc > form.GridLastCol) continue;
      if (form.Grid[wr][wc] != 1 || (r + 2 * dr == fromR && c + 2 * dc == fromC) || (wr == 0)) continue;
      keys.push_back(hex ? kHexKeys[d] : kSquareKeys[d]);
      if (wr == form.GridLastRow) return keys;  // the exit
      fromR = r, fromC = c, r += 2 * dr, c += 2 * dc;
      moved = true;
    }
    if (!moved) break;
  }
  ADD_FAILURE() << "no solution path from the start room";
  return keys;
}

class RefusedObjects : public testing::FormFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedObjects, GamesFinishWalkAndSolveWithoutLeaks) {
  const bool hex = GetParam();
  std::mt19937 rng(11);
  SetGdiRefusal([&rng](GdiKind kind) {
    return kind != GdiKind::Palette && std::uniform_int_distribution<int>(0, 1)(rng) == 0;
  });
  clock = 1000.0f;
  SetClockSource([this] { return clock += 0.05f; });  // a few candidates per maze
  Show(500, 400);
  if (hex) window.ClickMenu(Menu::Style, item::Hexagonal);
  window.RunTimer();
  ASSERT_EQ(window.StatusText(), hex ? text::kHexInstruction : text::kSquareInstruction);
  EXPECT_GT(window.surface.FillCount(), 0u) << "some faces were still painted";
  EXPECT_EQ(LiveGdiObjects(), 0);

  for (const std::int16_t key : SolutionKeys(form, hex)) EXPECT_EQ(window.PressKey(key), 0);
  EXPECT_EQ(window.StatusText(), text::kCongratulations);
  EXPECT_EQ(LiveGdiObjects(), 0);

  window.ClickMenu(Menu::Action, item::Clear);
  window.RunTimer();
  window.ClickMenu(Menu::Action, item::Solve);
  EXPECT_TRUE(form.SolutionShown);
  EXPECT_EQ(window.StatusText(), "");
  window.Paint();
  window.RunTimer();
  EXPECT_EQ(window.StatusText(), "") << "the redraw with the solution finished";
  EXPECT_TRUE(window.MenuEnabled(Menu::Action, item::Solve));
  EXPECT_EQ(LiveGdiObjects(), 0);
  EXPECT_EQ(window.dc().pen, 0u);
}

INSTANTIATE_TEST_SUITE_P(BothStyles, RefusedObjects, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hexagonal" : "Square"; });

}  // namespace
}  // namespace wendral
