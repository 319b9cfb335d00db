#pragma once
// How a game's widgets look, as the widget painter asks for it: the picture of each sprite name,
// what each animation state does to a widget, and the colours of a slider's track.
#include <string_view>

#include "platform/ui/UiBatch.h"

namespace varno {
class Animator;
}

namespace varno::ui {

struct SpriteRequest {
    std::string_view name;
    Rect rect;
    Vec4 tint{1.0f};
    float cornerRadius = 0.0f;
    float time = 0.0f;  // real seconds, for pictures that move
};

// A widget's animation as a move, a scale, a turn and an opacity about the widget's centre.
struct Motion {
    Vec2 offset{0.0f};
    float scale = 1.0f;
    float turn = 0.0f;  // degrees, anticlockwise
    float alpha = 1.0f;
    bool hidden = false;
};

struct SliderLook {
    Vec4 track{0.0f, 0.0f, 0.0f, 0.7f};  // behind the fill, scaled by the slider's own alpha
    Vec4 rim{1.0f, 1.0f, 1.0f, 0.35f};   // a ring along the edge
};

class WidgetLook {
public:
    virtual ~WidgetLook() = default;
    // Draws the picture of a sprite; an empty name draws a plain rounded box of the tint.
    virtual void sprite(UiBatch& batch, const SpriteRequest& request) = 0;
    // Whether the sprite is an opaque backdrop: stretched over the whole canvas, it hides
    // everything drawn before it (a sprite with no name always is).
    virtual bool backdrop(std::string_view sprite) const = 0;
    // `now` is the real clock the animator's playedAt() uses.
    virtual Motion motion(const Animator& animator, double now) const = 0;
    virtual SliderLook slider() const = 0;
};

}  // namespace varno::ui
