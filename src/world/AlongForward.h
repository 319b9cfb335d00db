#pragma once
// Moving an object along its own forward, to the bit where translate in its own space leaves it.
// A root's new place is worked out here and written once: translate reads back, as one vector,
// the step its caller has just stored a float at a time, which stalls until the stores land, and
// a place set just before it is written twice.
#include "platform/GameObject.h"

namespace varno {

// As translate(Vec3(0, 0, distance), Space::Self).
void advance(GameObject& object, float distance);

// As setPosition(at) and then advance(object, distance).
void placeAndAdvance(GameObject& object, const Vec3& at, float distance);

}  // namespace varno
