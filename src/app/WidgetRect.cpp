/*
 * Follows the painter's placement for a single widget. drawnRect lists the object and its
 * ancestors, walks from the root down while a Placed gathers rectangle, transform and opacity,
 * then boxes the transformed corners and converts them to pixels.
 */
#include "app/WidgetRect.h"

#include <algorithm>
#include <vector>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Value.h"
#include "platform/ui/WidgetLook.h"
#include "platform/ui/WidgetPlacement.h"

namespace varno {
namespace {

using ui::Rect;

struct Placed {
    Rect rect;
    glm::mat3 transform{1.0f};
    float alpha = 1.0f;
};

// One step down the painter's walk: the object's own placement and its animation.
bool placeStep(const GameObject& o, const ui::WidgetLook& look, double now, Placed& p) {
    // Multiplied on the right, so a step acts on points before the transforms of its ancestors do.
    p.transform = p.transform * ui::placement(o, p.rect);
    if (const Animator* a = o.getComponent<Animator>()) {
        const ui::Motion m = look.motion(*a, now);
        if (m.hidden) return false;
        p.transform = ui::animated(p.transform, p.rect, m.offset, m.turn, m.scale);
        // Opacities multiply down the chain: 0.5 under 0.5 gives 0.25, and a zero hides what lies
        // below it.
        p.alpha *= m.alpha;
    }
    return p.alpha > 0.0f;
}

Rect childRect(const GameObject& parent, const Rect& rect, const GameObject& child) {
    ui::ChildPlacer cells(parent, rect);
    // The drawn siblings go through the same placer in order up to the child; undrawn ones are not
    // passed to it.
    for (const GameObject* c : parent.children()) {
        if (!ui::drawnObject(*c)) continue;
        const Rect r = cells.next(*c);
        if (c == &child) return r;
    }
    return rect;
}

}  // namespace

std::optional<PixelRect> drawnRect(const Engine& engine, const GameObject& object,
                                   const ui::WidgetLook& look, int pixelWidth, int pixelHeight) {
    if (!ui::drawnObject(object)) return std::nullopt;
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent())
        chain.push_back(o);
    std::reverse(chain.begin(), chain.end());

    const ui::Canvas canvas = ui::Canvas::fit(pixelWidth, pixelHeight);
    const double now = engine.time().realtime;
    Placed p;
    p.rect = ui::rootRect(*chain.front(), canvas.rect());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) p.rect = childRect(*chain[i - 1], p.rect, *chain[i]);
        if (!placeStep(*chain[i], look, now, p)) return std::nullopt;
    }
    // The inverted start values let the first corner set both bounds. All four corners are needed:
    // for a square turned by 45 degrees, min and max alone can give a box of no width.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec2 corner : {p.rect.min, p.rect.max, Vec2(p.rect.min.x, p.rect.max.y),
                              Vec2(p.rect.max.x, p.rect.min.y)}) {
        const Vec2 c = Vec2(p.transform * Vec3(corner, 1.0f));
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const float ppu = canvas.pixelsPerUnit;
    // Canvas y grows upwards, so the top edge comes from hi.y. With height 720, hi.y 700, lo.y 650
    // and 2 pixels per unit, y is 40 and h is 100.
    return PixelRect{lo.x * ppu, (canvas.size.y - hi.y) * ppu, (hi.x - lo.x) * ppu,
                     (hi.y - lo.y) * ppu};
}

std::string formatPixelRect(const std::optional<PixelRect>& r) {
    if (!r) return "0,0,0,0";
    return formatFloat(r->x) + "," + formatFloat(r->y) + "," + formatFloat(r->w) + "," +
           formatFloat(r->h);
}

}  // namespace varno
