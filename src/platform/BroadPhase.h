#pragma once
// Where the boxes are, for the road: a grid of cells a lane wide and a few metres long, hashed
// into a fixed table, so that a query looks only at the boxes near it. Boxes too big for a few of
// those cells (the road's slabs) go to a coarser grid, and boxes too big for that to one list
// every query looks at. A query answers every box whose bounds may meet its region (never fewer),
// in the order the boxes were registered, so that an exact test over them finds what a walk over
// every box would.
#include <array>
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
            BoxCollider* owner = nullptr;
            Link* next = nullptr;
            Link** prev = nullptr;  // the pointer that points here
        };
        std::array<Link, kMostCells> links{};
        int linked = 0;
        int level = -1;                        // the grid it is in; kLevels: the list of huge ones
        int x0 = 0, x1 = -1, z0 = 0, z1 = -1;  // its cells there
        std::uint32_t order = 0;               // registration order
        mutable std::uint64_t seen = 0;        // the last query that answered it
    };

    BroadPhase();
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    void place(BoxCollider& box, Entry& entry, const Vec3& lo, const Vec3& hi);
    void takeOut(Entry& entry);

    // The boxes whose bounds may meet [lo, hi], in registration order. False when the region
    // covers too many cells to be worth it: the caller walks every box instead.
    bool gather(const Vec3& lo, const Vec3& hi, std::vector<BoxCollider*>& out) const;

private:
    static constexpr int kLevels = 2;
    struct Cells {
        int x0, x1, z0, z1;
        long long count() const { return (x1 - x0 + 1LL) * (z1 - z0 + 1LL); }
    };
    static bool cellsOf(int level, const Vec3& lo, const Vec3& hi, Cells& cells);
    static std::size_t bucket(int level, int x, int z);
    void collect(const Entry::Link* link, std::vector<BoxCollider*>& out) const;

    std::vector<Entry::Link*> buckets_;  // both levels' tables, one after the other
    Entry::Link* huge_ = nullptr;
    mutable std::uint64_t query_ = 0;
};

}  // namespace varno
