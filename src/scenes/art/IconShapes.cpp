/*
 * Draws each icon as a short stack of boxes, circles, triangles, lines and stars, back to front,
 * so the order of the calls decides what covers what. Measures are fractions of the given size,
 * usually of its half, which lets one drawing serve at any scale. The y axis points up, and a
 * triangle with no turn points up too. Nothing is kept between calls: the shapes go straight into
 * the batch. Some drawings take a colour from the caller, others carry their own fixed palette.
 */
#include "scenes/art/IconShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varno::ui::shapes {
namespace {

// Takes half extents, not full ones: a half of (3, 2) gives a box 6 wide and 4 high.
Rect around(const Vec2& c, const Vec2& half) {
    return Rect{c - half, c + half};
}

// Tyre, rim and hub are full discs, each smaller one covering the middle of the last, so they must
// go from large to small.
void wheelAt(UiBatch& b, const Vec2& c, float r) {
    b.circle(c, r, rgba(0x1b1c20));
    b.circle(c, r * 0.55f, rgba(0xb9bec6));
    b.circle(c, r * 0.2f, rgba(0x55585e));
}

}  // namespace

// Reads 0xRRGGBB and ignores higher bits; alpha comes separately. For 0xffc61a the channels are
// 255, 198 and 26, which give 1.0, 0.776 and 0.102.
Vec4 rgba(unsigned hex, float alpha) {
    return Vec4(static_cast<float>((hex >> 16) & 0xff) / 255.0f,
                static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                static_cast<float>(hex & 0xff) / 255.0f, alpha);
}

void coin(UiBatch& b, const Vec2& c, float size) {
    const float r = size * 0.5f;
    // The dark edge is a full disc set slightly lower, so only a crescent shows. At size 100 it
    // reaches 54 below the centre, a little outside the square.
    b.circle(c + Vec2(0.0f, -r * 0.08f), r, rgba(0xb86b00));
    b.circle(c, r, rgba(0xffc61a));
    // A fourth argument makes the circle a ring of that thickness instead of a disc.
    b.circle(c, r * 0.78f, rgba(0xe59a00), r * 0.08f);
    b.star(c, r * 0.45f, rgba(0xfff1a8));
}

// The two triangles are turned by 180 degrees to point down; the smaller, darker one lies over the
// larger as a facet. The crown box follows the big triangle to cover its flat top edge.
void diamond(UiBatch& b, const Vec2& c, float size) {
    const float s = size * 0.5f;
    // A gem: the crown on top, the pavilion a long triangle beneath.
    b.triangle(c + Vec2(0.0f, -s * 0.2f), s * 0.95f, 180.0f, rgba(0x2aa7e8));
    b.box(around(c + Vec2(0.0f, s * 0.32f), Vec2(s * 0.62f, s * 0.2f)), rgba(0x7fd6ff),
          {.radius = s * 0.06f});
    b.triangle(c + Vec2(0.0f, -s * 0.35f), s * 0.38f, 180.0f, rgba(0x1b7fc4));
    b.box(around(c + Vec2(-s * 0.22f, s * 0.38f), Vec2(s * 0.12f, s * 0.06f)), rgba(0xe6f8ff));
}

// The red body goes down first, then the cap and handle at the top, and last the lighter frame and
// slash that mark its front.
void petrol(UiBatch& b, const Vec2& c, float size) {
    const float s = size * 0.5f;
    b.box(around(c + Vec2(0.0f, -s * 0.1f), Vec2(s * 0.62f, s * 0.8f)), rgba(0xe0332c),
          {.radius = s * 0.15f});
    b.box(around(c + Vec2(s * 0.38f, s * 0.78f), Vec2(s * 0.2f, s * 0.14f)), rgba(0x2b2d31),
          {.radius = s * 0.05f});
    b.box(around(c + Vec2(-s * 0.2f, s * 0.62f), Vec2(s * 0.28f, s * 0.1f)), rgba(0xe0332c),
          {.radius = s * 0.05f});
    b.box(around(c + Vec2(0.0f, -s * 0.1f), Vec2(s * 0.36f, s * 0.5f)), rgba(0xff6a5e),
          {.radius = s * 0.08f, .border = s * 0.07f});
    b.line(c + Vec2(-s * 0.28f, -s * 0.52f), c + Vec2(s * 0.28f, s * 0.32f), s * 0.08f,
           rgba(0xff6a5e));
}

// Three strokes form the zigzag, each starting where the one before ended; move a shared point in
// both lines or the bolt breaks apart. At size 100 it runs through (15, 42.5), (-12.5, 0), (12.5,
// 2.5) and (-15, -42.5) about the centre.
void bolt(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    const float s = size * 0.5f;
    b.line(c + Vec2(s * 0.3f, s * 0.85f), c + Vec2(-s * 0.25f, s * 0.0f), s * 0.28f, colour);
    b.line(c + Vec2(-s * 0.25f, s * 0.0f), c + Vec2(s * 0.25f, s * 0.05f), s * 0.28f, colour);
    b.line(c + Vec2(s * 0.25f, s * 0.05f), c + Vec2(-s * 0.3f, -s * 0.85f), s * 0.28f, colour);
}

void arrow(UiBatch& b, const Vec2& c, float size, float angle, const Vec4& colour) {
    const float s = size * 0.5f;
    // The direction vector needs radians, while the triangle call below keeps degrees.
    const float a = glm::radians(angle);
    const Vec2 d(std::cos(a), std::sin(a));
    // An unturned triangle points up, hence the 90 degrees taken off: angle 0 turns the head by
    // -90 to point right, and 180 turns it by 90 to point left.
    b.triangle(c + d * s * 0.25f, s * 0.62f, angle - 90.0f, colour);
    b.line(c - d * s * 0.6f, c + d * s * 0.1f, s * 0.32f, colour);
}

// Four bars through the centre, 45 degrees apart, give two opposite teeth each. The disc then
// hides where they cross. The hole is painted rather than cut, so its colour has to match whatever
// lies behind the cog.
void gear(UiBatch& b, const Vec2& c, float size, const Vec4& colour, const Vec4& hole) {
    const float r = size * 0.5f;
    for (int i = 0; i < 4; ++i)
        b.turnedBox(c, Vec2(r, r * 0.2f), 45.0f * static_cast<float>(i), colour, r * 0.06f);
    b.circle(c, r * 0.74f, colour);
    b.circle(c, r * 0.3f, hole);
}

// Both strokes share the low corner at (-0.12, -0.38) of the half size.
void tick(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    const float s = size * 0.5f;
    b.line(c + Vec2(-s * 0.5f, s * 0.02f), c + Vec2(-s * 0.12f, -s * 0.38f), s * 0.2f, colour);
    b.line(c + Vec2(-s * 0.12f, -s * 0.38f), c + Vec2(s * 0.55f, s * 0.42f), s * 0.2f, colour);
}

void cross(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    // Arms reach 0.36 of the full size, not of its half: at size 100 they end 36 from the centre
    // on both axes.
    const float s = size * 0.36f;
    b.line(c + Vec2(-s, -s), c + Vec2(s, s), size * 0.12f, colour);
    b.line(c + Vec2(-s, s), c + Vec2(s, -s), size * 0.12f, colour);
}

void play(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    // The -90 turn points the triangle right, and it is nudged that way by 6 for a size of 100.
    b.triangle(c + Vec2(size * 0.06f, 0.0f), size * 0.36f, -90.0f, colour);
}

void pause(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    const float s = size * 0.5f;
    // Each bar is centred 0.22 from the middle and is 0.12 to either side, so a gap of 0.2 of the
    // half size stays between them.
    for (float x : {-0.22f, 0.22f})
        b.box(around(c + Vec2(s * x, 0.0f), Vec2(s * 0.12f, s * 0.42f)), colour,
              {.radius = s * 0.06f});
}

void speaker(UiBatch& b, const Vec2& c, float size, bool on, const Vec4& colour) {
    const float s = size * 0.5f;
    b.box(around(c + Vec2(-s * 0.42f, 0.0f), Vec2(s * 0.16f, s * 0.2f)), colour,
          {.radius = s * 0.04f});
    // Turned by 90 degrees, the triangle points left into the small box and widens to the right
    // like a cone.
    b.triangle(c + Vec2(-s * 0.2f, 0.0f), s * 0.42f, 90.0f, colour);
    if (on) {
        for (float radius : {0.42f, 0.68f}) {
            const float rr = s * radius;
            // A box whose corner radius equals its half extent is a circle, and the border makes
            // it a ring. The fill keeps a quarter turn of it, from 0.125 to 0.375, as one sound
            // wave.
            b.box(around(c + Vec2(-s * 0.1f, 0.0f), Vec2(rr)), colour,
                  {.radius = rr, .border = s * 0.09f, .fill = 0.25f, .fillStart = 0.125f});
        }
        // Leaves before the cross, which belongs to the muted state only.
        return;
    }
    // The red is fixed; only the speaker itself follows the caller's colour.
    cross(b, c + Vec2(s * 0.42f, 0.0f), s * 0.7f, rgba(0xff4a3d));
}

void trophy(UiBatch& b, const Vec2& c, float size) {
    const float s = size * 0.5f;
    const Vec4 gold = rgba(0xffc21a), dark = rgba(0xd08a00);
    // The handles are whole rings drawn before the cup, which then covers their inner parts.
    b.circle(c + Vec2(-s * 0.42f, s * 0.35f), s * 0.22f, gold, s * 0.08f);
    b.circle(c + Vec2(s * 0.42f, s * 0.35f), s * 0.22f, gold, s * 0.08f);
    b.box(around(c + Vec2(0.0f, s * 0.3f), Vec2(s * 0.45f, s * 0.42f)), gold, {.radius = s * 0.3f});
    b.box(around(c + Vec2(0.0f, -s * 0.28f), Vec2(s * 0.1f, s * 0.2f)), dark);
    b.box(around(c + Vec2(0.0f, -s * 0.6f), Vec2(s * 0.42f, s * 0.14f)), dark,
          {.radius = s * 0.05f});
    b.star(c + Vec2(0.0f, s * 0.3f), s * 0.2f, rgba(0xfff1a8));
}

void medal(UiBatch& b, const Vec2& c, float size) {
    const float s = size * 0.5f;
    // The ribbons mirror each other and come first, so the disc hides their lower ends.
    b.turnedBox(c + Vec2(-s * 0.2f, s * 0.5f), Vec2(s * 0.15f, s * 0.4f), 20.0f, rgba(0x2f6fe0));
    b.turnedBox(c + Vec2(s * 0.2f, s * 0.5f), Vec2(s * 0.15f, s * 0.4f), -20.0f, rgba(0xe0334a));
    b.circle(c + Vec2(0.0f, -s * 0.2f), s * 0.55f, rgba(0xffc21a));
    b.circle(c + Vec2(0.0f, -s * 0.2f), s * 0.42f, rgba(0xe59a00), s * 0.06f);
    b.star(c + Vec2(0.0f, -s * 0.2f), s * 0.3f, rgba(0xfff1a8));
}

void share(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    const float s = size * 0.5f;
    const Vec2 a = c + Vec2(-s * 0.45f, 0.0f), top = c + Vec2(s * 0.45f, s * 0.45f),
               bottom = c + Vec2(s * 0.45f, -s * 0.45f);
    b.line(a, top, s * 0.12f, colour);
    b.line(a, bottom, s * 0.12f, colour);
    // The dots come after the lines and cover their ends, including the joint at the left.
    for (const Vec2& p : {a, top, bottom})
        b.circle(p, s * 0.22f, colour);
}

void gift(UiBatch& b, const Vec2& c, float size, const Vec4& paper, const Vec4& ribbon) {
    const float s = size * 0.5f;
    b.box(around(c + Vec2(0.0f, -s * 0.2f), Vec2(s * 0.7f, s * 0.55f)), paper,
          {.radius = s * 0.06f});
    // The lid is the paper colour made a tenth brighter, so a channel of 0.5 becomes 0.55. The
    // last factor is 1 to leave the alpha alone.
    b.box(around(c + Vec2(0.0f, s * 0.38f), Vec2(s * 0.8f, s * 0.14f)),
          paper * Vec4(1.1f, 1.1f, 1.1f, 1.0f), {.radius = s * 0.05f});
    // The upright ribbon crosses both box and lid, so it has to follow them; the two tilted bows
    // then sit over its top.
    b.box(around(c + Vec2(0.0f, -s * 0.05f), Vec2(s * 0.13f, s * 0.72f)), ribbon);
    b.turnedBox(c + Vec2(-s * 0.22f, s * 0.62f), Vec2(s * 0.24f, s * 0.12f), 25.0f, ribbon,
                s * 0.1f);
    b.turnedBox(c + Vec2(s * 0.22f, s * 0.62f), Vec2(s * 0.24f, s * 0.12f), -25.0f, ribbon,
                s * 0.1f);
}

void home(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    const float s = size * 0.5f;
    b.triangle(c + Vec2(0.0f, s * 0.28f), s * 0.75f, 0.0f, colour);
    b.box(around(c + Vec2(0.0f, -s * 0.3f), Vec2(s * 0.5f, s * 0.35f)), colour);
}

void power(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    const float s = size * 0.5f;
    // The ring is drawn for 0.8 of a turn starting at 0.1, which leaves it open from 0.9 round to
    // 0.1, at the top, where the upright bar stands.
    b.box(around(c, Vec2(s * 0.6f)), colour,
          {.radius = s * 0.6f, .border = s * 0.14f, .fill = 0.8f, .fillStart = 0.1f});
    b.box(around(c + Vec2(0.0f, s * 0.35f), Vec2(s * 0.08f, s * 0.38f)), colour,
          {.radius = s * 0.08f});
}

void plus(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    const float s = size * 0.5f;
    b.box(around(c, Vec2(s * 0.6f, s * 0.14f)), colour, {.radius = s * 0.06f});
    b.box(around(c, Vec2(s * 0.14f, s * 0.6f)), colour, {.radius = s * 0.06f});
}

void spinArrows(UiBatch& b, const Vec2& c, float size, const Vec4& colour) {
    const float s = size * 0.5f;
    // Each arc covers 0.38 of a turn. The second starts at 0.55, exactly half a turn after the
    // first at 0.05, so two equal gaps of 0.12 remain.
    ShapeStyle half{.radius = s * 0.6f, .border = s * 0.14f, .fill = 0.38f, .fillStart = 0.05f};
    b.box(around(c, Vec2(s * 0.6f)), colour, half);
    half.fillStart = 0.55f;
    b.box(around(c, Vec2(s * 0.6f)), colour, half);
    // The right head points down and the left one up, so both show the same clockwise sense.
    b.triangle(c + Vec2(s * 0.6f, -s * 0.12f), s * 0.22f, 180.0f, colour);
    b.triangle(c + Vec2(-s * 0.6f, s * 0.12f), s * 0.22f, 0.0f, colour);
}

void wheel(UiBatch& b, const Vec2& c, float size, float turn, float time) {
    static const std::array<unsigned, 8> kSectors = {0xe8453c, 0xffb020, 0x3cb34a, 0x2f7fe0,
                                                     0x9b4de0, 0xff7a1a, 0x1fb5c9, 0xe03a8a};
    const float r = size * 0.5f;
    b.circle(c, r, rgba(0x2b1d4d));
    // Sectors centred on 0, 45, 90 ... degrees, as the wheel's prizes are laid out.
    for (std::size_t i = 0; i < kSectors.size(); ++i) {
        // An eighth of a turn each, starting half a sector early to be centred. Sector 2 starts at
        // 1.5 * 0.125 = 0.1875 and ends at 0.3125, centred on 0.25. The turn is subtracted because
        // the fill runs clockwise, while the bulbs below add it to a counter-clockwise angle; both
        // then move together.
        ShapeStyle s{.radius = r * 0.88f,
                     .fill = 0.125f,
                     .fillStart = (static_cast<float>(i) - 0.5f) * 0.125f - turn / 360.0f};
        b.box(around(c, Vec2(r * 0.88f)), rgba(kSectors[i]), s);
    }
    b.circle(c, r * 0.93f, rgba(0xffd24a), r * 0.07f);
    // Bulbs round the rim, chasing.
    for (int i = 0; i < 16; ++i) {
        const float a = glm::radians(static_cast<float>(i) * 22.5f + turn);
        // The step grows six times per unit of time and swaps lit and unlit bulbs. With an even
        // number of bulbs the pattern alternates right round the rim.
        const bool lit = (i + static_cast<int>(time * 6.0f)) % 2 == 0;
        b.circle(c + Vec2(std::cos(a), std::sin(a)) * r * 0.93f, r * 0.035f,
                 lit ? rgba(0xfffbe0) : rgba(0xc08a20));
    }
    // The hub comes last to cover the point where the sectors meet.
    b.circle(c, r * 0.16f, rgba(0xffd24a));
    b.circle(c, r * 0.1f, rgba(0xfff1a8));
}

void car(UiBatch& b, const Rect& r, int index) {
    struct Look {
        // The fractions below are of the half width w, measured from the car's centre or its
        // ground line; the cabin rises by half of roof above the body.
        unsigned paint, stripe;
        float roof, cabinFront, cabinRear, height;
    };
    static const std::array<Look, 5> kLooks = {{
        {0xc4161c, 0x15161a, 0.5f, 0.12f, -0.4f, 0.34f},
        {0x1fa9c9, 0xf2f3f5, 0.42f, 0.1f, -0.62f, 0.32f},
        {0xf5c211, 0x15161a, 0.4f, 0.06f, -0.45f, 0.32f},
        {0x86d52b, 0x15161a, 0.3f, 0.3f, -0.25f, 0.26f},
        {0x1d47b5, 0x101218, 0.38f, 0.2f, -0.35f, 0.3f},
    }};
    // An index out of range is pulled to the first or last car. The order must match the names
    // listed in carIcon.
    const Look& l = kLooks[static_cast<std::size_t>(std::clamp(index, 0, 4))];
    const Vec2 c = r.centre();
    // Fits the car by width or height, whichever is tighter: both 220 x 100 and 400 x 100 give w =
    // 101.2, a car about 202 wide.
    const float w = std::min(r.size().x, r.size().y * 2.2f) * 0.46f;
    const float ground = c.y - w * 0.32f;
    b.box(Rect{Vec2(c.x - w, ground + w * 0.06f), Vec2(c.x + w, ground + w * l.height)},
          rgba(l.paint), {.radius = w * 0.08f});
    // The cabin starts slightly inside the body so no gap shows between them. With w = 100, the
    // first car's body ends at 34 above the ground line and its cabin runs from 32 to 59.
    b.box(Rect{Vec2(c.x + w * l.cabinRear, ground + w * l.height - w * 0.02f),
               Vec2(c.x + w * l.cabinFront, ground + w * (l.height + l.roof * 0.5f))},
          rgba(0x1c2a3a), {.radius = w * 0.1f});
    b.box(Rect{Vec2(c.x - w * 0.98f, ground + w * (l.height - 0.06f)),
               Vec2(c.x + w * 0.98f, ground + w * (l.height - 0.02f))},
          rgba(l.stripe));
    // The pale headlamp goes on the right end and the red tail lamp on the left, as the car faces
    // right.
    b.box(Rect{Vec2(c.x + w * 0.9f, ground + w * 0.18f), Vec2(c.x + w, ground + w * 0.24f)},
          rgba(0xfff6cf));
    b.box(Rect{Vec2(c.x - w, ground + w * 0.2f), Vec2(c.x - w * 0.92f, ground + w * 0.26f)},
          rgba(0xff2a1f));
    for (float x : {-0.62f, 0.62f})
        wheelAt(b, Vec2(c.x + w * x, ground + w * 0.1f), w * 0.17f);
}

void powerVehicle(UiBatch& b, const Rect& r, int index) {
    const Vec2 c = r.centre();
    const float w = std::min(r.size().x, r.size().y * 1.6f) * 0.42f;
    // The clamp means the default case is reached for index 3 and above. The order must match the
    // names in powerIcon.
    switch (std::clamp(index, 0, 3)) {
        case 0:  // monster truck: a small body on giant wheels
            b.box(around(c + Vec2(0.0f, w * 0.22f), Vec2(w * 0.75f, w * 0.16f)), rgba(0x7a2ed6),
                  {.radius = w * 0.05f});
            b.box(around(c + Vec2(-w * 0.05f, w * 0.46f), Vec2(w * 0.32f, w * 0.12f)),
                  rgba(0x1c2a3a), {.radius = w * 0.05f});
            for (float x : {-0.5f, 0.5f}) {
                b.circle(c + Vec2(w * x, -w * 0.22f), w * 0.32f, rgba(0x1b1c20));
                b.circle(c + Vec2(w * x, -w * 0.22f), w * 0.15f, rgba(0x9dff3a));
            }
            break;
        case 1:  // tank: tracks, hull, turret and a long barrel
            b.box(around(c + Vec2(0.0f, -w * 0.25f), Vec2(w * 0.8f, w * 0.18f)), rgba(0x26272a),
                  {.radius = w * 0.18f});
            // Five road wheels, spaced 0.3 w apart from -0.6 w to 0.6 w, inside the rounded track.
            for (int i = 0; i < 5; ++i)
                b.circle(c + Vec2(w * (-0.6f + 0.3f * static_cast<float>(i)), -w * 0.25f), w * 0.1f,
                         rgba(0x55585e));
            b.box(around(c + Vec2(0.0f, w * 0.02f), Vec2(w * 0.75f, w * 0.12f)), rgba(0x5d6b2e),
                  {.radius = w * 0.04f});
            b.box(around(c + Vec2(-w * 0.1f, w * 0.25f), Vec2(w * 0.32f, w * 0.13f)),
                  rgba(0x6b7a36), {.radius = w * 0.06f});
            // The barrel runs from 0.13 w to 0.97 w and the turret ends at 0.22 w, so the two
            // overlap and look joined.
            b.box(around(c + Vec2(w * 0.55f, w * 0.27f), Vec2(w * 0.42f, w * 0.04f)),
                  rgba(0x4a5526));
            break;
        case 2:  // bike with its rider
            for (float x : {-0.5f, 0.5f}) {
                b.circle(c + Vec2(w * x, -w * 0.2f), w * 0.26f, rgba(0x1b1c20));
                b.circle(c + Vec2(w * x, -w * 0.2f), w * 0.14f, rgba(0xb9bec6));
            }
            b.turnedBox(c + Vec2(0.0f, w * 0.05f), Vec2(w * 0.45f, w * 0.11f), 8.0f, rgba(0xe23a1c),
                        w * 0.08f);
            b.turnedBox(c + Vec2(-w * 0.05f, w * 0.35f), Vec2(w * 0.1f, w * 0.24f), -35.0f,
                        rgba(0x1f4fbf), w * 0.08f);
            b.circle(c + Vec2(w * 0.12f, w * 0.58f), w * 0.13f, rgba(0xf2f3f5));
            break;
        default:  // jet, seen from above
            b.triangle(c + Vec2(0.0f, -w * 0.05f), w * 0.72f, 0.0f, rgba(0x8fa6bf));
            b.box(around(c + Vec2(0.0f, w * 0.05f), Vec2(w * 0.12f, w * 0.7f)), rgba(0x8fa6bf),
                  {.radius = w * 0.12f});
            b.box(around(c + Vec2(0.0f, w * 0.35f), Vec2(w * 0.06f, w * 0.18f)), rgba(0x6f8fae),
                  {.radius = w * 0.06f});
            b.box(around(c + Vec2(0.0f, -w * 0.6f), Vec2(w * 0.3f, w * 0.06f)), rgba(0x3c4756));
            b.circle(c + Vec2(0.0f, -w * 0.72f), w * 0.08f, rgba(0xffa53a));
            break;
    }
}

}  // namespace varno::ui::shapes
