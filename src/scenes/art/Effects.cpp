// Effects. One-shot ones (blast, sparks, bursts, the tank's shot) are particles the shaders throw
// along their `motion` over the effect's life; the speed lines and the turbo flames run for as
// long as their objects are on.
#include <cmath>

#include "platform/art/MeshBuilder.h"
#include "scenes/art/Dice.h"
#include "scenes/art/Models.h"

namespace varno::art {
namespace {

// A small particle centred on the origin, thrown toward `travel`.
void particle(MeshBuilder& b, const Vec3& travel, float size, const Rgb& colour) {
    // Look and material come from whatever the caller set last. The motion and colour set here
    // stay on the builder, so a shape added after a particle has to set its own.
    b.motion(travel).color(colour);
    b.ball(Vec3(0.0f), Vec3(size), 0);
}

// `upward` is the lowest y drawn before normalising: 0.2 keeps every throw above the horizontal,
// -0.2 lets some dip a little, and -1 allows any direction.
Vec3 direction(Dice& dice, float upward) {
    return glm::normalize(dice.inBox(Vec3(-1.0f, upward, -1.0f), Vec3(1.0f)));
}

}  // namespace

Mesh blast() {
    MeshBuilder b;
    Dice dice(7);
    b.paint(false);
    // The fireball swells and fades; smoke rises; debris flies.
    b.look(Look::Swell).material(Material::Additive);
    b.motion(Vec3(0.0f, 0.8f, 0.0f)).color(hex(0xe0651a));
    b.ball(Vec3(0.0f, 0.55f, 0.0f), Vec3(0.8f), 1, 0.2f, 3);
    b.color(hex(0xffd25a));
    b.ball(Vec3(0.0f, 0.55f, 0.0f), Vec3(0.45f), 1, 0.2f, 5);
    b.material(Material::Blend);
    for (int i = 0; i < 6; ++i) {
        const Vec3 at = dice.inBox(Vec3(-0.5f, 0.6f, -0.5f), Vec3(0.5f, 1.2f, 0.5f));
        // The puff's own x and z serve as its sideways motion, so the smoke spreads away from the
        // centre while it rises.
        b.motion(Vec3(at.x, 2.2f, at.z)).color(hex(0x3a3b3f), 0.7f);
        b.ball(at, Vec3(dice.range(0.4f, 0.6f)), 0, 0.2f, static_cast<unsigned>(i));
    }
    b.look(Look::Burst).material(Material::Opaque);
    for (int i = 0; i < 10; ++i) {
        // Speed, direction and size are drawn in separate statements. Reordering them, or adding a
        // draw, changes all the debris and sparks that follow from this seed.
        const float speed = dice.range(1.5f, 3.0f);
        const Vec3 d = direction(dice, 0.2f) * speed;
        b.motion(d + Vec3(0.0f, 0.4f, 0.0f)).color(hex(0x25262a));
        b.boxAt(Vec3(0.0f, 0.5f, 0.0f), Vec3(dice.range(0.1f, 0.22f)));
    }
    b.material(Material::Additive);
    for (int i = 0; i < 14; ++i)
        particle(b, direction(dice, 0.0f) * 2.5f, 0.08f, hex(0xffc23a));
    b.plain();
    return b.finish();
}

Mesh spark() {
    MeshBuilder b;
    Dice dice(13);
    b.paint(false).look(Look::Burst).material(Material::Additive);
    for (int i = 0; i < 16; ++i) {
        const float speed = dice.range(0.6f, 1.4f);
        const Vec3 d = direction(dice, -0.2f) * speed;
        b.motion(d).color(i % 3 == 0 ? hex(0xfff0b0) : hex(0xffa020));
        b.boxAt(Vec3(0.0f, 0.3f, 0.0f), Vec3(0.04f, 0.04f, 0.14f));
    }
    // Motion is set back to zero for the flash, which would otherwise drift along with the last
    // spark thrown by the loop.
    b.look(Look::Swell).motion(Vec3(0.0f)).color(hex(0xffd060));
    b.ball(Vec3(0.0f, 0.3f, 0.0f), Vec3(0.2f), 0);
    b.plain();
    return b.finish();
}

Mesh coinBurst() {
    MeshBuilder b;
    Dice dice(17);
    b.paint(false).look(Look::Burst).material(Material::Additive);
    for (int i = 0; i < 12; ++i) {
        const float speed = dice.range(0.7f, 1.3f);
        const Vec3 d = direction(dice, 0.3f) * speed;
        b.motion(d).color(hex(0xffd23a));
        // A cylinder only 0.02 long makes a flat disc facing along z, the same way as the ring
        // below.
        b.cylinder(Vec3(0.0f, 0.0f, -0.01f), Vec3(0.0f, 0.0f, 0.01f), 0.07f, 6);
    }
    b.look(Look::Swell).motion(Vec3(0.0f, 0.4f, 0.0f)).color(hex(0xfff0a0));
    b.ring(Vec3(0.0f), Vec3(0, 0, 1), 0.25f, 0.32f, 0.02f, 16);
    b.plain();
    return b.finish();
}

Mesh energyBurst() {
    MeshBuilder b;
    Dice dice(19);
    b.paint(false).look(Look::Swell).material(Material::Additive);
    b.color(hex(0x4fd8ff));
    b.ring(Vec3(0.0f, 0.3f, 0.0f), Vec3(0, 1, 0), 0.7f, 0.85f, 0.04f, 24);
    b.color(hex(0x2a7aff));
    b.ball(Vec3(0.0f, 0.3f, 0.0f), Vec3(0.45f), 1);
    b.look(Look::Burst);
    for (int i = 0; i < 12; ++i) {
        const float speed = dice.range(0.8f, 1.6f);
        const Vec3 d = direction(dice, 0.1f) * speed;
        b.motion(d).color(hex(0xb8f4ff));
        b.boxAt(Vec3(0.0f, 0.3f, 0.0f), Vec3(0.05f, 0.16f, 0.05f));
    }
    b.plain();
    return b.finish();
}

// Lines of light all round the car running back past it; each has its own phase and speed.
Mesh speedLines() {
    MeshBuilder b;
    Dice dice(29);
    b.paint(false).look(Look::Streak).material(Material::Additive);
    for (int i = 0; i < 28; ++i) {
        // Even and odd lines take opposite sides, 14 each, and the draw for x starts at 0.75 to
        // leave the middle free for the car.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * dice.range(0.75f, 2.2f);
        const float y = dice.range(0.05f, 1.4f);
        const float length = dice.range(0.8f, 1.8f);
        const float speed = dice.range(1.6f, 2.6f);
        const float phase = dice.range(0.0f, 1.0f);
        // For this look the motion vector is no direction of travel: its x carries the line's
        // phase and its y the speed. All the lines are built with their front end at z 3 and
        // differ in how far back they reach.
        b.motion(Vec3(phase, speed, 7.0f));
        b.color(hex(0x9fdcff) * dice.range(0.5f, 0.9f));
        b.box(Vec3(x - 0.012f, y - 0.012f, 3.0f - length), Vec3(x + 0.012f, y + 0.012f, 3.0f));
    }
    b.plain();
    return b.finish();
}

// Two flames from the exhausts at the car's tail (z -1), flickering.
Mesh turboFlames() {
    MeshBuilder b;
    b.paint(false).look(Look::Flicker).material(Material::Additive);
    for (float x : {-0.22f, 0.22f}) {
        const Vec3 root(x, 0.17f, -1.0f);
        // Here too motion carries parameters: x * 9 gives the two flames different values, -1.98
        // and 1.98, and z passes on where the flame is rooted.
        b.motion(Vec3(x * 9.0f, 0.0f, root.z));
        b.color(hex(0xff6a10)).cone(root, root + Vec3(0.0f, 0.0f, -0.9f), 0.1f, 7);
        b.color(hex(0x7fd0ff)).cone(root, root + Vec3(0.0f, 0.0f, -0.45f), 0.055f, 6);
    }
    b.plain();
    return b.finish();
}

Mesh tankShot() {
    MeshBuilder b;
    Dice dice(31);
    b.paint(false).look(Look::Swell).material(Material::Additive);
    b.motion(Vec3(0.0f, 0.0f, 0.6f)).color(hex(0xffb03a));
    b.ball(Vec3(0.0f), Vec3(0.3f, 0.3f, 0.5f), 1);
    b.look(Look::Burst);
    b.motion(Vec3(0.0f, 0.0f, 12.0f)).color(hex(0xfff0b0));
    b.cylinder(Vec3(0.0f, 0.0f, -0.3f), Vec3(0.0f, 0.0f, 0.3f), 0.05f, 6);
    for (int i = 0; i < 8; ++i) {
        Vec3 d = direction(dice, -1.0f);
        // Folding z to the positive side and adding 0.5 sends each spark forward, whatever was
        // drawn. The vector is no longer of unit length: z lies between 0.5 and 1.5 before the
        // scaling by 1.4.
        d.z = std::abs(d.z) + 0.5f;
        particle(b, d * 1.4f, 0.06f, hex(0xffd060));
    }
    // The smoke needs Blend because grey added to the picture would brighten it instead of veiling
    // it. Look and motion are set again to replace those of the sparks.
    b.material(Material::Blend)
        .look(Look::Swell)
        .motion(Vec3(0.0f, 0.5f, 1.0f))
        .color(hex(0x6a6a6a), 0.5f);
    b.ball(Vec3(0.0f), Vec3(0.35f), 0, 0.2f, 2);
    b.plain();
    return b.finish();
}

// A magenta box, so a missing model is plain to see.
Mesh missingModel() {
    MeshBuilder b;
    b.paint(false).color(hex(0xff00ff));
    b.box(Vec3(-0.5f, 0.0f, -0.5f), Vec3(0.5f, 1.0f, 0.5f));
    return b.finish();
}

}  // namespace varno::art
