#pragma once
// The first touch as the game reads it (Input: count, phase, movement), fed by mouse drags and
// fingers. A touch that begins shows Began for one frame, then Moved or Stationary while it is
// held; its release shows Ended for one frame. Positions are pixels from the bottom left.
#include "platform/Input.h"

namespace varno::input {

class TouchTracker {
public:
    void down(const Vec2& position);
    void move(const Vec2& position);
    void up(const Vec2& position);
    // Writes the coming frame's touch into `input` and starts collecting the next frame's.
    void apply(Input& input);

private:
    bool held_ = false;
    bool began_ = false;  // went down since the last frame
    bool ended_ = false;  // went up since the last frame
    Vec2 position_{0.0f};
    Vec2 reported_{0.0f};  // position given to the last frame
};

}  // namespace varno::input
