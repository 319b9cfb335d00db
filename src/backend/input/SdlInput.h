#pragma once
// SDL's input events as the platform's: the mouse and fingers as pointers in drawable pixels,
// keys by SDL's names (repeats dropped), the first game controller's d-pad, south, east and start
// buttons and its left stick across. What any of it does is the program's to decide.
#include <SDL.h>

#include "platform/PlatformLayer.h"

namespace varno::input {

// Where SDL's coordinates land on the drawing surface.
struct Surface {
    float pixelsPerPoint = 1.0f;  // window points to drawable pixels, for the mouse
    int pixelWidth = 1;           // fingers come as fractions of the surface
    int pixelHeight = 1;
};

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Hands the event to `events` when it is input; false when it is not.
    bool translate(const SDL_Event& event, const Surface& surface, PlatformEvents& events);

private:
    bool pointerEvent(const SDL_Event& e, const Surface& surface, PlatformEvents& events);
    bool controllerEvent(const SDL_Event& e, PlatformEvents& events);
    void openController(int index);

    SDL_GameController* controller_ = nullptr;
};

}  // namespace varno::input
