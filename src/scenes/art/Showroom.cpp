// The garage's showroom: a turntable whose top is at y 0 (the car's origin), a tiled floor, a
// curved backdrop and spotlights.
#include <cmath>

#include "platform/art/MeshBuilder.h"
#include "scenes/art/Models.h"

namespace varno::art {

Mesh showroom() {
    MeshBuilder b;
    b.color(hex(0x2b2f3a));
    b.box(Vec3(-14.0f, -0.32f, -10.0f), Vec3(14.0f, -0.22f, 14.0f));
    // Floor tiles in two tones.
    for (int i = -6; i < 6; ++i)
        for (int j = -4; j < 6; ++j) {
            if ((i + j) % 2 == 0) continue;
            b.color(hex(0x353a47));
            b.box(Vec3(2.0f * i, -0.22f, 2.0f * j),
                  Vec3(2.0f * i + 2.0f, -0.215f, 2.0f * j + 2.0f));
        }
    b.color(hex(0x494f5e));
    b.cylinder(Vec3(0.0f, -0.22f, 0.0f), Vec3(0.0f, -0.02f, 0.0f), 2.0f, 28);
    b.color(hex(0x5b6273));
    b.cylinder(Vec3(0.0f, -0.02f, 0.0f), Vec3(0.0f, 0.0f, 0.0f), 1.85f, 28);
    b.paint(false).look(Look::Glow).color(hex(0x29d3ff));
    b.ring(Vec3(0.0f, -0.1f, 0.0f), Vec3(0, 1, 0), 1.98f, 2.04f, 0.05f, 28);
    // The backdrop: panels on an arc behind the turntable, with light strips between them.
    b.plain();
    for (int i = 0; i < 9; ++i) {
        const float a = glm::radians(-60.0f + 15.0f * static_cast<float>(i));
        const Vec3 at(std::sin(a) * 9.0f, 0.0f, std::cos(a) * 9.0f);
        auto placed = b.place(at, glm::degrees(a));
        b.color(i % 2 == 0 ? hex(0x3b4252) : hex(0x434a5c));
        b.box(Vec3(-1.2f, -0.22f, 0.0f), Vec3(1.2f, 7.0f, 0.4f));
        b.paint(false).look(Look::Glow).color(hex(0xff4f8b));
        b.box(Vec3(1.12f, 0.5f, -0.05f), Vec3(1.22f, 6.5f, 0.0f));
        b.plain();
    }
    // Lamp posts either side, their heads low and wide enough to stay clear of the car's name.
    b.paint(false).color(hex(0x1f222b));
    for (float x : {-3.6f, 3.6f}) {
        b.cylinder(Vec3(x, -0.22f, 4.5f), Vec3(x, 3.1f, 4.5f), 0.08f, 6);
        b.look(Look::Glow).color(hex(0xfff4d6));
        b.cylinder(Vec3(x, 3.1f, 4.5f), Vec3(x * 0.92f, 2.8f, 4.2f), 0.25f, 0.18f, 8);
        b.plain().paint(false).color(hex(0x1f222b));
    }
    b.plain();
    return b.finish();
}

}  // namespace varno::art
