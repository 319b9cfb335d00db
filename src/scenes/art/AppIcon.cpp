#include "scenes/art/AppIcon.h"

#include <algorithm>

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

namespace varno::ui {
namespace {

using shapes::rgba;

constexpr float kRoadTop = 0.42f;  // of the tile's height: the horizon

}  // namespace

void desktopIcon(UiBatch& b, const Rect& area) {
    const float side = std::min(area.size().x, area.size().y);
    const Vec2 c = area.centre();
    // A hair of margin keeps the tile's smoothed edge inside the picture.
    const float s = side * 0.96f;
    const Rect tile{c - Vec2(s * 0.5f), c + Vec2(s * 0.5f)};
    const ShapeStyle rounded{.radius = s * 0.2f};

    // The road is the whole tile; the sky is its upper part, so both keep the tile's corners.
    b.box(tile, rgba(0x3b3f47), rounded);
    ShapeStyle sky = rounded;
    sky.clipMin = Vec2(0.0f, kRoadTop);
    b.gradientBox(tile, rgba(0x7fd3ff), rgba(0x2f86e6), sky);
    const float horizon = tile.min.y + s * kRoadTop;
    b.box(Rect{Vec2(tile.min.x, horizon - s * 0.03f), Vec2(tile.max.x, horizon)}, rgba(0xf2f3f5));

    // Lane dashes under the car, and speed streaks behind it.
    for (int i = 0; i < 4; ++i) {
        const float x = tile.min.x + s * (0.04f + 0.26f * static_cast<float>(i));
        b.box(Rect{Vec2(x, tile.min.y + s * 0.08f), Vec2(x + s * 0.14f, tile.min.y + s * 0.12f)},
              rgba(0xffffff, 0.85f), {.radius = s * 0.01f});
    }
    for (int i = 0; i < 3; ++i) {
        const float y = horizon - s * (0.14f - 0.06f * static_cast<float>(i));
        b.box(Rect{Vec2(tile.min.x + s * 0.05f, y), Vec2(tile.min.x + s * 0.2f, y + s * 0.025f)},
              rgba(0xffffff, 0.7f), {.radius = s * 0.0125f});
    }

    shapes::car(b,
                Rect{Vec2(tile.min.x + s * 0.12f, horizon - s * 0.3f),
                     Vec2(tile.max.x - s * 0.04f, horizon + s * 0.2f)},
                0);
    shapes::coin(b, tile.max - Vec2(s * 0.24f, s * 0.22f), s * 0.26f);
}

}  // namespace varno::ui
