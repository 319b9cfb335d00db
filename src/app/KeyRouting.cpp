/*
 * Turns keys, pad buttons and the stick into actions, and actions into presses of whichever
 * control is topmost at that moment. Steering is a hold, counted over the sources that keep it
 * down; confirm, back and focus moves happen once, on the way down. Control pointers kept between
 * events are stored with the scene load they were taken in, and are checked against it before they
 * are pressed. beginFrame has to run before each frame, so that a hold that found no control can
 * still take one.
 */
#include "app/KeyRouting.h"

#include <algorithm>

#include "app/KeyNames.h"
#include "platform/Engine.h"
#include "platform/WidgetOrder.h"

namespace varno {
namespace {

// How far the stick goes before it steers.
constexpr float kStickDeadZone = 0.366f;

bool bound(const std::vector<std::string>& names, std::string_view key) {
    return std::any_of(names.begin(), names.end(),
                       [key](const std::string& n) { return sameKeyName(n, key); });
}

// Null is accepted because a lookup may find no control for the action.
void tap(Button* b) {
    if (!b) return;
    b->pointerDown();
    b->pointerUp();
    b->click();
}

}  // namespace

KeyRouting::KeyRouting(const KeyBindings& keys) : bindings_(keys) {}

// The first match wins: a key listed for both left and right steers left, and binding Up or F3 in
// the settings takes it away from its fixed use below.
KeyRouting::Action KeyRouting::actionOf(std::string_view key) const {
    if (bound(bindings_.left, key)) return Action::SteerLeft;
    if (bound(bindings_.right, key)) return Action::SteerRight;
    if (bound(bindings_.confirm, key)) return Action::Confirm;
    if (bound(bindings_.pause, key)) return Action::Back;
    if (sameKeyName(key, "Up")) return Action::FocusPrevious;
    if (sameKeyName(key, "Down")) return Action::FocusNext;
    if (sameKeyName(key, "F11")) return Action::Fullscreen;
    if (sameKeyName(key, "F3")) return Action::Stats;
    return Action::None;
}

// A key counts once while held, and a release counts only for a key that went down here.
bool KeyRouting::noteHeld(std::string_view key, bool down) {
    const auto it = std::find_if(heldKeys_.begin(), heldKeys_.end(),
                                 [key](const std::string& k) { return sameKeyName(k, key); });
    const bool held = it != heldKeys_.end();
    if (down == held) return false;
    if (down)
        heldKeys_.emplace_back(key);
    else
        heldKeys_.erase(it);
    return true;
}

bool KeyRouting::altHeld() const {
    return std::any_of(heldKeys_.begin(), heldKeys_.end(), [](const std::string& k) {
        return sameKeyName(k, "Left Alt") || sameKeyName(k, "Right Alt");
    });
}

KeyRouting::Action KeyRouting::key(Engine& engine, const KeyEvent& event) {
    // Alt+Enter is the fullscreen key of most desktops; Enter alone still confirms.
    if (sameKeyName(event.name, "Left Alt") || sameKeyName(event.name, "Right Alt")) {
        // Alt is recorded before any binding is looked up, since altHeld reads it from heldKeys_;
        // a binding to Alt therefore does nothing.
        noteHeld(event.name, event.down);
        return Action::None;
    }
    if (altHeld() && sameKeyName(event.name, "Return"))
        return event.down ? Action::Fullscreen : Action::None;
    const Action action = actionOf(event.name);
    // Repeated downs of a held key stop here, so one key adds only one source to the count in
    // steer.
    if (action == Action::None || !noteHeld(event.name, event.down)) return Action::None;
    act(engine, action, event.down);
    // The host's own keys act once, as they go down.
    const bool hostKey = action == Action::Fullscreen || action == Action::Stats;
    return hostKey && !event.down ? Action::None : action;
}

void KeyRouting::pad(Engine& engine, const PadEvent& event) {
    // Pad buttons do not pass through noteHeld, so the counts in steer rely on one down and one up
    // for each press.
    switch (event.button) {
        case PadButton::DpadLeft:
            return act(engine, Action::SteerLeft, event.down);
        case PadButton::DpadRight:
            return act(engine, Action::SteerRight, event.down);
        case PadButton::South:
            return act(engine, Action::Confirm, event.down);
        case PadButton::East:
        case PadButton::Start:
            return act(engine, Action::Back, event.down);
        case PadButton::DpadUp:
            return act(engine, Action::FocusPrevious, event.down);
        case PadButton::DpadDown:
            return act(engine, Action::FocusNext, event.down);
    }
}

void KeyRouting::stick(Engine& engine, const StickEvent& event) {
    // An x of -0.5 gives -1, while 0.2 or exactly the dead zone gives 0. A jump from -0.5 to 0.5
    // lets go of left before it holds right, so the stick is never a source for both sides.
    const int side = event.x < -kStickDeadZone ? -1 : event.x > kStickDeadZone ? 1 : 0;
    if (side == stickSide_) return;
    if (stickSide_ != 0) steer(engine, stickSide_ < 0 ? kLeft : kRight, false);
    stickSide_ = side;
    if (side != 0) steer(engine, side < 0 ? kLeft : kRight, true);
}

void KeyRouting::act(Engine& engine, Action action, bool down) {
    if (action == Action::SteerLeft || action == Action::SteerRight) {
        steer(engine, action == Action::SteerLeft ? kLeft : kRight, down);
        return;
    }
    if (down && action == Action::FocusPrevious) moveFocus(engine, -1);
    if (down && action == Action::FocusNext) moveFocus(engine, 1);
    if (down && action == Action::Confirm) {
        // A focus that can still be pressed wins over the topmost confirm control; back ignores
        // the focus.
        Button* f = focused(engine);
        tap(f ? f : topmost(engine, action));
    }
    if (down && action == Action::Back) tap(topmost(engine, action));
}

// The load check comes before the search of what is reachable now. A focus that fails either gives
// null but stays stored, so it can count again once its control is reachable.
Button* KeyRouting::focused(Engine& engine) {
    if (!controlStillThere(engine, focus_, focusLoads_)) return nullptr;
    widgetDrawingOrder(engine, order_);
    reachableControls(order_, reachable_);
    return std::find(reachable_.begin(), reachable_.end(), focus_) != reachable_.end() ? focus_
                                                                                       : nullptr;
}

// From the focused control to the next one drawn (or the one before), round at the ends; a
// focus that is gone (a closed panel) starts again at the first or the last.
void KeyRouting::moveFocus(Engine& engine, int step) {
    Button* current = focused(engine);
    // Built again here because focused may return before it fills these lists.
    widgetDrawingOrder(engine, order_);
    reachableControls(order_, reachable_);
    if (reachable_.empty()) {
        focus_ = nullptr;
        return;
    }
    const auto n = static_cast<long>(reachable_.size());
    const auto at = std::find(reachable_.begin(), reachable_.end(), current) - reachable_.begin();
    // Adding n keeps the index in range when stepping back: with three controls, from 0 by -1
    // gives -1 % 3 = -1, then 2.
    const long next = current ? ((at + step) % n + n) % n : (step > 0 ? 0 : n - 1);
    focus_ = reachable_[static_cast<std::size_t>(next)];
    focusLoads_ = engine.sceneLoads();
}

Button* KeyRouting::topmost(Engine& engine, Action action) {
    widgetDrawingOrder(engine, order_);
    switch (action) {
        case Action::SteerLeft:
            return topmostControl(order_, {ControlRole::SteerLeft});
        case Action::SteerRight:
            return topmostControl(order_, {ControlRole::SteerRight});
        case Action::Confirm:
            return topmostControl(order_, {ControlRole::Confirm});
        case Action::Back:
            return topmostControl(order_, {ControlRole::Back, ControlRole::Close});
        default:
            return nullptr;
    }
}

// The first source down presses the steering control; the last one up lets it go and clicks it,
// as a finger lifted from it does.
void KeyRouting::steer(Engine& engine, Side side, bool down) {
    // With Left and A both held the count is 2; letting go of one leaves 1 and the control stays
    // down, and letting go of the other reaches 0 and clicks it.
    int& sources = steerSources_[side];
    if (down) {
        if (sources++ > 0) return;
        // Noted even when no control is found, because beginFrame compares it before it tries
        // again.
        steeringLoads_[side] = engine.sceneLoads();
        pressSteering(engine, side);
        return;
    }
    // An up with no source counted is ignored, so the count never drops below zero.
    if (sources == 0 || --sources > 0) return;
    Button* b = steering_[side];
    steering_[side] = nullptr;
    // After a scene change the hold just ends, with no release or click.
    if (!controlStillThere(engine, b, steeringLoads_[side])) return;
    b->pointerUp();
    b->click();
}

void KeyRouting::pressSteering(Engine& engine, Side side) {
    steering_[side] = topmost(engine, side == kLeft ? Action::SteerLeft : Action::SteerRight);
    if (steering_[side]) steering_[side]->pointerDown();
}

// A key kept down across a scene load presses nothing in the new scene until every source of that
// side is let go and one goes down again.
void KeyRouting::beginFrame(Engine& engine) {
    for (const Side side : {kLeft, kRight})
        if (steerSources_[side] > 0 && !steering_[side] &&
            steeringLoads_[side] == engine.sceneLoads())
            pressSteering(engine, side);
}

}  // namespace varno
