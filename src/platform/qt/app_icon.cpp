// The game's icon from the compiled-in resources.
#include "platform/qt/app_icon.h"

// Resources of a static library register only when something refers to them.
static void InitIconResources() { Q_INIT_RESOURCE(wendral); }

namespace wendral {

QIcon AppIcon() {
  InitIconResources();
  return QIcon(QStringLiteral(":/icons/wendral.png"));
}

}  // namespace wendral
