#pragma once
// SDL input for the game: mouse and fingers on the interface and as the game's touch, the
// steering, confirm and back keys from the settings, the gamepad's d-pad, stick, south button
// and start, and the window's focus as the pause notification.
#include <SDL.h>

#include <array>
#include <vector>

#include "app/Settings.h"
#include "backend/input/ControlFinder.h"
#include "backend/input/PointerRouter.h"
#include "backend/input/TouchTracker.h"
#include "platform/ui/CanvasLayout.h"

namespace varno {
class Button;
class Engine;
}  // namespace varno

namespace varno::input {

// What the pointer may aim at: the targets of the frame last drawn, and the canvas they were
// drawn on; no targets when the scene changed since.
struct PointerScene {
    const std::vector<ui::HitTarget>* targets = nullptr;
    ui::Canvas canvas;
    float pixelsPerPoint = 1.0f;  // window points to drawable pixels
    int pixelHeight = 1;
};

class InputRouter {
public:
    // focusPauses: losing and regaining the window's focus sends the pause notification (not
    // in scripted runs, where the console's `pause` does).
    InputRouter(const KeyBindings& keys, bool focusPauses);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // True when the event was input this router used.
    bool handle(const SDL_Event& event, Engine& engine, const PointerScene& scene);
    // Before the engine's frame: the touch for the game to read, the stick's steering.
    void beginFrame(Engine& engine);

private:
    enum Action { kLeft, kRight, kConfirm, kBack, kActionCount };
    void press(Action action, bool down, Engine& engine, const PointerScene& scene);
    void steer(Steer side, bool down, Engine& engine);
    bool pointerEvent(const SDL_Event& e, Engine& engine, const PointerScene& scene);
    void openController(int index);

    std::array<std::vector<SDL_Keycode>, kActionCount> keys_;
    std::array<Button*, 2> steering_{};  // the control each held steering key went down on
    std::array<int, 2> steeringLoads_{-1, -1};
    std::array<int, 2> steerSources_{};  // keys, d-pad and stick holding each side
    PointerRouter pointers_;
    TouchTracker touch_;
    SDL_GameController* controller_ = nullptr;
    int stickSide_ = 0;  // -1 left, 0 centre, 1 right
    bool focusPauses_ = true;
    bool focused_ = true;
};

}  // namespace varno::input
