/*
 * Sorts window events between the overlays and the game, asking afresh at each pointer, key or pad
 * event whether an overlay blocks. drawn() supplies the geometry that later pointer events are
 * aimed with, and beginFrame() hands the touch gathered since the last frame to the engine's
 * input. Stick events go to the key routing whether or not an overlay blocks.
 */
#include "app/WindowInput.h"

#include "platform/Engine.h"

namespace varno {

WindowInput::WindowInput(Engine& engine, ui::Overlays& overlays, const KeyBindings& keys,
                         bool focusPauses)
    : engine_(engine), overlays_(overlays), keys_(keys), focusPauses_(focusPauses) {}

void WindowInput::drawn(const std::vector<ui::HitTarget>& targets, int sceneLoads,
                        const ui::Canvas& canvas, int pixelHeight) {
    // Only the address is kept, so the caller's vector must stay alive and in place until the next
    // call.
    targets_ = &targets;
    targetsLoad_ = sceneLoads;
    canvas_ = canvas;
    pixelHeight_ = pixelHeight;
}

const std::vector<ui::HitTarget>& WindowInput::targets() const {
    static const std::vector<ui::HitTarget> kNone;
    // Empty before the first drawn(), and again once the load count moves on: targets drawn at
    // count 3 are dropped when the engine reports 4.
    return targets_ && targetsLoad_ == engine_.sceneLoads() ? *targets_ : kNone;
}

void WindowInput::pointer(const PointerEvent& e) {
    using Kind = PointerEvent::Kind;
    const Vec2 onCanvas = canvas_.fromPixels(e.pixel);
    // The touch counts y from the bottom: with a height of 720, pixel y 100 becomes 620.
    const Vec2 touchPoint(e.pixel.x, static_cast<float>(pixelHeight_) - e.pixel.y);
    if (overlays_.blocking(engine_)) {
        if (e.kind != Kind::Move) overlays_.pointer(engine_, onCanvas, e.kind == Kind::Down);
        // Lifted over an overlay, a pointer lets its control go untapped: nothing of the game is
        // under it.
        if (e.kind == Kind::Up) {
            pointers_.release(engine_, {}, e.pointer, onCanvas);
            touch_.up(touchPoint);
        }
        // Only moves of pointers other than 0 get past here, so under an overlay the switch
        // reaches nothing but touch_.move.
        if (e.kind != Kind::Move || e.pointer == 0) return;
    }
    switch (e.kind) {
        case Kind::Down:
            pointers_.press(engine_, targets(), e.pointer, onCanvas);
            touch_.down(touchPoint);
            break;
        case Kind::Up:
            pointers_.release(engine_, targets(), e.pointer, onCanvas);
            touch_.up(touchPoint);
            break;
        case Kind::Move:
            touch_.move(touchPoint);
            break;
    }
}

KeyRouting::Action WindowInput::key(const KeyEvent& e) {
    using Action = KeyRouting::Action;
    const Action action = keys_.actionOf(e.name);
    // The release gives None, so the host acts once per press and release.
    if (action == Action::Fullscreen || action == Action::Stats)
        return e.down ? action : Action::None;
    // A key let go over an overlay is let go: a hold never outlasts its key.
    if (!overlays_.blocking(engine_) || !e.down) return keys_.key(engine_, e);
    if (action == Action::Back) overlays_.escape(engine_);
    if (action == Action::Confirm) overlays_.confirm(engine_);
    return Action::None;
}

void WindowInput::pad(const PadEvent& e) {
    // Releases pass through under an overlay, as in key().
    if (!overlays_.blocking(engine_) || !e.down) return keys_.pad(engine_, e);
    const bool back = e.button == PadButton::East || e.button == PadButton::Start;
    if (back) overlays_.escape(engine_);
    if (e.button == PadButton::South) overlays_.confirm(engine_);
}

void WindowInput::stick(const StickEvent& e) {
    keys_.stick(engine_, e);
}

void WindowInput::visible(bool shown) {
    // Repeated reports of the same state stop here, so the pause notification goes out only on a
    // change.
    if (shown == focused_) return;
    focused_ = shown;
    if (!shown) pointers_.cancel(engine_);
    if (focusPauses_) engine_.setApplicationPaused(!shown);
}

void WindowInput::beginFrame() {
    touch_.apply(engine_.input());
    keys_.beginFrame(engine_);
}

}  // namespace varno
