/*
 * Keeps one table of sky looks, indexed by Setting. A mesh name becomes a Setting, which then
 * selects a row, while the whole table can be copied out in the same order.
 */
#include "scenes/art/SkyLooks.h"

#include <array>

#include "platform/art/Colour.h"
#include "scenes/Meshes.h"

namespace varno::art {
namespace {

// Rows must follow the order of Setting. An extra row fails to compile, but a missing one would
// silently leave a zeroed look at the end.
const std::array<render::SkyLook, static_cast<std::size_t>(Setting::Count)> kLooks = {{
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

// The whole name must match, not just a prefix.
Setting settingOf(std::string_view mesh) {
    if (mesh == meshes::kCountry) return Setting::Country;
    if (mesh == meshes::kCity) return Setting::City;
    if (mesh == meshes::kDesert) return Setting::Desert;
    if (mesh == meshes::kSnow) return Setting::Snow;
    if (mesh == meshes::kShowroom) return Setting::Showroom;
    return Setting::Count;
}

const render::SkyLook& lookOf(Setting setting) {
    const auto i = static_cast<std::size_t>(setting);
    // Count, the answer for an unknown mesh, is past the end and falls back to row 0, Country.
    return kLooks[i < kLooks.size() ? i : 0];
}

std::vector<render::SkyLook> skyLooks() {
    return {kLooks.begin(), kLooks.end()};
}

}  // namespace varno::art
