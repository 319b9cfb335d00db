/*
 * Gathers touch events between frames and turns them into one touch state per frame; apply clears
 * the one-frame flags, so it must run once a frame.
 */
#include "app/TouchTracker.h"

namespace varno::input {

void TouchTracker::down(const Vec2& position) {
    if (held_) return;
    held_ = true;
    began_ = true;
    ended_ = false;
    position_ = position;
}

void TouchTracker::move(const Vec2& position) {
    if (held_) position_ = position;
}

void TouchTracker::up(const Vec2& position) {
    if (!held_) return;
    held_ = false;
    ended_ = true;
    position_ = position;
}

void TouchTracker::apply(Input& input) {
    // Returning here leaves ended_ set for the next call. Down at (10,10) and up at (14,10) within
    // one frame give Began at (14,10), then Ended there with no movement.
    if (began_) {
        // A touch that went down and up within one frame still shows Ended in the next.
        input.touchCount = 1;
        input.touch = Touch{TouchPhase::Began, position_, Vec2(0.0f)};
        began_ = false;
        reported_ = position_;
        return;
    }
    if (held_) {
        // Several moves in one frame merge into one delta.
        const Vec2 delta = position_ - reported_;
        input.touchCount = 1;
        input.touch = Touch{delta == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved,
                            position_, delta};
    } else if (ended_) {
        input.touchCount = 1;
        input.touch = Touch{TouchPhase::Ended, position_, position_ - reported_};
        ended_ = false;
    } else {
        input.touchCount = 0;
        input.touch.deltaPosition = Vec2(0.0f);
    }
    reported_ = position_;
}

}  // namespace varno::input
