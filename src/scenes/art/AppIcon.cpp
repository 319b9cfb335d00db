#include "scenes/art/AppIcon.h"

#include "scenes/art/IconShapes.h"

namespace varno::ui::shapes {

void appIcon(UiBatch& b, const Rect& square) {
    const Vec2 o = square.min;
    const float s = square.size().x;
    const auto at = [&](float x, float y) { return o + Vec2(x, y) * s; };
    b.gradientBox(square, rgba(0xff8a3d), rgba(0x2b1f4a), {});
    // The highway: a dark band with its verge and dashed lane lines running to the car.
    b.box(Rect{at(0.0f, 0.0f), at(1.0f, 0.42f)}, rgba(0x2c2f36));
    b.box(Rect{at(0.0f, 0.40f), at(1.0f, 0.43f)}, rgba(0xe8e8e8));
    for (float x = 0.04f; x < 1.0f; x += 0.24f)
        b.box(Rect{at(x, 0.2f), at(x + 0.13f, 0.23f)}, rgba(0xf2f2f2));
    car(b, Rect{at(0.12f, 0.24f), at(0.88f, 0.62f)}, 0);
    coin(b, at(0.66f, 0.72f), s * 0.16f);
}

}  // namespace varno::ui::shapes
