#pragma once
// The OpenGL / OpenGL ES renderer: the scene's meshes, materials and lights, then the interface
// batch, in the window's current context.
#include <string>

#include "backend/render/SceneRenderer.h"
#include "backend/ui/UiPixels.h"
#include "backend/ui/UiRenderer.h"
#include "platform/art/ArtSet.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Font.h"

namespace varno::gl {

class GlRenderer final : public render::Renderer {
public:
    // The art and the font must outlive the renderer.
    explicit GlRenderer(const art::ArtSet& art) : scene_(art) {}

    // Builds the programs and uploads the meshes and the font's atlas; false with the reason.
    bool init(const ui::Font& font, bool gles, std::string& error);

    void drawScene(Engine& engine, int width, int height, float scale) override;
    void drawInterface(const ui::UiBatch& batch, const ui::Canvas& canvas, int width,
                       int height) override;
    const render::SceneStats& sceneStats() const override { return scene_.stats(); }
    // Interface geometry drawn into a picture of its own (see ui::drawToPixels).
    bool drawToPixels(const ui::UiBatch& batch, const ui::Canvas& canvas, int width, int height,
                      ui::Pixels& out, std::string& error) {
        return ui::drawToPixels(interface_, batch, canvas, width, height, out, error);
    }

private:
    render::SceneRenderer scene_;
    ui::UiRenderer interface_;
};

}  // namespace varno::gl
