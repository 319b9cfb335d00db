#pragma once
// The console's `@` values: time, audio, scene, quality, screen, app, clock, clipboard, profile,
// ads and services.
#include <string>

#include "app/PathResolver.h"

namespace varno {

// Resolves `@root.name`; `consumed` is set to the number of path steps used (normally 1).
Node serviceValue(Engine& engine, const ParsedPath& path, std::size_t& consumed, std::string& error);

}  // namespace varno
