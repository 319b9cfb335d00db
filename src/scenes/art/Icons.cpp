/*
 * Picks a painter function for a sprite name and lets it draw into the batch. A name is tried in
 * full first, then by its prefix, and what matches neither gets a coloured tile with a letter; the
 * result is remembered per name. Painters hold no state: the rectangle, tint and time come with
 * the request, so animation depends on its time alone. They layer simple boxes and the shared
 * shapes from back to front, and a family painter reads the rest of the name to choose its
 * variant.
 */
#include "scenes/art/Icons.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/art/IconShapes.h"

namespace varno::ui {
namespace {

using namespace shapes;
using P = SpriteRequest;

// The shorter side, so that round and square drawings fit inside a rectangle of any proportions.
float side(const P& p) {
    return std::min(p.rect.size().x, p.rect.size().y);
}
// Multiplies alpha as well as colour, so a tint with alpha 0.5 halves the opacity of what it is
// applied to.
Vec4 mul(const Vec4& a, const Vec4& b) {
    return a * b;
}
// The amount must stay below half the shorter side, or the minimum passes the maximum.
Rect inset(const Rect& r, float by) {
    return Rect{r.min + Vec2(by), r.max - Vec2(by)};
}
Rect shifted(const Rect& r, const Vec2& by) {
    return Rect{r.min + by, r.max + by};
}
// A positive radius in the request wins. Zero means none was given, and the fallback is then a
// share of the shorter side: 0.08 on a panel 200 high and 300 wide gives 16.
float radiusOf(const P& p, float fallback) {
    return p.cornerRadius > 0.0f ? p.cornerRadius : fallback * side(p);
}

// --- panels and buttons ---------------------------------------------------------------------

void panelWith(UiBatch& b, const P& p, unsigned top, unsigned bottom, unsigned rim, float alpha) {
    // The soft shadow goes first and 6 lower, then the body, then the rim along its edge. The
    // alpha parameter affects the body only; shadow and rim have their own.
    const float r = radiusOf(p, 0.08f);
    b.box(shifted(p.rect, Vec2(0.0f, -6.0f)), mul(rgba(0x000000, 0.35f), p.tint),
          {.radius = r, .softness = 8.0f});
    b.gradientBox(p.rect, mul(rgba(top, alpha), p.tint), mul(rgba(bottom, alpha), p.tint),
                  {.radius = r});
    b.box(p.rect, mul(rgba(rim, 0.55f), p.tint), {.radius = r, .border = 2.5f});
}

void panel(UiBatch& b, const P& p) {
    panelWith(b, p, 0x1d2748, 0x111731, 0x5a6fb0, 0.94f);
}
void innerPanel(UiBatch& b, const P& p) {
    panelWith(b, p, 0x2c3a66, 0x222d52, 0x7086c8, 0.92f);
}
void messagePanel(UiBatch& b, const P& p) {
    panelWith(b, p, 0x2b1d4d, 0x1a1233, 0xffb020, 0.96f);
}

// Translucent, so what lies beneath is darkened but still shows.
void cover(UiBatch& b, const P& p) {
    b.box(p.rect, mul(rgba(0x05070f, 0.72f), p.tint));
}
// Opaque, for a panel that must hide what is under it.
void backing(UiBatch& b, const P& p) {
    b.box(p.rect, mul(rgba(0x070a16), p.tint));
}

void glossy(UiBatch& b, const P& p, unsigned top, unsigned bottom, unsigned lip) {
    const float r = radiusOf(p, 0.22f);
    // The lip is 7 percent of the height but at least 3, so low buttons still show one.
    const float depth = std::max(3.0f, p.rect.size().y * 0.07f);
    // The lip shows only below the body: its lower part is all that is drawn.
    const float lower = std::min(1.0f, (depth + r + 2.0f) / p.rect.size().y);
    b.box(shifted(p.rect, Vec2(0.0f, -depth)), mul(rgba(lip), p.tint),
          {.radius = r, .clipMax = Vec2(1.0f, lower)});
    b.gradientBox(p.rect, mul(rgba(top), p.tint), mul(rgba(bottom), p.tint), {.radius = r});
    Rect shine = inset(p.rect, std::max(2.0f, r * 0.25f));
    // Raising the bottom edge above the centre leaves the highlight on the upper part only, from
    // 58 up on a button 100 high.
    shine.min.y = p.rect.centre().y + p.rect.size().y * 0.08f;
    b.box(shine, mul(rgba(0xffffff, 0.18f), p.tint), {.radius = r * 0.8f});
}

void orangeButton(UiBatch& b, const P& p) {
    glossy(b, p, 0xffc23a, 0xf07a12, 0xa84a06);
}
void blueButton(UiBatch& b, const P& p) {
    glossy(b, p, 0x4fa8ff, 0x1f5fd6, 0x143f91);
}
void greenButton(UiBatch& b, const P& p) {
    glossy(b, p, 0x7be35a, 0x2fae3a, 0x1d7326);
}
void goldButton(UiBatch& b, const P& p) {
    glossy(b, p, 0xffe27a, 0xe6a400, 0x9c6c00);
}
void purpleButton(UiBatch& b, const P& p) {
    glossy(b, p, 0xc07bff, 0x7a36d6, 0x4f1f94);
}

void videoButton(UiBatch& b, const P& p) {
    glossy(b, p, 0xff6f91, 0xe0356a, 0x961f44);
    // A small play badge at the left end, clear of a caption in the middle.
    const float s = side(p);
    // Measured from the left edge in units of the shorter side, so it stays put however long the
    // button is: on 300 x 100 the badge is centred 34 in, with radius 20.
    const Vec2 at(p.rect.min.x + s * 0.34f, p.rect.centre().y);
    b.circle(at, s * 0.2f, mul(rgba(0xffffff, 0.9f), p.tint));
    play(b, at, s * 0.26f, mul(rgba(0xe0356a), p.tint));
}

void pill(UiBatch& b, const P& p) {
    // Half the height as radius makes both ends full half circles.
    b.box(p.rect, mul(rgba(0x0b1020, 0.62f), p.tint), {.radius = p.rect.size().y * 0.5f});
    b.box(p.rect, mul(rgba(0x8aa0e0, 0.35f), p.tint),
          {.radius = p.rect.size().y * 0.5f, .border = 2.0f});
}

void tab(UiBatch& b, const P& p) {
    glossy(b, p, 0x3b4d86, 0x27355f, 0x18213d);
}

void ring(UiBatch& b, const P& p) {
    // The last argument turns the disc into a ring, 8 percent of the shorter side thick.
    b.circle(p.rect.centre(), side(p) * 0.5f, mul(rgba(0xffffff), p.tint), side(p) * 0.08f);
}

void plusIcon(UiBatch& b, const P& p) {
    b.circle(p.rect.centre(), side(p) * 0.48f, mul(rgba(0x2fae3a), p.tint));
    plus(b, p.rect.centre(), side(p) * 0.7f, mul(rgba(0xffffff), p.tint));
}

void newBadge(UiBatch& b, const P& p) {
    b.box(p.rect, mul(rgba(0xe8453c), p.tint), {.radius = p.rect.size().y * 0.5f});
    b.text("NEW", inset(p.rect, 2.0f), p.rect.size().y * 0.6f, TextAlign::Center,
           mul(rgba(0xffffff), p.tint), 0.0f);
}

// The angle is in degrees, counter-clockwise from right; the table below uses 0 and 180.
void arrowButton(UiBatch& b, const P& p, float angle) {
    b.circle(p.rect.centre(), side(p) * 0.48f, mul(rgba(0x0b1020, 0.55f), p.tint));
    arrow(b, p.rect.centre(), side(p) * 0.6f, angle, mul(rgba(0xffffff), p.tint));
}

// --- resources ------------------------------------------------------------------------------

void coinIcon(UiBatch& b, const P& p) {
    // Slightly under full size, because the coin's edge hangs below its circle: with a side of 100
    // it ends 49.7 below the centre, just inside. The coin keeps its own colours, whatever the
    // tint.
    coin(b, p.rect.centre(), side(p) * 0.92f);
}
void diamondIcon(UiBatch& b, const P& p) {
    diamond(b, p.rect.centre(), side(p) * 0.92f);
}
void petrolIcon(UiBatch& b, const P& p) {
    petrol(b, p.rect.centre(), side(p) * 0.92f);
}

// --- the drive's HUD ------------------------------------------------------------------------

void banner(UiBatch& b, const P& p, unsigned top, unsigned bottom, const char* text,
            float textScale = 0.48f) {
    // Corners, margins and letters all follow the height, so a longer banner only gains room. At
    // height 100 the letters are 48 by default.
    const Rect& r = p.rect;
    const float h = r.size().y;
    b.box(shifted(r, Vec2(0.0f, -5.0f)), mul(rgba(0x000000, 0.35f), p.tint),
          {.radius = h * 0.2f, .softness = 6.0f});
    b.gradientBox(r, mul(rgba(top), p.tint), mul(rgba(bottom), p.tint), {.radius = h * 0.2f});
    b.box(inset(r, 4.0f), mul(rgba(0xffffff, 0.5f), p.tint), {.radius = h * 0.16f, .border = 2.0f});
    b.text(text, inset(r, h * 0.18f), h * textScale, TextAlign::Center,
           mul(rgba(0xffffff), p.tint));
}

void checkpointBanner(UiBatch& b, const P& p) {
    // Smaller letters than the other banners leave room for the flags at both ends.
    banner(b, p, 0x5fe06a, 0x1f9a3a, "CHECKPOINT!", 0.38f);
    const float h = p.rect.size().y;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const float s = h * 0.14f;
            const bool dark = (i + j) % 2 == 0;
            // The left flag starts a quarter of the height in. The right one starts three squares
            // further back from its own margin, so both keep the same distance from their ends: 25
            // at height 100, with squares of 14.
            for (float x : {p.rect.min.x + h * 0.25f, p.rect.max.x - h * 0.25f - 3.0f * s}) {
                const Vec2 lo(x + s * static_cast<float>(i),
                              p.rect.centre().y - s + s * static_cast<float>(j));
                b.box(Rect{lo, lo + Vec2(s)}, mul(dark ? rgba(0x15161a) : rgba(0xffffff), p.tint));
            }
        }
}

void tapToStart(UiBatch& b, const P& p) {
    // Swings between 0 and 1, one cycle taking about 1.57 units of time. The fill's alpha moves
    // from 0.45 to 0.6 and the rim's from 0.35 to 0.75.
    const float pulse = 0.5f + 0.5f * std::sin(p.time * 4.0f);
    const Rect& r = p.rect;
    b.box(r, mul(rgba(0x0b1020, 0.45f + 0.15f * pulse), p.tint), {.radius = r.size().y * 0.5f});
    b.box(r, mul(rgba(0xffffff, 0.35f + 0.4f * pulse), p.tint),
          {.radius = r.size().y * 0.5f, .border = 3.0f});
    b.text("TAP TO START", inset(r, r.size().y * 0.2f), r.size().y * 0.42f, TextAlign::Center,
           mul(rgba(0xffffff), p.tint));
}

// Left and right share this drawing and differ by the angle alone; the disc is translucent so the
// road stays visible beneath.
void steering(UiBatch& b, const P& p, float angle) {
    const float s = side(p);
    b.circle(p.rect.centre(), s * 0.4f, mul(rgba(0x0b1020, 0.38f), p.tint));
    b.circle(p.rect.centre(), s * 0.4f, mul(rgba(0xffffff, 0.45f), p.tint), s * 0.025f);
    arrow(b, p.rect.centre(), s * 0.45f, angle, mul(rgba(0xffffff, 0.9f), p.tint));
}

void energyMeter(UiBatch& b, const P& p, int level) {
    const Rect& r = p.rect;
    const float h = r.size().y;
    b.box(r, mul(rgba(0x0b1020, 0.6f), p.tint), {.radius = h * 0.5f});
    b.circle(Vec2(r.min.x + h * 0.5f, r.centre().y), h * 0.42f, mul(rgba(0x1e6fd9), p.tint));
    bolt(b, Vec2(r.min.x + h * 0.5f, r.centre().y), h * 0.6f, mul(rgba(0xfff27a), p.tint));
    // The cells begin after the round bolt badge. On a meter 400 x 100 they span 105 to 370, about
    // 88 each, and every cell gives up 3 on both sides to form the gaps.
    const float left = r.min.x + h * 1.05f, right = r.max.x - h * 0.3f;
    const float cell = (right - left) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        const Rect c{Vec2(left + cell * static_cast<float>(i) + 3.0f, r.min.y + h * 0.25f),
                     Vec2(left + cell * static_cast<float>(i + 1) - 3.0f, r.max.y - h * 0.25f)};
        // Level 2 lights cells 0 and 1; zero lights none, and anything from 3 up lights them all.
        const bool lit = i < level;
        b.box(c, mul(lit ? rgba(0x5fe6ff) : rgba(0x2a3558), p.tint), {.radius = h * 0.12f});
        if (lit)
            b.box(c, mul(rgba(0x5fe6ff, 0.35f), p.tint), {.radius = h * 0.12f, .softness = 5.0f});
    }
}

void liveBadge(UiBatch& b, const P& p) {
    const Rect& r = p.rect;
    const float h = r.size().y;
    b.box(r, mul(rgba(0xe0262e), p.tint), {.radius = h * 0.2f});
    // The dot is bright for the first 0.6 of each unit of time and dimmer for the rest.
    const bool on = std::fmod(p.time, 1.0f) < 0.6f;
    b.circle(Vec2(r.min.x + h * 0.45f, r.centre().y), h * 0.16f,
             mul(on ? rgba(0xffffff) : rgba(0xff9a9a), p.tint));
    Rect words = r;
    // Moves the text area past the dot, which ends at 0.61 of the height.
    words.min.x += h * 0.7f;
    b.text("LIVE", words, h * 0.55f, TextAlign::Center, mul(rgba(0xffffff), p.tint), 0.0f);
}

void pauseButton(UiBatch& b, const P& p) {
    b.circle(p.rect.centre(), side(p) * 0.48f, mul(rgba(0x0b1020, 0.55f), p.tint));
    b.circle(p.rect.centre(), side(p) * 0.48f, mul(rgba(0xffffff, 0.6f), p.tint), side(p) * 0.05f);
    pause(b, p.rect.centre(), side(p) * 0.6f, mul(rgba(0xffffff), p.tint));
}

// --- the menu -------------------------------------------------------------------------------

void loadingBackdrop(UiBatch& b, const P& p) {
    const Rect& r = p.rect;
    b.gradientBox(r, mul(rgba(0x2a1b5c), p.tint), mul(rgba(0x0b1030), p.tint), {});
    const float w = r.size().x;
    for (int i = 0; i < 7; ++i) {
        // The slide wraps after exactly one stripe spacing, so each stripe is back where its
        // neighbour was and the pattern seems to move on without a jump. At width 1000 that is
        // every 140 units.
        const float x = r.min.x + w * (0.1f + 0.14f * static_cast<float>(i)) +
                        std::fmod(p.time * 120.0f, w * 0.14f);
        b.turnedBox(Vec2(x, r.centre().y), Vec2(w * 0.012f, r.size().y * 0.7f), -20.0f,
                    mul(rgba(0x5a3fd6, 0.25f), p.tint));
    }
}

// The base of the round menu buttons: a shadow slightly lower, the disc, then a faint rim. Callers
// draw their symbol afterwards, or the disc would hide it.
void roundIcon(UiBatch& b, const P& p, unsigned disc) {
    b.circle(p.rect.centre() + Vec2(0.0f, -side(p) * 0.04f), side(p) * 0.48f,
             mul(rgba(0x000000, 0.3f), p.tint));
    b.circle(p.rect.centre(), side(p) * 0.48f, mul(rgba(disc), p.tint));
    b.circle(p.rect.centre(), side(p) * 0.48f, mul(rgba(0xffffff, 0.35f), p.tint), side(p) * 0.04f);
}

void playIcon(UiBatch& b, const P& p) {
    glossy(b, p, 0x7be35a, 0x2fae3a, 0x1d7326);
    play(b, p.rect.centre(), side(p) * 0.75f, mul(rgba(0xffffff), p.tint));
}
void backIcon(UiBatch& b, const P& p) {
    roundIcon(b, p, 0x2f5fb0);
    // 180 degrees points the arrow left.
    arrow(b, p.rect.centre(), side(p) * 0.55f, 180.0f, mul(rgba(0xffffff), p.tint));
}
void quitIcon(UiBatch& b, const P& p) {
    roundIcon(b, p, 0xc8322c);
    power(b, p.rect.centre(), side(p) * 0.6f, mul(rgba(0xffffff), p.tint));
}
void shareIcon(UiBatch& b, const P& p) {
    roundIcon(b, p, 0x1fa35a);
    share(b, p.rect.centre(), side(p) * 0.55f, mul(rgba(0xffffff), p.tint));
}
void leaderboardIcon(UiBatch& b, const P& p) {
    roundIcon(b, p, 0x2f5fb0);
    trophy(b, p.rect.centre(), side(p) * 0.6f);
}
void achievementsIcon(UiBatch& b, const P& p) {
    roundIcon(b, p, 0x7a36d6);
    medal(b, p.rect.centre(), side(p) * 0.6f);
}
void soundOn(UiBatch& b, const P& p) {
    roundIcon(b, p, 0x2f5fb0);
    speaker(b, p.rect.centre(), side(p) * 0.6f, true, mul(rgba(0xffffff), p.tint));
}
void settingsIcon(UiBatch& b, const P& p) {
    roundIcon(b, p, 0x5a4fb0);
    // The hole gets the same colour and tint as the disc behind it, so it looks cut through.
    // Change both values together.
    gear(b, p.rect.centre(), side(p) * 0.62f, mul(rgba(0xffffff), p.tint),
         mul(rgba(0x5a4fb0), p.tint));
}
void soundOff(UiBatch& b, const P& p) {
    roundIcon(b, p, 0x5a6275);
    speaker(b, p.rect.centre(), side(p) * 0.6f, false, mul(rgba(0xffffff), p.tint));
}
void wheelButton(UiBatch& b, const P& p) {
    wheel(b, p.rect.centre(), side(p) * 0.95f, 0.0f, p.time);
}
void wheelDisc(UiBatch& b, const P& p) {
    // The turn is fixed at 0 here; time moves only the bulbs on the rim.
    wheel(b, p.rect.centre(), side(p), 0.0f, p.time);
}
void wheelPointer(UiBatch& b, const P& p) {
    const float s = side(p);
    // The shadow is the same downward triangle, a touch larger and lower, and must come before the
    // red one.
    b.triangle(p.rect.centre() + Vec2(0.0f, -s * 0.04f), s * 0.46f, 180.0f,
               mul(rgba(0x000000, 0.35f), p.tint));
    b.triangle(p.rect.centre(), s * 0.45f, 180.0f, mul(rgba(0xe8453c), p.tint));
    b.circle(p.rect.centre() + Vec2(0.0f, s * 0.12f), s * 0.1f, mul(rgba(0xffffff), p.tint));
}

void giftIcon(UiBatch& b, const P& p) {
    static const std::array<unsigned, 5> kPapers = {0xe8453c, 0x2f7fe0, 0x3cb34a, 0x9b4de0,
                                                    0xff7a1a};
    int n = 0;
    // Collects every digit in the name into one number, which picks the paper: "mission.gift12"
    // gives 12, and 12 % 5 = 2 is the green one. A name without digits gives 0, the red one.
    for (char ch : p.name)
        if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    gift(b, p.rect.centre(), side(p) * 0.9f,
         mul(rgba(kPapers[static_cast<std::size_t>(n) % kPapers.size()]), p.tint),
         mul(rgba(0xffd24a), p.tint));
}
void levelBadge(UiBatch& b, const P& p) {
    const float s = side(p);
    // The darker star is larger and slightly lower, so it shows round the gold one as an edge.
    b.star(p.rect.centre(), s * 0.55f, mul(rgba(0xb86b00), p.tint));
    b.star(p.rect.centre() + Vec2(0.0f, s * 0.02f), s * 0.5f, mul(rgba(0xffc21a), p.tint));
}
void tickIcon(UiBatch& b, const P& p) {
    b.circle(p.rect.centre(), side(p) * 0.46f, mul(rgba(0x2fae3a), p.tint));
    tick(b, p.rect.centre(), side(p) * 0.6f, mul(rgba(0xffffff), p.tint));
}
void noTickIcon(UiBatch& b, const P& p) {
    b.circle(p.rect.centre(), side(p) * 0.46f, mul(rgba(0x0b1020, 0.4f), p.tint));
    b.circle(p.rect.centre(), side(p) * 0.46f, mul(rgba(0x8a93a8), p.tint), side(p) * 0.07f);
}
void specialIcon(UiBatch& b, const P& p) {
    b.circle(p.rect.centre(), side(p) * 0.48f, mul(rgba(0xffc21a, 0.35f), p.tint), 0.0f);
    b.star(p.rect.centre(), side(p) * 0.45f, mul(rgba(0xffd24a), p.tint));
}
void successStamp(UiBatch& b, const P& p) {
    banner(b, p, 0x7be35a, 0x2fae3a, "COMPLETED");
}
void gameOver(UiBatch& b, const P& p) {
    banner(b, p, 0xff6a4a, 0xc8322c, "GAME OVER");
}
void missionDone(UiBatch& b, const P& p) {
    banner(b, p, 0xffe27a, 0xe6a400, "MISSION DONE!");
}

void sector(UiBatch& b, const P& p) {
    // Takes what follows the last dot, "coins" from "wheel.sector.coins". Without a dot, rfind
    // gives npos, and adding 1 wraps to 0, so the whole name is used.
    const std::string_view what = p.name.substr(p.name.rfind('.') + 1);
    const Vec2 c = p.rect.centre();
    const float s = side(p) * 0.8f;
    if (what == "coins")
        coin(b, c, s);
    else if (what == "diamond")
        diamond(b, c, s);
    else if (what == "petrol")
        petrol(b, c, s);
    else if (what == "spin")
        spinArrows(b, c, s, mul(rgba(0xffffff), p.tint));
    else
        cross(b, c, s, mul(rgba(0xffffff, 0.8f), p.tint));
}

// Compares the part after the last dot and returns its place in the list. An unknown name gives 0
// and so shows the first vehicle.
int indexOf(std::string_view name, const std::array<std::string_view, 5>& names) {
    const std::string_view last = name.substr(name.rfind('.') + 1);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == last) return static_cast<int>(i);
    return 0;
}

void carIcon(UiBatch& b, const P& p) {
    // The names stand in the order of the looks in shapes::car: "car.lamb" gives 3, the fourth
    // entry there.
    car(b, p.rect, indexOf(p.name, {"dodge", "mustang", "camaro", "lamb", "buggati"}));
}

void powerIcon(UiBatch& b, const P& p) {
    // This order ties together the background colours below and the cases of shapes::powerVehicle;
    // change all three as one. "offer.tank" gives 1, so the tank is drawn on the second colour.
    const int i = indexOf(p.name, {"monster", "tank", "bike", "jet", ""});
    static const std::array<unsigned, 4> kBacks = {0x2e7a2a, 0x6b5a2a, 0x9a4a12, 0x1f6a9a};
    // True only when the name starts with "offer.". Those get a coloured card behind the vehicle,
    // while "power." names show the vehicle alone.
    if (p.name.rfind("offer.", 0) == 0) {
        b.box(p.rect, mul(rgba(kBacks[static_cast<std::size_t>(i)]), p.tint),
              {.radius = radiusOf(p, 0.12f)});
        b.box(p.rect, mul(rgba(0xffffff, 0.4f), p.tint),
              {.radius = radiusOf(p, 0.12f), .border = 3.0f});
    }
    powerVehicle(b, p.rect, i);
}

void fallback(UiBatch& b, const P& p) {
    const float r = radiusOf(p, 0.2f);
    b.box(p.rect, mul(tileColour(p.name), p.tint), {.radius = r});
    // The terminator makes the single character a proper C string for the text call.
    const char letter[2] = {tileLetter(p.name), '\0'};
    b.text(letter, p.rect, side(p) * 0.6f, TextAlign::Center, mul(rgba(0xffffff), p.tint));
}

// Serves both tables: name is a full name in kExact and a prefix in kFamilies.
struct Named {
    std::string_view name;
    Icons::Painter painter;
};

// Names must match in full, so "ui.button" does not catch "ui.button.blue". The lambdas capture
// nothing, which lets them convert to plain function pointers; they supply the angle or level a
// painter needs.
const Named kExact[] = {
    {"ui.panel", panel},
    {"ui.panel.inner", innerPanel},
    {"ui.panel.message", messagePanel},
    {"ui.cover", cover},
    {"ui.backing", backing},
    {"ui.button", orangeButton},
    {"ui.button.blue", blueButton},
    {"ui.button.green", greenButton},
    {"ui.button.gold", goldButton},
    {"ui.button.purple", purpleButton},
    {"ui.button.video", videoButton},
    {"ui.pill", pill},
    {"ui.tab", tab},
    {"ui.ring", ring},
    {"ui.plus", plusIcon},
    {"ui.badge.new", newBadge},
    {"ui.arrow.left", [](UiBatch& b, const P& p) { arrowButton(b, p, 180.0f); }},
    {"ui.arrow.right", [](UiBatch& b, const P& p) { arrowButton(b, p, 0.0f); }},
    {"ui.coin", coinIcon},
    {"ui.diamond", diamondIcon},
    {"ui.petrol", petrolIcon},
    {"hud.coin", coinIcon},
    {"hud.checkpoint", checkpointBanner},
    {"hud.taptostart", tapToStart},
    {"hud.left", [](UiBatch& b, const P& p) { steering(b, p, 180.0f); }},
    {"hud.right", [](UiBatch& b, const P& p) { steering(b, p, 0.0f); }},
    {"hud.live", liveBadge},
    {"hud.pause", pauseButton},
    {"hud.energy0", [](UiBatch& b, const P& p) { energyMeter(b, p, 0); }},
    {"hud.energy1", [](UiBatch& b, const P& p) { energyMeter(b, p, 1); }},
    {"hud.energy2", [](UiBatch& b, const P& p) { energyMeter(b, p, 2); }},
    {"hud.energy3", [](UiBatch& b, const P& p) { energyMeter(b, p, 3); }},
    {"loading.backdrop", loadingBackdrop},
    {"menu.play", playIcon},
    {"menu.back", backIcon},
    {"menu.quit", quitIcon},
    {"menu.share", shareIcon},
    {"menu.leaderboard", leaderboardIcon},
    {"menu.achievements", achievementsIcon},
    {"menu.sound.on", soundOn},
    {"menu.sound.off", soundOff},
    {"menu.settings", settingsIcon},
    {"menu.wheelbutton", wheelButton},
    {"mission.levelbadge", levelBadge},
    {"mission.tick", tickIcon},
    {"mission.notick", noTickIcon},
    {"mission.special", specialIcon},
    {"mission.success", successStamp},
    {"result.gameover", gameOver},
    {"result.mission", missionDone},
    {"wheel.disc", wheelDisc},
    {"wheel.pointer", wheelPointer},
};

// The first matching prefix wins, so one that begins with another entry must stand before it.
// These are tried only after kExact has found nothing.
const Named kFamilies[] = {
    {"mission.gift", giftIcon}, {"wheel.sector.", sector}, {"car.", carIcon},
    {"power.", powerIcon},      {"offer.", powerIcon},     {"gift", giftIcon},
};

}  // namespace

// An FNV-1a hash of the name, reduced to one of eight colours, so a name gets the same tile each
// time. The unsigned arithmetic is meant to wrap.
Vec4 tileColour(std::string_view name) {
    static const std::array<unsigned, 8> kColours = {0x2f7fe0, 0xe8453c, 0x3cb34a, 0x9b4de0,
                                                     0xff7a1a, 0x1fb5c9, 0xe03a8a, 0x6b7a36};
    unsigned h = 2166136261u;
    // The cast keeps characters above 127 from being sign-extended into the upper bits of the
    // hash.
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return rgba(kColours[h % kColours.size()]);
}

// Uses the first letter or digit after the last dot, in upper case: "menu.shop" gives S. If that
// part has none, or is empty, the answer is a question mark.
char tileLetter(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? name : name.substr(dot + 1);
    for (char c : last)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return '?';
}

Icons::Painter Icons::painterFor(std::string_view name) {
    // The lists are searched once per distinct name; later requests for it end here.
    const auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    Painter painter = fallback;
    for (const Named& n : kExact)
        if (n.name == name) painter = n.painter;
    // Still holding the fallback means no exact match was found, so no separate flag is needed.
    if (painter == fallback)
        for (const Named& n : kFamilies)
            if (name.rfind(n.name, 0) == 0) {
                painter = n.painter;
                break;
            }
    // The key is an owned copy, since the view's text may not outlive the request. Unknown names
    // are stored with the fallback as well, and the cache gains one entry for each new name.
    cache_.emplace(std::string(name), painter);
    return painter;
}

void Icons::draw(UiBatch& batch, const SpriteRequest& request) {
    // Without a name there is nothing to look up: the widget is a flat box in the tint colour,
    // with the corner radius exactly as requested, even zero.
    if (request.name.empty()) {
        batch.box(request.rect, request.tint, {.radius = request.cornerRadius});
        return;
    }
    painterFor(request.name)(batch, request);
}

}  // namespace varno::ui
