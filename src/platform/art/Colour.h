#pragma once
// Colours for the art: 0xRRGGBB literals, mixing and packing into vertices.
#include <cstdint>

#include "platform/Math.h"

namespace varno::art {

using Rgb = Vec3;

constexpr Rgb hex(std::uint32_t rgb) {
    return Rgb(static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
               static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
               static_cast<float>(rgb & 0xff) / 255.0f);
}

inline Rgb mix(const Rgb& a, const Rgb& b, float t) {
    return a + (b - a) * t;
}

std::uint32_t pack(const Rgb& c, float alpha);

}  // namespace varno::art
