/*
 * Adjusts the picture's scale to the measured frame times. record gathers a full window and passes
 * its median and a slow-end sample to decide, which first checks whether the last shrink helped,
 * then shrinks, holds or grows by one step.
 */
#include "platform/render/RenderScale.h"

#include <algorithm>

namespace varno::render {

void RenderScale::record(float frameMs) {
    if (!adaptive_) return;
    recent_[count_++] = frameMs;
    if (count_ < recent_.size()) return;
    count_ = 0;
    std::array<float, kWindow> sorted = recent_;
    std::sort(sorted.begin(), sorted.end());
    decide(sorted[kWindow / 2], sorted[kTail]);
}

void RenderScale::decide(float median, float tail) {
    if (tookBack(median)) return;
    if (hold_ > 0) --hold_;
    if (median > kTargetMs || tail > kDeadlineMs) {
        const float smaller = std::max(kSmallest, scale_ - kStep);
        if (hold_ > 0 || smaller >= scale_) return;
        medianBeforeStep_ = median;
        scale_ = smaller;
        return;
    }
    grow(median, tail);
}

// Judges a shrink once, on the next window. If the median rose beyond the kSlower factor, the step
// is undone and shrinking waits; each such failure doubles the next wait, up to kLongestHold.
bool RenderScale::tookBack(float median) {
    const float before = medianBeforeStep_;
    medianBeforeStep_ = 0.0f;
    if (before <= 0.0f || median <= before * kSlower) return false;
    scale_ = std::min(1.0f, scale_ + kStep);
    hold_ = nextHold_;
    nextHold_ = std::min(kLongestHold, nextHold_ * 2);
    return true;
}

// Grow back only when the bigger picture, at its cost per pixel, would still be in time, its
// slow frames included.
void RenderScale::grow(float median, float tail) {
    const float bigger = std::min(1.0f, scale_ + kStep);
    // Cost follows area: going from 0.8 to 0.9 would be 0.81 / 0.64, about 1.27 times the pixels.
    const float ratio = (bigger * bigger) / (scale_ * scale_);
    if (bigger > scale_ && median * ratio < kTargetMs * 0.9f && tail * ratio < kDeadlineMs * 0.9f)
        scale_ = bigger;
}

}  // namespace varno::render
