#pragma once
// Input as a platform layer hands it to the program, free of any window library: pointers on the
// drawing surface, keys by name and the gamepad's buttons and stick. The program decides what
// each one does (pointer routing, key routing).
#include <string_view>

#include "platform/Math.h"

namespace varno {

// Pointer 0 is the mouse, 1.. are fingers. Positions are pixels of the drawing surface from its
// top left corner.
struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Down;
    int pointer = 0;
    Vec2 pixel{0.0f};
};

// A key by the name SDL gives it ("Escape", "Left", "A", "Return"); repeats are not sent.
struct KeyEvent {
    std::string_view name;
    bool down = true;
};

enum class PadButton { DpadLeft, DpadRight, South, East, Start, DpadUp, DpadDown };

struct PadEvent {
    PadButton button = PadButton::South;
    bool down = true;
};

// The left stick across, -1 (left) to 1 (right).
struct StickEvent {
    float x = 0.0f;
};

}  // namespace varno
