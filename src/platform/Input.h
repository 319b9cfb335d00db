#pragma once
// Touch input as the behaviours read it: the number of touches and the first touch.
#include "platform/Math.h"

namespace varno {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
};

struct Input {
    int touchCount = 0;
    Touch touch;  // the first touch, valid while touchCount > 0
};

}  // namespace varno
