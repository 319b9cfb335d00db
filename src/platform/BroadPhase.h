#pragma once
// Where the boxes are, for the road: a grid of cells a lane wide and a few metres long, hashed
// into a table of buckets, so that a query looks only at the boxes near it. Boxes too big for a
// few of those cells (the road's slabs) go to a coarser grid, and boxes too big for that to one
// list every query looks at.
//
// The boxes in the grid sit side by side in one table with what a ray tests of them, and each
// bucket keeps its boxes' bounds side by side, in chunks drawn from one store: a query rejects
// the boxes it does not meet without reaching for them, and boxes moving from cell to cell take
// and give back chunks without asking for memory once the store has grown to the crowd. A box
// has a record in each of its cells across the road in the row of its low end along it; a level
// keeps the longest along z of the boxes it has held, and a query looks that much further toward
// lower z, so a car driving on rewrites a record or two and moves them only as its low end
// changes rows. A box answers once, from the first of its cells a query meets. A ray walks the
// cells along z from its origin, looks at no box whose bounds begin beyond the nearest hit it has
// found, and stops at the first cell whose boxes all do; it skips a level none of whose boxes it
// can meet, and a crowded chunk whose boxes all end before it or begin beyond that hit: the
// chunks of a crowded bucket each keep to a stretch of it along z, so that those are most.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/BoxTests.h"
#include "platform/Math.h"

namespace varno {

class BoxCollider;

class BroadPhase {
public:
    static constexpr int kMostCells = 12;  // a box over more cells goes one level up
    static constexpr std::uint32_t kNone = UINT32_MAX;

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
        int level = -1;                // the grid it is in; kLevels: the list of huge ones
        int x0 = 0, x1 = -1, z0 = 0;   // its cells across the road there, and its low end's row
        std::uint32_t order = 0;       // registration order
        std::uint32_t placed = kNone;  // its row in the table of boxes in the grid
    };

    // A box in the grid as rays see it.
    struct Placed {
        OrientedBox world;
        BoxCollider* collider;
        std::uint32_t order;
    };

    BroadPhase();
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    // Room for this many boxes. A bigger table forgets every place: the caller places every box
    // again.
    bool reserve(std::size_t boxes);
    // Reshaped false: only the box's centre and bounds differ from those it was last placed with.
    void place(BoxCollider& box, Entry& entry, const OrientedBox& world, bool reshaped);
    void takeOut(Entry& entry);
    const std::vector<Placed>& placed() const { return placed_; }

    // The boxes whose bounds meet [lo, hi], in registration order. False when the region covers
    // too many cells to be worth it: the caller walks every box instead.
    bool gather(const Vec3& lo, const Vec3& hi, std::vector<BoxCollider*>& out) const;
    // The first box the ray meets, as the walk over every box would find it, `nearest` made for
    // the ray's length (or holding a box met already). False when the ray's bounds cover too many
    // cells: the caller walks every box instead.
    bool firstAlong(const Ray& ray, NearestHit<BoxCollider>& nearest) const;

private:
    static constexpr int kLevels = 2;
    static constexpr int kChunkRecords = 8;
    static constexpr std::uint32_t kFewRecords = 2;  // a chunk of more has them tested side by side
    struct Cells {
        int x0, x1, z0, z1;
        long long count() const { return (x1 - x0 + 1LL) * (z1 - z0 + 1LL); }
    };
    // A ray as its first test of a record sees it: its bounds, where it starts (for the boxes it
    // starts inside) and where along it a box's bounds begin on z, which is never farther than
    // where the bounds themselves begin. The ray is not copied: a ray's walk reads it in place.
    struct AlongRay {
        const Ray& ray;
        float inverseZ;
        bool descending;
    };
    // The records of a bucket's boxes in their cells, each field of the chunk's records side by
    // side: a query's first test reads only the bounds and cells, a few records at a time. A
    // record keeps the box's bounds, its centre and core (a crowded chunk turns away the boxes a
    // ray starts inside), the cell it is for, the box's first cell across the road (so that the
    // box answers once), its row in the table and which of its links points here.
    // A bucket's chunks are ordered along z by where their records begin, lowest first, any of
    // them part full: a crowded cell's chunks each reach over a short stretch of it. Each field's
    // records lie within one cache line.
    struct alignas(64) Chunk {
        float loX[kChunkRecords]{}, hiX[kChunkRecords]{};
        float loY[kChunkRecords]{}, hiY[kChunkRecords]{};
        float loZ[kChunkRecords]{}, hiZ[kChunkRecords]{};
        float centreX[kChunkRecords]{}, centreY[kChunkRecords]{}, centreZ[kChunkRecords]{};
        float coreX[kChunkRecords]{}, coreY[kChunkRecords]{}, coreZ[kChunkRecords]{};
        int x[kChunkRecords]{}, z[kChunkRecords]{}, x0[kChunkRecords]{};
        std::uint32_t box[kChunkRecords]{};
        std::uint32_t link[kChunkRecords]{};
        // Where along z the records begin and end, while they are more than a few: a ray
        // reaching none of them, or meeting them beyond its nearest hit, skips the chunk.
        float lowZ = 0.0f, highZ = 0.0f;
        std::uint32_t used = 0;
        std::uint32_t next = kNone;

        void setBounds(std::uint32_t slot, const OrientedBox& world);
        void summarise();
        float lowest() const;
        std::uint32_t farthestRecord() const;
        void setCore(std::uint32_t slot, const Vec3& core);
        void copyRecord(std::uint32_t slot, const Chunk& from, std::uint32_t fromSlot);
        // A bit for each record whose bounds meet [lo, hi] and whose cell is (cx, cz), of a box
        // whose first cell across the query it is (all are in the query's first column).
        std::uint32_t meeting(const Vec3& lo, const Vec3& hi, int cx, int cz,
                              bool firstColumn) const;
        // The same for a ray, which may also meet the records of other cells that share the
        // bucket (a box met twice answers once) and may drop those of boxes that begin beyond
        // `farthest` along it or that it starts inside. A crowded chunk's test leaves out the
        // bounds in height: the few boxes that pass it are asked.
        std::uint32_t ahead(const AlongRay& ray, int cx, bool firstColumn, float farthest) const;
        std::uint32_t aheadSideBySide(const AlongRay& ray, int cx, bool firstColumn,
                                      float farthest) const;
    };

    static bool inRange(const Vec3& lo, const Vec3& hi);
    static bool cellsOf(int level, const Vec3& lo, const Vec3& hi, Cells& cells);
    bool queryCells(const Vec3& lo, const Vec3& hi, Cells (&cells)[kLevels]) const;
    int lowestRow(int level, float z) const;
    static std::uint32_t rowStart(int z);
    std::uint32_t bucket(int level, int x, int z) const;
    void link(Entry& entry, std::uint32_t bucket, int x, int z);
    std::uint32_t roomFor(std::uint32_t bucket, std::uint32_t full, float begins);
    std::uint32_t withRoomAfter(std::uint32_t bucket, std::uint32_t chunk);
    void passOn(std::uint32_t bucket, std::uint32_t full);
    void append(std::uint32_t bucket, std::uint32_t to, const Chunk& from, std::uint32_t fromSlot);
    void fill(std::uint32_t bucket, std::uint32_t chunk, std::uint32_t slot);
    void repoint(std::uint32_t bucket, std::uint32_t chunk, std::uint32_t slot);
    void unlink(Entry& entry, std::uint32_t link);
    void absorbNext(std::uint32_t bucket, std::uint32_t chunk);
    void release(std::uint32_t chunk);
    void unlinkAll(Entry& entry);
    std::uint32_t newChunk();
    void addRow(BoxCollider& box, Entry& entry);
    void dropRow(Entry& entry);
    // Answers the ray with the box, whose bounds meet the ray's across the road and along it, if
    // their bounds meet in height too and it is met nearer than the nearest so far.
    void tryBox(const Ray& ray, NearestHit<BoxCollider>& nearest, std::uint32_t box) const;
    // Calls each on every chunk of the buckets of boxes the region may meet, the huge ones'
    // first, then those of the query's cells, with the cell's column and row and whether it is in
    // the query's first column, the cells taken along z, toward lower z when descending; stops a
    // level's walk at the first row `beyond` says no box from it on can matter.
    template <class Each, class Beyond>
    void walk(const Vec3& lo, const Vec3& hi, const Cells (&cells)[kLevels], bool descending,
              Each&& each, Beyond&& beyond) const;
    template <int Step, bool OneColumn, class Each, class Beyond>
    void walkRows(int level, const Cells& q, Each& each, Beyond& beyond) const;
    // Calls each on every chunk of the bucket's chain from chunk c.
    template <class Each>
    void chain(std::uint32_t c, int x, int z, bool firstColumn, Each& each) const;

    std::vector<Placed> placed_;
    std::vector<std::uint32_t> heads_;  // both levels' tables, one after the other, then huge ones
    std::vector<Chunk> chunks_;
    std::uint32_t freeChunks_ = kNone;
    // The bounds of every box a level has held since the table was made: a query beyond them
    // skips the level (the road's slabs, below every sensor that looks ahead).
    struct Reach {
        Vec3 lo{std::numeric_limits<float>::infinity()};
        Vec3 hi{-std::numeric_limits<float>::infinity()};
        void widen(const Vec3& boxLo, const Vec3& boxHi);
    };
    Reach reach_[kLevels + 1];
    float length_[kLevels]{};         // the longest along z a box of each level has been
    std::uint32_t first_[kLevels]{};  // where each level's table starts
    std::uint32_t mask_[kLevels]{};
    mutable std::vector<const Placed*> found_;
};

}  // namespace varno
