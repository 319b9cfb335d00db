/*
 * Turns SDL events into presses on the game's buttons and into the touch the game reads. An event
 * is offered to the pointer code first, then matched as a key, controller or window event. Keys
 * and controller buttons go through press, which steers or taps, while the stick calls steer
 * directly. The steering sources share one count per side, so a side is pressed once however many
 * of them hold it. Touches gather between frames and reach the engine in beginFrame, which has to
 * run before the engine's frame.
 */
#include "backend/input/InputRouter.h"

#include "backend/input/ControlFinder.h"
#include "platform/Engine.h"

namespace varno::input {
namespace {

constexpr int kMousePointer = 0;
constexpr Sint16 kStickDeadZone = 12000;

// A name SDL does not know is dropped, so a list with no known name leaves its action without a
// key.
std::vector<SDL_Keycode> keycodes(const std::vector<std::string>& names) {
    std::vector<SDL_Keycode> out;
    for (const std::string& n : names) {
        const SDL_Keycode k = SDL_GetKeyFromName(n.c_str());
        if (k != SDLK_UNKNOWN) out.push_back(k);
    }
    return out;
}

// Runs the whole press, release and click at once, so confirm and back have nothing to remember
// until the key comes up.
void tap(Button* b) {
    if (!b) return;
    b->pointerDown();
    b->pointerUp();
    b->click();
}

}  // namespace

InputRouter::InputRouter(const KeyBindings& keys, bool focusPauses) : focusPauses_(focusPauses) {
    keys_[kLeft] = keycodes(keys.left);
    keys_[kRight] = keycodes(keys.right);
    keys_[kConfirm] = keycodes(keys.confirm);
    keys_[kBack] = keycodes(keys.pause);
    // Without these two hints SDL may also report a mouse press as a finger and a finger as a
    // mouse, and one press would arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
            openController(i);
}

InputRouter::~InputRouter() {
    if (controller_) SDL_GameControllerClose(controller_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputRouter::openController(int index) {
    // The index is SDL's device index, the same number a device-added event carries. The first
    // controller opened is kept and later ones are ignored.
    if (!controller_ && SDL_IsGameController(index)) controller_ = SDL_GameControllerOpen(index);
}

// Counts the sources holding a side: with a key and then the stick on the left the count goes 1,
// 2, and the button goes down only at 1. Letting go counts 1, 0, and the button comes up only at
// 0.
void InputRouter::steer(Steer side, bool down, Engine& engine) {
    const auto i = static_cast<std::size_t>(side);
    int& sources = steerSources_[i];
    if (down) {
        if (sources++ > 0) return;
        steering_[i] = steeringControl(engine, side);
        // The scene may change while the key is held, so the load count is kept beside the button
        // for the check at release.
        steeringLoads_[i] = engine.sceneLoads();
        if (steering_[i]) steering_[i]->pointerDown();
        return;
    }
    // A release with no press before it finds the count at 0 and must not take it below.
    if (sources == 0 || --sources > 0) return;
    // The release goes to the button found at the press, without a new search, since another
    // button may match by now. The slot is emptied before the button's handlers run.
    Button* b = steering_[i];
    steering_[i] = nullptr;
    if (!controlAlive(engine, b, steeringLoads_[i])) return;
    b->pointerUp();
    b->click();
}

void InputRouter::press(Action action, bool down, Engine& engine, const PointerScene& scene) {
    if (action == kLeft || action == kRight) {
        steer(action == kLeft ? Steer::Left : Steer::Right, down, engine);
        return;
    }
    // Confirm and back act on the way down; their release does nothing.
    if (!down) return;
    if (action == kConfirm) tap(confirmControl(engine));
    if (action == kBack && scene.targets) tap(backControl(*scene.targets));
}

bool InputRouter::pointerEvent(const SDL_Event& e, Engine& engine, const PointerScene& scene) {
    // Stands in when there are no targets, so presses and releases still reach pointers_ and
    // touch_.
    static const std::vector<ui::HitTarget> kNone;
    const std::vector<ui::HitTarget>& targets = scene.targets ? *scene.targets : kNone;
    const auto pixels = [&](float x, float y) { return Vec2(x, y) * scene.pixelsPerPoint; };
    // SDL counts y from the top and the touch counts it from the bottom: at a height of 720, y 100
    // becomes 620.
    const auto touchPoint = [&](const Vec2& p) {
        return Vec2(p.x, static_cast<float>(scene.pixelHeight) - p.y);
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                return false;
            const Vec2 p = pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            const Vec2 onCanvas = scene.canvas.fromPixels(p);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                pointers_.press(engine, targets, kMousePointer, onCanvas);
                touch_.down(touchPoint(p));
            } else {
                pointers_.release(engine, targets, kMousePointer, onCanvas);
                touch_.up(touchPoint(p));
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            touch_.move(
                touchPoint(pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL gives fingers as fractions of the window, so they are scaled straight to pixels
            // and pixelsPerPoint plays no part.
            const Vec2 p(e.tfinger.x * scene.canvas.size.x * scene.canvas.pixelsPerUnit,
                         e.tfinger.y * static_cast<float>(scene.pixelHeight));
            // Pointer 0 is the mouse's; finger ids wrap round into the numbers from 1 to
            // kMaxPointers - 1.
            const int pointer =
                1 + static_cast<int>(e.tfinger.fingerId % (PointerRouter::kMaxPointers - 1));
            const Vec2 onCanvas = scene.canvas.fromPixels(p);
            if (e.type == SDL_FINGERDOWN) {
                pointers_.press(engine, targets, pointer, onCanvas);
                touch_.down(touchPoint(p));
            } else if (e.type == SDL_FINGERUP) {
                pointers_.release(engine, targets, pointer, onCanvas);
                touch_.up(touchPoint(p));
            } else {
                touch_.move(touchPoint(p));
            }
            return true;
        }
        default:
            return false;
    }
}

bool InputRouter::handle(const SDL_Event& e, Engine& engine, const PointerScene& scene) {
    if (pointerEvent(e, engine, scene)) return true;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A repeat counts as used but goes no further: each one would otherwise add a source
            // in steer that no release takes away.
            if (e.key.repeat) return true;
            // Actions are tried in enum order, so a key bound to two of them works the first.
            for (int a = 0; a < kActionCount; ++a)
                for (SDL_Keycode k : keys_[static_cast<std::size_t>(a)])
                    if (k == e.key.keysym.sym) {
                        press(static_cast<Action>(a), e.type == SDL_KEYDOWN, engine, scene);
                        return true;
                    }
            return false;
        }
        case SDL_CONTROLLERDEVICEADDED:
            openController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    press(kLeft, down, engine, scene);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    press(kRight, down, engine, scene);
                    break;
                case SDL_CONTROLLER_BUTTON_A:
                    press(kConfirm, down, engine, scene);
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                case SDL_CONTROLLER_BUTTON_B:
                    press(kBack, down, engine, scene);
                    break;
                default:
                    break;
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return true;
            // The axis runs from -32768 to 32767, so the stick must pass about 37% of its travel
            // to count; exactly 12000 is still centre.
            const int side = e.caxis.value < -kStickDeadZone  ? -1
                             : e.caxis.value > kStickDeadZone ? 1
                                                              : 0;
            if (side == stickSide_) return true;
            // The old side is let go before the new one is pressed, so a flick from left to right
            // within one event does both in order.
            if (stickSide_ != 0) steer(stickSide_ < 0 ? Steer::Left : Steer::Right, false, engine);
            stickSide_ = side;
            if (side != 0) steer(side < 0 ? Steer::Left : Steer::Right, true, engine);
            return true;
        }
        case SDL_WINDOWEVENT:
            // focused_ makes a repeated loss or gain do nothing, so pausing and resuming
            // alternate. Held pointers are cancelled because their release may go to another
            // window.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
                focused_ = false;
                pointers_.cancel(engine);
                if (focusPauses_) engine.setApplicationPaused(true);
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
                focused_ = true;
                if (focusPauses_) engine.setApplicationPaused(false);
            }
            return true;
        default:
            return false;
    }
}

void InputRouter::beginFrame(Engine& engine) {
    touch_.apply(engine.input());
}

}  // namespace varno::input
