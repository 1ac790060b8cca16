// Build driver of the square room style (placeholder until the square view lands): follows the
// stage protocol without drawing.
#include "app/form.h"

namespace wendral {

void frmWendral::PaintSquareMaze() {
  window().DoEvents();
}

void frmWendral::DrawSquareSides(double, double, double, const std::array<PlanePoint, 4>&, double, double, double,
                                 double, double) {}

}  // namespace wendral
