// Pickups float at their origin and turn about y: a coin, an energy bolt, and for each power
// vehicle a bubble of its colour with a small copy of the vehicle inside.
#include <array>

#include "platform/art/MeshBuilder.h"
#include "scenes/art/Models.h"
#include "scenes/art/Palette.h"

namespace varno::art {
namespace {

// A five-pointed star in the plane z = z0, on the side of z0 (a coin's face): five thin points
// round a pentagon.
void star(MeshBuilder& b, float radius, float z0) {
    const float inner = radius * 0.42f;
    const auto point = [&](float k, float r) {
        const float a = glm::radians(90.0f + 72.0f * k);
        return Vec3(std::cos(a) * r, std::sin(a) * r, z0);
    };
    for (int i = 0; i < 5; ++i) {
        const float k = static_cast<float>(i);
        b.triangle(point(k, radius), point(k - 0.5f, inner), point(k + 0.5f, inner));
    }
    b.disc(Vec3(0.0f, 0.0f, z0), Vec3(0.0f, 0.0f, z0 >= 0.0f ? 1.0f : -1.0f), inner, 5);
}

// A lightning bolt in the plane of x and y, thickness along z.
void bolt(MeshBuilder& b, float size, float thickness) {
    const float s = size, t = thickness * 0.5f;
    const auto slab = [&](Vec2 a, Vec2 bb, Vec2 c, Vec2 d) {
        b.block({Vec3(a.x, a.y, -t), Vec3(bb.x, bb.y, -t), Vec3(bb.x, bb.y, t), Vec3(a.x, a.y, t),
                 Vec3(d.x, d.y, -t), Vec3(c.x, c.y, -t), Vec3(c.x, c.y, t), Vec3(d.x, d.y, t)});
    };
    slab(Vec2(-0.05f, 0.02f) * s, Vec2(0.3f, 0.02f) * s, Vec2(0.22f, 0.5f) * s,
         Vec2(-0.2f, 0.5f) * s);
    slab(Vec2(-0.22f, -0.02f) * s, Vec2(0.15f, -0.02f) * s, Vec2(0.05f, 0.1f) * s,
         Vec2(-0.3f, 0.1f) * s);
    b.block({Vec3(-0.22f * s, -0.02f * s, -t), Vec3(0.15f * s, -0.02f * s, -t),
             Vec3(0.15f * s, -0.02f * s, t), Vec3(-0.22f * s, -0.02f * s, t),
             Vec3(-0.2f * s, -0.5f * s, -t), Vec3(-0.19f * s, -0.5f * s, -t),
             Vec3(-0.19f * s, -0.5f * s, t), Vec3(-0.2f * s, -0.5f * s, t)});
}

}  // namespace

Mesh coin() {
    const Rgb gold = hex(0xffc21a);
    MeshBuilder b;
    b.paint(false).color(gold);
    b.cylinder(Vec3(0.0f, 0.0f, -0.035f), Vec3(0.0f, 0.0f, 0.035f), 0.3f, 12);
    // The face glows a little, so a coin reads bright whichever way it is turned to the sun.
    b.look(Look::Glow).color(hex(0xf0b010));
    b.cylinder(Vec3(0.0f, 0.0f, -0.044f), Vec3(0.0f, 0.0f, 0.044f), 0.23f, 12);
    b.color(hex(0xfff2a8));
    star(b, 0.15f, 0.045f);
    star(b, 0.15f, -0.045f);
    b.plain();
    return b.finish();
}

Mesh energy() {
    MeshBuilder b;
    b.paint(false).look(Look::Glow).color(hex(0x5fe6ff));
    bolt(b, 0.62f, 0.08f);
    b.look(Look::Lit).color(hex(0x1e6fd9));
    b.ring(Vec3(0.0f), Vec3(0, 0, 1), 0.27f, 0.31f, 0.06f, 18);
    b.look(Look::Pulse).material(Material::Additive).color(hex(0x1a4c8a));
    b.ball(Vec3(0.0f), Vec3(0.34f), 1);
    b.plain();
    return b.finish();
}

Mesh powerPickup(int vehicle) {
    struct Style {
        Mesh (*model)();
        Rgb colour;
        float scale;
    };
    static const std::array<Style, 4> kStyles = {{
        {monsterTruck, hex(0x9dff3a), 0.19f},
        {tank, hex(0xc9a34a), 0.18f},
        {bike, hex(0xff7a1a), 0.24f},
        {jet, hex(0x4fc3ff), 0.17f},
    }};
    const Style& look = kStyles[static_cast<std::size_t>(vehicle) % kStyles.size()];
    MeshBuilder b;
    // The vehicle in miniature on a glowing base, inside a bubble of its colour.
    const Mesh model = look.model();
    const float lift = vehicle == 3 ? -0.8f : 0.0f;
    b.append(model, translation(Vec3(0.0f, -0.12f, 0.0f)) * scaling(Vec3(look.scale)) *
                        translation(Vec3(0.0f, lift, 0.0f)));
    b.paint(false).look(Look::Glow).color(look.colour);
    b.ring(Vec3(0.0f, -0.15f, 0.0f), Vec3(0, 1, 0), 0.2f, 0.3f, 0.03f, 16);
    b.look(Look::Pulse).material(Material::Additive).color(look.colour * 0.35f);
    b.ball(Vec3(0.0f, 0.02f, 0.0f), Vec3(0.34f), 1);
    b.plain();
    return b.finish();
}

}  // namespace varno::art
