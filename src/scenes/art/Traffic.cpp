// Everyday traffic, 1.0 wide and plainer than the garage cars, and the police car. Their paint
// takes the model's tint so the scene can colour a pool of copies. Their tyres are objects of
// their own (they spin), 0.45 to each side and 0.45 in from each end: the bodies leave dark
// wheel wells there.
#include "scenes/art/CarParts.h"
#include "scenes/art/Models.h"
#include "scenes/art/Palette.h"

namespace varno::art {
namespace {

using namespace palette;

// Dark arches over the tyres of a vehicle of the given length.
void wheelWells(MeshBuilder& b, float halfWidth, float length, float top) {
    const float axle = length / 2.0f - 0.45f;
    b.paint(false).color(hex(0x111114));
    for (float side : {-1.0f, 1.0f})
        for (float z : {-axle, axle})
            b.box(Vec3(side * halfWidth - 0.015f, 0.05f, z - 0.22f),
                  Vec3(side * halfWidth + 0.015f, top, z + 0.22f));
    b.paint(true);
}

void plainBumpers(MeshBuilder& b, float halfWidth, float front, float rear) {
    b.paint(false).color(kDarkGrey);
    b.box(Vec3(-halfWidth, 0.12f, front - 0.04f), Vec3(halfWidth, 0.22f, front + 0.02f));
    b.box(Vec3(-halfWidth, 0.12f, rear - 0.02f), Vec3(halfWidth, 0.22f, rear + 0.04f));
    b.paint(true);
}

// The three-box family car both the sedan and the police car are made from.
void saloon(MeshBuilder& b, const Rgb& paint, float halfLength) {
    const float l = halfLength;
    b.color(paint);
    b.profile(
        {{-l, 0.14f}, {l, 0.14f}, {l, 0.38f}, {l - 0.08f, 0.44f}, {-l + 0.06f, 0.46f}, {-l, 0.42f}},
        0.46f, 0.45f);
    cabin(b,
          {.outline = {{-0.62f, 0.45f}, {0.34f, 0.45f}, {0.1f, 0.74f}, {-0.44f, 0.74f}},
           .halfWidthLow = 0.42f,
           .halfWidthHigh = 0.37f,
           .roofRearZ = -0.44f,
           .roofFrontZ = 0.1f,
           .roofY = 0.74f},
          paint);
    lamps(b, l + 0.005f, 0.34f, 0.34f, Vec2(0.16f, 0.07f), kHeadlight);
    lamps(b, -l - 0.005f, 0.36f, 0.36f, Vec2(0.14f, 0.08f), kTaillight);
    plainBumpers(b, 0.46f, l, -l);
    wheelWells(b, 0.46f, 2.0f * l, 0.36f);
}

}  // namespace

Mesh sedan() {
    MeshBuilder b;
    saloon(b, hex(0xdfe3e8), 1.0f);
    b.paint(false).color(kBlack).box(Vec3(-0.3f, 0.24f, 0.995f), Vec3(0.3f, 0.32f, 1.01f));
    return b.finish();
}

Mesh van() {
    const Rgb paint = hex(0xf4f4f0);
    MeshBuilder b;
    b.color(paint);
    // One tall box with a short sloping nose.
    b.profile({{-1.15f, 0.14f},
               {1.15f, 0.14f},
               {1.15f, 0.45f},
               {0.95f, 0.62f},
               {0.55f, 1.08f},
               {-1.13f, 1.08f},
               {-1.15f, 1.04f}},
              0.5f, 0.48f);
    b.paint(false).color(kGlass);
    // Windscreen and a band of side windows.
    b.block({Vec3(-0.44f, 0.64f, 0.92f), Vec3(0.44f, 0.64f, 0.92f), Vec3(0.44f, 0.64f, 0.98f),
             Vec3(-0.44f, 0.64f, 0.98f), Vec3(-0.42f, 1.0f, 0.58f), Vec3(0.42f, 1.0f, 0.58f),
             Vec3(0.42f, 1.0f, 0.64f), Vec3(-0.42f, 1.0f, 0.64f)});
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.485f - 0.012f, 0.66f, -0.9f),
              Vec3(side * 0.485f + 0.012f, 0.92f, 0.55f));
    b.color(hex(0xf08a24));
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.5f - 0.012f, 0.4f, -1.1f), Vec3(side * 0.5f + 0.012f, 0.5f, 0.95f));
    b.paint(true);
    lamps(b, 1.155f, 0.38f, 0.36f, Vec2(0.14f, 0.08f), kHeadlight);
    lamps(b, -1.155f, 0.5f, 0.4f, Vec2(0.08f, 0.22f), kTaillight);
    plainBumpers(b, 0.5f, 1.15f, -1.15f);
    wheelWells(b, 0.475f, 2.3f, 0.38f);
    return b.finish();
}

Mesh pickupTruck() {
    const Rgb paint = hex(0xb8322a);
    MeshBuilder b;
    b.color(paint);
    b.profile({{-1.15f, 0.18f}, {1.15f, 0.18f}, {1.15f, 0.48f}, {1.05f, 0.54f}, {-1.15f, 0.54f}},
              0.5f, 0.5f);
    // The cab, and the open bed with its walls behind it.
    cabin(b,
          {.outline = {{-0.15f, 0.53f}, {0.55f, 0.53f}, {0.32f, 0.88f}, {-0.12f, 0.88f}},
           .halfWidthLow = 0.47f,
           .halfWidthHigh = 0.43f,
           .roofRearZ = -0.14f,
           .roofFrontZ = 0.32f,
           .roofY = 0.88f},
          paint);
    b.color(paint);
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.5f - (side > 0 ? 0.06f : 0.0f), 0.54f, -1.15f),
              Vec3(side * 0.5f + (side > 0 ? 0.0f : 0.06f), 0.72f, -0.2f));
    b.box(Vec3(-0.5f, 0.54f, -1.15f), Vec3(0.5f, 0.72f, -1.09f));
    b.paint(false).color(hex(0x2a2b2f)).box(Vec3(-0.44f, 0.54f, -1.09f), Vec3(0.44f, 0.56f, -0.2f));
    b.color(kChrome).box(Vec3(-0.36f, 0.26f, 1.15f), Vec3(0.36f, 0.45f, 1.17f));
    b.color(kDarkGrey);
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.4f - 0.03f, 0.72f, -0.25f), Vec3(side * 0.4f + 0.03f, 0.95f, -0.19f));
    b.box(Vec3(-0.43f, 0.92f, -0.25f), Vec3(0.43f, 0.96f, -0.19f));
    b.paint(true);
    lamps(b, 1.17f, 0.4f, 0.4f, Vec2(0.09f, 0.08f), kHeadlight);
    lamps(b, -1.16f, 0.46f, 0.42f, Vec2(0.08f, 0.14f), kTaillight);
    plainBumpers(b, 0.5f, 1.15f, -1.15f);
    wheelWells(b, 0.475f, 2.3f, 0.4f);
    return b.finish();
}

Mesh boxTruck() {
    const Rgb cab = hex(0x2f6fb3);
    MeshBuilder b;
    b.color(cab);
    b.profile({{0.75f, 0.2f}, {1.7f, 0.2f}, {1.7f, 0.62f}, {1.55f, 1.2f}, {0.75f, 1.2f}}, 0.5f,
              0.48f);
    b.paint(false).color(kGlass);
    b.block({Vec3(-0.44f, 0.72f, 1.62f), Vec3(0.44f, 0.72f, 1.62f), Vec3(0.44f, 0.72f, 1.68f),
             Vec3(-0.44f, 0.72f, 1.68f), Vec3(-0.42f, 1.12f, 1.52f), Vec3(0.42f, 1.12f, 1.52f),
             Vec3(0.42f, 1.12f, 1.58f), Vec3(-0.42f, 1.12f, 1.58f)});
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.49f - 0.01f, 0.75f, 1.05f), Vec3(side * 0.49f + 0.01f, 1.08f, 1.5f));
    b.color(kDarkGrey).box(Vec3(-0.4f, 0.2f, -1.7f), Vec3(0.4f, 0.32f, 0.8f));  // chassis
    // The cargo box, white with a coloured band, and its rear doors.
    b.paint(true).color(hex(0xf2f2ee));
    b.box(Vec3(-0.5f, 0.32f, -1.7f), Vec3(0.5f, 1.5f, 0.72f));
    b.color(hex(0xe8a317));
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.5f - 0.012f, 0.85f, -1.6f), Vec3(side * 0.5f + 0.012f, 1.05f, 0.62f));
    b.paint(false).color(hex(0xb8bcc2));
    b.box(Vec3(-0.01f, 0.36f, -1.715f), Vec3(0.01f, 1.46f, -1.7f));
    b.paint(true);
    lamps(b, 1.705f, 0.42f, 0.38f, Vec2(0.14f, 0.1f), kHeadlight);
    lamps(b, -1.71f, 0.45f, 0.42f, Vec2(0.1f, 0.14f), kTaillight);
    plainBumpers(b, 0.5f, 1.7f, -1.7f);
    wheelWells(b, 0.475f, 3.4f, 0.4f);
    return b.finish();
}

Mesh policeCar() {
    MeshBuilder b;
    saloon(b, hex(0x16181d), 1.05f);
    // White doors, a push bar, and the light bar: red on one beat, blue on the other.
    b.color(kWhite);
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * 0.46f - 0.012f, 0.17f, -0.45f),
              Vec3(side * 0.46f + 0.012f, 0.43f, 0.35f));
    b.box(Vec3(-0.385f, 0.76f, -0.44f), Vec3(0.385f, 0.775f, 0.1f));
    b.paint(false).color(kBlack);
    b.box(Vec3(-0.35f, 0.14f, 1.05f), Vec3(0.35f, 0.4f, 1.12f));
    b.color(kDarkGrey).box(Vec3(-0.34f, 0.772f, -0.22f), Vec3(0.34f, 0.8f, -0.08f));
    b.look(Look::BlinkA).color(hex(0xff1a1a));
    b.box(Vec3(-0.33f, 0.8f, -0.21f), Vec3(-0.02f, 0.88f, -0.09f));
    b.look(Look::BlinkB).color(hex(0x2a6bff));
    b.box(Vec3(0.02f, 0.8f, -0.21f), Vec3(0.33f, 0.88f, -0.09f));
    b.plain();
    return b.finish();
}

// Centred on its axle: it spins about its own origin.
Mesh looseTyre() {
    MeshBuilder b;
    const Rgb rim = hex(0xa4aab2);
    b.paint(false).color(palette::kTyre);
    b.cylinder(Vec3(-0.07f, 0.0f, 0.0f), Vec3(0.07f, 0.0f, 0.0f), 0.17f, 10);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 out(side, 0.0f, 0.0f);
        b.color(rim).disc(Vec3(side * 0.072f, 0.0f, 0.0f), out, 0.1f, 8);
        // A spoke across the hub shows the tyre turning.
        b.color(hex(0x55585e)).facing(Vec3(side * 0.074f, 0.0f, 0.0f), out, Vec2(0.19f, 0.03f));
    }
    return b.finish();
}

}  // namespace varno::art
