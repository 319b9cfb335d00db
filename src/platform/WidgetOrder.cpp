#include "platform/WidgetOrder.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace varno {
namespace {

bool drawn(const GameObject& o) {
    return o.activeInHierarchy() && !o.destroyed();
}

void addTree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (GameObject* child : o.children())
        if (drawn(*child)) addTree(*child, out);
}

}  // namespace

void widgetDrawingOrder(const Engine& engine, std::vector<GameObject*>& out) {
    out.clear();
    for (GameObject* o : engine.objects())
        if (!o->parent() && drawn(*o)) addTree(*o, out);
}

bool usableControl(const Button* button) {
    return button && button->interactable && drawn(button->gameObject());
}

Button* topmostControl(const std::vector<GameObject*>& order,
                       std::initializer_list<ControlRole> roles) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Button* b = (*it)->getComponent<Button>();
        if (!usableControl(b)) continue;
        for (ControlRole role : roles)
            if (b->role == role) return b;
    }
    return nullptr;
}

bool controlStillThere(const Engine& engine, const Button* button, int sceneLoads) {
    if (!button || sceneLoads != engine.sceneLoads()) return false;
    const auto& objects = engine.objects();
    const GameObject* o = &button->gameObject();
    return std::find(objects.begin(), objects.end(), o) != objects.end() && !o->destroyed();
}

}  // namespace varno
