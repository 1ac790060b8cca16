// The game's icon, compiled into the program from data/ (the same picture as the installed icon).
#pragma once

#include <QIcon>

namespace wendral {

// Desktop file and icon name under which the game is installed.
inline constexpr const char* kDesktopId = "io.github.wendral.Wendral";

// The icon of the game's window; null only if the compiled-in picture cannot be read.
QIcon AppIcon();

}  // namespace wendral
