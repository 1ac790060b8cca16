// Walking with the keyboard (placeholder until walking lands).
#include "app/form.h"

namespace wendral {

void frmWendral::ResetWalking() {}
void frmWendral::Form_KeyDown(std::int16_t&, std::int16_t) {}

}  // namespace wendral
