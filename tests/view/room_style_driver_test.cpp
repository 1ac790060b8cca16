// The drivers of the room styles: one for every entry of the room style table, laying out a drawing
// area as the table's entry does.
#include "view/room_style_driver.h"

#include <gtest/gtest.h>

#include "maze/room_styles.h"

namespace wendral {
namespace {

TEST(RoomStyleDriver, EveryStyleHasADriverThatLaysOutAsItsEntry) {
  // Drawing areas in twips: the design's window, a narrow one and one far beyond the search's limits.
  const DrawingArea areas[] = {{6000, 4470, 252, 288}, {1500, 9000, 252, 288}, {3.0e6f, 2.0e6f, 252, 288}};
  for (const RoomStyleFacts& f : RoomStyles()) {
    SCOPED_TRACE(f.Name);
    const std::unique_ptr<RoomStyleDriver> driver = MakeDriver(f.Style);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->Style(), f.Style);
    for (const DrawingArea& a : areas) {
      const double w = static_cast<double>(a.ClientWidth) - static_cast<double>(a.ScrollWidth);
      const double h = static_cast<double>(a.ClientHeight) - static_cast<double>(a.StatusHeight);
      EXPECT_EQ(driver->LayoutForArea(a), f.LayoutForArea(w, h)) << a.ClientWidth << " x " << a.ClientHeight;
    }
  }
}

}  // namespace
}  // namespace wendral
