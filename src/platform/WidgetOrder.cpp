/*
 * Lists the drawn objects from back to front and answers from that list which controls keys may
 * reach. widgetDrawingOrder() walks each root's tree and marks the pictures that cover the canvas;
 * topmostControl() and reachableControls() then need only the list. It holds plain pointers, so it
 * must be rebuilt once objects are removed.
 */
#include "platform/WidgetOrder.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "platform/ui/WidgetPlacement.h"

namespace varno {
namespace {

using ui::Rect;

// Starts at the object itself, so a button's own full-canvas image hides nothing, nor does an
// image deeper inside it.
bool partOfControl(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->getComponent<Button>()) return true;
    return false;
}

// Touching edges count as covering. Only the rectangle matters, not the image's colour or sprite.
bool covers(const GameObject& o, const Rect& rect, const Rect& canvas) {
    return o.getComponent<Image>() && rect.min.x <= canvas.min.x && rect.min.y <= canvas.min.y &&
           rect.max.x >= canvas.max.x && rect.max.y >= canvas.max.y && !partOfControl(o);
}

void addTree(GameObject& o, const Rect& rect, const Rect& canvas, std::vector<DrawnObject>& out) {
    out.push_back(DrawnObject{&o, covers(o, rect, canvas)});
    ui::ChildPlacer cells(o, rect);
    // An undrawn child is skipped with its whole subtree, and next() is not called for it.
    for (GameObject* child : o.children())
        if (ui::drawnObject(*child)) addTree(*child, cells.next(*child), canvas, out);
}

}  // namespace

void widgetDrawingOrder(Engine& engine, std::vector<DrawnObject>& out) {
    out.clear();
    const Screen& screen = engine.screen();
    const Rect canvas = ui::Canvas::fit(screen.width, screen.height).rect();
    // Roots only: addTree() reaches the children, which would otherwise be listed twice.
    for (GameObject* o : engine.objects())
        if (!o->parent() && ui::drawnObject(*o)) addTree(*o, ui::rootRect(*o, canvas), canvas, out);
}

bool usableControl(const Button* button) {
    return button && button->interactable && ui::drawnObject(button->gameObject());
}

// Position decides, not the order of `roles`: the topmost control with any of them wins. The
// search ends at the first cover from the top, even if nothing matched.
Button* topmostControl(const std::vector<DrawnObject>& order,
                       std::initializer_list<ControlRole> roles) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Button* b = it->object->getComponent<Button>();
        if (usableControl(b))
            for (ControlRole role : roles)
                if (b->role == role) return b;
        if (it->coversCanvas) return nullptr;
    }
    return nullptr;
}

void reachableControls(const std::vector<DrawnObject>& order, std::vector<Button*>& out) {
    out.clear();
    auto from = order.begin();
    // The last cover wins. For A, cover, B, cover, C only C's control is left; without a cover the
    // whole list counts.
    for (auto it = order.begin(); it != order.end(); ++it)
        if (it->coversCanvas) from = it;
    for (auto it = from; it != order.end(); ++it) {
        Button* b = it->object->getComponent<Button>();
        if (usableControl(b)) out.push_back(b);
    }
}

bool controlStillThere(const Engine& engine, const Button* button, int sceneLoads) {
    // The load count is compared before `button` is followed, so a pointer from an earlier scene
    // load is never dereferenced.
    if (!button || sceneLoads != engine.sceneLoads()) return false;
    const auto& objects = engine.objects();
    const GameObject* o = &button->gameObject();
    return std::find(objects.begin(), objects.end(), o) != objects.end() && !o->destroyed();
}

}  // namespace varno
