// Trail and solution of the square style (placeholder until they land).
#include "app/form.h"

namespace wendral {

void frmWendral::DrawSquareTrail(std::int16_t, std::int16_t, const MazeGrid&, double, double, double, double, double,
                                 double, double, double) {}
void frmWendral::DrawSquareSolution(std::int16_t, const MazeGrid&, double, double, double, double, double, double,
                                    double, double) {}

}  // namespace wendral
