// The four environment sets beside the road, one segment (35) long and reaching 60 to each side.
// Each has its own ground colour, props and skyline, so a change of set reads at a glance.
#include <algorithm>
#include <array>

#include "scenes/art/Models.h"
#include "scenes/art/SceneryParts.h"

namespace varno::art {
namespace {

constexpr float kNear = 4.2f;  // where the road's shoulder ends
constexpr float kFar = 60.0f;
constexpr float kEdge = kHalfSegment - 1.0f;  // props keep this far from the segment's ends

// Spreads `count` positions over z, jittered, inside the segment.
float spread(Dice& dice, int i, int count) {
    const float step = 2.0f * kEdge / static_cast<float>(count);
    return -kEdge + step * (static_cast<float>(i) + dice.range(0.2f, 0.8f));
}

// The i-th of `count` props on side s (-1 left, 1 right), between `near` and `far` from the
// road's centre. Its z is drawn before its x, the order the sets were first made in.
Vec3 placed(Dice& dice, float s, float near, float far, int i, int count, float y = 0.0f) {
    const float z = spread(dice, i, count);
    const float x = s * dice.range(near, far);
    return {x, y, z};
}

}  // namespace

Mesh countrySet() {
    MeshBuilder b;
    Dice dice(11);
    const std::array<Rgb, 4> fields = {hex(0x6fb342), hex(0x8cc152), hex(0xc9c45a), hex(0x5a9e3a)};
    const std::array<Rgb, 3> leaves = {hex(0x3f8f3a), hex(0x4ea644), hex(0x2f7a35)};
    for (float s : {-1.0f, 1.0f}) {
        ground(b, s * kNear, s * 9.0f, -0.02f, hex(0x76b84a));
        // Strips of fields across the far ground.
        float x = 9.0f;
        for (int i = 0; x < kFar; ++i) {
            const float w = dice.range(7.0f, 14.0f);
            ground(b, s * x, s * std::min(kFar, x + w), -0.02f - 0.005f * (i % 2),
                   fields[static_cast<std::size_t>(dice.pick(4))]);
            x += w;
        }
        fence(b, s * 6.0f, -kHalfSegment + 1.25f, kHalfSegment - 1.25f, hex(0x9b6b3e));
        // Each tree's colour, then its height, then where it stands.
        for (int i = 0; i < 6; ++i) {
            const Rgb& colour = leaves[static_cast<std::size_t>(dice.pick(3))];
            const float height = dice.range(2.6f, 4.0f);
            roundTree(b, placed(dice, s, 8.0f, 14.0f, i, 6), height, colour, dice);
        }
        for (int i = 0; i < 5; ++i) {
            const Rgb& colour = leaves[static_cast<std::size_t>(dice.pick(3))];
            const float height = dice.range(3.5f, 6.0f);
            roundTree(b, placed(dice, s, 22.0f, 50.0f, i, 5), height, colour, dice);
        }
        for (int i = 0; i < 3; ++i)
            bush(b, placed(dice, s, 6.6f, 8.0f, i, 3), 0.5f, hex(0x4f9a3c), dice);
        // Hay bales in the near field.
        b.color(hex(0xe0c062));
        for (int i = 0; i < 2; ++i) {
            const Vec3 at = placed(dice, s, 15.0f, 20.0f, i, 2, 0.45f);
            b.cylinder(at - Vec3(0.5f, 0.0f, 0.0f), at + Vec3(0.5f, 0.0f, 0.0f), 0.45f, 8);
        }
    }
    // A red barn on the left, a farmhouse on the right.
    house(b, Vec3(-17.0f, 0.0f, 4.0f), Vec3(5.0f, 3.2f, 7.0f), hex(0xb7332a), hex(0x5b5f66));
    house(b, Vec3(19.0f, 0.0f, -6.0f), Vec3(4.0f, 2.6f, 5.0f), hex(0xf1e6cf), hex(0x8a3b2a));
    return b.finish();
}

Mesh citySet() {
    MeshBuilder b;
    Dice dice(23);
    const std::array<Rgb, 6> walls = {hex(0xb8bfc9), hex(0xd9c6a5), hex(0x8c9aab),
                                      hex(0xc77f5a), hex(0x6f7f93), hex(0xe3e0d8)};
    for (float s : {-1.0f, 1.0f}) {
        ground(b, s * kNear, s * 7.2f, 0.06f, hex(0xb3b6bb));  // pavement
        ground(b, s * 7.2f, s * kFar, -0.02f, hex(0x6d7178));
        b.color(hex(0x8d9197))
            .box(Vec3(s * kNear - 0.1f, -0.1f, -kHalfSegment),
                 Vec3(s * kNear + 0.1f, 0.12f, kHalfSegment));
        for (float z : {-8.75f, 8.75f})
            streetLight(b, Vec3(s * 4.7f, 0.06f, z), s);
        // The first row of buildings along the pavement, then taller ones behind.
        float z = -kHalfSegment + 0.5f;
        while (z < kHalfSegment - 3.0f) {
            const float depth = std::min(dice.range(5.0f, 9.0f), kHalfSegment - 0.5f - z);
            const float width = dice.range(6.0f, 10.0f);
            const Vec3 size(width, dice.range(5.0f, 14.0f), depth - 0.6f);
            building(b, Vec3(s * (7.8f + width * 0.5f), 0.06f, z + depth * 0.5f), size,
                     walls[static_cast<std::size_t>(dice.pick(6))], dice);
            z += depth;
        }
        for (int i = 0; i < 3; ++i) {
            const Vec3 size = dice.inBox(Vec3(8.0f, 16.0f, 7.0f), Vec3(12.0f, 30.0f, 9.0f));
            const Rgb& wall = walls[static_cast<std::size_t>(dice.pick(6))];
            building(b, placed(dice, s, 26.0f, 40.0f, i, 3), size, wall, dice);
        }
        // Little trees in planters on the pavement.
        for (float pz : {-13.0f, 0.0f, 13.0f}) {
            b.color(hex(0x7d756b)).boxAt(Vec3(s * 6.4f, 0.3f, pz), Vec3(0.6f, 0.5f, 0.6f));
            b.color(hex(0x3d8a3f))
                .ball(Vec3(s * 6.4f, 1.2f, pz), Vec3(0.5f), 0, 0.2f,
                      static_cast<unsigned>(pz + 40.0f));
        }
    }
    return b.finish();
}

Mesh desertSet() {
    MeshBuilder b;
    Dice dice(37);
    for (float s : {-1.0f, 1.0f}) {
        ground(b, s * kNear, s * kFar, -0.02f, hex(0xe2be7e));
        // Dunes: where each lies, then its depth and width.
        for (int i = 0; i < 4; ++i) {
            const Vec3 at = placed(dice, s, 10.0f, 45.0f, i, 4, -0.4f);
            const float depth = dice.range(3.0f, 5.0f);
            const float width = dice.range(4.0f, 7.0f);
            b.color(hex(0xd9ae6a)).ball(at, Vec3(width, 1.0f, depth), 1);
        }
        // Cacti and rocks: each one's size, then where it stands.
        for (int i = 0; i < 5; ++i) {
            const float height = dice.range(1.4f, 2.6f);
            cactus(b, placed(dice, s, 6.5f, 16.0f, i, 5), height, dice);
        }
        for (int i = 0; i < 5; ++i) {
            const float size = dice.range(0.4f, 1.2f);
            rock(b, placed(dice, s, 5.5f, 25.0f, i, 5), size, hex(0xb0643a), dice);
        }
        for (int i = 0; i < 4; ++i)
            bush(b, placed(dice, s, 5.0f, 12.0f, i, 4), 0.35f, hex(0x9c8a4a), dice);
        // Mesas on the skyline.
        const float mesaZ = dice.range(-8.0f, 8.0f);
        const float mesaX = s * dice.range(38.0f, 50.0f);
        const Vec3 mesa(mesaX, 0.0f, mesaZ);
        b.color(hex(0xc0623a));
        b.taper(mesa, Vec2(7.0f, 7.0f), Vec2(5.0f, 5.5f), 9.0f, Vec2(0.0f, 0.5f));
        b.color(hex(0xd9824e));
        b.taper(mesa + Vec3(0.0f, 9.0f, 0.0f), Vec2(5.0f, 5.5f), Vec2(4.6f, 5.0f), 0.6f,
                Vec2(0.0f, 0.5f));
    }
    // A telegraph pole line on the right.
    b.paint(false).color(hex(0x7a5a3a));
    for (float z : {-12.0f, 5.5f}) {
        b.cylinder(Vec3(5.6f, 0.0f, z), Vec3(5.6f, 4.6f, z), 0.08f, 5);
        b.boxAt(Vec3(5.6f, 4.3f, z), Vec3(1.2f, 0.1f, 0.1f));
    }
    return b.finish();
}

Mesh snowSet() {
    MeshBuilder b;
    Dice dice(53);
    for (float s : {-1.0f, 1.0f}) {
        ground(b, s * kNear, s * kFar, -0.02f, hex(0xeef3f8));
        for (int i = 0; i < 4; ++i)
            bush(b, placed(dice, s, 5.0f, 7.0f, i, 4, -0.1f), 0.8f, hex(0xf7fafd), dice);
        // Pines: whether snow lies on them, their height, then where they stand.
        for (int i = 0; i < 8; ++i) {
            const float height = dice.range(3.0f, 5.0f);
            pine(b, placed(dice, s, 7.5f, 16.0f, i, 8), height, true);
        }
        for (int i = 0; i < 6; ++i) {
            const bool snowy = dice.chance(0.6f);
            const float height = dice.range(5.0f, 8.0f);
            pine(b, placed(dice, s, 18.0f, 40.0f, i, 6), height, snowy);
        }
        for (int i = 0; i < 3; ++i) {
            const float size = dice.range(0.4f, 0.9f);
            rock(b, placed(dice, s, 6.0f, 20.0f, i, 3), size, hex(0x8fa3b8), dice);
        }
        // A snowy mountain behind.
        const float peakZ = dice.range(-6.0f, 6.0f);
        const float peakX = s * dice.range(42.0f, 52.0f);
        const Vec3 peak(peakX, 0.0f, peakZ);
        b.color(hex(0x7c8fa6)).cone(peak, peak + Vec3(0.0f, 16.0f, 0.0f), 12.0f, 7);
        b.color(hex(0xf7fbff))
            .cone(peak + Vec3(0.0f, 10.0f, 0.0f), peak + Vec3(0.0f, 16.3f, 0.0f), 4.6f, 7);
    }
    // A log cabin with a snow roof and a snowman by the road.
    house(b, Vec3(-14.0f, 0.0f, -4.0f), Vec3(4.0f, 2.4f, 5.0f), hex(0x8a5a34), hex(0xf5f8fb));
    b.color(hex(0xffffff));
    b.ball(Vec3(6.2f, 0.35f, 9.0f), Vec3(0.4f), 1);
    b.ball(Vec3(6.2f, 0.95f, 9.0f), Vec3(0.28f), 1);
    b.paint(false)
        .color(hex(0xff7a1a))
        .cone(Vec3(6.2f, 0.97f, 8.8f), Vec3(6.05f, 0.97f, 8.55f), 0.05f, 5);
    b.color(hex(0x1a1a1a)).cylinder(Vec3(6.2f, 1.18f, 9.0f), Vec3(6.2f, 1.42f, 9.0f), 0.16f, 8);
    return b.finish();
}

}  // namespace varno::art
