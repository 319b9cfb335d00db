#include "platform/BroadPhase.h"

#include <cmath>

#include "platform/Physics.h"

namespace varno {
namespace {

// The fine cells are the lanes' spacing by about a car; the coarse ones hold a slab of the road
// in a few.
constexpr float kCellWidth[] = {1.4f, 32.0f};
constexpr float kCellLength[] = {4.0f, 32.0f};
constexpr std::size_t kBuckets = 4096;  // per level
constexpr float kFarthest = 1e6f;       // beyond, cell numbers would overflow: such a box is huge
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

// Few boxes answer a query: an insertion sort without the library's block moves.
void sortByOrder(std::vector<BoxCollider*>& boxes, std::uint32_t (*order)(const BoxCollider*)) {
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        BoxCollider* b = boxes[i];
        const std::uint32_t key = order(b);
        std::size_t j = i;
        for (; j > 0 && order(boxes[j - 1]) > key; --j)
            boxes[j] = boxes[j - 1];
        boxes[j] = b;
    }
}

}  // namespace

BroadPhase::BroadPhase() : buckets_(kBuckets * kLevels, nullptr) {}

bool BroadPhase::cellsOf(int level, const Vec3& lo, const Vec3& hi, Cells& cells) {
    // Written so that a NaN fails too.
    if (!(lo.x >= -kFarthest && hi.x <= kFarthest && lo.z >= -kFarthest && hi.z <= kFarthest))
        return false;
    cells.x0 = static_cast<int>(std::floor(lo.x / kCellWidth[level]));
    cells.x1 = static_cast<int>(std::floor(hi.x / kCellWidth[level]));
    cells.z0 = static_cast<int>(std::floor(lo.z / kCellLength[level]));
    cells.z1 = static_cast<int>(std::floor(hi.z / kCellLength[level]));
    return cells.x0 <= cells.x1 && cells.z0 <= cells.z1;
}

std::size_t BroadPhase::bucket(int level, int x, int z) {
    const auto h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return static_cast<std::size_t>(level) * kBuckets + (h & (kBuckets - 1));
}

void BroadPhase::place(BoxCollider& box, Entry& entry, const Vec3& lo, const Vec3& hi) {
    Cells cells{};
    int level = 0;
    while (level < kLevels && !(cellsOf(level, lo, hi, cells) && cells.count() <= kMostCells))
        ++level;
    const bool same = level == kLevels || (cells.x0 == entry.x0 && cells.x1 == entry.x1 &&
                                           cells.z0 == entry.z0 && cells.z1 == entry.z1);
    if (level == entry.level && same) return;
    takeOut(entry);
    entry.level = level;
    if (level == kLevels) {
        entry.links[0].owner = &box;
        link(entry.links[0], huge_);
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
            link(l, buckets_[bucket(level, x, z)]);
        }
}

void BroadPhase::takeOut(Entry& entry) {
    if (entry.level == kLevels) unlink(entry.links[0]);
    for (int i = 0; i < entry.linked; ++i)
        unlink(entry.links[static_cast<std::size_t>(i)]);
    entry.level = -1;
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
    Cells cells[kLevels]{};
    for (int level = 0; level < kLevels; ++level)
        if (!cellsOf(level, lo, hi, cells[level]) || cells[level].count() > kMostQueryCells)
            return false;
    ++query_;
    collect(huge_, out);
    for (int level = 0; level < kLevels; ++level) {
        const Cells& c = cells[level];
        for (int x = c.x0; x <= c.x1; ++x)
            for (int z = c.z0; z <= c.z1; ++z)
                collect(buckets_[bucket(level, x, z)], out);
    }
    sortByOrder(out, [](const BoxCollider* b) { return b->grid_.order; });
    return true;
}

}  // namespace varno
