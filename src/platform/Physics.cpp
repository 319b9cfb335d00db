#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Room.h"

namespace varno {

void BoxCollider::reflect(ClassBuilder<BoxCollider>& c) {
    VARNO_FIELDS(c, center, size, isTrigger, body);
}
VARNO_REGISTER(BoxCollider)

namespace {
constexpr std::size_t kContactRoom = 64;
}  // namespace

// A box whose object only moved (its turn and scale, and those of its parents, as they were)
// keeps its axes, half sizes and extent, and the terms of its centre that do not hold the
// object's place: the centre is their sum with the new place, in the order the whole product
// adds them, (m0 x + m1 y) + (m2 z + m3 1), so that it has the bits the product would give. While
// the object's first three columns have not been computed again, they are the ones last looked
// at. The box's own centre and size are compared by their bits: a write of the same bits changes
// nothing, and a size of other bits but the same value gives the same shape.
const BoxCollider::World& BoxCollider::world() const {
    if (!kept_.stale && sameBits(kept_.center, center) && sameBits(kept_.size, size))
        return kept_.world;
    const GameObject& object = gameObject();
    const glm::mat4& m = object.localToWorld();
    // Most boxes brought up to date have only moved: that case stays short, the rest is apart.
    if (!kept_.computed || object.turns_ != kept_.turns || !sameBits(kept_.center, center) ||
        !sameBits(kept_.size, size))
        reshape(m, object.turns_);
    World& w = kept_.world;
    w.centre = kept_.across + (kept_.along + Vec3(m[3]));
    w.lo = w.centre - kept_.extent;
    w.hi = w.centre + kept_.extent;
    kept_.stale = false;
    return w;
}

[[gnu::noinline]] void BoxCollider::reshape(const glm::mat4& m, std::uint64_t turns) const {
    World& w = kept_.world;
    const bool recomputed = !kept_.computed || turns != kept_.turns;
    const bool turned = recomputed && glm::mat3(m) != kept_.basis;
    if (!kept_.computed || turned || !sameBits(kept_.size, size)) {
        kept_.extent = Vec3(0.0f);
        for (int i = 0; i < 3; ++i) {
            const Vec3 axis(m[i]);
            const float len = glm::length(axis);
            w.axes[i] = len > 1e-9f ? axis / len : Vec3(0.0f);
            w.half[i] = std::abs(size[i]) * 0.5f * len;
            kept_.extent += glm::abs(w.axes[i]) * w.half[i];
        }
        w.core = coreOf(w, kept_.extent);
        kept_.basis = glm::mat3(m);
        kept_.size = size;
        kept_.reshaped = true;
    }
    if (recomputed || !sameBits(kept_.center, center)) {
        kept_.across = Vec3(m[0]) * center.x + Vec3(m[1]) * center.y;
        kept_.along = Vec3(m[2]) * center.z;
        kept_.center = center;
    }
    kept_.computed = true;
    kept_.turns = turns;
}

const std::string& RaycastHit::tag() const {
    static const std::string none;
    return object ? object->tag : none;
}

namespace {

using WorldBox = BoxCollider::World;

bool usable(const BoxCollider* c) {
    return c->gameObject().activeInHierarchy();
}

// How far from its object's place a box may reach however the object and its parents are turned:
// the lengths of its centre and half size (summed over the axes, which bounds them) times as much
// as each transform on the way to the root may stretch a vector (a turn by a quaternion of
// squared length n by at most |1 - n| + n, a scale by its largest factor).
float reachBound(const BoxCollider& c) {
    float reach = 0.0f;
    for (int i = 0; i < 3; ++i)
        reach += std::abs(c.center[i]) + 0.5f * std::abs(c.size[i]);
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        const Quat& q = o->localRotation();
        const float n = glm::dot(q, q);
        const Vec3 s = glm::abs(o->localScale());
        reach *= (std::abs(1.0f - n) + n) * std::max(s.x, std::max(s.y, s.z));
    }
    return reach;
}

// Whether the box may meet the bounds, told from its object's place without making the box: a
// trigger far from every body is passed at the cost of that place. The margin is far above the
// rounding of the box's own products; a value not finite passes nothing.
bool mayMeet(const BoxCollider& c, const Vec3& lo, const Vec3& hi) {
    constexpr float kMargin = 1e-3f;
    const Vec3 at = c.gameObject().position();
    const float room = reachBound(c) * (1.0f + kMargin) +
                       kMargin * (std::abs(at.x) + std::abs(at.y) + std::abs(at.z) + 1.0f);
    for (int i = 0; i < 3; ++i)
        if (at[i] + room < lo[i] || at[i] - room > hi[i]) return false;
    return true;
}

void notify(BoxCollider& self, BoxCollider& other) {
    for (const auto& comp : self.gameObject().components())
        if (Behaviour* b = comp->asBehaviour(); b && b->isActiveAndEnabled())
            b->onTriggerEnter(other);
}

}  // namespace

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      RaycastHit& hit) const {
    Ray ray;
    if (!makeRay(origin, direction, maxDistance, ray)) return false;
    NearestHit<BoxCollider> nearest(ray.length);
    if (!broadPhase_) {
        walk(colliders_, ray, nearest);
    } else {
        bringUpToDate();
        if (!grid_.firstAlong(ray, nearest)) walk(colliders_, ray, nearest);
    }
    const bool found = finish(ray, nearest, hit);
    if (watch_) watch_(origin, direction, maxDistance, found, hit);
    return found;
}

bool Physics::raycastEveryBox(const Vec3& origin, const Vec3& direction, float maxDistance,
                              RaycastHit& hit) const {
    Ray ray;
    if (!makeRay(origin, direction, maxDistance, ray)) return false;
    NearestHit<BoxCollider> nearest(ray.length);
    walk(colliders_, ray, nearest);
    return finish(ray, nearest, hit);
}

bool Physics::makeRay(const Vec3& origin, const Vec3& direction, float maxDistance, Ray& ray) {
    // Most sensors look along a unit direction: its length is 1 and the division keeps every bit,
    // so the root and the division, which every later step of the ray waits for, are not done.
    const float squared = glm::dot(direction, direction);
    const bool unit = squared == 1.0f;
    const float len = unit ? 1.0f : std::sqrt(squared);
    if (len < 1e-9f || !(maxDistance > 0.0f)) return false;
    ray.origin = origin;
    ray.dir = unit ? direction : direction / len;
    ray.length = maxDistance;
    const Vec3 end = origin + ray.dir * maxDistance;
    ray.lo = glm::min(origin, end);
    ray.hi = glm::max(origin, end);
    return true;
}

void Physics::walk(const std::vector<BoxCollider*>& boxes, const Ray& ray,
                   NearestHit<BoxCollider>& nearest) {
    for (BoxCollider* c : boxes) {
        if (c->isTrigger || !usable(c)) continue;
        const WorldBox& w = c->world();
        float t;
        if (boundsMeet(w.lo, w.hi, ray.lo, ray.hi) && nearest.nearer(w, ray, c->grid_.order, t))
            nearest.take(t, c->grid_.order, *c);
    }
}

bool Physics::finish(const Ray& ray, const NearestHit<BoxCollider>& nearest, RaycastHit& hit) {
    if (!nearest.box) return false;
    hit.collider = nearest.box;
    hit.distance = nearest.distance;
    hit.point = ray.origin + ray.dir * nearest.distance;
    hit.object = &nearest.box->gameObject();
    return true;
}

// The grid's boxes the broad phase may not skip, merged with the switched-on triggers that may
// meet the body, both in registration order; or every box.
template <class Each>
void Physics::forEachNear(const BoxCollider::World& body, Each&& each) const {
    if (!broadPhase_ || !grid_.gather(body.lo, body.hi, nearby_)) {
        for (BoxCollider* c : colliders_)
            each(*c);
        return;
    }
    auto solid = nearby_.begin();
    for (BoxCollider* trigger : triggers_) {
        for (; solid != nearby_.end() && (*solid)->grid_.order < trigger->grid_.order; ++solid)
            each(**solid);
        if (mayMeet(*trigger, body.lo, body.hi)) each(*trigger);
    }
    for (; solid != nearby_.end(); ++solid)
        each(**solid);
}

// The boxes that moved or were switched on or off since the last query take their new cells;
// those switched off leave the grid. Triggers leave it too: switched on, they join their list,
// and their boxes are made only when a physics step asks.
void Physics::bringUpToDate() const {
    for (BoxCollider* c : queue_) {
        c->kept_.queued = false;
        const bool on = usable(c);
        if (on && !c->isTrigger) {
            if (c->kept_.listed) unlist(c);
            const BoxCollider::World& world = c->world();
            grid_.place(*c, c->grid_, world, std::exchange(c->kept_.reshaped, false));
            continue;
        }
        if (c->grid_.placed != BroadPhase::kNone) grid_.takeOut(c->grid_);
        if (on && !c->kept_.listed)
            list(c);
        else if (!on && c->kept_.listed)
            unlist(c);
    }
    queue_.clear();
}

bool Physics::registeredBefore(const BoxCollider* a, const BoxCollider* b) {
    return a->grid_.order < b->grid_.order;
}

void Physics::list(BoxCollider* c) const {
    triggers_.insert(std::lower_bound(triggers_.begin(), triggers_.end(), c, registeredBefore), c);
    c->kept_.listed = true;
}

void Physics::unlist(BoxCollider* c) const {
    triggers_.erase(std::lower_bound(triggers_.begin(), triggers_.end(), c, registeredBefore));
    c->kept_.listed = false;
}

void Physics::detectContacts() {
    bringUpToDate();
    bodies_.clear();
    for (const BroadPhase::Placed& row : grid_.placed())
        if (row.collider->body) bodies_.push_back(row.collider);
    for (BoxCollider* trigger : triggers_)
        if (trigger->body) bodies_.push_back(trigger);
    std::sort(bodies_.begin(), bodies_.end(), registeredBefore);
    scratch_.clear();
    for (BoxCollider* a : bodies_) {
        const WorldBox& wa = a->world();
        forEachNear(wa, [this, a, &wa](BoxCollider& b) {
            if (&b == a || !(a->isTrigger || b.isTrigger) || !usable(&b)) return;
            if (b.body && &b < a) return;  // a pair of bodies is seen once
            const WorldBox& wb = b.world();
            if (boundsMeet(wa.lo, wa.hi, wb.lo, wb.hi)) scratch_.emplace_back(a, &b);
        });
    }
    for (auto& pair : scratch_) {
        const bool known = std::find(touching_.begin(), touching_.end(), pair) != touching_.end();
        if (known) continue;
        // A contact handler may switch either object off; the other then hears nothing.
        if (usable(pair.first) && usable(pair.second)) notify(*pair.first, *pair.second);
        if (usable(pair.first) && usable(pair.second)) notify(*pair.second, *pair.first);
    }
    // A handler that switched an object off ended its contacts with it.
    std::erase_if(scratch_, [](const auto& p) { return !usable(p.first) || !usable(p.second); });
    std::swap(touching_, scratch_);
}

void Physics::endInactiveContacts() {
    std::erase_if(touching_, [](const auto& p) { return !usable(p.first) || !usable(p.second); });
}

void Physics::activationChanged(GameObject& root) {
    for (BoxCollider* c : root.colliders_)
        moved(*c);
    for (GameObject* child : root.children_)
        activationChanged(*child);
}

// A resize seen first by a walk over every box has already been computed: the box's new shape
// then waits for the grid, which still holds the old one. A trigger made solid joins the grid (one
// made a trigger leaves it as it next moves: rays pass it and contacts find it there meanwhile).
void Physics::noticeResizes() {
    for (const BroadPhase::Placed& row : grid_.placed()) {
        BoxCollider& c = *row.collider;
        const bool resized = !sameBits(c.kept_.center, c.center) || !sameBits(c.kept_.size, c.size);
        if (c.kept_.reshaped || resized) moved(c);
    }
    for (BoxCollider* trigger : triggers_)
        if (!trigger->isTrigger) moved(*trigger);
}

void Physics::add(BoxCollider* c) {
    colliders_.push_back(c);
    c->gameObject().colliders_.push_back(c);
    c->grid_.order = registered_++;
    // Room for every box in the lists of those to bring up to date, in the grid and in a query's
    // answer, and for the contacts of a drive, so that a frame allocates nothing.
    makeRoom(queue_, colliders_.size());
    makeRoom(nearby_, colliders_.size());
    makeRoom(bodies_, colliders_.size());
    makeRoom(triggers_, colliders_.size());
    if (grid_.reserve(colliders_.size()))
        for (BoxCollider* each : colliders_)
            moved(*each);
    if (touching_.capacity() < kContactRoom) {
        touching_.reserve(kContactRoom);
        scratch_.reserve(kContactRoom);
    }
    moved(*c);
}

void Physics::remove(BoxCollider* c) {
    grid_.takeOut(c->grid_);
    if (c->kept_.listed) unlist(c);
    if (c->kept_.queued) std::erase(queue_, c);
    c->kept_.queued = false;
    std::erase(c->gameObject().colliders_, c);
    std::erase(colliders_, c);
    std::erase_if(touching_, [c](const auto& p) { return p.first == c || p.second == c; });
}

}  // namespace varno
