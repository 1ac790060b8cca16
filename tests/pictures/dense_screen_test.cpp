// The game's real window on a screen of two device pixels per pixel (run with QT_SCALE_FACTOR=2, or
// another of render's scales): its picture is drawn in device pixels, shown one to one, equals
// `wendral-maze render --scale 2` of the same drawing area, and is finer than the picture of one
// device pixel per pixel blown up.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "pictures/window_picture.h"

namespace wendral {
namespace {

using testing::DifferentPixels;
using testing::PaintedPixels;
using testing::PictureCase;
using testing::RenderedPicture;

// The aligned 2 x 2 blocks of an image that hold more than one colour. A picture drawn at half the
// resolution and doubled has none.
long long MixedBlocks(const QImage& image) {
  long long count = 0;
  for (int y = 0; y + 1 < image.height(); y += 2) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb c = image.pixel(x, y);
      count += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c ? 1 : 0;
    }
  }
  return count;
}

TEST(DenseScreen, TheWindowDrawsInDevicePixelsAsRenderScaleTwoDoes) {
  testing::TestApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const PictureCase cases[] = {
      {"square", 333, 257, 30, "90817263", true},  // odd sizes, the flattest tilt, the solution
      {"hex", 420, 300, 60, "31415926", true},
      {"square", 300, 380, 45, "27182818", false},  // taller than wide, the start of the trail
  };
  // The screen's scale this program runs at: 2 unless QT_SCALE_FACTOR gives another of render's.
  const std::string scale = qEnvironmentVariable("QT_SCALE_FACTOR", "2").toStdString();
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(testing::Describe(c) + " at " + scale);
    const testing::WindowShot shown = testing::ShootWindow(c);
    ASSERT_EQ(shown.ratio, std::stod(scale)) << "run with QT_SCALE_FACTOR=2";
    ASSERT_EQ(shown.picture.size(), QSize(ToDevicePixels(c.width, shown.ratio), ToDevicePixels(c.height, shown.ratio)))
        << "the window did not reach its size or finish its picture";
    EXPECT_EQ(DifferentPixels(shown.onScreen, shown.picture), 0) << "shown one to one";

    std::vector<std::string> args = testing::RenderArgs(c);
    const QImage plain = RenderedPicture(dir.path(), args);
    args.insert(args.end(), {"--scale", scale});
    const QImage rendered = RenderedPicture(dir.path(), args);
    ASSERT_EQ(rendered.size(), shown.picture.size());
    EXPECT_EQ(DifferentPixels(rendered, shown.picture), 0);
    if (scale != "2") continue;  // a blown-up picture is easy to tell at 2: aligned blocks of one colour

    // Not the plain picture blown up: edges step by single device pixels all over the picture.
    ASSERT_EQ(plain.size(), QSize(c.width, c.height));
    const QImage doubled = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(MixedBlocks(doubled), 0);
    const long long mixed = MixedBlocks(shown.picture);
    EXPECT_GT(mixed, 2LL * (c.width + c.height)) << "aligned 2 x 2 blocks of more than one colour";
    // The same maze at the same place: the two pictures differ only along edges.
    EXPECT_LT(DifferentPixels(shown.picture, doubled), PaintedPixels(shown.picture) / 8);
  }
}

}  // namespace
}  // namespace wendral
