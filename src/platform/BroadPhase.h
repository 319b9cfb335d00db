#pragma once
// Where the boxes are, for the road: a grid of cells a lane wide and a few metres long, hashed
// into a table of buckets, so that a query looks only at the boxes near it. Boxes too big for a
// few of those cells (the road's slabs) go to a coarser grid, and boxes too big for that to one
// list every query looks at.
//
// A bucket keeps its boxes' bounds side by side, in chunks drawn from one store, so that a query
// rejects the boxes it does not meet without reaching for them, and boxes moving from cell to
// cell take and give back chunks without asking for memory once the store has grown to the
// crowd. A box over several cells answers once, from the first of its cells that the query
// covers.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace varno {

class BoxCollider;

class BroadPhase {
public:
    static constexpr int kMostCells = 12;  // a box over more cells goes one level up

    // What a box keeps of its place. A copied box starts with none.
    struct Entry {
        Entry() = default;
        Entry(const Entry&) {}
        Entry& operator=(const Entry&) { return *this; }

        struct Link {
            std::uint32_t bucket = 0;
            std::uint32_t chunk = 0;
            std::uint32_t slot = 0;
        };
        Link links[kMostCells]{};
        int linked = 0;
        int level = -1;                        // the grid it is in; kLevels: the list of huge ones
        int x0 = 0, x1 = -1, z0 = 0, z1 = -1;  // its cells there
        std::uint32_t order = 0;               // registration order
    };

    // A box whose bounds meet a ray's region, and the least distance along the ray at which
    // those bounds begin.
    struct Candidate {
        float nearest;
        std::uint32_t order;
        BoxCollider* box;
    };

    BroadPhase();
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    // Room for this many boxes. A bigger table forgets every place: the caller places every box
    // again.
    bool reserve(std::size_t boxes);
    void place(BoxCollider& box, Entry& entry, const Vec3& lo, const Vec3& hi);
    void takeOut(Entry& entry);

    // The boxes whose bounds meet [lo, hi], in registration order. False when the region covers
    // too many cells to be worth it: the caller walks every box instead.
    bool gather(const Vec3& lo, const Vec3& hi, std::vector<BoxCollider*>& out) const;
    // The same for the segment from origin along the unit direction dir, [lo, hi] its bounds; in
    // no order, each with where its bounds begin along the ray.
    bool gatherAlong(const Vec3& origin, const Vec3& dir, const Vec3& lo, const Vec3& hi,
                     std::vector<Candidate>& out) const;

private:
    static constexpr int kLevels = 2;
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr int kChunkRecords = 4;
    struct Cells {
        int x0, x1, z0, z1;
        long long count() const { return (x1 - x0 + 1LL) * (z1 - z0 + 1LL); }
    };
    // A box's bounds in one of its cells, with what a query needs to answer it once.
    struct Record {
        Vec3 lo, hi;
        int x, z;    // the cell this record is for
        int x0, z0;  // the box's first cell
        BoxCollider* box;
        std::uint32_t order;
        std::uint32_t link;  // which of the box's links points here
    };
    // The newest chunk of a bucket heads it; only the head may be part full.
    struct Chunk {
        Record records[kChunkRecords];
        std::uint32_t used = 0;
        std::uint32_t next = kNone;
    };

    static bool cellsOf(int level, const Vec3& lo, const Vec3& hi, Cells& cells);
    bool queryCells(const Vec3& lo, const Vec3& hi, Cells (&cells)[kLevels]) const;
    std::uint32_t bucket(int level, int x, int z) const;
    void link(BoxCollider& box, Entry& entry, std::uint32_t bucket, int x, int z, const Vec3& lo,
              const Vec3& hi);
    void unlink(Entry& entry, std::uint32_t link);
    std::uint32_t newChunk();
    // Calls visit on each record that answers the region, each box once.
    template <class Visit>
    void visit(const Vec3& lo, const Vec3& hi, const Cells (&cells)[kLevels], Visit&& visit) const;

    std::vector<std::uint32_t> heads_;  // both levels' tables, one after the other, then huge ones
    std::vector<Chunk> chunks_;
    std::uint32_t freeChunks_ = kNone;
    std::uint32_t first_[kLevels]{};  // where each level's table starts
    std::uint32_t mask_[kLevels]{};
    mutable std::vector<Candidate> found_;
};

}  // namespace varno
