// The four power vehicles: each has a shape no road car has (giant tyres, tracks and a barrel,
// two wheels and a rider, wings).
#include "scenes/art/CarParts.h"
#include "scenes/art/Models.h"
#include "scenes/art/Palette.h"

namespace varno::art {

using namespace palette;

// Wheel centres sit one radius above y = 0, so the tyres stand on the ground plane, and the nose
// points to +z. powerPickup calls this function too and scales the result by 0.19, so a change of
// shape also shows in the pickup.
Mesh monsterTruck() {
    const Rgb paint = hex(0x7a2ed6);
    const Rgb accent = hex(0x9dff3a);
    MeshBuilder b;
    // Giant tyres with chunky treads, on a dark chassis and springs.
    const float r = 0.42f;
    for (float side : {-1.0f, 1.0f})
        for (float z : {0.78f, -0.78f}) {
            const Vec3 c(side * 0.47f, r, z);
            wheel(b, c, r, 0.34f, accent);
            b.paint(false).color(kTyre);
            for (int i = 0; i < 8; ++i) {
                // The block is first turned about the hub and then moved to the wheel centre; in
                // the opposite order the treads would swing round the model's origin. Eight steps
                // of 45 degrees close the circle.
                auto at = b.place(translation(c) * pitch(45.0f * static_cast<float>(i)));
                b.boxAt(Vec3(0.0f, r, 0.0f), Vec3(0.36f, 0.05f, 0.12f));
            }
        }
    b.paint(false).color(kDarkGrey);
    b.box(Vec3(-0.3f, 0.36f, -1.0f), Vec3(0.3f, 0.5f, 1.0f));
    for (float z : {0.78f, -0.78f})
        b.cylinder(Vec3(-0.5f, r, z), Vec3(0.5f, r, z), 0.06f, 6);
    b.color(hex(0xe8e8e8));
    // Each spring starts at 0.45, inside the chassis that reaches up to 0.5, and ends at 0.72,
    // inside the body whose floor is at 0.68, so neither end shows. Raising the body needs longer
    // springs.
    for (float side : {-1.0f, 1.0f})
        for (float z : {0.6f, -0.6f})
            b.cylinder(Vec3(side * 0.25f, 0.45f, z), Vec3(side * 0.28f, 0.72f, z), 0.05f, 6);
    // The pickup body high above, with green flames down the sides and a light bar.
    b.paint(true).color(paint);
    // Profile points are (z, y) pairs. The outlines in this file run along the underside from rear
    // to front and return over the top.
    b.profile({{-1.15f, 0.68f}, {1.15f, 0.68f}, {1.15f, 0.95f}, {1.02f, 1.0f}, {-1.15f, 1.0f}},
              0.52f, 0.52f);
    // The cabin starts at 0.99, just under the body's top at 1.0, so no gap opens between them.
    // The roof values repeat the upper two outline points and have to change with them.
    cabin(b,
          {.outline = {{-0.25f, 0.99f}, {0.5f, 0.99f}, {0.28f, 1.36f}, {-0.2f, 1.36f}},
           .halfWidthLow = 0.48f,
           .halfWidthHigh = 0.44f,
           .roofRearZ = -0.2f,
           .roofFrontZ = 0.28f,
           .roofY = 1.36f},
          paint);
    b.paint(false).color(accent);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            const float z = 0.9f - 0.35f * static_cast<float>(i);
            // The first four corners are the lower edge and the last four the upper edge, shifted
            // back so the flame leans to the rear. For i = 0 the bottom spans z 0.6 to 0.9 and the
            // top 0.45 to 0.6. The plate runs from 0.52 to 0.54 in x, so it stands just proud of
            // the body side.
            b.block({Vec3(side * 0.53f - 0.01f, 0.72f, z - 0.3f),
                     Vec3(side * 0.53f + 0.01f, 0.72f, z - 0.3f),
                     Vec3(side * 0.53f + 0.01f, 0.72f, z), Vec3(side * 0.53f - 0.01f, 0.72f, z),
                     Vec3(side * 0.53f - 0.01f, 0.9f, z - 0.45f),
                     Vec3(side * 0.53f + 0.01f, 0.9f, z - 0.45f),
                     Vec3(side * 0.53f + 0.01f, 0.9f, z - 0.3f),
                     Vec3(side * 0.53f - 0.01f, 0.9f, z - 0.3f)});
        }
    b.color(kChrome).box(Vec3(-0.4f, 0.72f, 1.15f), Vec3(0.4f, 0.92f, 1.18f));
    b.look(Look::Glow).color(kHeadlight);
    for (float x : {-0.3f, -0.1f, 0.1f, 0.3f})
        b.boxAt(Vec3(x, 1.42f, 0.2f), Vec3(0.12f, 0.07f, 0.05f));
    b.plain();
    lamps(b, 1.16f, 0.88f, 0.38f, Vec2(0.12f, 0.07f), kHeadlight);
    lamps(b, -1.16f, 0.9f, 0.42f, Vec2(0.08f, 0.12f), kTaillight);
    return b.finish();
}

Mesh tank() {
    const Rgb olive = hex(0x5d6b2e);
    const Rgb camo = hex(0x404b1f);
    MeshBuilder b;
    // Tracks with their road wheels.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.5f;
        b.paint(false).color(hex(0x26272a));
        // The last argument moves the outline sideways, so with a half width of 0.15 each track
        // covers 0.35 to 0.65 from the middle.
        b.profile({{-1.15f, 0.12f},
                   {-1.0f, 0.0f},
                   {1.0f, 0.0f},
                   {1.15f, 0.12f},
                   {1.1f, 0.36f},
                   {-1.1f, 0.36f}},
                  0.15f, 0.15f, x);
        b.color(hex(0x55585e));
        for (int i = 0; i < 5; ++i) {
            const float z = -0.8f + 0.4f * static_cast<float>(i);
            // Multiplying by side keeps the discs on the outer face of both tracks: they run from
            // 0.64 to 0.66, so 0.01 shows beyond the track.
            b.cylinder(Vec3(x + side * 0.14f, 0.17f, z), Vec3(x + side * 0.16f, 0.17f, z), 0.13f,
                       8);
        }
    }
    // The hull, the turret and its long barrel reaching to z 2.
    b.paint(true).color(olive);
    b.profile({{-1.2f, 0.3f}, {1.05f, 0.3f}, {1.25f, 0.42f}, {1.0f, 0.56f}, {-1.2f, 0.56f}}, 0.64f,
              0.6f);
    b.color(camo);
    // The patches begin at the deck height of 0.56 and rise 0.015 above it, so they are not lost
    // in the olive surface. They have to move with the hull's top.
    b.box(Vec3(-0.45f, 0.56f, -0.9f), Vec3(-0.1f, 0.575f, -0.5f));
    b.box(Vec3(0.2f, 0.56f, 0.5f), Vec3(0.5f, 0.575f, 0.85f));
    b.color(olive);
    // The turret's top lies at 0.56 + 0.3 = 0.86, the height where the roof patch and the hatch
    // below begin.
    b.taper(Vec3(0.0f, 0.56f, -0.1f), Vec2(0.42f, 0.55f), Vec2(0.32f, 0.4f), 0.3f,
            Vec2(0.0f, -0.05f));
    b.color(camo).box(Vec3(-0.2f, 0.86f, -0.45f), Vec3(0.12f, 0.88f, -0.2f));
    b.color(olive).cylinder(Vec3(0.0f, 0.8f, 0.3f), Vec3(0.0f, 0.8f, 0.6f), 0.1f, 8);
    b.paint(false).color(hex(0x4a5526));
    // The barrel begins at 0.55, inside the thicker sleeve that ends at 0.6, which hides the
    // joint. All three cylinders share the axis y = 0.8, so the gun has to be raised or lowered as
    // one.
    b.cylinder(Vec3(0.0f, 0.8f, 0.55f), Vec3(0.0f, 0.8f, 1.95f), 0.055f, 8);
    b.cylinder(Vec3(0.0f, 0.8f, 1.75f), Vec3(0.0f, 0.8f, 1.95f), 0.075f, 8);
    b.color(kDarkGrey).cylinder(Vec3(0.2f, 0.86f, -0.3f), Vec3(0.2f, 0.98f, -0.3f), 0.08f, 6);
    b.plain();
    lamps(b, 1.16f, 0.45f, 0.42f, Vec2(0.08f, 0.05f), kHeadlight);
    return b.finish();
}

Mesh bike() {
    const Rgb paint = hex(0xe23a1c);
    const Rgb suit = hex(0x1f4fbf);
    MeshBuilder b;
    // Two wheels, fork and swingarm.
    for (float z : {0.62f, -0.62f}) {
        b.paint(false).color(kTyre).cylinder(Vec3(-0.06f, 0.3f, z), Vec3(0.06f, 0.3f, z), 0.3f, 12);
        // The rim is 0.01 wider than the tyre on each side; at equal width its faces would
        // coincide with the tyre's.
        b.color(kRim).cylinder(Vec3(-0.07f, 0.3f, z), Vec3(0.07f, 0.3f, z), 0.17f, 8);
    }
    b.color(kChrome);
    // The fork rises from the front hub and leans back by 0.18 to end inside the fairing.
    b.block({Vec3(-0.04f, 0.3f, 0.6f), Vec3(0.04f, 0.3f, 0.6f), Vec3(0.04f, 0.3f, 0.66f),
             Vec3(-0.04f, 0.3f, 0.66f), Vec3(-0.04f, 0.78f, 0.42f), Vec3(0.04f, 0.78f, 0.42f),
             Vec3(0.04f, 0.78f, 0.48f), Vec3(-0.04f, 0.78f, 0.48f)});
    b.color(kDarkGrey).box(Vec3(-0.05f, 0.26f, -0.62f), Vec3(0.05f, 0.34f, -0.1f));
    // The fairing, tank and tail in one profile; the engine under them.
    b.paint(true).color(paint);
    b.profile({{-0.75f, 0.62f},
               {-0.2f, 0.4f},
               {0.4f, 0.4f},
               {0.62f, 0.62f},
               {0.5f, 0.86f},
               {0.1f, 0.76f},
               {-0.7f, 0.72f}},
              0.15f, 0.12f);
    b.paint(false).color(kDarkGrey).box(Vec3(-0.12f, 0.3f, -0.2f), Vec3(0.12f, 0.5f, 0.3f));
    b.color(kGlassLight).box(Vec3(-0.1f, 0.86f, 0.4f), Vec3(0.1f, 0.95f, 0.46f));
    b.color(kChrome).cylinder(Vec3(0.1f, 0.3f, -0.1f), Vec3(0.12f, 0.42f, -0.75f), 0.04f, 6);
    // The rider, leaning into the wind.
    b.color(suit);
    for (float side : {-1.0f, 1.0f}) {
        // The hip corners come first, then the knee corners. Each thigh drops 0.29, runs forward
        // and spreads from 0.06 to 0.16 off the middle, so the knees come out past the sides of
        // the fairing.
        b.block(
            {Vec3(side * 0.06f - 0.05f, 0.74f, -0.35f), Vec3(side * 0.06f + 0.05f, 0.74f, -0.35f),
             Vec3(side * 0.06f + 0.05f, 0.74f, -0.2f), Vec3(side * 0.06f - 0.05f, 0.74f, -0.2f),
             Vec3(side * 0.16f - 0.05f, 0.45f, -0.05f), Vec3(side * 0.16f + 0.05f, 0.45f, -0.05f),
             Vec3(side * 0.16f + 0.05f, 0.45f, 0.06f), Vec3(side * 0.16f - 0.05f, 0.45f, 0.06f)});
    }
    // The torso's top is shifted forward by 0.22, to z = -0.1 and y = 1.04. The arms and the
    // helmet are placed by hand around that point and do not follow a change of the lean.
    b.taper(Vec3(0.0f, 0.72f, -0.32f), Vec2(0.15f, 0.12f), Vec2(0.13f, 0.1f), 0.32f,
            Vec2(0.0f, 0.22f));
    for (float side : {-1.0f, 1.0f})
        b.cylinder(Vec3(side * 0.14f, 0.98f, -0.05f), Vec3(side * 0.15f, 0.86f, 0.38f), 0.04f, 6);
    b.color(kWhite).ball(Vec3(0.0f, 1.07f, 0.02f), Vec3(0.12f, 0.12f, 0.13f), 1);
    b.color(kBlack).boxAt(Vec3(0.0f, 1.07f, 0.12f), Vec3(0.16f, 0.06f, 0.06f));
    b.plain();
    // A sideways offset of zero puts the light on the centre line, unlike the spread lamps of the
    // wider vehicles.
    lamps(b, 0.62f, 0.68f, 0.0f, Vec2(0.1f, 0.08f), kHeadlight);
    lamps(b, -0.76f, 0.68f, 0.0f, Vec2(0.08f, 0.05f), kTaillight);
    return b.finish();
}

Mesh jet() {
    const Rgb paint = hex(0x8fa6bf);
    const Rgb dark = hex(0x3c4756);
    // Height of the fuselage axis, to which the other parts are relative. powerPickup lowers the
    // jet by the same 0.8 to centre it in its bubble, so both values have to change together.
    const float y = 0.8f;
    MeshBuilder b;
    // Fuselage with a pointed nose and the canopy.
    b.color(paint);
    // The radius grows from 0.2 at the tail to 0.24 at the front, matching the nozzle and the nose
    // cone where they join.
    b.cylinder(Vec3(0.0f, y, -1.3f), Vec3(0.0f, y, 0.7f), 0.2f, 0.24f, 8);
    b.cone(Vec3(0.0f, y, 0.7f), Vec3(0.0f, y - 0.04f, 1.5f), 0.24f, 8);
    b.paint(false)
        .color(kGlassLight)
        .ball(Vec3(0.0f, y + 0.2f, 0.55f), Vec3(0.13f, 0.12f, 0.35f), 1);
    // Swept wings, tailplanes and twin fins.
    b.paint(true).color(paint);
    for (float side : {-1.0f, 1.0f}) {
        const float s = side;
        // The root spans z -0.7 to 0.45 and the tip -0.9 to -0.65, which gives the sweep. The
        // underside is flat while the top falls, so the wing thins from 0.06 to 0.04.
        b.block({Vec3(s * 0.2f, y - 0.03f, -0.7f), Vec3(s * 1.2f, y - 0.03f, -0.9f),
                 Vec3(s * 1.2f, y - 0.03f, -0.65f), Vec3(s * 0.2f, y - 0.03f, 0.45f),
                 Vec3(s * 0.2f, y + 0.03f, -0.7f), Vec3(s * 1.2f, y + 0.01f, -0.9f),
                 Vec3(s * 1.2f, y + 0.01f, -0.65f), Vec3(s * 0.2f, y + 0.03f, 0.45f)});
        b.block({Vec3(s * 0.15f, y - 0.02f, -1.5f), Vec3(s * 0.65f, y - 0.02f, -1.5f),
                 Vec3(s * 0.65f, y - 0.02f, -1.35f), Vec3(s * 0.15f, y - 0.02f, -1.0f),
                 Vec3(s * 0.15f, y + 0.02f, -1.5f), Vec3(s * 0.65f, y + 0.02f, -1.5f),
                 Vec3(s * 0.65f, y + 0.02f, -1.35f), Vec3(s * 0.15f, y + 0.02f, -1.0f)});
        b.color(dark);
        b.block({Vec3(s * 0.14f, y + 0.1f, -1.45f), Vec3(s * 0.17f, y + 0.1f, -1.45f),
                 Vec3(s * 0.17f, y + 0.1f, -0.85f), Vec3(s * 0.14f, y + 0.1f, -0.85f),
                 Vec3(s * 0.2f, y + 0.62f, -1.5f), Vec3(s * 0.23f, y + 0.62f, -1.5f),
                 Vec3(s * 0.23f, y + 0.62f, -1.3f), Vec3(s * 0.2f, y + 0.62f, -1.3f)});
        b.color(hex(0xd62b2b)).boxAt(Vec3(s * 1.2f, y, -0.78f), Vec3(0.04f, 0.06f, 0.24f));
        // The colour carries over to the next pass, so without this the second side's wing and
        // tailplane would come out red.
        b.color(paint);
    }
    // Engine nozzle with its glow.
    b.paint(false).color(dark).cylinder(Vec3(0.0f, y, -1.3f), Vec3(0.0f, y, -1.5f), 0.2f, 0.17f, 8);
    // The glowing disc starts where the nozzle ends and is narrower, 0.15 against 0.17, which
    // leaves a dark rim round it.
    b.look(Look::Glow)
        .color(hex(0xffa53a))
        .cylinder(Vec3(0.0f, y, -1.5f), Vec3(0.0f, y, -1.52f), 0.15f, 8);
    b.plain();
    return b.finish();
}

}  // namespace varno::art
