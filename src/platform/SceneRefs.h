#pragma once
// Null-safe steps on a behaviour's scene references. Every reference is scene data and may be
// missing in a reduced scene, and an index may come from the Profile or a computed value, so a
// missing object or an index out of range means "nothing to do".
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace varno::refs {

// The element at `index`, or null when the index lies outside the list.
template <class List>
auto* itemAt(List& list, std::int64_t index) {
    using Item = std::remove_reference_t<decltype(list[0])>;
    if (index < 0 || static_cast<std::uint64_t>(index) >= list.size())
        return static_cast<Item*>(nullptr);
    return &list[static_cast<std::size_t>(index)];
}

// A copy of the element at `index`, or an empty value when the index is out of range.
template <class List>
auto at(List& list, std::int64_t index) {
    auto* item = itemAt(list, index);
    using Item = std::remove_cv_t<std::remove_pointer_t<decltype(item)>>;
    return item ? *item : Item{};
}

inline void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

inline void setText(Label* label, std::string_view text) {
    if (label) label->setText(text);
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

}  // namespace varno::refs
