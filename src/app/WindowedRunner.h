#pragma once
// The game in a window: SDL2 window and input, the OpenGL renderer, OpenAL sound (built only with
// VARNO_WINDOWED). Runs the menu,
// or a console script when --script is given (its frames are drawn, and `screenshot` works).
#include "app/CommandLine.h"
#include "app/Settings.h"

namespace varno {

// The process exit code: 0, the console's 1 or 2, or 1 when no window could be opened.
int runWindowed(const CommandLine& cli, const Settings& settings);

}  // namespace varno
