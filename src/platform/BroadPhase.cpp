#include "platform/BroadPhase.h"

#include <algorithm>
#include <cmath>

#include "platform/Physics.h"

namespace varno {
namespace {

constexpr float kCellWidth = 1.4f;   // the lanes' spacing
constexpr float kCellLength = 4.0f;  // about a car
constexpr std::size_t kBuckets = 4096;
constexpr float kFarthest = 1e6f;  // beyond, cell numbers would overflow: such a box is big
constexpr int kMostQueryCells = 256;

void link(BroadPhase::Entry::Link& l, BroadPhase::Entry::Link*& head) {
    l.next = head;
    l.prev = &head;
    if (head) head->prev = &l.next;
    head = &l;
}

void unlink(BroadPhase::Entry::Link& l) {
    *l.prev = l.next;
    if (l.next) l.next->prev = l.prev;
    l.next = nullptr;
    l.prev = nullptr;
}

}  // namespace

BroadPhase::BroadPhase() : buckets_(kBuckets, nullptr) {}

bool BroadPhase::cellsOf(const Vec3& lo, const Vec3& hi, Cells& cells) {
    // Written so that a NaN fails too.
    if (!(lo.x >= -kFarthest && hi.x <= kFarthest && lo.z >= -kFarthest && hi.z <= kFarthest))
        return false;
    cells.x0 = static_cast<int>(std::floor(lo.x / kCellWidth));
    cells.x1 = static_cast<int>(std::floor(hi.x / kCellWidth));
    cells.z0 = static_cast<int>(std::floor(lo.z / kCellLength));
    cells.z1 = static_cast<int>(std::floor(hi.z / kCellLength));
    return cells.x0 <= cells.x1 && cells.z0 <= cells.z1;
}

std::size_t BroadPhase::bucket(int x, int z) {
    const auto h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return h & (kBuckets - 1);
}

void BroadPhase::place(BoxCollider& box, Entry& entry, const Vec3& lo, const Vec3& hi) {
    Cells cells{};
    const bool fits = cellsOf(lo, hi, cells) && cells.count() <= kMostCells;
    if (fits && entry.linked > 0 && cells.x0 == entry.x0 && cells.x1 == entry.x1 &&
        cells.z0 == entry.z0 && cells.z1 == entry.z1)
        return;
    if (!fits && entry.big) return;
    takeOut(entry);
    if (!fits) {
        entry.links[0].owner = &box;
        link(entry.links[0], big_);
        entry.big = true;
        return;
    }
    entry.x0 = cells.x0;
    entry.x1 = cells.x1;
    entry.z0 = cells.z0;
    entry.z1 = cells.z1;
    for (int x = cells.x0; x <= cells.x1; ++x)
        for (int z = cells.z0; z <= cells.z1; ++z) {
            Entry::Link& l = entry.links[static_cast<std::size_t>(entry.linked++)];
            l.owner = &box;
            link(l, buckets_[bucket(x, z)]);
        }
}

void BroadPhase::takeOut(Entry& entry) {
    if (entry.big) unlink(entry.links[0]);
    for (int i = 0; i < entry.linked; ++i)
        unlink(entry.links[static_cast<std::size_t>(i)]);
    entry.big = false;
    entry.linked = 0;
}

void BroadPhase::collect(const Entry::Link* l, std::vector<BoxCollider*>& out) const {
    for (; l; l = l->next) {
        const Entry& e = l->owner->grid_;
        if (e.seen == query_) continue;
        e.seen = query_;
        out.push_back(l->owner);
    }
}

bool BroadPhase::gather(const Vec3& lo, const Vec3& hi, std::vector<BoxCollider*>& out) const {
    out.clear();
    Cells cells{};
    if (!cellsOf(lo, hi, cells) || cells.count() > kMostQueryCells) return false;
    ++query_;
    collect(big_, out);
    for (int x = cells.x0; x <= cells.x1; ++x)
        for (int z = cells.z0; z <= cells.z1; ++z)
            collect(buckets_[bucket(x, z)], out);
    std::sort(out.begin(), out.end(), [](const BoxCollider* a, const BoxCollider* b) {
        return a->grid_.order < b->grid_.order;
    });
    return true;
}

}  // namespace varno
