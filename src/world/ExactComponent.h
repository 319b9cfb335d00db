#pragma once
// The first component of a final class on an object, as getComponent finds it, told by the
// component's class alone: a component is of a final class exactly when its own class is that
// one, so the many failing casts of getComponent over the object's other components are not
// needed. The vehicles look up the vehicle each of their rays met this way.
#include <type_traits>
#include <typeinfo>

#include "platform/GameObject.h"

namespace varno {

template <class T>
T* exactComponent(const GameObject& object) {
    static_assert(std::is_final_v<T>, "only a final class is known by its own class alone");
    for (const auto& c : object.components()) {
        if (!c) continue;
        Component& component = *c;
        if (typeid(component) == typeid(T)) return static_cast<T*>(&component);
    }
    return nullptr;
}

}  // namespace varno
