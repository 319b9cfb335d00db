/*
 * Adds vehicle parts to the caller's MeshBuilder, whose paint flag, look and colour carry over to
 * later shapes. Each part leaves paint on, but the last colour it used stays set, so choose a
 * colour before adding more bodywork.
 */
#include "scenes/art/CarParts.h"

#include "scenes/art/Palette.h"

namespace varno::art {

void wheel(MeshBuilder& b, const Vec3& centre, float radius, float width, const Rgb& rim) {
    const Vec3 half(width * 0.5f, 0.0f, 0.0f);
    b.paint(false).color(palette::kTyre);
    b.cylinder(centre - half, centre + half, radius, 10);
    // The hub stands out a little on the outer side only.
    const float side = centre.x >= 0.0f ? 1.0f : -1.0f;
    // With centre x 0.41 and width 0.14 the face is at 0.48 and the hub spans 0.47 to 0.50, its
    // inner end sunk in the tyre.
    const Vec3 face = centre + Vec3(side * width * 0.5f, 0.0f, 0.0f);
    b.color(rim);
    b.cylinder(face - Vec3(side * 0.01f, 0, 0), face + Vec3(side * 0.02f, 0, 0), radius * 0.58f, 8);
    b.paint(true);
}

void wheels(MeshBuilder& b, const Wheels& w) {
    // Each centre is raised by its own radius, so unequal wheels still rest on y 0. A larger rear
    // wheel is also 1.2 times as wide.
    const float rear = w.rearRadius > 0.0f ? w.rearRadius : w.radius;
    for (float side : {-1.0f, 1.0f}) {
        wheel(b, Vec3(side * w.track, w.radius, w.frontZ), w.radius, w.width, w.rim);
        wheel(b, Vec3(side * w.track, rear, w.rearZ), rear,
              w.width * (rear > w.radius ? 1.2f : 1.0f), w.rim);
    }
}

void lamps(MeshBuilder& b, float z, float y, float x, const Vec2& size, const Rgb& colour) {
    b.paint(false).look(Look::Glow).color(colour);
    const float depth = 0.03f;
    for (float side : {-1.0f, 1.0f})
        b.boxAt(Vec3(side * x, y, z), Vec3(size.x, size.y, depth));
    b.look(Look::Lit).paint(true);
}

void cabin(MeshBuilder& b, const Cabin& c, const Rgb& paint) {
    b.paint(false).color(palette::kGlass);
    b.profile(c.outline, c.halfWidthLow, c.halfWidthHigh);
    b.paint(true).color(paint);
    // The slab starts 0.005 below roofY and overhangs the glass by 0.01 a side, so their surfaces
    // don't coincide.
    b.box(Vec3(-c.halfWidthHigh - 0.01f, c.roofY - 0.005f, c.roofRearZ),
          Vec3(c.halfWidthHigh + 0.01f, c.roofY + 0.03f, c.roofFrontZ));
}

void stripes(MeshBuilder& b, float y, float z0, float z1, float gap, float width,
             const Rgb& colour) {
    b.paint(false).color(colour);
    // The gap lies between inner edges: gap 0.1 and width 0.12 give stripes from 0.05 to 0.17 on
    // either side.
    for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * gap * 0.5f - (side > 0 ? 0.0f : width), y, z0),
              Vec3(side * gap * 0.5f + (side > 0 ? width : 0.0f), y + 0.012f, z1));
    b.paint(true);
}

}  // namespace varno::art
