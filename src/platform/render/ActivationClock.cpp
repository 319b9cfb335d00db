#include "platform/render/ActivationClock.h"

namespace varno::render {

void ActivationClock::beginFrame(long frame, int sceneLoads) {
    if (sceneLoads != sceneLoads_) {
        seen_.clear();
        sceneLoads_ = sceneLoads;
    }
    // Drawing the same engine frame again (a screenshot) must not age anything.
    if (frame != frame_) previousFrame_ = frame_;
    frame_ = frame;
}

float ActivationClock::age(const GameObject* object, double now) {
    auto [it, fresh] = seen_.try_emplace(object);
    Seen& s = it->second;
    const bool continuous = !fresh && (s.lastFrame == frame_ || s.lastFrame == previousFrame_);
    if (!continuous) s.since = now;
    s.lastFrame = frame_;
    return static_cast<float>(now - s.since);
}

}  // namespace varno::render
