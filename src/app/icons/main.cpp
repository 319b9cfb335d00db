// varno-icons OUTDIR: draws the game's icon with the windowed game's renderer and writes
// icon-192.png and icon-512.png into OUTDIR, for the web build's manifest. It needs a GL
// context but no display: run it with SDL_VIDEODRIVER=offscreen.
#include <iostream>
#include <string>

#include "backend/Window.h"
#include "backend/gl/GlRenderer.h"
#include "backend/gl/Screenshot.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiBatch.h"
#include "scenes/art/AppIcon.h"
#include "scenes/art/GameArt.h"

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSizes[] = {512, 192};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: varno-icons OUTDIR\n";
        return 2;
    }
    const std::string out = argv[1];
    std::string error;
    varno::WindowOptions options;
    options.width = options.height = kSizes[0];
    auto window = varno::Window::open(options, error);
    varno::ui::Font font;
    const varno::art::ArtSet art = varno::art::gameArt();
    varno::gl::GlRenderer renderer(art);
    if (!window || !font.load(kFontPath, error) || !renderer.init(font, window->gles(), error)) {
        std::cerr << "varno-icons: " << error << "\n";
        return 1;
    }
    for (const int size : kSizes) {
        const varno::ui::Canvas canvas = varno::ui::Canvas::fit(size, size);
        varno::ui::UiBatch batch;
        batch.setFont(&font);
        varno::ui::shapes::appIcon(batch, canvas.rect());
        renderer.drawInterface(batch, canvas, size, size);
        const std::string path = out + "/icon-" + std::to_string(size) + ".png";
        if (!varno::gl::writeScreenshot(path, size, size, error)) {
            std::cerr << "varno-icons: " << path << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
