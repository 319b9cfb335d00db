/*
 * Translates SDL input into calls on PlatformEvents: pointer, pad, stick and key. translate offers
 * an event to the pointer code, then to the controller code, then treats it as a key, and stops at
 * the first that takes it. The open controller is the only state kept, so presses and releases are
 * passed on as they come, without being paired or counted.
 */
#include "backend/input/SdlInput.h"

namespace varno::input {
namespace {

constexpr int kMousePointer = 0;
constexpr int kMaxFingers = 7;  // pointers 1..7
// SDL's axis runs from -32768 to 32767, so full right gives exactly 1 and full left a hair beyond
// -1.
constexpr float kStickRange = 32767.0f;

}  // namespace

SdlInput::SdlInput() {
    // The mouse and fingers are told apart here; neither stands in for the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Opens a controller that is already plugged in; one plugged in later comes through the
    // device-added event.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
            openController(i);
}

SdlInput::~SdlInput() {
    if (controller_) SDL_GameControllerClose(controller_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::openController(int index) {
    // Does nothing once a controller is open, so a second report of the same device is harmless.
    if (!controller_ && SDL_IsGameController(index)) controller_ = SDL_GameControllerOpen(index);
}

bool SdlInput::pointerEvent(const SDL_Event& e, const Surface& surface, PlatformEvents& events) {
    using Kind = PointerEvent::Kind;
    // The mouse comes in window points: at 2 pixels per point, (100, 50) becomes (200, 100). y
    // still counts from the top.
    const auto mouse = [&](float x, float y) { return Vec2(x, y) * surface.pixelsPerPoint; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                return false;
            events.pointer({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, kMousePointer,
                            mouse(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            events.pointer({Kind::Move, kMousePointer,
                            mouse(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const Kind kind = e.type == SDL_FINGERDOWN ? Kind::Down
                              : e.type == SDL_FINGERUP ? Kind::Up
                                                       : Kind::Move;
            // Keeps 0 for the mouse and wraps finger ids into 1 to 7: id 9 gives 1 + 9 % 7 = 3,
            // the same pointer as id 2.
            const int pointer = 1 + static_cast<int>(e.tfinger.fingerId % kMaxFingers);
            // Fingers come as fractions, so 0.5 on a surface 1280 wide is 640, with no use of
            // pixelsPerPoint.
            events.pointer({kind, pointer,
                            Vec2(e.tfinger.x * static_cast<float>(surface.pixelWidth),
                                 e.tfinger.y * static_cast<float>(surface.pixelHeight))});
            return true;
        }
        default:
            return false;
    }
}

bool SdlInput::controllerEvent(const SDL_Event& e, PlatformEvents& events) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    events.pad({PadButton::DpadLeft, down});
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    events.pad({PadButton::DpadRight, down});
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    events.pad({PadButton::DpadUp, down});
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    events.pad({PadButton::DpadDown, down});
                    break;
                case SDL_CONTROLLER_BUTTON_A:
                    events.pad({PadButton::South, down});
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    events.pad({PadButton::East, down});
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    events.pad({PadButton::Start, down});
                    break;
                // A button without a mapping sends nothing, yet the event still counts as input.
                default:
                    break;
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            // The position is passed on with no dead zone, so the receiver must allow for a stick
            // that rests off centre. Other axes are taken and dropped.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                events.stick({static_cast<float>(e.caxis.value) / kStickRange});
            return true;
        default:
            return false;
    }
}

bool SdlInput::translate(const SDL_Event& e, const Surface& surface, PlatformEvents& events) {
    if (pointerEvent(e, surface, events) || controllerEvent(e, events)) return true;
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    // A repeat is swallowed: it returns true like other key events but sends nothing.
    if (!e.key.repeat) events.key({SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN});
    return true;
}

}  // namespace varno::input
