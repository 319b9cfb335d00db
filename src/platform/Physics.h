#pragma once
// Box colliders, ray queries and trigger contacts.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/BroadPhase.h"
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

    using World = OrientedBox;
    // Computed again only when its object (or a parent) moved or the box changed, so the many
    // rays of a frame share one computation per box.
    const World& world() const;

private:
    friend class BroadPhase;
    friend class Physics;
    // Its axes, sizes and the terms of its centre made again from the object's matrix, as far as
    // the object turned or the box changed since they were last made.
    void reshape(const glm::mat4& m, std::uint64_t turns) const;
    // What the physics keeps of a box; a copy starts afresh. What is read of every box that moved
    // comes first, next to the box's own centre and size, and the turn it was computed with last.
    struct Kept {
        Kept() = default;
        Kept(const Kept&) {}
        Kept& operator=(const Kept&) { return *this; }
        Vec3 center{0.0f}, size{0.0f};  // those the world was computed with
        bool computed = false;
        bool reshaped = true;  // its axes or sizes computed again since the grid last placed it
        bool stale = true;     // its object moved since
        bool queued = false;   // in the physics' list of boxes to bring up to date
        bool listed = false;   // among the switched-on triggers, kept out of the grid
        std::uint64_t turns = 0;        // its object's count of turns when it was last looked at
        // The terms of the centre's product that the object's place does not enter, made with
        // the first three columns of that count of turns and with `center`.
        Vec3 across{0.0f}, along{0.0f};
        Vec3 extent{0.0f};              // half the size of its bounds
        World world;
        glm::mat3 basis{1.0f};          // the turn and scale it was computed with
    };
    mutable Kept kept_;
    BroadPhase::Entry grid_;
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
    // Triggers are not hit, nor a box the ray starts inside. Of boxes hit at the same distance,
    // the one registered first.
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                 RaycastHit& hit) const;
    // The same answer found by testing every box, as the broad phase must give it.
    bool raycastEveryBox(const Vec3& origin, const Vec3& direction, float maxDistance,
                         RaycastHit& hit) const;
    // Off, every query tests every box (to compare the two).
    void useBroadPhase(bool on) { broadPhase_ = on; }
    // Told of every ray query and its answer, for checks that compare answers.
    using RayWatch = std::function<void(const Vec3& origin, const Vec3& direction,
                                        float maxDistance, bool found, const RaycastHit& hit)>;
    void watchRays(RayWatch watch) { watch_ = std::move(watch); }

    // Looks for new overlaps and reports them as trigger contacts (one of the pair a trigger).
    void detectContacts();
    // Switching an object off ends its contacts, so that switched on again it may begin new
    // ones, even at the same place before the next physics step. Called on every activation
    // change, with the tree whose flags changed.
    void activationChanged(GameObject& root);
    void endInactiveContacts();

    // The engine tells of every box that moved (its object or a parent), many a frame: inline.
    void moved(BoxCollider& c) {
        c.kept_.stale = true;
        if (c.kept_.queued) return;
        c.kept_.queued = true;
        queue_.push_back(&c);
    }
    // Boxes resized between frames (by the console, a test) are found at the frame's start, as
    // are triggers made solid (triggers are kept out of the grid: rays never hit one, and only
    // the contacts look at them, once a physics step); a box switched off is looked at again as
    // it is switched on.
    void noticeResizes();

    // Colliders are registered by the engine as objects come and go.
    void add(BoxCollider* c);
    void remove(BoxCollider* c);
    const std::vector<BoxCollider*>& colliders() const { return colliders_; }

private:
    static bool makeRay(const Vec3& origin, const Vec3& direction, float maxDistance, Ray& ray);
    static void walk(const std::vector<BoxCollider*>& boxes, const Ray& ray,
                     NearestHit<BoxCollider>& nearest);
    static bool finish(const Ray& ray, const NearestHit<BoxCollider>& nearest, RaycastHit& hit);

    static bool registeredBefore(const BoxCollider* a, const BoxCollider* b);
    void bringUpToDate() const;
    void list(BoxCollider* c) const;
    void unlist(BoxCollider* c) const;
    // Calls each on every box the body may touch, in registration order.
    template <class Each>
    void forEachNear(const BoxCollider::World& body, Each&& each) const;

    std::vector<BoxCollider*> colliders_;
    std::vector<std::pair<BoxCollider*, BoxCollider*>> touching_;
    std::vector<std::pair<BoxCollider*, BoxCollider*>> scratch_;
    mutable std::vector<BoxCollider*> queue_;   // moved since the last query
    mutable std::vector<BoxCollider*> nearby_;  // a query's candidates
    std::vector<BoxCollider*> bodies_;          // a step's bodies, in registration order
    // The switched-on triggers, in registration order: few, and moving every frame (a row of
    // turning coins), they are looked at where a physics step needs them rather than placed in
    // the grid after each move, and their boxes made only when a body is near.
    mutable std::vector<BoxCollider*> triggers_;
    mutable BroadPhase grid_;
    std::uint32_t registered_ = 0;
    RayWatch watch_;
    bool broadPhase_ = true;
};

}  // namespace varno
