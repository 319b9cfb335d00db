#include "app/FocusRing.h"

#include <algorithm>

#include "scenes/art/IconShapes.h"

namespace varno::ui {

void paintFocusRing(UiBatch& batch, const std::vector<HitTarget>& targets,
                    const GameObject* focused) {
    if (!focused) return;
    const auto it = std::find_if(targets.begin(), targets.end(),
                                 [focused](const HitTarget& t) { return t.object == focused; });
    if (it == targets.end()) return;
    // The ring follows the control where it is drawn now (a pressed or animated button moves).
    batch.setTransform(glm::inverse(it->toRect), 1.0f);
    const Rect ring{it->rect.min - Vec2(6.0f), it->rect.max + Vec2(6.0f)};
    const float radius = std::min(ring.size().x, ring.size().y) * 0.3f;
    batch.box(ring, shapes::rgba(0x000000, 0.5f), {.radius = radius, .border = 8.0f});
    batch.box(ring, shapes::rgba(0xfff36b), {.radius = radius, .border = 4.0f});
    batch.setTransform(glm::mat3(1.0f), 1.0f);
}

}  // namespace varno::ui
