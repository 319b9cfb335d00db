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
    const float median = sorted[kWindow / 2];
    const float tail = sorted[kTail];
    if (median > kTargetMs || tail > kDeadlineMs) {
        scale_ = std::max(kSmallest, scale_ - kStep);
        return;
    }
    // Grow back only when the bigger picture, at its cost per pixel, would still be in time,
    // its slow frames included.
    const float bigger = std::min(1.0f, scale_ + kStep);
    const float ratio = (bigger * bigger) / (scale_ * scale_);
    if (bigger > scale_ && median * ratio < kTargetMs * 0.9f && tail * ratio < kDeadlineMs * 0.9f)
        scale_ = bigger;
}

}  // namespace varno::render
