#pragma once
// Draws a frame's interface geometry over the scene, one call per run of quads that share a
// shader: the canvas mapped to the viewport, straight alpha blending, the font atlas bound.
#include "backend/gl/GlApi.h"

#include <array>
#include <string>

#include "backend/gl/Shader.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/UiBatch.h"

namespace varno::ui {

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool init(const Font& font, bool gles, std::string& error);
    void draw(const UiBatch& batch, const Canvas& canvas, int pixelWidth, int pixelHeight);

private:
    std::array<gl::Program, kUiProgramCount> programs_;
    GLuint vao_ = 0, buffer_ = 0, atlas_ = 0;
};

}  // namespace varno::ui
