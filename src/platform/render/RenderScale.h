#pragma once
// The scene's resolution on a software renderer, whose time grows with the pixels it shades:
// when frames run long the scene is drawn smaller and stretched to the window, and drawn full
// size again once there is time to spare. Both the typical frame (the median of a short window)
// and the slow tail (its 95th percentile, against the 60 Hz deadline) are watched: a few late
// frames in every half second shrink the scene as surely as slow ones throughout, while a single
// hitch does not. Stretching the picture costs a pass over the whole window, which on some
// renderers and sizes costs more than the pixels it spares: a step down whose frames come out
// slower is taken back at once, and not tried again for a while (twice as long after each such
// step). The interface is always drawn at full size. On a GPU the scale stays 1.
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
    // A step down is taken back when the median after it exceeds the one before by this share.
    static constexpr float kSlower = 1.05f;
    // Windows without a step down after the first one taken back.
    static constexpr int kFirstHold = 60;
    static constexpr int kLongestHold = kFirstHold * 64;

    explicit RenderScale(bool adaptive) : adaptive_(adaptive) {}
    // The wall time of one frame.
    void record(float frameMs);
    float scale() const { return scale_; }

private:
    void decide(float median, float tail);
    // True when the last step down made the frames slower: it is taken back.
    bool tookBack(float median);
    void grow(float median, float tail);

    bool adaptive_;
    float scale_ = 1.0f;
    std::array<float, kWindow> recent_{};
    std::size_t count_ = 0;
    float medianBeforeStep_ = 0.0f;  // > 0 only in the window right after a step down
    int hold_ = 0;                   // windows left before the next step down may be tried
    int nextHold_ = kFirstHold;
};

}  // namespace varno::render
