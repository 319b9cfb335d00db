#pragma once
// Writes what the current framebuffer holds as a PNG (read back, rows flipped to top-down).
#include <string>

namespace varno::gl {

bool writeScreenshot(const std::string& path, int width, int height, std::string& error);

}  // namespace varno::gl
