#pragma once
// Box colliders, ray queries and trigger contacts.
#include <array>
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

    // The box in the world: centre, unit axes, half sizes, and its world-aligned bounds.
    struct World {
        Vec3 centre{0.0f};
        glm::mat3 axes{1.0f};
        Vec3 half{0.0f};
        Vec3 lo{0.0f}, hi{0.0f};
    };
    // Computed again only when this box or a transform on the way to the root has changed, so
    // the many rays of a frame share one computation per box.
    const World& world() const;

private:
    struct Key {
        static constexpr int kLevels = 4;  // deeper objects are not cached
        int levels = -1;
        Vec3 center{0.0f}, size{0.0f};
        std::array<const GameObject*, kLevels> objects{};
        std::array<Vec3, kLevels> position{}, scale{};
        std::array<Quat, kLevels> rotation{};
    };
    bool keyHolds() const;
    void remember() const;
    mutable Key key_;
    mutable World world_;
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
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                 RaycastHit& hit) const;

    // Looks for new overlaps and reports them as trigger contacts (one of the pair a trigger).
    void detectContacts();
    // Switching an object off ends its contacts, so that switched on again it may begin new
    // ones, even at the same place before the next physics step. Called on every activation
    // change.
    void endInactiveContacts();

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
