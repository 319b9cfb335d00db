/*
 * Turns an animator's state and flags into an extra local matrix. Each frame beginFrame stores the
 * clocks and advances a counter that local then reads, so beginFrame has to come first. The tilts,
 * keyed by animator address, are the only values eased from one frame to the next.
 */
#include "scenes/art/ModelMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Animator.h"

namespace varno::render {
namespace {

constexpr float kTiltDegrees = 9.0f;  // roll at full tilt
constexpr float kTiltYaw = 5.0f;      // the nose turns into the slide a little
constexpr float kTiltRate = 9.0f;     // per second, toward the flags' target
constexpr float kArrivalSeconds = 2.4f;

float easeOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
}

}  // namespace

void ModelMotion::beginFrame(double realtime, double gameTime, float dt, int sceneLoads) {
    // An animator in a new scene could get an old one's address and inherit its lean, so the map
    // is emptied.
    if (sceneLoads != sceneLoads_) {
        tilts_.clear();
        sceneLoads_ = sceneLoads;
    }
    realtime_ = realtime;
    gameTime_ = gameTime;
    dt_ = dt;
    ++frame_;
}

glm::mat4 ModelMotion::local(const Animator& a) {
    glm::mat4 m(1.0f);
    if (a.state() == "helicome") {
        // Halfway, at 1.2 s, easeOut(0.5) gives 0.875, which leaves an offset of (0, 1.125, -3)
        // and 2.25 degrees of pitch.
        const float t = easeOut(static_cast<float>(realtime_ - a.playedAt()) / kArrivalSeconds);
        m = glm::translate(m, Vec3(0.0f, 9.0f, -24.0f) * (1.0f - t));
        m = glm::rotate(m, glm::radians(18.0f * (1.0f - t)), Vec3(1, 0, 0));
    }
    if (a.getBool("helicopter")) {
        const float s = static_cast<float>(gameTime_);
        m = glm::translate(m, Vec3(0.0f, 0.18f * std::sin(s * 1.7f), 0.0f));
        m = glm::rotate(m, glm::radians(3.0f * std::sin(s * 1.1f)), Vec3(0, 0, 1));
    }
    const float target =
        (a.getBool("rightlong") ? 1.0f : 0.0f) - (a.getBool("leftlong") ? 1.0f : 0.0f);
    Tilt& tilt = tilts_[&a];
    // Repeated calls within a frame reuse the amount, so it eases once; the cap of 1 stops a long
    // dt overshooting.
    if (tilt.frame != frame_) {
        tilt.amount += (target - tilt.amount) * std::min(1.0f, kTiltRate * dt_);
        tilt.frame = frame_;
    }
    if (std::abs(tilt.amount) > 1e-3f) {
        // Roll outward from the turn, as a body leans on its springs.
        m = glm::rotate(m, glm::radians(kTiltYaw * tilt.amount), Vec3(0, 1, 0));
        m = glm::rotate(m, glm::radians(kTiltDegrees * tilt.amount), Vec3(0, 0, 1));
    }
    return m;
}

}  // namespace varno::render
