#pragma once
// Meshes made by code: flat-shaded triangles with vertex colours, grouped by how they blend.
// Coordinates are the game's: x right, y up, z ahead; a model's origin is the centre of its
// footprint on the ground.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace varno::art {

// How the shaders treat a vertex.
enum class Look : std::uint8_t {
    Lit = 0,      // lit by the sun and the sky
    Glow = 1,     // shows its own colour, unlit (lamps, windows, flames)
    BlinkA = 2,   // a light that is on in the first half of each blink
    BlinkB = 3,   // ... and one that is on in the second half
    Burst = 4,    // a particle thrown along `motion` over the effect's life
    Streak = 5,   // a speed line running backwards: motion = (phase, speed, run length)
    Flicker = 6,  // a flame stretching along -z: motion = (phase, 0, z of its root)
    Pulse = 7,    // grows and shrinks with a slow beat about the model's origin
    Swell = 8,    // grows and fades over the effect's life, drifting along `motion`
};

enum class Material : std::uint8_t { Opaque = 0, Additive = 1, Blend = 2 };
inline constexpr std::size_t kMaterialCount = 3;

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};      // of its face, outward
    std::uint32_t color = 0xffffffffu;  // RGBA8, red in the low byte
    Vec3 motion{0.0f};
    float code = 0.0f;  // Look, plus 16 when the model's tint applies to this vertex
};

struct Mesh {
    // Triangle lists, three vertices each, one list per material.
    std::array<std::vector<Vertex>, kMaterialCount> parts;
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    std::size_t vertexCount() const;
    bool empty() const { return vertexCount() == 0; }
};

}  // namespace varno::art
