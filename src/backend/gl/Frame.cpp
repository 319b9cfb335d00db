/*
 * Clears the bound framebuffer and recognises software drivers by their GL_RENDERER text; both
 * functions need a current context.
 */
#include "backend/gl/Frame.h"

#include "backend/gl/GlApi.h"

#include <string>

namespace varno::gl {

void clearFrame(int pixelWidth, int pixelHeight) {
    glViewport(0, 0, pixelWidth, pixelHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool softwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null name is treated as empty, which matches none of the drivers.
    const std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos ||
           renderer.find("swrast") != std::string::npos;
}

}  // namespace varno::gl
