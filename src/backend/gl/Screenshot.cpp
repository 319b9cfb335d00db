/*
 * Reads the framebuffer as tightly packed RGB, turns it upright and writes a PNG; call it before
 * swapping.
 */
#include "backend/gl/Screenshot.h"

#include "backend/gl/GlApi.h"

#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace varno::gl {

bool writeScreenshot(const std::string& path, int width, int height, std::string& error) {
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
    // The default alignment of 4 would pad a 5-pixel row from 15 to 16 bytes and overrun the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> flipped(pixels.size());
    // OpenGL returns the bottom row first, PNG wants the top.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &pixels[static_cast<std::size_t>(height - 1 - y) * row], row);
    if (stbi_write_png(path.c_str(), width, height, 3, flipped.data(), static_cast<int>(row)))
        return true;
    error = "cannot write '" + path + "'";
    return false;
}

}  // namespace varno::gl
