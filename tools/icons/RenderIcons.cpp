// varno-desktop-icons: draws the game's icon at each size the desktop asks for and writes them as
// PNG files into a folder, OUT/NxN.png, with the scalable one as OUT/scalable.svg. The icons are
// drawn by the game's own interface renderer in a hidden window (SDL_VIDEODRIVER=offscreen needs no
// display). The pictures are stored in the repository (tools/icons-update), so building or
// packaging the game needs no GL driver.
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <string>

#include <stb/stb_image_write.h>

#include "backend/ui/UiPixels.h"
#include "platform/ui/SvgPicture.h"
#include "scenes/art/AppIcon.h"

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSizes[] = {48, 64, 128, 256, 512};
constexpr float kSvgSize = 256.0f;

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    ~Context() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

bool openContext(Context& c, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    c.window = SDL_CreateWindow("varno-desktop-icons", 0, 0, 16, 16,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (c.window) c.gl = SDL_GL_CreateContext(c.window);
    if (!c.gl) error = SDL_GetError();
    return c.gl != nullptr;
}

bool writeIcon(varno::ui::UiRenderer& renderer, const varno::ui::Font& font, int size,
               const std::string& dir, std::string& error) {
    varno::ui::UiBatch batch;
    batch.setFont(&font);
    const varno::Vec2 extent(static_cast<float>(size));
    varno::ui::desktopIcon(batch, varno::ui::Rect{varno::Vec2(0.0f), extent});
    const varno::ui::Canvas canvas{extent, 1.0f};
    varno::ui::Pixels pixels;
    if (!varno::ui::drawToPixels(renderer, batch, canvas, size, size, pixels, error)) return false;
    const std::string path = dir + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
    if (stbi_write_png(path.c_str(), size, size, 4, pixels.rgba.data(), size * 4)) return true;
    error = "cannot write '" + path + "'";
    return false;
}

// The icon uses only shapes SVG has, so the scalable one is the same drawing.
bool writeScalable(const std::string& dir, std::string& error) {
    varno::ui::UiBatch batch;
    const varno::Vec2 extent(kSvgSize);
    varno::ui::desktopIcon(batch, varno::ui::Rect{varno::Vec2(0.0f), extent});
    const varno::ui::SvgPicture svg = varno::ui::svgOf(batch, extent);
    if (svg.skipped > 0) {
        error = std::to_string(svg.skipped) + " shapes of the icon cannot be written as SVG";
        return false;
    }
    const std::string path = dir + "/scalable.svg";
    std::ofstream out(path, std::ios::binary);
    out << svg.text;
    if (out.flush()) return true;
    error = "cannot write '" + path + "'";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: varno-desktop-icons OUT_DIR\n";
        return 2;
    }
    std::string error;
    Context context;
    varno::ui::Font font;
    varno::ui::UiRenderer renderer;
    if (!openContext(context, error) || !font.load(kFontPath, error) ||
        !renderer.init(font, false, error)) {
        std::cerr << "varno-desktop-icons: " << error << "\n";
        return 1;
    }
    for (int size : kSizes) {
        if (!writeIcon(renderer, font, size, argv[1], error)) {
            std::cerr << "varno-desktop-icons: " << error << "\n";
            return 1;
        }
    }
    if (!writeScalable(argv[1], error)) {
        std::cerr << "varno-desktop-icons: " << error << "\n";
        return 1;
    }
    return 0;
}
