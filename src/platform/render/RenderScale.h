#pragma once
// The scene's resolution on a software renderer, whose time grows with the pixels it shades:
// when frames run long the scene is drawn smaller and stretched to the window, and drawn full
// size again once there is time to spare. Both the typical frame (the median of a short window)
// and the slow tail (its 95th percentile, against the 60 Hz deadline) are watched: a few late
// frames in every half second shrink the scene as surely as slow ones throughout, while a single
// hitch does not. The interface is always drawn at full size. On a GPU the scale stays 1.
#include <array>

namespace varno::render {

class RenderScale {
public:
    static constexpr float kSmallest = 0.7f;
    static constexpr float kStep = 0.1f;
    static constexpr float kTargetMs = 15.0f;    // a 60 Hz frame with a little to spare
    static constexpr float kDeadlineMs = 16.7f;  // a 60 Hz frame
    static constexpr std::size_t kWindow = 30;   // frames between decisions
    static constexpr std::size_t kTail = kWindow * 95 / 100;  // the 95th percentile's rank

    explicit RenderScale(bool adaptive) : adaptive_(adaptive) {}
    // The wall time of one frame.
    void record(float frameMs);
    float scale() const { return scale_; }

private:
    bool adaptive_;
    float scale_ = 1.0f;
    std::array<float, kWindow> recent_{};
    std::size_t count_ = 0;
};

}  // namespace varno::render
