/*
 * Keeps fingers in a fixed array where -1 marks a free slot; a slot's index plus one is its
 * pointer number, which leaves 0 to the mouse.
 */
#include "backend/web/FingerSlots.h"

#include <algorithm>

namespace varno::web {

int FingerSlots::pointerOf(long identifier, bool down) {
    auto slot = std::find(slots_.begin(), slots_.end(), identifier);
    if (slot == slots_.end() && down) slot = std::find(slots_.begin(), slots_.end(), -1L);
    if (slot == slots_.end()) return -1;
    *slot = identifier;
    return 1 + static_cast<int>(slot - slots_.begin());
}

void FingerSlots::release(long identifier) {
    std::replace(slots_.begin(), slots_.end(), identifier, -1L);
}

}  // namespace varno::web
