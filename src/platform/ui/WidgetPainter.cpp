/*
 * Walks the object tree once per frame and turns widgets into quads in the batch and hit targets
 * for the pointer. Each visit multiplies its own placement and animation onto the frame handed
 * down by its parent, then draws itself before its children. The batch keeps one current transform
 * and alpha, which each visited child replaces, so an object's own drawing has to come before that
 * of its children. The clock, canvas and batch are stored first because the later steps read them.
 */
#include "platform/ui/WidgetPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ui/WidgetPlacement.h"

namespace varno::ui {

void WidgetPainter::paint(Engine& engine, const Canvas& canvas, UiBatch& batch) {
    batch_ = &batch;
    canvas_ = canvas.rect();
    covered_ = false;
    targets_.clear();
    now_ = engine.time().realtime;
    // Walks start only at objects without a parent; the others are reached through visitChildren,
    // so none is drawn twice.
    for (GameObject* o : engine.objects())
        if (!o->parent() && drawnObject(*o)) visit(*o, rootRect(*o, canvas.rect()), Frame{});
    batch.setTransform(glm::mat3(1.0f), 1.0f);
}

// The frame is taken by value, so what an object adds to it reaches its children but not its
// siblings.
void WidgetPainter::visit(GameObject& o, const Rect& rect, Frame frame) {
    frame.transform = frame.transform * placement(o, rect);
    if (const Animator* a = o.getComponent<Animator>()) {
        const Motion m = look_.motion(*a, now_);
        // Returning here, before the target is recorded, leaves the whole subtree both undrawn and
        // untouchable; the alpha test below does the same.
        if (m.hidden) return;
        frame.transform = animated(frame.transform, rect, m.offset, m.turn, m.scale);
        frame.alpha *= m.alpha;
    }
    if (frame.alpha <= 0.0f) return;
    const Button* button = o.getComponent<Button>();
    if (button && !button->interactable) frame.dimmed = true;
    // The pointer aims at where the control rests; a held control sinks a little, with all it
    // holds.
    const glm::mat3 resting = frame.transform;
    const bool pressed = button && button->interactable && button->pressed();
    if (pressed) frame.transform = frame.transform * about(rect.centre(), 0.0f, Vec2(0.95f));
    // The 0.55 goes to the batch and not into frame.alpha, so widgets nested in a disabled button
    // are faded once, not again at each level.
    batch_->setTransform(frame.transform, frame.alpha * (frame.dimmed ? 0.55f : 1.0f));
    const bool hasImage = o.getComponent<Image>() != nullptr;
    // Uses the resting transform, so the shrink of a pressed button does not pull its edge out
    // from under the pointer.
    if (hasImage || button) targets_.push_back(HitTarget{glm::inverse(resting), rect, &o});
    if (hasImage) drawImage(o, rect, pressed, frame);
    if (o.getComponent<Slider>()) drawSlider(o, rect);
    if (const Label* label = o.getComponent<Label>())
        batch_->text(label->text, rect, label->fontSize, label->align, label->color);
    visitChildren(o, rect, frame);
}

void WidgetPainter::visitChildren(GameObject& o, const Rect& rect, const Frame& frame) {
    ChildPlacer cells(o, rect);
    for (GameObject* child : o.children())
        if (drawnObject(*child)) visit(*child, cells.next(*child), frame);
}

void WidgetPainter::drawImage(GameObject& o, const Rect& rect, bool pressed, const Frame& frame) {
    const Image& image = *o.getComponent<Image>();
    Vec4 tint = image.color;
    if (pressed) tint *= Vec4(0.82f, 0.82f, 0.82f, 1.0f);
    if (frame.dimmed) {
        // Moves each channel 70% of the way to the average: (0.9, 0.3, 0.3) has grey 0.5 and
        // becomes (0.62, 0.44, 0.44).
        const float grey = (tint.x + tint.y + tint.z) / 3.0f;
        tint = Vec4(glm::mix(Vec3(tint), Vec3(grey), 0.7f), tint.w);
    }
    // A partly filled image is drawn as a plain box without its sprite, and so never counts as a
    // backdrop.
    if (image.fillAmount < 0.999f) {
        const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        ShapeStyle s{.radius = image.cornerRadius};
        if (image.fillMethod == FillMethod::Radial) s.fill = fill;
        if (image.fillMethod == FillMethod::Horizontal) s.clipMax.x = fill;
        if (image.fillMethod == FillMethod::Vertical) s.clipMax.y = fill;
        if (image.fillMethod == FillMethod::Radial)
            s.radius = std::max(s.radius, 0.5f * std::min(rect.size().x, rect.size().y));
        batch_->box(rect, tint, s);
    } else {
        // The index of the sprite's first vertex, so that discarding what came earlier keeps the
        // backdrop itself.
        const std::size_t before = batch_->vertices().size();
        look_.sprite(*batch_, SpriteRequest{image.sprite.name, rect, tint, image.cornerRadius,
                                            static_cast<float>(now_)});
        if (coversCanvas(image, rect, frame)) {
            batch_->discardBefore(before);
            covered_ = true;
        }
    }
}

// Opaque backdrops that fill the canvas, unmoved and unfaded.
bool WidgetPainter::coversCanvas(const Image& image, const Rect& rect, const Frame& frame) const {
    // The transform is compared exactly, so any turn, scale or press disqualifies the image.
    return look_.backdrop(image.sprite.name) && image.color.w >= 0.999f && frame.alpha >= 0.999f &&
           !frame.dimmed && image.cornerRadius <= 0.0f && frame.transform == glm::mat3(1.0f) &&
           rect.min.x <= canvas_.min.x && rect.min.y <= canvas_.min.y &&
           rect.max.x >= canvas_.max.x && rect.max.y >= canvas_.max.y;
}

void WidgetPainter::drawSlider(GameObject& o, const Rect& rect) {
    const Slider& slider = *o.getComponent<Slider>();
    const float span = slider.maxValue() - slider.minValue();
    // An empty or reversed range gives 0, which avoids the division and draws no fill.
    const float share =
        span > 0.0f ? std::clamp((slider.value() - slider.minValue()) / span, 0.0f, 1.0f) : 0.0f;
    const float r = rect.size().y * 0.5f;
    const SliderLook look = look_.slider();
    batch_->box(rect, look.track * Vec4(1, 1, 1, slider.color.w), {.radius = r});
    if (share > 0.0f) {
        Rect fill = rect;
        // The fill is at least as wide as it is high, so its ends stay round: on a 200 x 20 track
        // a share of 0.05 gives 20, not 10, and the inset below leaves a 16 x 16 disc of radius 8.
        fill.max.x = rect.min.x + std::max(rect.size().y, rect.size().x * share);
        const Vec4 top =
            Vec4(glm::min(Vec3(slider.fillColor) * 1.25f, Vec3(1.0f)), slider.fillColor.w);
        batch_->gradientBox(Rect{fill.min + Vec2(2.0f), fill.max - Vec2(2.0f)}, top,
                            slider.fillColor, {.radius = r - 2.0f});
    }
    batch_->box(rect, look.rim, {.radius = r, .border = 2.0f});
}

}  // namespace varno::ui
