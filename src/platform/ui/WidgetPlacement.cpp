/*
 * Builds the rectangles and 3x3 transforms that place a widget. Points are column vectors, so in a
 * product the rightmost matrix acts first. Rectangles come from the layout alone; rotation, scale
 * and animation go into the transform and leave the rectangle as it was.
 */
#include "platform/ui/WidgetPlacement.h"

#include <cmath>

#include "platform/GameObject.h"

namespace varno::ui {
namespace {

// The columns are where the x and y axes land: 90 degrees with scale (2, 1) sends x to (0, 2).
glm::mat3 rotateScale2(float degrees, const Vec2& scale) {
    const float r = glm::radians(degrees);
    glm::mat3 m(1.0f);
    m[0] = Vec3(std::cos(r) * scale.x, std::sin(r) * scale.x, 0.0f);
    m[1] = Vec3(-std::sin(r) * scale.y, std::cos(r) * scale.y, 0.0f);
    return m;
}

const Widget* widgetOf(const GameObject& o) {
    return o.getComponent<Widget>();
}

// Turns the x axis by the rotation and reads its angle in the xy plane, from -180 to 180 degrees.
float zTurn(const GameObject& o) {
    const Vec3 forward = o.localRotation() * Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(forward.y, forward.x));
}

}  // namespace

glm::mat3 translate2(const Vec2& offset) {
    glm::mat3 m(1.0f);
    m[2] = Vec3(offset, 1.0f);
    return m;
}

// The pivot itself stays put: about (100, 50) with scale 0.95, the point (200, 50) lands on (195,
// 50).
glm::mat3 about(const Vec2& pivot, float degrees, const Vec2& scale) {
    return translate2(pivot) * rotateScale2(degrees, scale) * translate2(-pivot);
}

bool drawnObject(const GameObject& object) {
    return object.activeInHierarchy() && !object.destroyed();
}

Rect rootRect(const GameObject& object, const Rect& canvas) {
    const Widget* w = widgetOf(object);
    return w ? place(w->rect, canvas) : canvas;
}

glm::mat3 placement(const GameObject& o, const Rect& rect) {
    const Widget* w = widgetOf(o);
    const Vec2 pivot = w ? rect.min + rect.size() * w->rect.pivot : rect.centre();
    const Vec2 scale(o.localScale().x, o.localScale().y);
    const float turn = zTurn(o);
    // Returns an exact identity, which the painter's backdrop test relies on.
    if (std::abs(turn) < 1e-3f && scale == Vec2(1.0f)) return glm::mat3(1.0f);
    return about(pivot, turn, scale);
}

glm::mat3 animated(const glm::mat3& transform, const Rect& rect, const Vec2& offset, float turn,
                   float scale) {
    return transform * translate2(offset) * about(rect.centre(), turn, Vec2(scale));
}

ChildPlacer::ChildPlacer(const GameObject& parent, const Rect& rect)
    : grid_(parent.getComponent<Grid>()), rect_(rect) {
    if (grid_)
        for (const GameObject* c : parent.children())
            count_ += c->activeSelf() ? 1 : 0;
}

Rect ChildPlacer::next(const GameObject& child) {
    // Each call uses up a cell, so an extra call would shift the children after it.
    if (grid_) return gridCell(*grid_, rect_, index_++, count_);
    const Widget* w = widgetOf(child);
    return w ? place(w->rect, rect_) : rect_;
}

}  // namespace varno::ui
