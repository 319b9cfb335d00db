#pragma once
// What a drawing back end does with a frame: the scene as the main camera sees it, then the
// interface batch over it. A back end is made with the game's art (art/ArtSet.h) and knows
// nothing else of the game.
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/UiBatch.h"

namespace varno {
class Engine;
}

namespace varno::render {

struct SceneStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Into the window's framebuffer, width x height pixels; below a scale of 1 the scene is
    // drawn smaller and stretched to fill them.
    virtual void drawScene(Engine& engine, int width, int height, float scale) = 0;
    virtual void drawInterface(const ui::UiBatch& batch, const ui::Canvas& canvas, int width,
                               int height) = 0;
    // Of the last scene drawn.
    virtual const SceneStats& sceneStats() const = 0;
};

}  // namespace varno::render
