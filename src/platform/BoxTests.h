#pragma once
// The exact tests of a ray against a box, shared by the walk over every box and the grid, so that
// both answer alike bit for bit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/Math.h"

namespace varno {

// A box in the world: centre, unit axes, half sizes, and its world-aligned bounds; and its core,
// the half sizes of a world-aligned box around the centre a ray from within which starts inside
// (negative when it has none).
struct OrientedBox {
    Vec3 centre{0.0f};
    glm::mat3 axes{1.0f};
    Vec3 half{0.0f};
    Vec3 lo{0.0f}, hi{0.0f};
    Vec3 core{-1.0f};
};

// A ray: its origin, unit direction, length and the bounds of the segment.
struct Ray {
    Vec3 origin{0.0f}, dir{0.0f};
    float length = 0.0f;
    Vec3 lo{0.0f}, hi{0.0f};
};

// Whether the world-aligned bounds [alo, ahi] and [blo, bhi] meet.
inline bool boundsMeet(const Vec3& alo, const Vec3& ahi, const Vec3& blo, const Vec3& bhi) {
    return alo.x <= bhi.x && ahi.x >= blo.x && alo.y <= bhi.y && ahi.y >= blo.y && alo.z <= bhi.z &&
           ahi.z >= blo.z;
}

// Slab test in the box's frame; false when the ray starts inside, which is asked first: a ray
// from within a pile of boxes turns each away before any division.
inline bool rayMeetsBox(const OrientedBox& b, const Ray& ray, float& t) {
    const Vec3 rel = ray.origin - b.centre;
    const Vec3 o(glm::dot(rel, b.axes[0]), glm::dot(rel, b.axes[1]), glm::dot(rel, b.axes[2]));
    // Written so that a NaN counts as inside.
    if (!(std::abs(o.x) > b.half.x || std::abs(o.y) > b.half.y || std::abs(o.z) > b.half.z))
        return false;
    float tmin = 0.0f, tmax = ray.length;
    for (int i = 0; i < 3; ++i) {
        const float d = glm::dot(ray.dir, b.axes[i]);
        if (std::abs(d) < 1e-9f) {
            // A ray that runs along a face (a sensor level with the road's top) only grazes it.
            if (std::abs(o[i]) >= b.half[i] - 1e-5f) return false;
            continue;
        }
        float t1 = (-b.half[i] - o[i]) / d, t2 = (b.half[i] - o[i]) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    t = tmin;
    return true;
}

// The core of a box whose bounds reach `extent` from its centre: the bounds shrunk until, along
// each of the box's axes, they reach short of its half size by a share far above the rounding of
// the slab test's dot products (a few parts in ten million). From within it, that test's offsets
// along every axis are within the half sizes: a ray starting there starts inside.
inline Vec3 coreOf(const OrientedBox& b, const Vec3& extent) {
    constexpr float kShortBy = 1e-4f;
    constexpr float kLeastHalf = 1e-30f;  // far from where products lose their precision
    float scale = 1.0f - kShortBy;
    for (int i = 0; i < 3; ++i) {
        const Vec3 along = glm::abs(b.axes[i]);
        const float reach = extent.x * along.x + extent.y * along.y + extent.z * along.z;
        // Written so that a NaN gives no core.
        if (!(b.half[i] >= kLeastHalf && reach > 0.0f && reach < INFINITY)) return Vec3(-1.0f);
        scale = std::min(scale, b.half[i] / reach * (1.0f - kShortBy));
    }
    return extent * scale;
}

// Whether a ray from `origin` starts within the box's core, the offset from the centre taken as
// the slab test takes it.
inline bool startsInCore(const Vec3& origin, const Vec3& centre, const Vec3& core) {
    const Vec3 rel = origin - centre;
    return std::abs(rel.x) <= core.x && std::abs(rel.y) <= core.y && std::abs(rel.z) <= core.z;
}

// The nearest box met so far along a ray; of boxes met at the same distance, the one registered
// first.
template <class Box>
struct NearestHit {
    float distance;
    std::uint32_t order = 0;
    Box* box = nullptr;

    explicit NearestHit(float length) : distance(length) {}
    // Whether the ray meets the box, known to meet the segment's bounds, nearer than the best so
    // far, or as near and registered first; and where.
    bool nearer(const OrientedBox& w, const Ray& ray, std::uint32_t boxOrder, float& t) const {
        if (!rayMeetsBox(w, ray, t)) return false;
        return !box || t < distance || (t == distance && boxOrder < order);
    }
    void take(float t, std::uint32_t boxOrder, Box& b) {
        distance = t;
        order = boxOrder;
        box = &b;
    }
};

}  // namespace varno
