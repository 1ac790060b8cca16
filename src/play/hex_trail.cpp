// Trail and solution of the hexagonal style (placeholder until they land).
#include "app/form.h"

namespace wendral {

void frmWendral::DrawHexTrail(std::int16_t, std::int16_t, const MazeGrid&, double, double, double, double, double,
                              double, double, double) {}
void frmWendral::DrawHexSolution(std::int16_t, const MazeGrid&, double, double, double, double, double, double,
                                 double, double) {}

}  // namespace wendral
