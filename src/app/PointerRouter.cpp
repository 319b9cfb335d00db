/*
 * Turns pointer presses and releases into calls on buttons. press() notes in the pointer's slot of
 * held_ which button was hit and the scene load count at that moment, and release() or cancel()
 * uses that note to let the same button go.
 */
#include "app/PointerRouter.h"

#include "platform/Engine.h"
#include "platform/WidgetOrder.h"

namespace varno::input {

Button* PointerRouter::buttonAt(const std::vector<ui::HitTarget>& targets, const Vec2& point) {
    // Searched from the back, so where targets overlap the later one in the list gets the pointer.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        const Vec2 local = Vec2(it->toRect * Vec3(point, 1.0f));
        if (!it->rect.contains(local)) continue;
        for (GameObject* o = it->object; o; o = o->parent())
            if (Button* b = o->getComponent<Button>()) return b;
        return nullptr;  // a picture that is not part of a control blocks the pointer
    }
    return nullptr;
}

void PointerRouter::press(Engine& engine, const std::vector<ui::HitTarget>& targets, int pointer,
                          const Vec2& point) {
    if (pointer < 0 || pointer >= kMaxPointers) return;
    Button* b = buttonAt(targets, point);
    // A press on no control is stored too, as a null button, which replaces whatever the slot
    // held.
    held_[static_cast<std::size_t>(pointer)] = Held{b, engine.sceneLoads()};
    if (b) b->pointerDown();
}

void PointerRouter::release(Engine& engine, const std::vector<ui::HitTarget>& targets, int pointer,
                            const Vec2& point) {
    if (pointer < 0 || pointer >= kMaxPointers) return;
    Held held = held_[static_cast<std::size_t>(pointer)];
    // The slot is emptied before the button is called, so the pointer no longer counts as held
    // while pointerUp() and click() run.
    held_[static_cast<std::size_t>(pointer)] = Held{};
    if (!controlStillThere(engine, held.button, held.sceneLoads)) return;
    held.button->pointerUp();
    if (buttonAt(targets, point) == held.button) held.button->click();
}

void PointerRouter::cancel(Engine& engine) {
    for (Held& held : held_) {
        if (controlStillThere(engine, held.button, held.sceneLoads)) held.button->pointerUp();
        held = Held{};
    }
}

bool PointerRouter::holding(int pointer) const {
    return pointer >= 0 && pointer < kMaxPointers &&
           held_[static_cast<std::size_t>(pointer)].button;
}

}  // namespace varno::input
