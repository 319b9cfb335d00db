#pragma once
// The game with no window, sound or GPU: a console script, or the menu stepped for --frames.
#include "app/CommandLine.h"
#include "app/Settings.h"

namespace varno {

// The process exit code: 0, or the console's 1 (failed expectation) / 2 (bad line).
int runHeadless(const CommandLine& cli, const Settings& settings);

}  // namespace varno
