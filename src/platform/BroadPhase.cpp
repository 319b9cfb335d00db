#include "platform/BroadPhase.h"

#include <algorithm>
#include <bit>

#include "platform/Physics.h"
#include "platform/Room.h"

namespace varno {
namespace {

// The fine cells are the lanes' spacing by about a car; the coarse ones hold a slab of the road
// in a few.
constexpr float kInverseWidth[] = {1.0f / 1.4f, 1.0f / 32.0f};
constexpr float kCellLength[] = {4.0f, 32.0f};
constexpr float kInverseLength[] = {1.0f / kCellLength[0], 1.0f / kCellLength[1]};
// The fine table is sized by the boxes; the coarse one holds only the road's slabs.
constexpr std::size_t kLeastBuckets = 4096;
constexpr std::size_t kCoarseBuckets = 256;
// Chunks for a crowd of boxes, each over a few cells: enough for the road's traffic from the
// start, so that only a denser crowd than any before makes the store grow.
constexpr std::size_t kChunksPerBox = 2;
constexpr float kFarthest = 1e6f;  // beyond, cell numbers would overflow: such a box is huge
constexpr int kMostQueryCells = 256;

int cellOf(float v, float inverseSize) {
    const float q = v * inverseSize;
    const int i = static_cast<int>(q);
    return q < static_cast<float>(i) ? i - 1 : i;
}

// A box's bounds begin, along a ray, within this share of the distance of where the box itself
// is met, however the two were rounded.
constexpr float kRoundingRoom = 1e-4f;

// Where along the ray the bounds begin: no point of them lies nearer.
float nearestAlong(const Vec3& lo, const Vec3& hi, const Vec3& origin, const Vec3& inverseDir) {
    float nearest = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (inverseDir[i] > 0.0f)
            nearest = std::max(nearest, (lo[i] - origin[i]) * inverseDir[i]);
        else if (inverseDir[i] < 0.0f)
            nearest = std::max(nearest, (hi[i] - origin[i]) * inverseDir[i]);
    }
    return nearest;
}

}  // namespace

BroadPhase::BroadPhase() {
    reserve(0);
}

bool BroadPhase::reserve(std::size_t boxes) {
    makeRoom(found_, boxes);
    makeRoom(placed_, boxes);
    makeRoom(chunks_, boxes * kChunksPerBox);
    const std::size_t fine = std::bit_ceil(std::max(kLeastBuckets, boxes));
    if (fine - 1 == mask_[0]) return false;
    for (const Placed& row : placed_) {
        Entry& e = row.collider->grid_;
        e.level = -1;
        e.linked = 0;
        e.placed = kNone;
    }
    placed_.clear();
    for (Reach& r : reach_)
        r = Reach{};
    for (int& s : span_)
        s = 0;
    heads_.assign(fine + kCoarseBuckets + 1, kNone);
    chunks_.clear();
    freeChunks_ = kNone;
    mask_[0] = static_cast<std::uint32_t>(fine - 1);
    mask_[1] = static_cast<std::uint32_t>(kCoarseBuckets - 1);
    first_[1] = static_cast<std::uint32_t>(fine);
    return true;
}

inline bool BroadPhase::cellsOf(int level, const Vec3& lo, const Vec3& hi, Cells& cells) {
    // Written so that a NaN fails too.
    if (!(lo.x >= -kFarthest && hi.x <= kFarthest && lo.z >= -kFarthest && hi.z <= kFarthest))
        return false;
    cells.x0 = cellOf(lo.x, kInverseWidth[level]);
    cells.x1 = cellOf(hi.x, kInverseWidth[level]);
    cells.z0 = cellOf(lo.z, kInverseLength[level]);
    cells.z1 = cellOf(hi.z, kInverseLength[level]);
    return cells.x0 <= cells.x1 && cells.z0 <= cells.z1;
}

// A row of cells along x takes neighbouring buckets: a query finds a row's heads side by side.
std::uint32_t BroadPhase::rowStart(int z) {
    return static_cast<std::uint32_t>(z) * 19349663u;
}

std::uint32_t BroadPhase::bucket(int level, int x, int z) const {
    return first_[level] + ((rowStart(z) + static_cast<std::uint32_t>(x)) & mask_[level]);
}

std::uint32_t BroadPhase::newChunk() {
    if (freeChunks_ == kNone) {
        chunks_.emplace_back();
        return static_cast<std::uint32_t>(chunks_.size() - 1);
    }
    const std::uint32_t c = freeChunks_;
    freeChunks_ = chunks_[c].next;
    return c;
}

void BroadPhase::link(Entry& entry, std::uint32_t b, int x, int z) {
    std::uint32_t head = heads_[b];
    if (head == kNone || chunks_[head].used == kChunkRecords) {
        const std::uint32_t c = newChunk();
        chunks_[c].used = 0;
        chunks_[c].next = head;
        heads_[b] = head = c;
    }
    Chunk& chunk = chunks_[head];
    const auto n = static_cast<std::uint32_t>(entry.linked++);
    entry.links[n] = {b, head, chunk.used};
    const OrientedBox& w = placed_[entry.placed].world;
    chunk.records[chunk.used++] = {w.lo, w.hi, w.centre, w.core, x, z, entry.x0, entry.placed, n};
}

// The bucket's newest record takes the freed slot.
void BroadPhase::unlink(Entry& entry, std::uint32_t n) {
    const Entry::Link l = entry.links[n];
    const std::uint32_t head = heads_[l.bucket];
    Chunk& h = chunks_[head];
    const std::uint32_t last = h.used - 1;
    if (l.chunk != head || l.slot != last) {
        const Record& moved = record(l) = h.records[last];
        placed_[moved.box].collider->grid_.links[moved.link] = l;
    }
    if (--h.used > 0) return;
    heads_[l.bucket] = h.next;
    h.next = freeChunks_;
    freeChunks_ = head;
}

void BroadPhase::unlinkAll(Entry& entry) {
    while (entry.linked > 0)
        unlink(entry, static_cast<std::uint32_t>(--entry.linked));
}

void BroadPhase::addRow(BoxCollider& box, Entry& entry) {
    entry.placed = static_cast<std::uint32_t>(placed_.size());
    placed_.push_back({OrientedBox{}, &box, entry.order});
}

// The table's last row takes the freed one.
void BroadPhase::dropRow(Entry& entry) {
    const std::uint32_t row = entry.placed;
    if (row == kNone) return;
    if (row + 1 != placed_.size()) {
        placed_[row] = placed_.back();
        Entry& moved = placed_[row].collider->grid_;
        moved.placed = row;
        for (int i = 0; i < moved.linked; ++i)
            record(moved.links[i]).box = row;
    }
    placed_.pop_back();
    entry.placed = kNone;
}

void BroadPhase::place(BoxCollider& box, Entry& entry, const OrientedBox& world, bool reshaped) {
    if (entry.placed == kNone) {
        addRow(box, entry);
        reshaped = true;
    }
    OrientedBox& row = placed_[entry.placed].world;
    if (reshaped) {
        row = world;
    } else {
        row.centre = world.centre;
        row.lo = world.lo;
        row.hi = world.hi;
    }
    Cells cells{};
    int level = 0;
    while (level < kLevels &&
           !(cellsOf(level, world.lo, world.hi, cells) && cells.count() <= kMostCells))
        ++level;
    reach_[level].widen(world.lo, world.hi);
    if (level < kLevels) span_[level] = std::max(span_[level], cells.z1 - cells.z0);
    const bool same =
        level == kLevels || (cells.x0 == entry.x0 && cells.x1 == entry.x1 && cells.z0 == entry.z0);
    if (level == entry.level && same) {
        // Its low end in the same row of cells, across the same cells: only the bounds moved.
        for (int i = 0; i < entry.linked; ++i) {
            Record& r = record(entry.links[i]);
            r.lo = world.lo;
            r.hi = world.hi;
            r.centre = world.centre;
            if (reshaped) r.core = world.core;
        }
        return;
    }
    unlinkAll(entry);
    entry.level = level;
    if (level == kLevels) {
        entry.x0 = entry.z0 = 0;
        link(entry, static_cast<std::uint32_t>(heads_.size() - 1), 0, 0);
        return;
    }
    entry.x0 = cells.x0;
    entry.x1 = cells.x1;
    entry.z0 = cells.z0;
    for (int x = cells.x0; x <= cells.x1; ++x)
        link(entry, bucket(level, x, cells.z0), x, cells.z0);
}

void BroadPhase::takeOut(Entry& entry) {
    unlinkAll(entry);
    dropRow(entry);
    entry.level = -1;
}

// A NaN never widens the reach: no box with one in its bounds meets anything (glm's min and max
// keep their first argument unless the second is smaller or greater).
void BroadPhase::Reach::widen(const Vec3& boxLo, const Vec3& boxHi) {
    lo = glm::min(lo, boxLo);
    hi = glm::max(hi, boxHi);
}

// A level no box of which can meet the region has no cells to look at. A box meeting the region
// may have its low end as far as the level's span below the region's cells.
inline bool BroadPhase::queryCells(const Vec3& lo, const Vec3& hi, Cells (&cells)[kLevels]) const {
    for (int level = 0; level < kLevels; ++level) {
        Cells& q = cells[level];
        if (!boundsMeet(reach_[level].lo, reach_[level].hi, lo, hi)) {
            q = {0, -1, 0, -1};
            continue;
        }
        if (!cellsOf(level, lo, hi, q)) return false;
        q.z0 -= span_[level];
        if (q.count() > kMostQueryCells) return false;
    }
    return true;
}

// A record in the grid answers from the cell that is the box's first one across the query.
template <class Visit, class Beyond>
void BroadPhase::visit(const Vec3& lo, const Vec3& hi, const Cells (&cells)[kLevels],
                       bool descending, Visit&& visit, Beyond&& beyond) const {
    if (boundsMeet(reach_[kLevels].lo, reach_[kLevels].hi, lo, hi))
        for (std::uint32_t c = heads_.back(); c != kNone; c = chunks_[c].next)
            for (std::uint32_t i = 0; i < chunks_[c].used; ++i)
                if (const Record& r = chunks_[c].records[i]; boundsMeet(r.lo, r.hi, lo, hi))
                    visit(r);
    for (int level = kLevels - 1; level >= 0; --level) {
        const Cells& q = cells[level];
        if (q.x0 > q.x1) continue;
        const int step = descending ? -1 : 1;
        const int from = descending ? q.z1 : q.z0, to = descending ? q.z0 : q.z1;
        const std::uint32_t* heads = heads_.data() + first_[level];
        const std::uint32_t mask = mask_[level];
        for (int z = from; z != to + step; z += step) {
            if (z != from && beyond(level, z)) break;
            const std::uint32_t row = rowStart(z);
            for (int x = q.x0; x <= q.x1; ++x)
                for (std::uint32_t c = heads[(row + static_cast<std::uint32_t>(x)) & mask];
                     c != kNone; c = chunks_[c].next)
                    for (std::uint32_t i = 0; i < chunks_[c].used; ++i) {
                        const Record& r = chunks_[c].records[i];
                        if (boundsMeet(r.lo, r.hi, lo, hi) && r.x == x && r.z == z &&
                            x == std::max(q.x0, r.x0))
                            visit(r);
                    }
        }
    }
}

bool BroadPhase::gather(const Vec3& lo, const Vec3& hi, std::vector<BoxCollider*>& out) const {
    out.clear();
    Cells cells[kLevels]{};
    if (!queryCells(lo, hi, cells)) return false;
    found_.clear();
    visit(
        lo, hi, cells, false, [this](const Record& r) { found_.push_back(&placed_[r.box]); },
        [](int, int) { return false; });
    std::sort(found_.begin(), found_.end(),
              [](const Placed* a, const Placed* b) { return a->order < b->order; });
    for (const Placed* f : found_)
        out.push_back(f->collider);
    return true;
}

bool BroadPhase::firstAlong(const Ray& ray, NearestHit<BoxCollider>& nearest) const {
    Cells cells[kLevels]{};
    if (!queryCells(ray.lo, ray.hi, cells)) return false;
    Vec3 inverse(0.0f);
    for (int i = 0; i < 3; ++i)
        if (ray.dir[i] != 0.0f) inverse[i] = 1.0f / ray.dir[i];
    const auto farther = [&nearest](float begins) {
        return nearest.box && begins > nearest.distance + kRoundingRoom * (1.0f + nearest.distance);
    };
    const bool descending = inverse.z < 0.0f;
    // Where along the ray the boxes of a row of cells begin at the nearest, with room for the
    // rounding of the cell a box was put in: the row's low side for a ray toward higher z; toward
    // lower z, the high side of the farthest row a box from there may reach.
    const auto beyond = [&](int level, int z) {
        if (inverse.z == 0.0f || !nearest.box) return false;
        const int sideRow = descending ? z + 1 + span_[level] : z;
        const float side = static_cast<float>(sideRow) * kCellLength[level];
        const float room = kRoundingRoom * (1.0f + std::abs(side));
        return farther((side + (descending ? room : -room) - ray.origin.z) * inverse.z);
    };
    visit(
        ray.lo, ray.hi, cells, descending,
        [&](const Record& r) {
            if (startsInCore(ray.origin, r.centre, r.core) ||
                farther(nearestAlong(r.lo, r.hi, ray.origin, inverse)))
                return;
            // Whether it is a trigger is asked last: the game may make one at any time.
            const Placed& row = placed_[r.box];
            float t;
            if (nearest.nearer(row.world, ray, row.order, t) && !row.collider->isTrigger)
                nearest.take(t, row.order, *row.collider);
        },
        beyond);
    return true;
}

}  // namespace varno
