/*
 * Passes each call on to the scene or interface renderer; init must succeed before drawing.
 */
#include "backend/gl/GlRenderer.h"

namespace varno::gl {

bool GlRenderer::init(const ui::Font& font, bool gles, std::string& error) {
    // A scene failure skips the interface, so its reason is not overwritten.
    return scene_.init(gles, error) && interface_.init(font, gles, error);
}

void GlRenderer::drawScene(Engine& engine, int width, int height, float scale) {
    scene_.render(engine, width, height, scale);
}

void GlRenderer::drawInterface(const ui::UiBatch& batch, const ui::Canvas& canvas, int width,
                               int height) {
    interface_.draw(batch, canvas, width, height);
}

}  // namespace varno::gl
