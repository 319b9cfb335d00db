#pragma once
// Scene references of the car are set by the scene and may be missing in a reduced scene; an
// index from stored or computed values may be out of range. Both mean "nothing to do".
#include <cstddef>

#include "platform/GameObject.h"

namespace varno::refs {

inline void setActive(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

// items[index], or an empty value when the index is out of range.
template <class Array>
auto at(const Array& items, int index) -> typename Array::value_type {
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    return items[static_cast<std::size_t>(index)];
}

}  // namespace varno::refs
