#pragma once
// Where the widget painter puts each widget, as display-free steps shared by the painter and by
// whoever asks where a widget is drawn (the console's `.rect`): a root widget is placed on the
// canvas, a child in its parent's rectangle or in its grid's cell, and each is moved by its own
// rotation about z and its scale (about its pivot) and by its animation (about its centre).
// Rectangles are in canvas units, (0,0) bottom left; transforms map canvas points to canvas points.
#include "platform/ui/CanvasLayout.h"

namespace varno {
class GameObject;
}

namespace varno::ui {

glm::mat3 translate2(const Vec2& offset);
glm::mat3 about(const Vec2& pivot, float degrees, const Vec2& scale);

// Whether the painter visits the object: active in the hierarchy and not removed.
bool drawnObject(const GameObject& object);

// The rectangle of a root object: its widget placed on the canvas, else the whole canvas.
Rect rootRect(const GameObject& object, const Rect& canvas);

// The object's own rotation about z and its scale, about its widget's pivot.
glm::mat3 placement(const GameObject& object, const Rect& rect);

// `transform` followed by an animation's move, then its turn and scale about the rectangle's
// centre.
glm::mat3 animated(const glm::mat3& transform, const Rect& rect, const Vec2& offset, float turn,
                   float scale);

// The rectangles of a parent's drawn children, in order: call next() once for each child that
// is drawn (drawnObject), in the parent's child order.
class ChildPlacer {
public:
    ChildPlacer(const GameObject& parent, const Rect& rect);
    Rect next(const GameObject& child);

private:
    const Grid* grid_;
    Rect rect_;
    int count_ = 0;  // grid cells: the children switched on
    int index_ = 0;
};

}  // namespace varno::ui
