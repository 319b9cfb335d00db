/*
 * Mixes sky looks by weighted votes and eases the shown look toward the mix; a frame clears the
 * votes, casts new ones and then settles once, since only settling changes the shown look.
 */
#include "platform/render/SkyLook.h"

#include <algorithm>
#include <cmath>

namespace varno::render {
SkyLook blend(const SkyLook& a, const SkyLook& b, float t) {
    SkyLook out;
    out.zenith = glm::mix(a.zenith, b.zenith, t);
    out.horizon = glm::mix(a.horizon, b.horizon, t);
    out.sunColour = glm::mix(a.sunColour, b.sunColour, t);
    out.skyLight = glm::mix(a.skyLight, b.skyLight, t);
    out.groundLight = glm::mix(a.groundLight, b.groundLight, t);
    out.fogStart = a.fogStart + (b.fogStart - a.fogStart) * t;
    out.fogEnd = a.fogEnd + (b.fogEnd - a.fogEnd) * t;
    return out;
}

SkyMood::SkyMood(std::vector<SkyLook> looks)
    : looks_(std::move(looks)), votes_(looks_.size(), 0.0f), current_(looks_.at(0)) {}

void SkyMood::clear() {
    std::fill(votes_.begin(), votes_.end(), 0.0f);
}

void SkyMood::vote(int look, float weight) {
    if (look < 0 || static_cast<std::size_t>(look) >= votes_.size() || weight <= 0.0f) return;
    votes_[static_cast<std::size_t>(look)] += weight;
}

const SkyLook& SkyMood::settle(float dt) {
    float total = 0.0f;
    for (float v : votes_)
        total += v;
    // Returning here leaves a pending snap in place for the first settle that has votes.
    if (total <= 0.0f) return current_;
    SkyLook target;
    bool first = true;
    float sofar = 0.0f;
    for (std::size_t i = 0; i < votes_.size(); ++i) {
        if (votes_[i] <= 0.0f) continue;
        const SkyLook& l = looks_[i];
        sofar += votes_[i];
        // A running weighted mean: votes of 1 and 3 blend the second look in by 3/4, giving (a +
        // 3b) / 4.
        target = first ? l : blend(target, l, votes_[i] / sofar);
        first = false;
    }
    // The exponential keeps the pace independent of the frame rate: about 78% of the way in one
    // second, however many steps it is cut into.
    const float t = snap_ ? 1.0f : 1.0f - std::exp(-1.5f * std::max(0.0f, dt));
    current_ = blend(current_, target, t);
    snap_ = false;
    return current_;
}

}  // namespace varno::render
