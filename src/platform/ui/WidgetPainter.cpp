#include "platform/ui/WidgetPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Engine.h"

namespace varno::ui {
namespace {

glm::mat3 translate2(const Vec2& t) {
    glm::mat3 m(1.0f);
    m[2] = Vec3(t, 1.0f);
    return m;
}

glm::mat3 rotateScale2(float degrees, const Vec2& scale) {
    const float r = glm::radians(degrees);
    glm::mat3 m(1.0f);
    m[0] = Vec3(std::cos(r) * scale.x, std::sin(r) * scale.x, 0.0f);
    m[1] = Vec3(-std::sin(r) * scale.y, std::cos(r) * scale.y, 0.0f);
    return m;
}

glm::mat3 about(const Vec2& pivot, float degrees, const Vec2& scale) {
    return translate2(pivot) * rotateScale2(degrees, scale) * translate2(-pivot);
}

const Widget* widgetOf(const GameObject& o) {
    return o.getComponent<Widget>();
}

float zTurn(const GameObject& o) {
    const Vec3 forward = o.localRotation * Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(forward.y, forward.x));
}

}  // namespace

void WidgetPainter::paint(Engine& engine, const Canvas& canvas, UiBatch& batch) {
    batch_ = &batch;
    canvas_ = canvas.rect();
    covered_ = false;
    targets_.clear();
    now_ = engine.time().realtime;
    for (GameObject* o : engine.objects()) {
        if (o->parent() || o->destroyed() || !o->activeInHierarchy()) continue;
        const Widget* w = widgetOf(*o);
        visit(*o, w ? place(w->rect, canvas.rect()) : canvas.rect(), Frame{});
    }
    batch.setTransform(glm::mat3(1.0f), 1.0f);
}

// The object's own rotation about z and its scale, about its pivot.
glm::mat3 WidgetPainter::placement(const GameObject& o, const Rect& rect) const {
    const Widget* w = widgetOf(o);
    const Vec2 pivot = w ? rect.min + rect.size() * w->rect.pivot : rect.centre();
    const Vec2 scale(o.localScale.x, o.localScale.y);
    const float turn = zTurn(o);
    if (std::abs(turn) < 1e-3f && scale == Vec2(1.0f)) return glm::mat3(1.0f);
    return about(pivot, turn, scale);
}

void WidgetPainter::visit(GameObject& o, const Rect& rect, Frame frame) {
    frame.transform = frame.transform * placement(o, rect);
    if (const Animator* a = o.getComponent<Animator>()) {
        const Motion m = look_.motion(*a, now_);
        if (m.hidden) return;
        frame.transform =
            frame.transform * translate2(m.offset) * about(rect.centre(), m.turn, Vec2(m.scale));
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
    batch_->setTransform(frame.transform, frame.alpha * (frame.dimmed ? 0.55f : 1.0f));
    const bool hasImage = o.getComponent<Image>() != nullptr;
    if (hasImage || button) targets_.push_back(HitTarget{glm::inverse(resting), rect, &o});
    if (hasImage) drawImage(o, rect, pressed, frame);
    if (o.getComponent<Slider>()) drawSlider(o, rect);
    if (const Label* label = o.getComponent<Label>())
        batch_->text(label->text, rect, label->fontSize, label->align, label->color);
    visitChildren(o, rect, frame);
}

void WidgetPainter::visitChildren(GameObject& o, const Rect& rect, const Frame& frame) {
    const Grid* grid = o.getComponent<Grid>();
    int count = 0;
    if (grid)
        for (const GameObject* c : o.children())
            count += c->activeSelf() ? 1 : 0;
    int index = 0;
    for (GameObject* child : o.children()) {
        if (!child->activeInHierarchy() || child->destroyed()) continue;
        Rect childRect = rect;
        if (grid)
            childRect = gridCell(*grid, rect, index++, count);
        else if (const Widget* w = widgetOf(*child))
            childRect = place(w->rect, rect);
        visit(*child, childRect, frame);
    }
}

void WidgetPainter::drawImage(GameObject& o, const Rect& rect, bool pressed, const Frame& frame) {
    const Image& image = *o.getComponent<Image>();
    Vec4 tint = image.color;
    if (pressed) tint *= Vec4(0.82f, 0.82f, 0.82f, 1.0f);
    if (frame.dimmed) {
        const float grey = (tint.x + tint.y + tint.z) / 3.0f;
        tint = Vec4(glm::mix(Vec3(tint), Vec3(grey), 0.7f), tint.w);
    }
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
    return look_.backdrop(image.sprite.name) && image.color.w >= 0.999f && frame.alpha >= 0.999f &&
           !frame.dimmed && image.cornerRadius <= 0.0f && frame.transform == glm::mat3(1.0f) &&
           rect.min.x <= canvas_.min.x && rect.min.y <= canvas_.min.y &&
           rect.max.x >= canvas_.max.x && rect.max.y >= canvas_.max.y;
}

void WidgetPainter::drawSlider(GameObject& o, const Rect& rect) {
    const Slider& slider = *o.getComponent<Slider>();
    const float span = slider.maxValue() - slider.minValue();
    const float share =
        span > 0.0f ? std::clamp((slider.value() - slider.minValue()) / span, 0.0f, 1.0f) : 0.0f;
    const float r = rect.size().y * 0.5f;
    const SliderLook look = look_.slider();
    batch_->box(rect, look.track * Vec4(1, 1, 1, slider.color.w), {.radius = r});
    if (share > 0.0f) {
        Rect fill = rect;
        fill.max.x = rect.min.x + std::max(rect.size().y, rect.size().x * share);
        const Vec4 top =
            Vec4(glm::min(Vec3(slider.fillColor) * 1.25f, Vec3(1.0f)), slider.fillColor.w);
        batch_->gradientBox(Rect{fill.min + Vec2(2.0f), fill.max - Vec2(2.0f)}, top,
                            slider.fillColor, {.radius = r - 2.0f});
    }
    batch_->box(rect, look.rim, {.radius = r, .border = 2.0f});
}

}  // namespace varno::ui
