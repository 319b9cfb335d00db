#pragma once
// Mouse and touch on the interface, with the console's meaning of down and up: a press goes to
// the control under the pointer (pointer down), a release lets it go (pointer up) and clicks it
// only when the pointer is still over that same control. Pictures block what lies under them;
// a picture inside a control belongs to that control. Several pointers (fingers) at once.
#include <array>
#include <vector>

#include "platform/ui/WidgetPainter.h"

namespace varno {
class Button;
class Engine;
}  // namespace varno

namespace varno::input {

class PointerRouter {
public:
    static constexpr int kMaxPointers = 8;

    // The control under a canvas point among the targets last drawn, null when none.
    static Button* buttonAt(const std::vector<ui::HitTarget>& targets, const Vec2& point);

    // Pointer ids: 0 the mouse, 1.. fingers.
    void press(Engine& engine, const std::vector<ui::HitTarget>& targets, int pointer,
               const Vec2& point);
    void release(Engine& engine, const std::vector<ui::HitTarget>& targets, int pointer,
                 const Vec2& point);
    // Lets every pointer go without a click (the window lost focus).
    void cancel(Engine& engine);
    bool holding(int pointer) const;

private:
    struct Held {
        Button* button = nullptr;
        int sceneLoads = -1;
    };
    std::array<Held, kMaxPointers> held_{};
};

}  // namespace varno::input
