/*
 * Appends roadside props to the caller's MeshBuilder, so many props can share one mesh. Trees,
 * rocks, cacti and bushes scale all their parts from one height or size. Colour, paint and look
 * stay set on the builder between calls: several props set only a colour and take the paint and
 * look left by whatever was built before. Props given a Dice draw from the caller's, so changing
 * the number or order of draws changes what later props receive.
 */
#include "scenes/art/SceneryParts.h"

#include <algorithm>
#include <cmath>

#include "scenes/art/Palette.h"

namespace varno::art {

// The trunk ends at 0.45 of the height, inside the crown, whose lower edge is near 0.28. A
// smaller, lighter ball set off to one side brings the top to about the full height. Each ball
// draws its own seed for its rough surface.
void roundTree(MeshBuilder& b, const Vec3& at, float height, const Rgb& leaves, Dice& dice) {
    b.paint(true).color(hex(0x6b4a2b));
    b.cylinder(at, at + Vec3(0.0f, height * 0.45f, 0.0f), height * 0.06f, height * 0.04f, 6);
    const float r = height * 0.32f;
    b.color(leaves);
    b.ball(at + Vec3(0.0f, height * 0.62f, 0.0f), Vec3(r, r * 1.05f, r), 0, 0.18f,
           static_cast<unsigned>(dice.range(0.0f, 1000.0f)));
    b.color(leaves * 1.12f);
    b.ball(at + Vec3(r * 0.45f, height * 0.82f, -r * 0.2f), Vec3(r * 0.6f), 0, 0.15f,
           static_cast<unsigned>(dice.range(0.0f, 1000.0f)));
}

// Three cones overlap by 0.12 of the height, each narrower and lighter than the one below. For
// height 10 they span 1.8 to 5.4, 4.2 to 7.8 and 6.6 to 10.2, and the trunk's top at 2.5 is hidden
// in the lowest.
void pine(MeshBuilder& b, const Vec3& at, float height, bool snowy) {
    b.color(hex(0x5a3d24));
    b.cylinder(at, at + Vec3(0.0f, height * 0.25f, 0.0f), height * 0.05f, 6);
    const Rgb green = hex(0x1f5a3a);
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        const float base = height * (0.18f + 0.24f * k);
        const float radius = height * (0.3f - 0.07f * k);
        const Vec3 foot = at + Vec3(0.0f, base, 0.0f);
        const Vec3 tip = at + Vec3(0.0f, base + height * 0.36f, 0.0f);
        b.color(green * (1.0f + 0.08f * k));
        b.cone(foot, tip, radius, 7);
        if (snowy) {
            b.color(hex(0xf4f8fc));
            // At 55% of the way up, the green cone has narrowed to 0.45 of its radius. Snow
            // starting at 0.5, with its tip 0.02 higher, therefore lies just outside the green all
            // the way.
            b.cone(foot + (tip - foot) * 0.55f, tip + Vec3(0.0f, 0.02f, 0.0f), radius * 0.5f, 7);
        }
    }
}

void rock(MeshBuilder& b, const Vec3& at, float size, const Rgb& colour, Dice& dice) {
    // Drawn in a statement of its own, before the radii, so the order of draws is fixed; C++ does
    // not fix the order in which function arguments are evaluated.
    const auto roughSeed = static_cast<unsigned>(dice.range(0.0f, 1000.0f));
    const Vec3 radii = size * dice.inBox(Vec3(0.8f, 0.5f, 0.8f), Vec3(1.3f, 0.8f, 1.3f));
    b.color(colour);
    // The centre is only 0.25 of the size up while the vertical radius is at least 0.5, so the
    // rock sits partly sunk in the ground.
    b.ball(at + Vec3(0.0f, size * 0.25f, 0.0f), radii, 0, 0.25f, roughSeed);
}

void cactus(MeshBuilder& b, const Vec3& at, float height, Dice& dice) {
    const Rgb green = hex(0x3f8a3a);
    const float r = height * 0.09f;
    b.color(green);
    b.cylinder(at, at + Vec3(0.0f, height, 0.0f), r, 7);
    b.cone(at + Vec3(0.0f, height, 0.0f), at + Vec3(0.0f, height + r, 0.0f), r, 7);
    for (float side : {-1.0f, 1.0f}) {
        // A skipped arm also skips the height draw below, so the number of draws varies from one
        // cactus to the next.
        if (!dice.chance(0.8f)) continue;
        // An arm rises 0.3 of the height from here, so its tip ends between 0.65 and 0.9, below
        // the stem's top.
        const float y = height * dice.range(0.35f, 0.6f);
        const float reach = height * 0.28f;
        const Vec3 elbow = at + Vec3(side * reach, y, 0.0f);
        b.cylinder(at + Vec3(0.0f, y, 0.0f), elbow, r * 0.7f, 6);
        b.cylinder(elbow, elbow + Vec3(0.0f, height * 0.3f, 0.0f), r * 0.7f, 6);
    }
}

void bush(MeshBuilder& b, const Vec3& at, float size, const Rgb& colour, Dice& dice) {
    b.color(colour);
    b.ball(at + Vec3(0.0f, size * 0.35f, 0.0f), Vec3(size, size * 0.7f, size), 0, 0.3f,
           static_cast<unsigned>(dice.range(0.0f, 1000.0f)));
}

void fence(MeshBuilder& b, float x, float z0, float z1, const Rgb& wood) {
    b.color(wood);
    // The 0.01 keeps the last post when repeated adding lands slightly past z1. If the length is
    // not a multiple of 2.5, the rails run on beyond the last post: from 0 to 6, posts stand at 0,
    // 2.5 and 5.
    for (float z = z0; z <= z1 + 0.01f; z += 2.5f)
        b.boxAt(Vec3(x, 0.4f, z), Vec3(0.1f, 0.8f, 0.1f));
    for (float y : {0.35f, 0.65f})
        b.box(Vec3(x - 0.03f, y - 0.05f, z0), Vec3(x + 0.03f, y + 0.05f, z1));
}

void streetLight(MeshBuilder& b, const Vec3& at, float side) {
    b.paint(false).color(hex(0x4a4f57));
    b.cylinder(at, at + Vec3(0.0f, 4.2f, 0.0f), 0.07f, 6);
    const Vec3 top = at + Vec3(0.0f, 4.2f, 0.0f);
    const Vec3 end = top + Vec3(-side * 1.3f, 0.1f, 0.0f);
    b.cylinder(top, end, 0.05f, 5);
    b.boxAt(end + Vec3(0.0f, -0.04f, 0.0f), Vec3(0.5f, 0.1f, 0.22f));
    b.look(Look::Glow).color(hex(0xfff0c0));
    // The glowing panel reaches 0.025 below the lamp head's underside, so it can be seen from
    // below.
    b.boxAt(end + Vec3(0.0f, -0.1f, 0.0f), Vec3(0.4f, 0.03f, 0.16f));
    b.plain();
}

void building(MeshBuilder& b, const Vec3& at, const Vec3& size, const Rgb& wall, Dice& dice) {
    b.paint(true).color(wall);
    b.box(at - Vec3(size.x * 0.5f, 0.0f, size.z * 0.5f),
          at + Vec3(size.x * 0.5f, size.y, size.z * 0.5f));
    // Rows of windows, some lit, on the two faces a driver sees: the one toward the road and the
    // one toward the oncoming view (-z).
    const float floorHeight = 1.4f;
    // Windows are centred 1.4 above the base and then every 1.4. A height of 9 gives 8.2 / 1.4,
    // cut to 5 floors, the top row centred at 7.0. Low buildings still get one row.
    const int floors = std::max(1, static_cast<int>((size.y - 0.8f) / floorHeight));
    const float towardRoad = at.x > 0.0f ? -1.0f : 1.0f;
    const auto windowsOn = [&](const Vec3& outward, float faceWidth, const Vec3& faceCentre,
                               const Vec3& acrossFace) {
        // The face is divided evenly: a width of 7 gives 4 columns, 1.75 apart, centred at -2.625,
        // -0.875, 0.875 and 2.625.
        const int columns = std::max(1, static_cast<int>(faceWidth / 1.6f));
        const float step = faceWidth / static_cast<float>(columns);
        for (int f = 0; f < floors; ++f) {
            const float y = at.y + 1.4f + floorHeight * static_cast<float>(f);
            for (int c = 0; c < columns; ++c) {
                const float along = -faceWidth * 0.5f + step * (static_cast<float>(c) + 0.5f);
                // One draw per window, so a building's size decides how many it takes from the
                // dice.
                const bool lit = dice.chance(0.22f);
                b.paint(false).look(lit ? Look::Glow : Look::Lit);
                b.color(lit ? hex(0xffe7a3) : hex(0x2d4762));
                // Moved 0.03 out from the wall, since a window in the wall's own plane would
                // flicker.
                const Vec3 centre = faceCentre + acrossFace * along + outward * 0.03f;
                b.facing(Vec3(centre.x, y, centre.z), outward, Vec2(step * 0.55f, 0.8f));
            }
        }
    };
    windowsOn(Vec3(towardRoad, 0.0f, 0.0f), size.z,
              at + Vec3(towardRoad * size.x * 0.5f, 0.0f, 0.0f), Vec3(0, 0, 1));
    windowsOn(Vec3(0.0f, 0.0f, -1.0f), size.x, at + Vec3(0.0f, 0.0f, -size.z * 0.5f),
              Vec3(1, 0, 0));
    // The last window may have been a lit one; its glow must not carry over to the roof slab.
    b.plain().color(wall * 0.8f);
    b.box(at + Vec3(-size.x * 0.5f - 0.1f, size.y, -size.z * 0.5f - 0.1f),
          at + Vec3(size.x * 0.5f + 0.1f, size.y + 0.25f, size.z * 0.5f + 0.1f));
    b.paint(false).color(hex(0x8b9098));
    // Its underside is at size.y + 0.25, exactly on top of the slab.
    b.boxAt(at + Vec3(size.x * 0.15f, size.y + 0.6f, 0.0f),
            Vec3(size.x * 0.25f, 0.7f, size.z * 0.25f));
    b.paint(true);
}

void house(MeshBuilder& b, const Vec3& at, const Vec3& size, const Rgb& wall, const Rgb& roof) {
    const float hx = size.x * 0.5f, hz = size.z * 0.5f, h = size.y;
    b.color(wall);
    b.box(at - Vec3(hx, 0.0f, hz), at + Vec3(hx, h, hz));
    b.color(roof);
    // Corners go round the eaves first, then round the ridge. The ridge is 0.04 wide rather than a
    // sharp edge, so the block's top face keeps some area. It rises 0.45 of the width: 1.8 for a
    // house 4 wide.
    b.block({at + Vec3(-hx - 0.2f, h, -hz - 0.2f), at + Vec3(hx + 0.2f, h, -hz - 0.2f),
             at + Vec3(hx + 0.2f, h, hz + 0.2f), at + Vec3(-hx - 0.2f, h, hz + 0.2f),
             at + Vec3(-0.02f, h + size.x * 0.45f, -hz - 0.2f),
             at + Vec3(0.02f, h + size.x * 0.45f, -hz - 0.2f),
             at + Vec3(0.02f, h + size.x * 0.45f, hz + 0.2f),
             at + Vec3(-0.02f, h + size.x * 0.45f, hz + 0.2f)});
    b.paint(false).color(hex(0xf3efe6));
    for (float side : {-1.0f, 1.0f}) {
        b.boxAt(at + Vec3(side * (hx + 0.02f), h * 0.55f, -hz * 0.4f),
                Vec3(0.05f, h * 0.3f, size.z * 0.18f));
        b.boxAt(at + Vec3(side * (hx + 0.02f), h * 0.55f, hz * 0.4f),
                Vec3(0.05f, h * 0.3f, size.z * 0.18f));
    }
    // The door is on the -x wall only, standing on the ground in the gap between that wall's two
    // windows.
    b.color(hex(0x5a3a22))
        .boxAt(at + Vec3(-hx - 0.02f, h * 0.3f, 0.0f), Vec3(0.05f, h * 0.6f, size.z * 0.16f));
    b.paint(true);
}

void ground(MeshBuilder& b, float x0, float x1, float y, const Rgb& colour) {
    b.color(colour);
    // Callers may give x0 and x1 in either order; min and max sort them into low and high corners.
    b.box(Vec3(std::min(x0, x1), y - 0.1f, -kHalfSegment), Vec3(std::max(x0, x1), y, kHalfSegment));
}

}  // namespace varno::art
