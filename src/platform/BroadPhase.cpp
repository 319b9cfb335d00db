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
// The fine table is sized by the boxes; the coarse one holds only the road's slabs. A box has a
// record in one or two cells: with four buckets a box, few cells share one, and a ray meets few
// records of cells it does not cross.
constexpr std::size_t kLeastBuckets = 4096;
constexpr std::size_t kBucketsPerBox = 4;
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

// How far along the ray a box's bounds may begin and the box still be nearer than the nearest hit
// so far, however its bounds and the hit were rounded. While there is none, the nearest distance
// is the ray's length, past which no box is met: reckoned alike, without a branch a ray from a
// pile could not foretell.
float farthestUseful(const NearestHit<BoxCollider>& nearest) {
    return nearest.distance + kRoundingRoom * (1.0f + nearest.distance);
}

// A ray along an axis needs no division: the reciprocal of 1 or -1 is itself; along none, 0.
float reciprocal(float d) {
    if (std::abs(d) == 1.0f) return d;
    return d != 0.0f ? 1.0f / d : 0.0f;
}

// Whether a box whose bounds begin there along the ray lies beyond the nearest hit so far.
bool fartherThan(const NearestHit<BoxCollider>& nearest, float begins) {
    return begins > farthestUseful(nearest);
}

}  // namespace

BroadPhase::BroadPhase() {
    reserve(0);
}

bool BroadPhase::reserve(std::size_t boxes) {
    makeRoom(found_, boxes);
    makeRoom(placed_, boxes);
    makeRoom(chunks_, boxes * kChunksPerBox);
    const std::size_t fine = std::bit_ceil(std::max(kLeastBuckets, boxes * kBucketsPerBox));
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
    for (float& l : length_)
        l = 0.0f;
    heads_.assign(fine + kCoarseBuckets + 1, kNone);
    chunks_.clear();
    freeChunks_ = kNone;
    mask_[0] = static_cast<std::uint32_t>(fine - 1);
    mask_[1] = static_cast<std::uint32_t>(kCoarseBuckets - 1);
    first_[1] = static_cast<std::uint32_t>(fine);
    return true;
}

inline bool BroadPhase::inRange(const Vec3& lo, const Vec3& hi) {
    // Written so that a NaN fails too.
    return lo.x >= -kFarthest && hi.x <= kFarthest && lo.z >= -kFarthest && hi.z <= kFarthest;
}

inline bool BroadPhase::cellsOf(int level, const Vec3& lo, const Vec3& hi, Cells& cells) {
    if (!inRange(lo, hi)) return false;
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

// A chunk taken from the store starts empty, at the end of its bucket's chain.
std::uint32_t BroadPhase::newChunk() {
    std::uint32_t c = freeChunks_;
    if (c == kNone) {
        chunks_.emplace_back();
        c = static_cast<std::uint32_t>(chunks_.size() - 1);
    } else {
        freeChunks_ = chunks_[c].next;
    }
    chunks_[c].used = 0;
    chunks_[c].next = kNone;
    return c;
}

// The record a box keeps in a bucket joins the chunk its low end falls in along z: the last of
// the chain whose lowest record begins no farther (the head when it begins before them all).
void BroadPhase::link(Entry& entry, std::uint32_t b, int x, int z) {
    const OrientedBox& w = placed_[entry.placed].world;
    std::uint32_t c = heads_[b];
    if (c == kNone) {
        c = heads_[b] = newChunk();
    } else {
        while (chunks_[c].next != kNone && !(w.lo.z < chunks_[chunks_[c].next].lowest()))
            c = chunks_[c].next;
        if (chunks_[c].used == kChunkRecords) c = roomFor(b, c, w.lo.z);
    }
    Chunk& chunk = chunks_[c];
    const auto n = static_cast<std::uint32_t>(entry.linked++);
    const std::uint32_t slot = chunk.used++;
    entry.links[n] = {b, c, slot};
    chunk.setBounds(slot, w);
    if (chunk.used > kFewRecords) chunk.summarise();
    chunk.setCore(slot, w.core);
    chunk.x[slot] = x;
    chunk.z[slot] = z;
    chunk.x0[slot] = entry.x0;
    chunk.box[slot] = entry.placed;
    chunk.link[slot] = n;
}

// Where a record beginning at `begins` goes when the chunk it falls in is full: there, the full
// chunk passing its farthest record on, or, when it begins beyond them all, the next chunk.
std::uint32_t BroadPhase::roomFor(std::uint32_t b, std::uint32_t full, float begins) {
    const Chunk& chunk = chunks_[full];
    if (!(begins < chunk.loZ[chunk.farthestRecord()])) return withRoomAfter(b, full);
    passOn(b, full);
    return full;
}

// The chunk after this one in the chain, with room: a new one at the chain's end, or the next one,
// which passes its own farthest record on when it is full. A chain grows only when its chunks
// from there on are full.
std::uint32_t BroadPhase::withRoomAfter(std::uint32_t b, std::uint32_t c) {
    std::uint32_t next = chunks_[c].next;
    if (next == kNone) {
        next = newChunk();
        chunks_[c].next = next;
    } else if (chunks_[next].used == kChunkRecords) {
        passOn(b, next);
    }
    return next;
}

// A full chunk's farthest record along z moves on to the next chunk.
void BroadPhase::passOn(std::uint32_t b, std::uint32_t full) {
    const std::uint32_t next = withRoomAfter(b, full);
    const std::uint32_t farthest = chunks_[full].farthestRecord();
    append(b, next, chunks_[full], farthest);
    fill(b, full, farthest);
}

// The record takes the chunk's next slot, and its box's link follows it there.
void BroadPhase::append(std::uint32_t b, std::uint32_t to, const Chunk& from,
                        std::uint32_t fromSlot) {
    Chunk& chunk = chunks_[to];
    const std::uint32_t slot = chunk.used++;
    chunk.copyRecord(slot, from, fromSlot);
    repoint(b, to, slot);
}

// The chunk's last record takes the slot given up, and its box's link follows it there.
void BroadPhase::fill(std::uint32_t b, std::uint32_t c, std::uint32_t slot) {
    Chunk& chunk = chunks_[c];
    const std::uint32_t last = --chunk.used;
    if (slot != last) {
        chunk.copyRecord(slot, chunk, last);
        repoint(b, c, slot);
    } else if (chunk.used > kFewRecords) {
        chunk.summarise();
    }
}

void BroadPhase::repoint(std::uint32_t b, std::uint32_t c, std::uint32_t slot) {
    const Chunk& chunk = chunks_[c];
    placed_[chunk.box[slot]].collider->grid_.links[chunk.link[slot]] = {b, c, slot};
}

// The bounds move with the centre; the core changes only with the box's shape.
void BroadPhase::Chunk::setBounds(std::uint32_t slot, const OrientedBox& world) {
    loX[slot] = world.lo.x;
    hiX[slot] = world.hi.x;
    loY[slot] = world.lo.y;
    hiY[slot] = world.hi.y;
    loZ[slot] = world.lo.z;
    hiZ[slot] = world.hi.z;
    centreX[slot] = world.centre.x;
    centreY[slot] = world.centre.y;
    centreZ[slot] = world.centre.z;
}

// A NaN in the bounds is left out: its record meets no ray. Inline: a call in the loop over a
// moving box's records would cost every car's move.
inline void BroadPhase::Chunk::summarise() {
    float low = INFINITY, high = -INFINITY;
    for (std::uint32_t i = 0; i < used; ++i) {
        low = std::min(low, loZ[i]);
        high = std::max(high, hiZ[i]);
    }
    lowZ = low;
    highZ = high;
}

// A NaN is passed over, as by the summary.
float BroadPhase::Chunk::lowest() const {
    float low = INFINITY;
    for (std::uint32_t i = 0; i < used; ++i)
        low = std::min(low, loZ[i]);
    return low;
}

std::uint32_t BroadPhase::Chunk::farthestRecord() const {
    std::uint32_t far = 0;
    for (std::uint32_t i = 1; i < used; ++i)
        if (loZ[i] > loZ[far]) far = i;
    return far;
}

void BroadPhase::Chunk::setCore(std::uint32_t slot, const Vec3& core) {
    coreX[slot] = core.x;
    coreY[slot] = core.y;
    coreZ[slot] = core.z;
}

void BroadPhase::Chunk::copyRecord(std::uint32_t slot, const Chunk& from, std::uint32_t fromSlot) {
    loX[slot] = from.loX[fromSlot];
    hiX[slot] = from.hiX[fromSlot];
    loY[slot] = from.loY[fromSlot];
    hiY[slot] = from.hiY[fromSlot];
    loZ[slot] = from.loZ[fromSlot];
    hiZ[slot] = from.hiZ[fromSlot];
    centreX[slot] = from.centreX[fromSlot];
    centreY[slot] = from.centreY[fromSlot];
    centreZ[slot] = from.centreZ[fromSlot];
    coreX[slot] = from.coreX[fromSlot];
    coreY[slot] = from.coreY[fromSlot];
    coreZ[slot] = from.coreZ[fromSlot];
    x[slot] = from.x[fromSlot];
    z[slot] = from.z[fromSlot];
    x0[slot] = from.x0[fromSlot];
    box[slot] = from.box[fromSlot];
    link[slot] = from.link[fromSlot];
    if (used > kFewRecords) summarise();
}

// A region's few queries test the records one by one.
std::uint32_t BroadPhase::Chunk::meeting(const Vec3& lo, const Vec3& hi, int cx, int cz,
                                         bool firstColumn) const {
    std::uint32_t bits = 0;
    for (std::uint32_t i = 0; i < used; ++i)
        if (loZ[i] <= hi.z && hiZ[i] >= lo.z && loX[i] <= hi.x && hiX[i] >= lo.x &&
            loY[i] <= hi.y && hiY[i] >= lo.y && x[i] == cx && z[i] == cz &&
            (firstColumn || x0[i] == cx))
            bits |= 1u << i;
    return bits;
}

// A chunk of a few records, as most are on the road, has them tested one by one, each left at its
// first failed test, without a call. A fuller one is passed over whole when its records all end
// before the ray or begin beyond its nearest hit, reckoned as for each of them: a ray from within
// a pile meets many such, the more as the bucket's chunks keep to their stretches along z.
inline std::uint32_t BroadPhase::Chunk::ahead(const AlongRay& along, int cx, bool firstColumn,
                                              float farthest) const {
    const Ray& ray = along.ray;
    if (used > kFewRecords) {
        const float begins = along.descending ? highZ : lowZ;
        if (lowZ > ray.hi.z || highZ < ray.lo.z ||
            (begins - ray.origin.z) * along.inverseZ > farthest)
            return 0;
        return aheadSideBySide(along, cx, firstColumn, farthest);
    }
    std::uint32_t bits = 0;
    for (std::uint32_t i = 0; i < used; ++i)
        if (loZ[i] <= ray.hi.z && hiZ[i] >= ray.lo.z && loX[i] <= ray.hi.x && hiX[i] >= ray.lo.x &&
            loY[i] <= ray.hi.y && hiY[i] >= ray.lo.y && (firstColumn || x0[i] == cx))
            bits |= 1u << i;
    return bits;
}

// All the records are tested, used or not, without a branch, so that the compiler tests them side
// by side; the bits of those unused are dropped after. In a crowd most boxes a ray's bounds meet
// begin beyond the box it has met already: where one begins along z is reckoned as a ray's test
// of it reckons it, and a NaN there keeps the box. In a pile, a ray starts inside many: whether
// it starts in a box's core is asked as the ray's test asks it.
[[gnu::noinline]] std::uint32_t BroadPhase::Chunk::aheadSideBySide(const AlongRay& along, int cx,
                                                                   bool firstColumn,
                                                                   float farthest) const {
    const float* begins = along.descending ? hiZ : loZ;
    std::int32_t keep[kChunkRecords];
    const Vec3 &lo = along.ray.lo, &hi = along.ray.hi, &o = along.ray.origin;
    const float inverseZ = along.inverseZ;
    for (int i = 0; i < kChunkRecords; ++i)
        keep[i] = -((loX[i] <= hi.x) & (hiX[i] >= lo.x) & (loZ[i] <= hi.z) & (hiZ[i] >= lo.z) &
                    !((begins[i] - o.z) * inverseZ > farthest)) &
                  (1 << i);
    if (!firstColumn)
        for (int i = 0; i < kChunkRecords; ++i)
            keep[i] &= -(x0[i] == cx);
    for (int i = 0; i < kChunkRecords; ++i) {
        const float dx = std::abs(o.x - centreX[i]);
        const float dy = std::abs(o.y - centreY[i]);
        const float dz = std::abs(o.z - centreZ[i]);
        keep[i] &= ((dx <= coreX[i]) & (dy <= coreY[i]) & (dz <= coreZ[i])) - 1;
    }
    std::uint32_t bits = 0;
    for (const std::int32_t k : keep)
        bits |= static_cast<std::uint32_t>(k);
    return bits & ((1u << used) - 1u);
}

// A chunk left empty goes back to the store; one with room for the next chunk's records takes
// them, so that boxes leaving from the middle of a crowd leave no chain of part-full chunks, each
// a ray has to look at.
void BroadPhase::unlink(Entry& entry, std::uint32_t n) {
    const Entry::Link l = entry.links[n];
    fill(l.bucket, l.chunk, l.slot);
    Chunk& chunk = chunks_[l.chunk];
    if (chunk.used == 0) {
        std::uint32_t* at = &heads_[l.bucket];
        while (*at != l.chunk)
            at = &chunks_[*at].next;
        *at = chunk.next;
        release(l.chunk);
    } else if (chunk.next != kNone && chunk.used + chunks_[chunk.next].used <= kChunkRecords) {
        absorbNext(l.bucket, l.chunk);
    }
}

// The next chunk's records join this one, which keeps its place in the chain: the two were
// neighbours along z.
void BroadPhase::absorbNext(std::uint32_t b, std::uint32_t c) {
    const std::uint32_t next = chunks_[c].next;
    const Chunk& from = chunks_[next];
    for (std::uint32_t i = 0; i < from.used; ++i)
        append(b, c, from, i);
    chunks_[c].next = from.next;
    release(next);
}

void BroadPhase::release(std::uint32_t c) {
    chunks_[c].next = freeChunks_;
    freeChunks_ = c;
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
            chunks_[moved.links[i].chunk].box[moved.links[i].slot] = row;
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
    if (level < kLevels) length_[level] = std::max(length_[level], world.hi.z - world.lo.z);
    const bool same =
        level == kLevels || (cells.x0 == entry.x0 && cells.x1 == entry.x1 && cells.z0 == entry.z0);
    if (level == entry.level && same) {
        // Its low end in the same row of cells, across the same cells: only the bounds moved.
        for (int i = 0; i < entry.linked; ++i) {
            Chunk& chunk = chunks_[entry.links[i].chunk];
            chunk.setBounds(entry.links[i].slot, world);
            if (chunk.used > kFewRecords) chunk.summarise();
            if (reshaped) chunk.setCore(entry.links[i].slot, world.core);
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

// No box of the level is longer along z than its longest: one that reaches z begins no farther
// below, however its bounds and that length were rounded.
inline int BroadPhase::lowestRow(int level, float z) const {
    const float longest = length_[level];
    const float room = kRoundingRoom * (1.0f + std::abs(z) + longest);
    return cellOf(z - longest - room, kInverseLength[level]);
}

// A level no box of which can meet the region has no cells to look at. A box meeting the region
// may have its low end as far as the level's longest box below the region.
inline bool BroadPhase::queryCells(const Vec3& lo, const Vec3& hi, Cells (&cells)[kLevels]) const {
    for (int level = 0; level < kLevels; ++level) {
        Cells& q = cells[level];
        if (!boundsMeet(reach_[level].lo, reach_[level].hi, lo, hi)) {
            q = {0, -1, 0, -1};
            continue;
        }
        if (!inRange(lo, hi)) return false;
        q.x0 = cellOf(lo.x, kInverseWidth[level]);
        q.x1 = cellOf(hi.x, kInverseWidth[level]);
        q.z1 = cellOf(hi.z, kInverseLength[level]);
        // The row of the low end is asked only of a region upside down along z: in any other,
        // it is at most the high end's, the rounded product and the floor keeping their order.
        if (!(q.x0 <= q.x1 && (lo.z <= hi.z || cellOf(lo.z, kInverseLength[level]) <= q.z1)))
            return false;
        q.z0 = lowestRow(level, lo.z);
        if (q.count() > kMostQueryCells) return false;
    }
    return true;
}

template <class Each, class Beyond>
void BroadPhase::walk(const Vec3& lo, const Vec3& hi, const Cells (&cells)[kLevels],
                      bool descending, Each&& each, Beyond&& beyond) const {
    if (heads_.back() != kNone && boundsMeet(reach_[kLevels].lo, reach_[kLevels].hi, lo, hi))
        chain(heads_.back(), 0, 0, true, each);
    for (int level = kLevels - 1; level >= 0; --level) {
        const Cells& q = cells[level];
        if (q.x0 > q.x1) continue;
        if (q.x0 == q.x1)
            descending ? walkRows<-1, true>(level, q, each, beyond)
                       : walkRows<1, true>(level, q, each, beyond);
        else
            descending ? walkRows<-1, false>(level, q, each, beyond)
                       : walkRows<1, false>(level, q, each, beyond);
    }
}

// The way along z, and for most rays the one column along the road, are known to the loop: the
// fewer values it keeps, the fewer it moves about.
template <int Step, bool OneColumn, class Each, class Beyond>
void BroadPhase::walkRows(int level, const Cells& q, Each& each, Beyond& beyond) const {
    const int from = Step < 0 ? q.z1 : q.z0, to = Step < 0 ? q.z0 : q.z1;
    const std::uint32_t* heads = heads_.data() + first_[level];
    const std::uint32_t mask = mask_[level];
    // A level's rows are never none: its low end's row is at most its high end's.
    for (int z = from;; z += Step) {
        const std::uint32_t row = rowStart(z);
        if constexpr (OneColumn) {
            if (const std::uint32_t head = heads[(row + static_cast<std::uint32_t>(q.x0)) & mask];
                head != kNone)
                chain(head, q.x0, z, true, each);
        } else {
            for (int x = q.x0; x <= q.x1; ++x)
                if (const std::uint32_t head = heads[(row + static_cast<std::uint32_t>(x)) & mask];
                    head != kNone)
                    chain(head, x, z, x == q.x0, each);
        }
        if (z == to || beyond(level, z + Step)) break;
    }
}

template <class Each>
void BroadPhase::chain(std::uint32_t c, int x, int z, bool firstColumn, Each& each) const {
    for (; c != kNone; c = chunks_[c].next)
        each(chunks_[c], x, z, firstColumn);
}

// A record in the grid answers from the cell that is the box's first one across the query: the
// query's first column, or the box's own first cell.
bool BroadPhase::gather(const Vec3& lo, const Vec3& hi, std::vector<BoxCollider*>& out) const {
    out.clear();
    Cells cells[kLevels]{};
    if (!queryCells(lo, hi, cells)) return false;
    found_.clear();
    walk(
        lo, hi, cells, false,
        [&](const Chunk& chunk, int x, int z, bool firstColumn) {
            for (std::uint32_t bits = chunk.meeting(lo, hi, x, z, firstColumn); bits != 0;
                 bits &= bits - 1)
                found_.push_back(&placed_[chunk.box[std::countr_zero(bits)]]);
        },
        [](int, int) { return false; });
    std::sort(found_.begin(), found_.end(),
              [](const Placed* a, const Placed* b) { return a->order < b->order; });
    for (const Placed* f : found_)
        out.push_back(f->collider);
    return true;
}

// Out of line: few boxes get this far, and the walk over the cells keeps its registers. The
// reciprocals of the ray's direction are worked out here: most rays meet no box's bounds.
[[gnu::noinline]] void BroadPhase::tryBox(const Ray& ray, NearestHit<BoxCollider>& nearest,
                                          std::uint32_t box) const {
    const Placed& row = placed_[box];
    const OrientedBox& w = row.world;
    if (!(w.lo.y <= ray.hi.y && w.hi.y >= ray.lo.y) || startsInCore(ray.origin, w.centre, w.core))
        return;
    const Vec3 inverse(reciprocal(ray.dir.x), reciprocal(ray.dir.y), reciprocal(ray.dir.z));
    if (fartherThan(nearest, nearestAlong(w.lo, w.hi, ray.origin, inverse))) return;
    // Whether it is a trigger is asked last: the game may make one at any time.
    float t;
    if (nearest.nearer(w, ray, row.order, t) && !row.collider->isTrigger)
        nearest.take(t, row.order, *row.collider);
}

bool BroadPhase::firstAlong(const Ray& ray, NearestHit<BoxCollider>& nearest) const {
    Cells cells[kLevels]{};
    if (!queryCells(ray.lo, ray.hi, cells)) return false;
    const float inverseZ = reciprocal(ray.dir.z);
    const bool descending = inverseZ < 0.0f;
    // Where along the ray the boxes of a row of cells begin at the nearest, with room for the
    // rounding of the cell a box was put in and of the level's longest box: the row's low side
    // for a ray toward higher z; toward lower z, the row's high side past the longest box.
    const auto beyond = [&](int level, int z) {
        if (!nearest.box || inverseZ == 0.0f) return false;
        const float length = kCellLength[level];
        float side = static_cast<float>(z) * length, room = kRoundingRoom * (1.0f + std::abs(side));
        if (descending) {
            const float top = side + length;
            side = top + length_[level];
            room = kRoundingRoom * (1.0f + std::abs(top) + std::abs(side) + length_[level]);
        }
        const float begins = (side + (descending ? room : -room) - ray.origin.z) * inverseZ;
        return fartherThan(nearest, begins);
    };
    const AlongRay along{ray, inverseZ, descending};
    walk(
        ray.lo, ray.hi, cells, descending,
        [&](const Chunk& chunk, int x, int, bool firstColumn) {
            for (std::uint32_t bits = chunk.ahead(along, x, firstColumn, farthestUseful(nearest));
                 bits != 0; bits &= bits - 1)
                tryBox(ray, nearest, chunk.box[std::countr_zero(bits)]);
        },
        beyond);
    return true;
}

}  // namespace varno
