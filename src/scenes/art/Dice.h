#pragma once
// A tiny deterministic generator for placing scenery: the same seed builds the same model, and
// drawing from it never touches the game's own random numbers.
#include <cstdint>

namespace varno::art {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // Uniform in [a, b].
    float range(float a, float b) {
        state_ = state_ * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(state_ >> 8) / 16777215.0f;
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
