// The news helicopter (its main rotor is a model of its own that the scene spins) and the marker
// circle it asks the car to stay in.
#include "platform/art/MeshBuilder.h"
#include "scenes/art/Models.h"
#include "scenes/art/Palette.h"

namespace varno::art {

using namespace palette;

// The rotor sits on the mast top at y 1.3 over the origin.
Mesh helicopter() {
    const Rgb paint = hex(0xf4f5f7);
    const Rgb stripe = hex(0xd7262e);
    MeshBuilder b;
    // Skids on struts.
    b.paint(false).color(kDarkGrey);
    for (float side : {-1.0f, 1.0f}) {
        b.cylinder(Vec3(side * 0.45f, 0.05f, -0.7f), Vec3(side * 0.45f, 0.05f, 0.75f), 0.04f, 6);
        b.cylinder(Vec3(side * 0.45f, 0.05f, 0.75f), Vec3(side * 0.45f, 0.14f, 0.88f), 0.04f, 6);
        for (float z : {-0.4f, 0.4f})
            b.cylinder(Vec3(side * 0.45f, 0.05f, z), Vec3(side * 0.3f, 0.4f, z), 0.03f, 5);
    }
    // The cabin, with its big glass nose, and the tail boom.
    b.paint(true).color(paint);
    b.ball(Vec3(0.0f, 0.72f, 0.05f), Vec3(0.5f, 0.45f, 0.85f), 1);
    b.paint(false).color(kGlassLight);
    b.ball(Vec3(0.0f, 0.78f, 0.45f), Vec3(0.42f, 0.36f, 0.5f), 1);
    b.paint(true).color(stripe);
    b.boxAt(Vec3(0.0f, 0.6f, -0.1f), Vec3(1.02f, 0.12f, 0.9f));
    b.color(paint);
    b.cylinder(Vec3(0.0f, 0.8f, -0.6f), Vec3(0.0f, 0.95f, -1.95f), 0.17f, 0.06f, 6);
    b.color(stripe);
    b.block({Vec3(-0.02f, 0.85f, -1.95f), Vec3(0.02f, 0.85f, -1.95f), Vec3(0.02f, 0.9f, -1.7f),
             Vec3(-0.02f, 0.9f, -1.7f), Vec3(-0.02f, 1.4f, -2.1f), Vec3(0.02f, 1.4f, -2.1f),
             Vec3(0.02f, 1.4f, -1.95f), Vec3(-0.02f, 1.4f, -1.95f)});
    b.paint(false).color(kDarkGrey);
    b.box(Vec3(0.04f, 1.0f, -2.12f), Vec3(0.06f, 1.3f, -1.88f));  // tail rotor
    b.box(Vec3(0.04f, 1.13f, -2.25f), Vec3(0.06f, 1.17f, -1.75f));
    // Mast, the news camera under the nose and the beacons.
    b.cylinder(Vec3(0.0f, 1.1f, 0.05f), Vec3(0.0f, 1.3f, 0.05f), 0.07f, 6);
    b.color(kBlack).ball(Vec3(0.0f, 0.3f, 0.75f), Vec3(0.1f, 0.1f, 0.1f), 0);
    b.look(Look::BlinkA)
        .color(hex(0xff2222))
        .boxAt(Vec3(0.0f, 1.4f, -2.02f), Vec3(0.05f, 0.05f, 0.05f));
    b.look(Look::BlinkB)
        .color(hex(0xffffff))
        .boxAt(Vec3(0.0f, 0.28f, -0.3f), Vec3(0.06f, 0.04f, 0.06f));
    b.plain();
    return b.finish();
}

// Four blades about the hub, and a faint disc that reads as their blur.
Mesh rotor() {
    MeshBuilder b;
    b.paint(false).color(kDarkGrey);
    b.cylinder(Vec3(0.0f, -0.02f, 0.0f), Vec3(0.0f, 0.08f, 0.0f), 0.1f, 6);
    for (int i = 0; i < 4; ++i) {
        auto at = b.place(yaw(90.0f * static_cast<float>(i)));
        b.box(Vec3(0.08f, 0.02f, -0.06f), Vec3(1.6f, 0.045f, 0.06f));
    }
    b.material(Material::Blend).color(hex(0x2a2d33), 0.18f);
    b.cylinder(Vec3(0.0f, 0.03f, 0.0f), Vec3(0.0f, 0.035f, 0.0f), 1.6f, 20);
    b.plain();
    return b.finish();
}

Mesh liveCircle() {
    MeshBuilder b;
    b.paint(false).look(Look::Pulse);
    b.material(Material::Blend).color(hex(0xff2a3a), 0.3f);
    b.cylinder(Vec3(0.0f, 0.02f, 0.0f), Vec3(0.0f, 0.025f, 0.0f), 0.55f, 24);
    b.material(Material::Additive).color(hex(0xff3b45));
    b.ring(Vec3(0.0f, 0.04f, 0.0f), Vec3(0, 1, 0), 0.5f, 0.6f, 0.03f, 24);
    b.color(hex(0x8a1018));
    b.ring(Vec3(0.0f, 0.05f, 0.0f), Vec3(0, 1, 0), 0.3f, 0.34f, 0.02f, 20);
    b.plain();
    return b.finish();
}

}  // namespace varno::art
