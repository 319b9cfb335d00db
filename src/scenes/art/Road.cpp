// The road segment (five lanes of 1.4, x -3.5 .. 3.5, 35 long), the checkpoint gate and the arch
// that marks a change of scenery. Dashes and rail posts repeat with a period that divides 35, so
// segments placed end to end join without a seam.
#include "scenes/art/Models.h"
#include "scenes/art/Palette.h"
#include "scenes/art/SceneryParts.h"

namespace varno::art {
namespace {

using namespace palette;

// Five lanes of 1.4 make the 7.0 width, so lane edges fall at x ±0.7, ±2.1 and ±3.5. The dash
// positions below are written out as numbers and must change along with this value.
constexpr float kLane = 1.4f;
constexpr float kHalfRoad = 3.5f;
const Vec3 kUp(0.0f, 1.0f, 0.0f);  // markings are flat, one-sided, seen from above

void rail(MeshBuilder& b, float x) {
    b.color(hex(0x9aa1ab));
    // Posts run from z -16.25 to 16.25. The next segment's first post lands at 18.75, again 2.5
    // further on, so the spacing holds across the joint.
    for (float z = -kHalfSegment + 1.25f; z < kHalfSegment; z += 2.5f)
        b.boxAt(Vec3(x, 0.3f, z), Vec3(0.08f, 0.6f, 0.08f));
    b.color(hex(0xc3c9d1));
    b.box(Vec3(x - 0.05f, 0.36f, -kHalfSegment), Vec3(x + 0.05f, 0.52f, kHalfSegment));
}

}  // namespace

// Builds the slab with its top at y 0, then lays flat markings at small rising heights: wheel
// tracks at 0.002, lines at 0.006. Equal heights would make overlapping surfaces flicker.
Mesh roadSegment() {
    MeshBuilder b;
    b.paint(true).color(hex(0x3d4148));
    b.box(Vec3(-kHalfRoad, -0.12f, -kHalfSegment), Vec3(kHalfRoad, 0.0f, kHalfSegment));
    // Darker wheel tracks down the middle of each lane.
    b.color(hex(0x373a40));
    for (int lane = -2; lane <= 2; ++lane) {
        const float x = static_cast<float>(lane) * kLane;
        // Two strips per lane, 0.3 either side of its centre: lane 1 is centred on 1.4, so its
        // tracks lie at 1.1 and 1.7.
        for (float side : {-0.3f, 0.3f})
            b.facing(Vec3(x + side, 0.002f, 0.0f), kUp, Vec2(0.24f, 2.0f * kHalfSegment));
    }
    b.paint(false).color(kWhite);
    // Seven dashes per line, centred from z -15 to 15. The next segment's first is at 20, which
    // keeps the step of 5.
    for (float x : {-2.1f, -0.7f, 0.7f, 2.1f})
        for (float z = -15.0f; z <= 15.0f; z += 5.0f)
            b.facing(Vec3(x, 0.006f, z), kUp, Vec2(0.1f, 2.4f));
    b.color(hex(0xf2c230));
    for (float x : {-3.3f, 3.3f})
        b.facing(Vec3(x, 0.006f, 0.0f), kUp, Vec2(0.12f, 2.0f * kHalfSegment));
    // Kerbs and shoulders, then the rails.
    b.paint(true).color(hex(0xa9adb3));
    for (float side : {-1.0f, 1.0f}) {
        // The side picks the x values so that the lower corner comes first: -4.2 to -3.5 on the
        // left, 3.5 to 4.2 on the right.
        b.box(Vec3(side > 0 ? kHalfRoad : -4.2f, -0.12f, -kHalfSegment),
              Vec3(side > 0 ? 4.2f : -kHalfRoad, 0.05f, kHalfSegment));
        b.color(hex(0xd8473a));
        // Each 2.5 step is half red stripe, half bare kerb: the first stripe covers z -17.5 to
        // -16.25, and the next starts at -15.
        for (float z = -kHalfSegment; z < kHalfSegment; z += 2.5f) {
            b.facing(Vec3(side * kHalfRoad, 0.07f, z + 0.625f), kUp, Vec2(0.2f, 1.25f));
            // The stripe above is 0.2 wide and centred on the kerb's edge, so it reaches 0.1 over
            // the road. This upright face closes that overhang from y 0 to 0.07, turned toward the
            // road.
            b.facing(Vec3(side * (kHalfRoad - 0.1f), 0.035f, z + 0.625f), Vec3(-side, 0.0f, 0.0f),
                     Vec2(1.25f, 0.07f));
        }
        b.color(hex(0xa9adb3));
        rail(b, side * 4.0f);
    }
    return b.finish();
}

Mesh checkpointGate() {
    MeshBuilder b;
    const Rgb blue = hex(0x1d5fd1);
    // Pillars, a chequered beam across the top and a glowing strip under it.
    for (float side : {-1.0f, 1.0f}) {
        b.color(blue);
        b.box(Vec3(side * 4.0f - 0.25f, 0.0f, -0.25f), Vec3(side * 4.0f + 0.25f, 3.0f, 0.25f));
        b.color(kWhite).box(Vec3(side * 4.0f - 0.3f, 0.0f, -0.3f),
                            Vec3(side * 4.0f + 0.3f, 0.3f, 0.3f));
        b.paint(false).color(hex(0xff3b30));
        b.cone(Vec3(side * 4.0f, 3.0f, 0.0f), Vec3(side * 4.0f, 3.55f, 0.0f), 0.25f, 8);
        // Undoes the cone's setting, which would otherwise carry over to the second pillar.
        b.paint(true);
    }
    // Sixteen squares of 0.5 span x -4 to 4, from pillar centre to pillar centre, in two rows from
    // y 2.4 to the pillar tops at 3.0.
    for (int i = 0; i < 16; ++i)
        for (int row = 0; row < 2; ++row) {
            const float x = -4.0f + 0.5f * static_cast<float>(i);
            const bool dark = (i + row) % 2 == 0;
            b.paint(false).color(dark ? kBlack : kWhite);
            b.box(Vec3(x, 2.4f + 0.3f * row, -0.18f), Vec3(x + 0.5f, 2.7f + 0.3f * row, 0.18f));
        }
    b.look(Look::Glow).color(hex(0x63ff7a));
    // Fits exactly between the pillars' inner faces at x ±3.75, touching the beam's underside at
    // 2.4.
    b.box(Vec3(-3.75f, 2.3f, -0.12f), Vec3(3.75f, 2.4f, 0.12f));
    // The line on the road.
    b.look(Look::Lit);
    for (int i = 0; i < 28; ++i)
        for (int row = 0; row < 2; ++row) {
            const float x = -3.5f + 0.25f * static_cast<float>(i);
            b.color((i + row) % 2 == 0 ? kBlack : kWhite);
            // Squares of 0.25, 28 across, fill the road's 7.0 width. At y 0.01 they lie above the
            // lane markings' 0.006.
            b.facing(Vec3(x + 0.125f, 0.01f, -0.125f + 0.25f * row), kUp, Vec2(0.25f, 0.25f));
        }
    b.plain();
    return b.finish();
}

Mesh transitionArch() {
    MeshBuilder b;
    const Rgb stone = hex(0xc9b48a);
    const Rgb banner = hex(0xff8a1f);
    for (float side : {-1.0f, 1.0f}) {
        b.color(stone);
        // The columns stand at x ±4.7, beyond the kerbs' outer edge at 4.2.
        b.taper(Vec3(side * 4.7f, 0.0f, 0.0f), Vec2(0.45f, 0.45f), Vec2(0.32f, 0.32f), 4.2f);
        b.color(stone * 0.85f).boxAt(Vec3(side * 4.7f, 4.3f, 0.0f), Vec3(0.8f, 0.2f, 0.8f));
        b.paint(false).color(hex(0xe23b3b));
        b.cylinder(Vec3(side * 4.7f, 4.4f, 0.0f), Vec3(side * 4.7f, 5.6f, 0.0f), 0.03f, 4);
        // Subtracting side * 0.7 makes both flags point inward, over the road.
        b.quad(Vec3(side * 4.7f, 5.6f, 0.0f), Vec3(side * 4.7f - side * 0.7f, 5.45f, 0.0f),
               Vec3(side * 4.7f - side * 0.7f, 5.15f, 0.0f), Vec3(side * 4.7f, 5.1f, 0.0f));
        b.paint(true);
    }
    b.color(stone);
    b.box(Vec3(-5.1f, 3.7f, -0.3f), Vec3(5.1f, 4.2f, 0.3f));
    b.color(banner);
    b.box(Vec3(-3.2f, 2.9f, -0.1f), Vec3(3.2f, 3.7f, 0.1f));
    b.paint(false).look(Look::Glow).color(hex(0xfff3c4));
    for (int i = 0; i < 7; ++i) {
        const float x = -2.7f + 0.9f * static_cast<float>(i);
        // The blocks are 0.24 deep against the banner's 0.2, so they stand 0.02 proud on both
        // faces and show from either direction.
        b.boxAt(Vec3(x, 3.3f, 0.0f), Vec3(0.45f, 0.35f, 0.24f));
    }
    b.plain();
    return b.finish();
}

}  // namespace varno::art
