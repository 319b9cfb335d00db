#pragma once
// Small null-safe steps on the menu's scene references. Every reference is scene data, and an
// index may come from the Profile, so a missing widget or an index out of range does nothing.
#include <cstdint>
#include <string_view>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace varno::menu {

// The element at `index`, or null when the index lies outside the list.
template <class List>
auto* itemAt(List& list, std::int64_t index) {
    using Item = std::remove_reference_t<decltype(list[0])>;
    if (index < 0 || static_cast<std::uint64_t>(index) >= list.size())
        return static_cast<Item*>(nullptr);
    return &list[static_cast<std::size_t>(index)];
}

// The reference stored at `index`, or null.
template <class List>
auto refAt(List& list, std::int64_t index) {
    auto* item = itemAt(list, index);
    return item ? *item : nullptr;
}

inline void setText(Label* label, std::string_view text) {
    if (label) label->setText(text);
}

inline void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

inline void setInteractable(Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

inline void setValue(Slider* slider, float value) {
    if (slider) slider->setValue(value);
}

inline float valueOf(const Slider* slider) {
    return slider ? slider->value() : 0.0f;
}

inline void setButtonSprite(Button* button, const Sprite* sprite) {
    if (button && button->image && sprite) button->image->sprite = *sprite;
}

}  // namespace varno::menu
