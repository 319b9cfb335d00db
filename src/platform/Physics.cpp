#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace varno {

void BoxCollider::reflect(ClassBuilder<BoxCollider>& c) {
    c.field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size)
        .field("isTrigger", &BoxCollider::isTrigger)
        .field("body", &BoxCollider::body);
}
VARNO_REGISTER(BoxCollider)

const std::string& RaycastHit::tag() const {
    static const std::string none;
    return object ? object->tag : none;
}

namespace {

struct WorldBox {
    Vec3 centre;
    glm::mat3 axes;  // columns: unit axes
    Vec3 half;
};

WorldBox worldBox(const BoxCollider& c) {
    const GameObject& o = c.gameObject();
    const glm::mat4 m = o.localToWorld();
    WorldBox b;
    b.centre = Vec3(m * Vec4(c.center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis(m[i]);
        const float len = glm::length(axis);
        b.axes[i] = len > 1e-9f ? axis / len : Vec3(0.0f);
        b.half[i] = std::abs(c.size[i]) * 0.5f * len;
    }
    return b;
}

bool usable(const BoxCollider* c) { return c->gameObject().activeInHierarchy(); }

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

// Separating-axis test on the boxes' world-aligned bounds: the game's boxes barely rotate.
bool overlap(const WorldBox& a, const WorldBox& b) {
    auto extent = [](const WorldBox& w) {
        Vec3 e(0.0f);
        for (int i = 0; i < 3; ++i) e += glm::abs(w.axes[i]) * w.half[i];
        return e;
    };
    const Vec3 ea = extent(a), eb = extent(b), d = glm::abs(a.centre - b.centre);
    return d.x <= ea.x + eb.x && d.y <= ea.y + eb.y && d.z <= ea.z + eb.z;
}

void notify(BoxCollider& self, BoxCollider& other) {
    for (const auto& comp : self.gameObject().components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->isActiveAndEnabled())
            b->onTriggerEnter(other);
}

}  // namespace

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      RaycastHit& hit) const {
    const float len = glm::length(direction);
    if (len < 1e-9f || !(maxDistance > 0.0f)) return false;
    const Vec3 dir = direction / len;
    bool found = false;
    float best = maxDistance;
    for (BoxCollider* c : colliders_) {
        if (c->isTrigger || !usable(c)) continue;
        float t;
        if (rayBox(worldBox(*c), origin, dir, best, t) && (!found || t < best)) {
            found = true;
            best = t;
            hit.collider = c;
        }
    }
    if (!found) return false;
    hit.distance = best;
    hit.point = origin + dir * best;
    hit.object = &hit.collider->gameObject();
    return true;
}

void Physics::detectContacts() {
    scratch_.clear();
    for (BoxCollider* a : colliders_) {
        if (!a->body || !usable(a)) continue;
        const WorldBox wa = worldBox(*a);
        for (BoxCollider* b : colliders_) {
            if (b == a || !(a->isTrigger || b->isTrigger) || !usable(b)) continue;
            if (b->body && b < a) continue;  // a pair of bodies is seen once
            if (overlap(wa, worldBox(*b))) scratch_.emplace_back(a, b);
        }
    }
    for (auto& pair : scratch_) {
        const bool known = std::find(touching_.begin(), touching_.end(), pair) != touching_.end();
        if (known) continue;
        // A contact handler may switch either object off; the other then hears nothing.
        if (usable(pair.first) && usable(pair.second)) notify(*pair.first, *pair.second);
        if (usable(pair.first) && usable(pair.second)) notify(*pair.second, *pair.first);
    }
    std::swap(touching_, scratch_);
}

void Physics::add(BoxCollider* c) { colliders_.push_back(c); }

void Physics::remove(BoxCollider* c) {
    std::erase(colliders_, c);
    std::erase_if(touching_, [c](const auto& p) { return p.first == c || p.second == c; });
}

}  // namespace varno
