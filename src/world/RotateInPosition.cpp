#include "world/RotateInPosition.h"

#include "platform/Engine.h"

namespace varno {

void RotateInPosition::reflect(ClassBuilder<RotateInPosition>&) {}
VARNO_REGISTER(RotateInPosition)

void RotateInPosition::update() {
    const Input& input = engine().input();
    const float dt = engine().time().deltaTime;
    // Dragging to the right turns the model the negative way.
    const bool dragging = input.touchCount > 0 && input.touch.phase == TouchPhase::Moved;
    const float degrees = dragging ? input.touch.deltaPosition.x * dt * -10.0f : 15.0f * dt;
    gameObject().rotate(Vec3(0.0f, degrees, 0.0f));
}

}  // namespace varno
