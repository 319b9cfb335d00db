#pragma once
// A tiny deterministic generator for placing scenery: the same seed builds the same model, and
// drawing from it never touches the game's own random numbers.
//
// Draw once a statement: the order in which a call's arguments (or the operands of + and *) are
// evaluated is each compiler's own choice, so two draws in one expression make a model that
// differs from one compiler to the next.
#include <cstdint>

#include "platform/Math.h"

namespace varno::art {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // Uniform in [a, b].
    float range(float a, float b) {
        state_ = state_ * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(state_ >> 8) / 16777215.0f;
    }
    // Each component uniform between those of `lo` and `hi`; z is drawn first, then y, then x,
    // the order the scenery was first made in.
    Vec3 inBox(const Vec3& lo, const Vec3& hi) {
        const float z = range(lo.z, hi.z);
        const float y = range(lo.y, hi.y);
        const float x = range(lo.x, hi.x);
        return {x, y, z};
    }
    int pick(int count) {
        const int i = static_cast<int>(range(0.0f, static_cast<float>(count)));
        return i < count ? i : count - 1;
    }
    bool chance(float p) { return range(0.0f, 1.0f) < p; }

private:
    std::uint32_t state_;
};

}  // namespace varno::art
