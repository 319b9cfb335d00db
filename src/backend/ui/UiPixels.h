#pragma once
// Draws interface geometry into pixels of its own instead of the window: a framebuffer of the
// given size, cleared transparent, read back top row first as straight (not premultiplied)
// RGBA. For pictures made once, such as icons; needs a current GL context.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/ui/UiRenderer.h"

namespace varno::ui {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

// The batch's canvas is `canvas`, fitted to the whole picture. False with the reason when the
// driver cannot make the framebuffer.
bool drawToPixels(UiRenderer& renderer, const UiBatch& batch, const Canvas& canvas, int width,
                  int height, Pixels& out, std::string& error);

}  // namespace varno::ui
