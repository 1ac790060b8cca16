// Build driver of the hexagonal room style (placeholder until the hexagonal view lands).
#include "app/form.h"

namespace wendral {

void frmWendral::PaintHexMaze() { window().DoEvents(); }

}  // namespace wendral
