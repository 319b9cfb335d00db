/*
 * Works out a widget's motion from its animator's state name, flags and time since the state was
 * played. Nothing is stored between calls, so each frame is computed afresh.
 */
#include "scenes/art/UiMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"

namespace varno::ui {
namespace {

float clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// Overshoots a little, then settles at 1.
float backOut(float t) {
    // Gives 0 at t 0, peaks near 1.10 at about t 0.58 and ends at exactly 1.
    t = clamp01(t) - 1.0f;
    return 1.0f + t * t * (2.7f * t + 1.7f);
}

bool isBanner(const std::string& state) {
    return state == "checkpointanim" || state == "more2anim";
}

}  // namespace

Motion motionOf(const Animator& a, double now) {
    Motion m;
    const std::string& state = a.state();
    // Subtracted as doubles first, so a large clock value does not cost precision.
    const float t = static_cast<float>(now - a.playedAt());
    // A controller that was never played and has no flags waits for its first state: what it
    // animates is a banner or hint that shows only while its state plays.
    if (a.plays() == 0 && a.params().empty()) {
        m.hidden = true;
        return m;
    }
    if (isBanner(state)) {
        // Repeats the check on plays because a banner with flags passes the test above.
        if (a.plays() == 0 || t < 0.0f || t > kBannerSeconds) {
            m.hidden = true;
            return m;
        }
        const float in = backOut(t / 0.35f);
        // Stays 0 until 1.75 s, then reaches 1 at 2.2 s as the banner vanishes.
        const float out = clamp01((t - (kBannerSeconds - 0.45f)) / 0.45f);
        m.offset = Vec2(0.0f, 90.0f * (1.0f - in));
        m.scale = 1.0f + 0.15f * out;
        m.alpha = clamp01(t / 0.15f) * (1.0f - out);
    } else if (state == "showmission") {
        const float pop = std::sin(clamp01(t / 0.8f) * 3.14159f);
        m.scale = 1.0f + 0.12f * pop;
    } else if (state == "showmissionnormal") {
        m.offset = Vec2(-420.0f * (1.0f - backOut(t / 0.6f)), 0.0f);
    } else if (state == "shake") {
        const float left = 1.0f - clamp01(t / kShakeSeconds);
        m.offset = Vec2(16.0f * std::sin(t * 45.0f) * left, 0.0f);
    } else if (state == "blink") {
        // Three full cosine cycles in one second start and end at 1, so the blink stops without a
        // jump.
        const float on = t < kBlinkSeconds ? 0.5f + 0.5f * std::cos(t * 6.2831853f * 3.0f) : 1.0f;
        m.alpha = 0.2f + 0.8f * on;
        m.scale = 1.0f + 0.12f * (1.0f - on) * (t < kBlinkSeconds ? 1.0f : 0.0f);
    } else if (!state.empty() && t >= 0.0f && t < 0.35f) {
        m.scale = 0.9f + 0.1f * backOut(t / 0.35f);
    }
    if (a.getBool("spin")) {
        // Runs on the clock, not on t, so a new state does not restart the wobble; it adds to that
        // state's motion.
        const float s = static_cast<float>(now);
        m.turn += 7.0f * std::sin(s * 7.0f);
        m.scale *= 1.0f + 0.05f * std::sin(s * 3.5f);
    }
    return m;
}

}  // namespace varno::ui
