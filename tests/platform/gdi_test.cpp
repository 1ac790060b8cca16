// The drawing calls: the table of live objects, refused creations, colour references and pens.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi.h"
#include "support/recording_surface.h"

namespace wendral {
namespace {

// Each test gets a DeviceContext whose surface is a fresh RecordingSurface, so every drawing call
// made through dc ends up as a recorded operation the test can read back through Fills, Lines or
// Ops.
class GdiTest : public ::testing::Test {
 protected:
  GdiTest() { dc.surface = &surface; }
  RecordingSurface surface;
  DeviceContext dc;
};

TEST_F(GdiTest, ObjectsLiveUntilDeletedAndRegionsFillThroughTheSurface) {
  // The count is taken first and compared at the end, so the test checks only that its own two
  // objects left the table, whatever else was live before.
  const int before = LiveGdiObjects();
  const HBRUSH brush = CreateSolidBrush(&dc, RGB(1, 2, 3));
  const WindowPoint pts[3] = {{0, 0}, {10, 0}, {0, 10}};
  const HRGN region = CreatePolygonRgn(&dc, pts, 3, ALTERNATE);
  ASSERT_NE(brush, 0u);
  ASSERT_NE(region, 0u);
  // Counted by kind, exactly one brush and one region are live, the two just created.
  EXPECT_EQ(LiveGdiObjects(GdiKind::Brush), 1);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Region), 1);
  EXPECT_TRUE(FillRgn(&dc, region, brush));
  EXPECT_TRUE(DeleteObject(region));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush)) << "a handle is freed once";
  EXPECT_EQ(LiveGdiObjects(), before);
  // Only FillRgn reached the surface: one fill, carrying the region's three points and the brush's
  // colour.
  ASSERT_EQ(surface.Fills().size(), 1u);
  EXPECT_EQ(surface.Fills()[0].points.size(), 3u);
  EXPECT_EQ(surface.Fills()[0].rgb, RGB(1, 2, 3));
}

TEST_F(GdiTest, RefusedCreationsReturnZeroAndFillNothing) {
  // The context's refuse hook is asked once per kind, and here it refuses regions only, so the
  // brush below is still created.
  dc.refuse = [](GdiKind k) { return k == GdiKind::Region; };
  const WindowPoint pts[3] = {{0, 0}, {10, 0}, {0, 10}};
  EXPECT_EQ(CreatePolygonRgn(&dc, pts, 3, ALTERNATE), 0u);
  const HBRUSH brush = CreateSolidBrush(&dc, 0);
  EXPECT_NE(brush, 0u);
  // A zero region handle fills nothing and returns false; the empty Ops check below shows that no
  // operation reached the surface.
  EXPECT_FALSE(FillRgn(&dc, 0, brush));
  DeleteObject(brush);
  EXPECT_TRUE(surface.Ops().empty());
  EXPECT_EQ(LiveGdiObjects(), 0);
  // The refusal is this display's: another context, or none, still gets its region.
  DeviceContext other;
  // Each region is deleted straight away, so the live count is back to 0 after the loop.
  for (const HDC forDc : {&other, static_cast<HDC>(nullptr)}) {
    const HRGN region = CreatePolygonRgn(forDc, pts, 3, ALTERNATE);
    EXPECT_NE(region, 0u);
    DeleteObject(region);
  }
  EXPECT_EQ(LiveGdiObjects(), 0);
}

TEST_F(GdiTest, PaletteIndexResolvesThroughTheSelectedPalette) {
  LOGPALETTE record;
  // Only entry 7 is set, because that is the entry PALETTEINDEX(7) must resolve to once this
  // palette is selected.
  record.palPalEntry[7] = PALETTEENTRY{137, 137, 137, PC_NOCOLLAPSE};
  const HPALETTE palette = CreatePalette(&dc, record);
  EXPECT_EQ(ResolveColor(&dc, PALETTEINDEX(7)), RGB(0, 0, 0)) << "default palette before selection";
  const HPALETTE old = SelectPalette(&dc, palette, false);
  // The context had no palette selected, so the handle returned for the previous palette is 0, the
  // default.
  EXPECT_EQ(old, 0u);
  EXPECT_EQ(RealizePalette(&dc), 16u);
  EXPECT_EQ(ResolveColor(&dc, PALETTEINDEX(7)), RGB(137, 137, 137));
  // A plain RGB value passes through unchanged, whichever palette is selected.
  EXPECT_EQ(ResolveColor(&dc, RGB(5, 6, 7)), RGB(5, 6, 7));
  // Selecting the old handle again returns the palette it replaces and leaves the default palette
  // selected.
  EXPECT_EQ(SelectPalette(&dc, old, false), palette);
  DeleteObject(palette);
}

// A surface over a real display hears of each palette selected and realized, with the record itself.
TEST(GdiPaletteHook, SurfaceHearsEachSelectionAndRealization) {
  struct PaletteSurface : RecordingSurface {
    std::vector<int> selected;  // entry 3's red of each record selected; -1 for the default palette
    int realized = 0;
    // A null record stands for the default palette, so putting old back is recorded as -1.
    void PaletteSelected(const LOGPALETTE* p) override {
      selected.push_back(p == nullptr ? -1 : p->palPalEntry[3].peRed);
    }
    void PaletteRealized() override { ++realized; }
  } surface;
  DeviceContext dc;
  dc.surface = &surface;
  EXPECT_EQ(RealizePalette(&dc), 0u);  // the default palette: nothing to realize
  LOGPALETTE record;
  record.palPalEntry[3] = PALETTEENTRY{42, 0, 0, PC_NOCOLLAPSE};
  const HPALETTE palette = CreatePalette(&dc, record);
  const HPALETTE old = SelectPalette(&dc, palette, false);
  RealizePalette(&dc);
  EXPECT_EQ(SelectPalette(&dc, 0x7fff, false), 0u);  // no such palette: nothing selected, nothing heard
  SelectPalette(&dc, old, false);
  // The realize of the default palette and the refused 0x7fff selection add nothing, so only the
  // created palette (red 42) and the default one are heard, with a single realization.
  EXPECT_EQ(surface.selected, (std::vector<int>{42, -1}));
  EXPECT_EQ(surface.realized, 1);
  DeleteObject(palette);
}

TEST_F(GdiTest, PenIsSelectedBackAndLinesUseItsWidthAndColour) {
  const HPEN pen = CreatePen(&dc, PS_SOLID, 2, RGB(0, 255, 0));
  // old holds the pen that was selected before, the default pen 0, and it is put back further
  // down.
  const HGDIOBJ old = SelectObject(&dc, pen);
  MoveToEx(&dc, 1, 2, nullptr);
  LineTo(&dc, 30, 40);
  MoveToEx(&dc, 5, 5, nullptr);
  LineTo(&dc, 5, 5);  // a point to itself draws nothing
  EXPECT_EQ(SelectObject(&dc, old), pen);
  EXPECT_EQ(dc.pen, 0u) << "the default pen is back";
  DeleteObject(pen);
  const auto lines = surface.Lines();
  // Only the first line is recorded, because the zero-length line from (5,5) to itself adds no
  // operation.
  ASSERT_EQ(lines.size(), 1u);
  const PaintOp& line = lines[0];
  EXPECT_EQ(line.points[0], (WindowPoint{1, 2}));
  EXPECT_EQ(line.points[1], (WindowPoint{30, 40}));
  EXPECT_EQ(line.width, 2);
  EXPECT_EQ(line.rgb, RGB(0, 255, 0));
}

TEST_F(GdiTest, DeviceCapsReportWhatTheContextHolds) {
  dc.planes = 1;
  dc.bitsPerPixel = 8;
  dc.numColors = 20;
  EXPECT_EQ(GetDeviceCaps(&dc, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(&dc, BITSPIXEL), 8);
  EXPECT_EQ(GetDeviceCaps(&dc, NUMCOLORS), 20);
  // A null context reports 0 for PLANES.
  EXPECT_EQ(GetDeviceCaps(nullptr, PLANES), 0);
}

}  // namespace
}  // namespace wendral
