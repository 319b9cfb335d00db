#pragma once
// Draws every widget of the objects active in the hierarchy, parents before children in creation
// order, each placed in its parent's rectangle (or its grid's cell), moved by its own rotation
// and scale and by its animation. Buttons show pressed and disabled looks. What can be touched
// is recorded in drawing order for the pointer. Pictures, animations and slider colours are the
// look it is handed.
#include <vector>

#include "platform/ui/CanvasLayout.h"
#include "platform/ui/UiBatch.h"
#include "platform/ui/WidgetLook.h"

namespace varno {
class Engine;
class GameObject;
class Button;
}  // namespace varno

namespace varno::ui {

struct HitTarget {
    glm::mat3 toRect{1.0f};  // canvas point -> the widget's unmoved canvas rectangle
    Rect rect;
    GameObject* object = nullptr;
};

class WidgetPainter {
public:
    // The look must outlive the painter.
    explicit WidgetPainter(WidgetLook& look) : look_(look) {}
    void paint(Engine& engine, const Canvas& canvas, UiBatch& batch);
    const std::vector<HitTarget>& targets() const { return targets_; }
    // Whether an opaque backdrop covered the whole canvas (a loading screen): the scene behind
    // it need not be drawn.
    bool covered() const { return covered_; }

private:
    struct Frame {
        glm::mat3 transform{1.0f};
        float alpha = 1.0f;
        bool dimmed = false;  // inside a button that cannot be pressed
    };
    void visit(GameObject& object, const Rect& rect, Frame frame);
    void visitChildren(GameObject& object, const Rect& rect, const Frame& frame);
    void drawImage(GameObject& object, const Rect& rect, bool pressed, const Frame& frame);
    void drawSlider(GameObject& object, const Rect& rect);

    bool coversCanvas(const Image& image, const Rect& rect, const Frame& frame) const;

    UiBatch* batch_ = nullptr;
    Rect canvas_;
    bool covered_ = false;
    WidgetLook& look_;
    std::vector<HitTarget> targets_;
    double now_ = 0.0;
};

}  // namespace varno::ui
