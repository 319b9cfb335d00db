#pragma once
// Box colliders, ray queries and trigger contacts.
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace varno {

// A box in the object's local space (scaled and rotated with it).
class BoxCollider : public Component {
    VARNO_CLASS(BoxCollider)
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    bool isTrigger = false;
    // A moving body: trigger contacts are looked for between a body and every other collider.
    bool body = false;
};

struct RaycastHit {
    Vec3 point{0.0f};
    float distance = 0.0f;
    BoxCollider* collider = nullptr;
    GameObject* object = nullptr;
    const std::string& tag() const;
};

class Physics {
public:
    // The first collider along the ray within maxDistance, among objects active in the hierarchy.
    // Triggers are not hit, nor a box the ray starts inside.
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const;

    // Looks for new overlaps and reports them as trigger contacts (one of the pair a trigger).
    void detectContacts();

    // Colliders are registered by the engine as objects come and go.
    void add(BoxCollider* c);
    void remove(BoxCollider* c);
    const std::vector<BoxCollider*>& colliders() const { return colliders_; }

private:
    std::vector<BoxCollider*> colliders_;
    std::vector<std::pair<BoxCollider*, BoxCollider*>> touching_;
    std::vector<std::pair<BoxCollider*, BoxCollider*>> scratch_;
};

}  // namespace varno
