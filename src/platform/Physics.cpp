#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace varno {

void BoxCollider::reflect(ClassBuilder<BoxCollider>& c) {
    VARNO_FIELDS(c, center, size, isTrigger, body);
}
VARNO_REGISTER(BoxCollider)

namespace {
constexpr std::size_t kContactRoom = 64;
// A box's bounds begin, along a ray, within this share of the distance of where the box itself
// is met, however the two were rounded.
constexpr float kRoundingRoom = 1e-4f;
BoxCollider::World computeWorld(const BoxCollider& c);
}  // namespace

const BoxCollider::World& BoxCollider::world() const {
    if (changed()) {
        kept_.world = computeWorld(*this);
        kept_.center = center;
        kept_.size = size;
        kept_.stale = false;
    }
    return kept_.world;
}

const std::string& RaycastHit::tag() const {
    static const std::string none;
    return object ? object->tag : none;
}

namespace {

using WorldBox = BoxCollider::World;

WorldBox computeWorld(const BoxCollider& c) {
    const glm::mat4 m = c.gameObject().localToWorld();
    WorldBox b;
    b.centre = Vec3(m * Vec4(c.center, 1.0f));
    Vec3 extent(0.0f);
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis(m[i]);
        const float len = glm::length(axis);
        b.axes[i] = len > 1e-9f ? axis / len : Vec3(0.0f);
        b.half[i] = std::abs(c.size[i]) * 0.5f * len;
        extent += glm::abs(b.axes[i]) * b.half[i];
    }
    b.lo = b.centre - extent;
    b.hi = b.centre + extent;
    return b;
}

bool usable(const BoxCollider* c) {
    return c->gameObject().activeInHierarchy();
}

// Whether a segment within [lo, hi] can touch the world-aligned bounds at all.
bool segmentNear(const WorldBox& w, const Vec3& lo, const Vec3& hi) {
    return lo.x <= w.hi.x && hi.x >= w.lo.x && lo.y <= w.hi.y && hi.y >= w.lo.y && lo.z <= w.hi.z &&
           hi.z >= w.lo.z;
}

// Slab test in the box's frame; false when the ray starts inside.
bool rayBox(const WorldBox& b, const Vec3& origin, const Vec3& dir, float maxDistance, float& t) {
    const Vec3 rel = origin - b.centre;
    float tmin = 0.0f, tmax = maxDistance;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(rel, b.axes[i]);
        const float d = glm::dot(dir, b.axes[i]);
        if (std::abs(o) > b.half[i]) inside = false;
        if (std::abs(d) < 1e-9f) {
            // A ray that runs along a face (a sensor level with the road's top) only grazes it.
            if (std::abs(o) >= b.half[i] - 1e-5f) return false;
            continue;
        }
        float t1 = (-b.half[i] - o) / d, t2 = (b.half[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (inside) return false;
    t = tmin;
    return true;
}

// The boxes' world-aligned bounds overlap: the game's boxes barely rotate.
bool overlap(const WorldBox& a, const WorldBox& b) {
    return a.lo.x <= b.hi.x && a.hi.x >= b.lo.x && a.lo.y <= b.hi.y && a.hi.y >= b.lo.y &&
           a.lo.z <= b.hi.z && a.hi.z >= b.lo.z;
}

void notify(BoxCollider& self, BoxCollider& other) {
    for (const auto& comp : self.gameObject().components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->isActiveAndEnabled())
            b->onTriggerEnter(other);
}

}  // namespace

// A ray: its origin, unit direction, length and the bounds of the segment.
struct Physics::Ray {
    Vec3 origin, dir;
    float length;
    Vec3 lo, hi;
};

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      RaycastHit& hit) const {
    Ray ray;
    if (!makeRay(origin, direction, maxDistance, ray)) return false;
    bool found;
    if (!broadPhase_) {
        found = firstHit(colliders_, ray, hit);
    } else {
        bringUpToDate();
        found = grid_.gatherAlong(ray.origin, ray.dir, ray.lo, ray.hi, candidates_)
                    ? firstHitNearestFirst(ray, hit)
                    : firstHit(colliders_, ray, hit);
    }
    if (watch_) watch_(origin, direction, maxDistance, found, hit);
    return found;
}

bool Physics::raycastEveryBox(const Vec3& origin, const Vec3& direction, float maxDistance,
                              RaycastHit& hit) const {
    Ray ray;
    return makeRay(origin, direction, maxDistance, ray) && firstHit(colliders_, ray, hit);
}

bool Physics::makeRay(const Vec3& origin, const Vec3& direction, float maxDistance, Ray& ray) {
    const float len = glm::length(direction);
    if (len < 1e-9f || !(maxDistance > 0.0f)) return false;
    ray.origin = origin;
    ray.dir = direction / len;
    ray.length = maxDistance;
    const Vec3 end = origin + ray.dir * maxDistance;
    ray.lo = glm::min(origin, end);
    ray.hi = glm::max(origin, end);
    return true;
}

// Every box the broad phase may not skip, in registration order.
const std::vector<BoxCollider*>& Physics::near(const Vec3& lo, const Vec3& hi) const {
    if (!broadPhase_) return colliders_;
    bringUpToDate();
    return grid_.gather(lo, hi, nearby_) ? nearby_ : colliders_;
}

// Whether the box is met by the ray, and where; of boxes met at the same distance, the one
// registered first wins.
bool Physics::better(BoxCollider& c, const Ray& ray, bool found, float& best, RaycastHit& hit) {
    if (c.isTrigger || !usable(&c)) return false;
    const WorldBox& w = c.world();
    float t;
    if (!segmentNear(w, ray.lo, ray.hi) || !rayBox(w, ray.origin, ray.dir, ray.length, t))
        return false;
    if (found && (t > best || (t == best && c.grid_.order > hit.collider->grid_.order)))
        return false;
    best = t;
    hit.collider = &c;
    return true;
}

bool Physics::firstHit(const std::vector<BoxCollider*>& boxes, const Ray& ray,
                       RaycastHit& hit) const {
    bool found = false;
    float best = ray.length;
    for (BoxCollider* c : boxes)
        found = better(*c, ray, found, best, hit) || found;
    return found && finish(ray, best, hit);
}

// The candidates taken nearest first: once the nearest left begins beyond the best hit (with
// room for rounding), no other can be nearer.
bool Physics::firstHitNearestFirst(const Ray& ray, RaycastHit& hit) const {
    bool found = false;
    float best = ray.length;
    while (!candidates_.empty()) {
        auto nearest =
            std::min_element(candidates_.begin(), candidates_.end(),
                             [](const BroadPhase::Candidate& a, const BroadPhase::Candidate& b) {
                                 return a.nearest < b.nearest;
                             });
        if (found && nearest->nearest > best + kRoundingRoom * (1.0f + best)) break;
        BoxCollider& c = *nearest->box;
        *nearest = candidates_.back();
        candidates_.pop_back();
        found = better(c, ray, found, best, hit) || found;
    }
    return found && finish(ray, best, hit);
}

bool Physics::finish(const Ray& ray, float best, RaycastHit& hit) {
    hit.distance = best;
    hit.point = ray.origin + ray.dir * best;
    hit.object = &hit.collider->gameObject();
    return true;
}

// The boxes that moved or were switched on or off since the last query take their new cells;
// those switched off leave the grid.
void Physics::bringUpToDate() const {
    for (BoxCollider* c : queue_) {
        c->kept_.queued = false;
        if (usable(c))
            place(*c);
        else
            takeOut(*c);
    }
    queue_.clear();
}

void Physics::place(BoxCollider& c) const {
    const WorldBox& w = c.world();
    grid_.place(c, c.grid_, w.lo, w.hi);
    if (c.kept_.placed != BoxCollider::kNotPlaced) return;
    c.kept_.placed = placed_.size();
    placed_.push_back(&c);
}

void Physics::takeOut(BoxCollider& c) const {
    grid_.takeOut(c.grid_);
    const std::size_t at = c.kept_.placed;
    if (at == BoxCollider::kNotPlaced) return;
    placed_[at] = placed_.back();
    placed_[at]->kept_.placed = at;
    placed_.pop_back();
    c.kept_.placed = BoxCollider::kNotPlaced;
}

void Physics::detectContacts() {
    bringUpToDate();
    bodies_.clear();
    for (BoxCollider* c : placed_)
        if (c->body) bodies_.push_back(c);
    std::sort(bodies_.begin(), bodies_.end(), [](const BoxCollider* a, const BoxCollider* b) {
        return a->grid_.order < b->grid_.order;
    });
    scratch_.clear();
    for (BoxCollider* a : bodies_) {
        const WorldBox& wa = a->world();
        for (BoxCollider* b : near(wa.lo, wa.hi)) {
            if (b == a || !(a->isTrigger || b->isTrigger) || !usable(b)) continue;
            if (b->body && b < a) continue;  // a pair of bodies is seen once
            if (overlap(wa, b->world())) scratch_.emplace_back(a, b);
        }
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

void Physics::moved(BoxCollider& c) {
    c.kept_.stale = true;
    if (c.kept_.queued) return;
    c.kept_.queued = true;
    queue_.push_back(&c);
}

void Physics::noticeResizes() {
    for (BoxCollider* c : placed_)
        if (c->kept_.center != c->center || c->kept_.size != c->size) moved(*c);
}

void Physics::add(BoxCollider* c) {
    colliders_.push_back(c);
    c->gameObject().colliders_.push_back(c);
    c->grid_.order = registered_++;
    // Room for every box in the lists of those to bring up to date, in the grid and in a query's
    // answer, and for the contacts of a drive, so that a frame allocates nothing.
    queue_.reserve(colliders_.size());
    nearby_.reserve(colliders_.size());
    candidates_.reserve(colliders_.size());
    placed_.reserve(colliders_.size());
    bodies_.reserve(colliders_.size());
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
    takeOut(*c);
    if (c->kept_.queued) std::erase(queue_, c);
    c->kept_.queued = false;
    std::erase(c->gameObject().colliders_, c);
    std::erase(colliders_, c);
    std::erase_if(touching_, [c](const auto& p) { return p.first == c || p.second == c; });
}

}  // namespace varno
