/*
 * Renders a batch into a temporary framebuffer and turns the result into ordinary image bytes.
 * drawToPixels makes the framebuffer, lets the UiRenderer draw, reads the pixels back, and then
 * fixes the row order and the alpha in place. The renderer must have been initialised before. The
 * GL objects live only for the one call.
 */
#include "backend/ui/UiPixels.h"

#include "backend/gl/GlApi.h"

#include <algorithm>
#include <cstring>

namespace varno::ui {
namespace {

// The interface blends colour as straight alpha over what is there and adds coverage to the
// alpha, so over transparent black the framebuffer holds premultiplied colour.
void unpremultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Alpha 0 would divide by zero, and at 255 both forms are equal. Otherwise the division
        // rounds to nearest: a stored 64 with alpha 128 becomes 128.
        if (a == 0 || a == 255) continue;
        for (std::size_t k = 0; k < 3; ++k)
            rgba[i + k] =
                static_cast<std::uint8_t>(std::min(255u, (rgba[i + k] * 255u + a / 2) / a));
    }
}

// GL reads the bottom row first, so rows are swapped in pairs from the outside in; with an odd
// height the middle row stays where it is.
void flipRows(Pixels& p) {
    const std::size_t row = static_cast<std::size_t>(p.width) * 4;
    std::vector<std::uint8_t> line(row);
    for (int y = 0; y < p.height / 2; ++y) {
        std::uint8_t* top = &p.rgba[static_cast<std::size_t>(y) * row];
        std::uint8_t* bottom = &p.rgba[static_cast<std::size_t>(p.height - 1 - y) * row];
        std::memcpy(line.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, line.data(), row);
    }
}

}  // namespace

bool drawToPixels(UiRenderer& renderer, const UiBatch& batch, const Canvas& canvas, int width,
                  int height, Pixels& out, std::string& error) {
    GLuint frame = 0, colour = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glViewport(0, 0, width, height);
        // Clearing to transparent black is what makes the result premultiplied; any other colour
        // would leak into the half-transparent edges and break unpremultiply.
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.draw(batch, canvas, width, height);
        out.width = width;
        out.height = height;
        out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
        flipRows(out);
        unpremultiply(out.rgba);
    } else {
        error = "the driver cannot draw into a " + std::to_string(width) + "x" +
                std::to_string(height) + " picture";
    }
    // Runs on success and failure alike. It binds the window's framebuffer, not whichever one was
    // bound before the call, and on failure out is left untouched.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &frame);
    return complete;
}

}  // namespace varno::ui
