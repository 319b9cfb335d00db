#pragma once
// Object pools: ordered lists of inactive copies of a template, made once at set-up so that a
// drive allocates nothing; a copy is free while it is not active in the scene.
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varno {

// Appends `copies` switched-off copies of `source` to `pool`; a missing source adds none.
inline void fillPool(Engine& engine, const GameObject* source, int copies,
                     std::vector<GameObject*>& pool) {
    if (!source || copies <= 0) return;
    pool.reserve(pool.size() + static_cast<std::size_t>(copies));
    for (int i = 0; i < copies; ++i) {
        GameObject& copy = engine.instantiate(*source);
        copy.setActive(false);
        pool.push_back(&copy);
    }
}

// The first free copy from the start of the list, or null when every copy is busy.
inline GameObject* firstFree(const std::vector<GameObject*>& pool) {
    for (GameObject* o : pool)
        if (o && !o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace varno
