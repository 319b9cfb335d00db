#pragma once
// One key routing for the window, the browser and the console: keys (by name, bound in the
// settings) and gamepad buttons to what they are for, and that to a press of the topmost usable
// control with the matching role (topmost = last in the widgets' drawing order):
//   steer left / right   Left, A / Right, D; d-pad; stick   holds the steering control down
//                                                            while any of them is held
//   confirm              Space, Return; south              taps the control that starts or plays
//   back                 Escape, P; east, start            taps the control that pauses or
//                                                            resumes a drive or closes a panel
//   focus                Up, Down; d-pad up, down          moves a visible focus over the
//                                                            controls on top; confirm then
//                                                            presses the focused control
//   F11, Alt+Enter / F3  the window's fullscreen / frame-time panel (the host does them)
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "platform/InputEvents.h"
#include "platform/WidgetOrder.h"

namespace varno {

class Button;
class Engine;
class GameObject;

class KeyRouting {
public:
    enum class Action {
        None,
        SteerLeft,
        SteerRight,
        Confirm,
        Back,
        FocusPrevious,
        FocusNext,
        Fullscreen,
        Stats
    };

    explicit KeyRouting(const KeyBindings& keys = {});

    // What a key name is bound to; None for keys bound to nothing.
    Action actionOf(std::string_view key) const;
    // A key goes down or up: its action is done (a key already down is not pressed again) and
    // returned, so the host can do Fullscreen and Stats.
    Action key(Engine& engine, const KeyEvent& event);
    void pad(Engine& engine, const PadEvent& event);
    void stick(Engine& engine, const StickEvent& event);
    // Before each frame: a side held while no steering control could take it (the pause panel
    // over them) presses the topmost one once there is one, in the scene the hold began in.
    void beginFrame(Engine& engine);
    // The control the focus is on, while it can still be pressed there; else null.
    Button* focused(Engine& engine);

private:
    enum Side { kLeft, kRight };
    void act(Engine& engine, Action action, bool down);
    void steer(Engine& engine, Side side, bool down);
    void pressSteering(Engine& engine, Side side);
    Button* topmost(Engine& engine, Action action);
    bool noteHeld(std::string_view key, bool down);
    bool altHeld() const;
    void moveFocus(Engine& engine, int step);

    KeyBindings bindings_;
    std::vector<std::string> heldKeys_;
    std::array<Button*, 2> steering_{};  // the control each side's hold pressed; null: none yet
    std::array<int, 2> steeringLoads_{-1, -1};
    std::array<int, 2> steerSources_{};  // keys, d-pad and stick holding each side
    int stickSide_ = 0;                  // -1 left, 0 centre, 1 right
    std::vector<DrawnObject> order_;     // drawing order, recycled between presses
    std::vector<Button*> reachable_;     // likewise
    Button* focus_ = nullptr;
    int focusLoads_ = -1;
};

}  // namespace varno
