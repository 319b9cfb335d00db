#pragma once
// Object pools are ordered lists of copies; a copy is free while it is not active in the scene.
#include <vector>

#include "platform/GameObject.h"

namespace varno {

// The first free copy from the start of the list, or null when every copy is busy.
inline GameObject* firstFree(const std::vector<GameObject*>& pool) {
    for (GameObject* o : pool)
        if (o && !o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace varno
