// The five garage cars: each has its own side profile, colour scheme and one or two details that
// tell it apart at a glance (scoop and stripes, fastback, chopped coupe, wedge, two-tone hypercar).
#include "scenes/art/CarParts.h"
#include "scenes/art/Models.h"
#include "scenes/art/Palette.h"

namespace varno::art {
namespace {

using namespace palette;

// Each strip is 0.05 deep and straddles the end it is given: with `front` at 1.0 it runs from z
// 0.98 to 1.03, rooted in the body but standing out from it. Paint is left on and the builder
// keeps `colour`, so bodywork added afterwards needs its own colour set first.
void bumpers(MeshBuilder& b, float halfWidth, float front, float rear, const Rgb& colour) {
    b.paint(false).color(colour);
    b.box(Vec3(-halfWidth, 0.13f, front - 0.02f), Vec3(halfWidth, 0.2f, front + 0.03f));
    b.box(Vec3(-halfWidth, 0.13f, rear - 0.03f), Vec3(halfWidth, 0.2f, rear + 0.02f));
    b.paint(true);
}

// Mirrors one pipe about x 0. With the tail at z -1.0 the pipe starts inside the body at -0.94 and
// ends at -1.04, so 0.04 of it shows.
void exhausts(MeshBuilder& b, float x, float z, float radius) {
    b.paint(false).color(kChrome);
    for (float side : {-1.0f, 1.0f})
        b.cylinder(Vec3(side * x, 0.15f, z + 0.06f), Vec3(side * x, 0.15f, z - 0.04f), radius, 6);
    b.paint(true);
}

}  // namespace

Mesh muscleCar() {
    const Rgb paint = hex(0xc4161c);
    MeshBuilder b;
    b.color(paint);
    // Profile points are (z, y) pairs, with the tail near z -1 and the nose near +1. They go along
    // the floor to the nose, then up and back over the top. The other profiles in this file run
    // round the same way, so keep that order when adding a point.
    b.profile({{-1.0f, 0.12f},
               {1.0f, 0.12f},
               {1.0f, 0.4f},
               {0.96f, 0.44f},
               {-0.97f, 0.45f},
               {-1.0f, 0.41f}},
              0.46f, 0.45f);
    // The cabin's foot at 0.44 lies just under the body's top, which climbs from 0.44 near the
    // nose to 0.45 at the tail, so no gap opens between them. The roof values repeat the outline's
    // two upper points and have to move with them.
    cabin(b,
          {.outline = {{-0.72f, 0.44f}, {0.18f, 0.44f}, {-0.08f, 0.63f}, {-0.5f, 0.63f}},
           .halfWidthLow = 0.41f,
           .halfWidthHigh = 0.35f,
           .roofRearZ = -0.5f,
           .roofFrontZ = -0.08f,
           .roofY = 0.63f},
          paint);
    // Hood scoop, full-width black grille and the twin stripes over the whole car.
    b.color(hex(0x202124));
    b.taper(Vec3(0.0f, 0.44f, 0.5f), Vec2(0.14f, 0.2f), Vec2(0.1f, 0.12f), 0.06f);
    b.paint(false).color(kBlack);
    // The box starts inside the nose and ends 0.01 in front of it; a face level with the body at
    // 1.0 would flicker against it.
    b.box(Vec3(-0.4f, 0.24f, 0.995f), Vec3(0.4f, 0.38f, 1.01f));
    stripes(b, 0.445f, -0.97f, 0.96f, 0.1f, 0.09f, kBlack);
    // The roof run takes its z range from the cabin's roofRearZ and roofFrontZ and lies 0.03 above
    // roofY, so a change to the roof has to be carried over here.
    stripes(b, 0.66f, -0.5f, -0.08f, 0.1f, 0.09f, kBlack);
    lamps(b, 1.005f, 0.31f, 0.33f, Vec2(0.1f, 0.08f), kHeadlight);
    lamps(b, -1.005f, 0.35f, 0.3f, Vec2(0.24f, 0.06f), kTaillight);
    b.color(paint).box(Vec3(-0.42f, 0.45f, -0.98f), Vec3(0.42f, 0.5f, -0.9f));  // spoiler lip
    bumpers(b, 0.46f, 1.0f, -1.0f, kChrome);
    exhausts(b, 0.3f, -1.0f, 0.035f);
    // Designated initialisers must follow the struct's field order, and a field left out takes its
    // default. Here rearRadius makes the back wheels 0.01 larger than the front ones.
    wheels(b, {.radius = 0.18f,
               .width = 0.15f,
               .track = 0.4f,
               .frontZ = 0.62f,
               .rearZ = -0.62f,
               .rearRadius = 0.19f});
    return b.finish();
}

Mesh ponyCar() {
    const Rgb paint = hex(0x1fa9c9);
    MeshBuilder b;
    b.color(paint);
    // This nose stops at 0.98, and the grille, headlamps and front bumper below are placed from
    // that figure instead of 1.0.
    b.profile({{-1.0f, 0.13f},
               {0.98f, 0.13f},
               {0.98f, 0.35f},
               {0.9f, 0.42f},
               {-0.96f, 0.45f},
               {-1.0f, 0.4f}},
              0.46f, 0.44f);
    // The fastback: the roof runs down in one slope almost to the tail.
    cabin(b,
          {.outline = {{-0.9f, 0.44f}, {0.24f, 0.43f}, {-0.02f, 0.62f}, {-0.3f, 0.62f}},
           .halfWidthLow = 0.4f,
           .halfWidthHigh = 0.33f,
           .roofRearZ = -0.32f,
           .roofFrontZ = -0.02f,
           .roofY = 0.62f},
          paint);
    stripes(b, 0.43f, 0.25f, 0.92f, 0.12f, 0.07f, kWhite);
    stripes(b, 0.65f, -0.32f, -0.02f, 0.12f, 0.07f, kWhite);
    // Shark-nose grille, side scoops, the three-bar tail lamps and a ducktail.
    b.paint(false).color(kBlack);
    b.box(Vec3(-0.3f, 0.2f, 0.975f), Vec3(0.3f, 0.33f, 0.99f));
    // The 0.01 is applied after the mirroring, so the first corner keeps the smaller x on both
    // sides: -0.475 to -0.455 on the left, 0.455 to 0.475 on the right. Mirroring whole corners
    // would swap them.
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.465f - 0.01f, 0.25f, -0.45f),
              Vec3(side * 0.465f + 0.01f, 0.36f, -0.25f));
    b.paint(true);
    lamps(b, 0.985f, 0.3f, 0.36f, Vec2(0.12f, 0.06f), kHeadlight);
    for (float x : {0.2f, 0.28f, 0.36f})
        lamps(b, -1.005f, 0.33f, x, Vec2(0.05f, 0.09f), kTaillight);
    b.color(paint).box(Vec3(-0.44f, 0.45f, -0.99f), Vec3(0.44f, 0.49f, -0.9f));
    bumpers(b, 0.45f, 0.98f, -1.0f, kDarkGrey);
    exhausts(b, 0.32f, -1.0f, 0.03f);
    wheels(b, {.radius = 0.17f, .width = 0.14f, .track = 0.4f, .frontZ = 0.6f, .rearZ = -0.63f});
    return b.finish();
}

Mesh coupe() {
    const Rgb paint = hex(0xf5c211);
    MeshBuilder b;
    b.color(paint);
    // The top climbs from 0.39 behind the nose to 0.46 at the tail. The cabin's foot follows it,
    // at 0.41 where the body is about 0.42 high (z 0.12), so a new slope here needs new foot
    // heights there.
    b.profile({{-1.0f, 0.14f},
               {1.0f, 0.14f},
               {1.0f, 0.32f},
               {0.9f, 0.39f},
               {-0.95f, 0.46f},
               {-1.0f, 0.43f}},
              0.47f, 0.45f);
    // A chopped, set-back cabin with thin windows.
    cabin(b,
          {.outline = {{-0.7f, 0.45f}, {0.12f, 0.41f}, {-0.14f, 0.59f}, {-0.46f, 0.59f}},
           .halfWidthLow = 0.41f,
           .halfWidthHigh = 0.34f,
           .roofRearZ = -0.46f,
           .roofFrontZ = -0.14f,
           .roofY = 0.59f},
          paint);
    // Each run has a single height, so the hood and the higher tail take one each. They break off
    // at 0.12 and -0.7, the two ends of the cabin's foot, and the third run crosses the roof.
    stripes(b, 0.4f, 0.12f, 0.9f, 0.08f, 0.1f, kBlack);
    stripes(b, 0.462f, -0.95f, -0.7f, 0.08f, 0.1f, kBlack);
    stripes(b, 0.62f, -0.46f, -0.14f, 0.08f, 0.1f, kBlack);
    b.paint(false).color(kBlack);
    b.box(Vec3(-0.42f, 0.17f, 0.995f), Vec3(0.42f, 0.29f, 1.01f));  // wide low grille
    b.box(Vec3(-0.12f, 0.385f, 0.35f), Vec3(0.12f, 0.41f, 0.6f));   // hood vent
    b.paint(true);
    lamps(b, 1.0f, 0.31f, 0.36f, Vec2(0.16f, 0.04f), kHeadlight);
    lamps(b, -1.005f, 0.37f, 0.3f, Vec2(0.2f, 0.05f), kTaillight);
    b.paint(false).color(kBlack).box(Vec3(-0.44f, 0.47f, -1.0f), Vec3(0.44f, 0.5f, -0.92f));
    bumpers(b, 0.46f, 1.0f, -1.0f, kDarkGrey);
    exhausts(b, 0.15f, -1.0f, 0.03f);
    wheels(b, {.radius = 0.18f, .width = 0.15f, .track = 0.41f, .frontZ = 0.62f, .rearZ = -0.62f});
    return b.finish();
}

Mesh wedgeSupercar() {
    const Rgb paint = hex(0x86d52b);
    MeshBuilder b;
    b.color(paint);
    // One wedge from a knife-edge nose up to a high, square tail.
    b.profile({{-1.0f, 0.12f}, {1.0f, 0.12f}, {1.0f, 0.19f}, {-0.96f, 0.42f}, {-1.0f, 0.39f}},
              0.48f, 0.45f);
    cabin(b,
          {.outline = {{-0.5f, 0.36f}, {0.5f, 0.24f}, {0.02f, 0.5f}, {-0.32f, 0.5f}},
           .halfWidthLow = 0.39f,
           .halfWidthHigh = 0.3f,
           .roofRearZ = -0.32f,
           .roofFrontZ = 0.02f,
           .roofY = 0.5f},
          paint);
    // Side intakes, engine louvres, the rear wing and the Y-shaped tail lamps.
    b.paint(false).color(kBlack);
    for (float side : {-1.0f, 1.0f}) {
        b.taper(Vec3(side * 0.47f, 0.2f, -0.35f), Vec2(0.02f, 0.22f), Vec2(0.02f, 0.12f), 0.14f,
                Vec2(0.0f, -0.05f));
    }
    // The slats are 0.04 deep, centred from z -0.58 to -0.82 in steps of 0.08. Each sits 0.01
    // higher than the one before, close to the 0.009 that the body rises over the same distance.
    for (int i = 0; i < 4; ++i) {
        const float z = -0.58f - 0.08f * static_cast<float>(i);
        b.box(Vec3(-0.3f, 0.4f + 0.01f * i, z - 0.02f), Vec3(0.3f, 0.43f + 0.01f * i, z + 0.02f));
    }
    b.color(kDarkGrey);
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.3f - 0.02f, 0.42f, -0.9f), Vec3(side * 0.3f + 0.02f, 0.55f, -0.84f));
    b.paint(true).color(paint);
    b.box(Vec3(-0.47f, 0.55f, -0.98f), Vec3(0.47f, 0.58f, -0.8f));
    lamps(b, 0.96f, 0.21f, 0.33f, Vec2(0.18f, 0.03f), kHeadlight);
    lamps(b, -1.005f, 0.35f, 0.3f, Vec2(0.22f, 0.04f), kTaillight);
    lamps(b, -1.005f, 0.3f, 0.35f, Vec2(0.04f, 0.08f), kTaillight);
    b.paint(false).color(kBlack).box(Vec3(-0.46f, 0.12f, 0.9f), Vec3(0.46f, 0.15f, 1.02f));
    exhausts(b, 0.1f, -1.0f, 0.035f);
    wheels(b, {.radius = 0.17f,
               .width = 0.15f,
               .track = 0.41f,
               .frontZ = 0.62f,
               .rearZ = -0.6f,
               .rearRadius = 0.19f,
               .rim = hex(0x2b2d31)});
    return b.finish();
}

Mesh hypercar() {
    const Rgb paint = hex(0x1d47b5);
    const Rgb dark = hex(0x101218);
    MeshBuilder b;
    b.color(paint);
    b.profile({{-1.0f, 0.14f},
               {1.0f, 0.14f},
               {1.02f, 0.24f},
               {0.9f, 0.35f},
               {0.4f, 0.41f},
               {-0.7f, 0.45f},
               {-1.0f, 0.35f}},
              0.5f, 0.46f);
    cabin(b,
          {.outline = {{-0.58f, 0.44f}, {0.36f, 0.41f}, {0.04f, 0.6f}, {-0.32f, 0.6f}},
           .halfWidthLow = 0.4f,
           .halfWidthHigh = 0.3f,
           .roofRearZ = -0.32f,
           .roofFrontZ = 0.04f,
           .roofY = 0.6f},
          dark);
    // Two-tone: the black rear deck and the sweeping side curve.
    b.paint(false).color(dark);
    // The deck's upper edge lies just over the painted tail: 0.455 against 0.45 at z -0.7, and
    // 0.36 against 0.35 at z -1. Without that lift the two surfaces would share a plane and
    // flicker.
    b.profile({{-1.0f, 0.3f}, {-0.6f, 0.44f}, {-0.7f, 0.455f}, {-1.0f, 0.36f}}, 0.47f, 0.47f);
    for (float side : {-1.0f, 1.0f}) {
        b.box(Vec3(side * 0.5f - 0.012f, 0.18f, 0.0f), Vec3(side * 0.5f + 0.012f, 0.38f, 0.06f));
        b.box(Vec3(side * 0.495f - 0.012f, 0.36f, -0.25f),
              Vec3(side * 0.495f + 0.012f, 0.4f, 0.06f));
    }
    // The horseshoe grille, the rear wing and four exhausts in the middle.
    b.color(kChrome);
    b.box(Vec3(-0.09f, 0.16f, 1.0f), Vec3(0.09f, 0.19f, 1.03f));
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.09f - 0.03f, 0.16f, 1.0f), Vec3(side * 0.09f, 0.31f, 1.03f));
    b.color(dark);
    b.box(Vec3(-0.06f, 0.19f, 1.0f), Vec3(0.06f, 0.31f, 1.025f));
    b.box(Vec3(-0.46f, 0.46f, -0.97f), Vec3(0.46f, 0.49f, -0.78f));
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.25f - 0.02f, 0.4f, -0.9f), Vec3(side * 0.25f + 0.02f, 0.47f, -0.85f));
    b.paint(true);
    lamps(b, 0.96f, 0.3f, 0.34f, Vec2(0.16f, 0.04f), kHeadlight);
    lamps(b, -1.0f, 0.33f, 0.25f, Vec2(0.45f, 0.025f), kTaillight);
    b.paint(false).color(kChrome);
    // These don't go through exhausts, which makes one mirrored pair at a fixed height of 0.15.
    // Pipes of radius 0.022 at steps of 0.06 leave 0.016 between neighbours.
    for (float x : {-0.09f, -0.03f, 0.03f, 0.09f})
        b.cylinder(Vec3(x, 0.2f, -0.97f), Vec3(x, 0.2f, -1.03f), 0.022f, 6);
    wheels(b, {.radius = 0.18f,
               .width = 0.15f,
               .track = 0.4f,
               .frontZ = 0.63f,
               .rearZ = -0.6f,
               .rearRadius = 0.19f,
               .rim = hex(0x9aa3ad)});
    return b.finish();
}

}  // namespace varno::art
