/*
 * Holds the fixed look of each setting and mixes them into one current look. In each frame the
 * caller clears the votes, casts new ones by setting and weight, then calls settle, which averages
 * the voted looks and eases toward the result. Settling does not clear the votes, so skipping that
 * step would let them pile up.
 */
#include "backend/render/SkyLook.h"

#include <algorithm>
#include <cmath>

#include "backend/art/Colour.h"

namespace varno::render {
namespace {

using art::hex;

// Indexed by the value of Setting, so the rows must stay in the enum's order. The last two numbers
// of a row are the fog's start and end.
const std::array<SkyLook, static_cast<std::size_t>(Setting::Count)> kLooks = {{
    // Country: a clear blue day.
    {hex(0x3b82db), hex(0xc4e2f6), hex(0xfff0d2) * 0.95f, hex(0xa9c8ea) * 0.62f,
     hex(0x7a8f5a) * 0.5f, 60.0f, 150.0f},
    // City: a hazy afternoon.
    {hex(0x4d6e9e), hex(0xdcccba), hex(0xffe6c4) * 0.9f, hex(0xb0bccc) * 0.6f, hex(0x80776e) * 0.5f,
     50.0f, 145.0f},
    // Desert: deep sky, hot pale horizon, strong sun.
    {hex(0x2a78d4), hex(0xf4dcae), hex(0xffe4b5) * 1.05f, hex(0xb7c7dc) * 0.55f,
     hex(0xb08a5a) * 0.55f, 65.0f, 155.0f},
    // Snow: pale and misty.
    {hex(0x87aad3), hex(0xe9f0f7), hex(0xf2f5ff) * 0.85f, hex(0xc5d6ea) * 0.7f,
     hex(0xb8c4d2) * 0.6f, 35.0f, 125.0f},
    // Showroom: a dark studio.
    {hex(0x0e111b), hex(0x272d45), hex(0xfff2de) * 0.85f, hex(0x8c96b8) * 0.55f,
     hex(0x3a3550) * 0.5f, 60.0f, 200.0f},
}};

}  // namespace

Setting settingOf(std::string_view mesh) {
    if (mesh == "env.country") return Setting::Country;
    if (mesh == "env.city") return Setting::City;
    if (mesh == "env.desert") return Setting::Desert;
    if (mesh == "env.snow") return Setting::Snow;
    if (mesh == "menu.showroom") return Setting::Showroom;
    return Setting::Count;
}

// Count, or a value out of range, falls back to the first row, Country.
const SkyLook& lookOf(Setting setting) {
    const auto i = static_cast<std::size_t>(setting);
    return kLooks[i < kLooks.size() ? i : 0];
}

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

// Count has no slot, so models that belong to no setting can be voted for without effect.
void SkyMood::vote(Setting setting, float weight) {
    const auto i = static_cast<std::size_t>(setting);
    if (i < votes_.size() && weight > 0.0f) votes_[i] += weight;
}

const SkyLook& SkyMood::settle(float dt) {
    float total = 0.0f;
    for (float v : votes_)
        total += v;
    // Returning here leaves snap_ set, so a pending jump waits for the first frame that has votes.
    if (total <= 0.0f) return current_;
    SkyLook target;
    bool first = true;
    float sofar = 0.0f;
    for (std::size_t i = 0; i < votes_.size(); ++i) {
        if (votes_[i] <= 0.0f) continue;
        const SkyLook& l = kLooks[i];
        sofar += votes_[i];
        // Keeps a running weighted mean: votes of 1, 1 and 2 blend by 1/2 and then 2/4, which
        // leaves shares of 0.25, 0.25 and 0.5.
        target = first ? l : blend(target, l, votes_[i] / sofar);
        first = false;
    }
    // The exponential makes the easing independent of the frame rate: one second covers about 78%
    // of the gap, in one step or in many. A negative dt counts as zero.
    const float t = snap_ ? 1.0f : 1.0f - std::exp(-1.5f * std::max(0.0f, dt));
    current_ = blend(current_, target, t);
    snap_ = false;
    return current_;
}

}  // namespace varno::render
