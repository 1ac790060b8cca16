// The window without a screen.
#include "platform/offscreen_window.h"

namespace wendral {

// A ratio of zero or below falls back to 1.0.
OffscreenWindow::OffscreenWindow(int widthPx, int heightPx, Surface& surface, double devicePixelRatio)
    : ratio_(devicePixelRatio > 0 ? devicePixelRatio : 1.0) {
  SetClientPixels(widthPx, heightPx);
  // No status line or tilt bar exists here, so both are set to zero twips.
  SetStatusHeightTwips(0);
  SetScrollWidthTwips(0);
  // The surface is only referenced, not owned.
  dc_.surface = &surface;
}

void OffscreenWindow::Cls() { dc_.surface->Clear(Background()); }

void OffscreenWindow::SetScrollValue(std::int16_t value) {
  // Values outside kScrollMin to kScrollMax are clamped.
  if (value < WindowDesign::kScrollMin) value = WindowDesign::kScrollMin;
  if (value > WindowDesign::kScrollMax) value = WindowDesign::kScrollMax;
  scrollValue_ = value;
}

}  // namespace wendral
