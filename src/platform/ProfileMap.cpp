/*
 * Holds the values in a sorted map together with a list of the entries changed since the last
 * forgetChanges(). Both setters go through set(), which compares, stores and lists; insert()
 * serves new keys from spare map nodes made ahead. The list points straight at map entries, which
 * works because map nodes keep their address until they are erased, and only clear() erases them.
 */
#include "platform/ProfileMap.h"

#include <cstdint>

#include "platform/StdCompat.h"

namespace varno {
namespace {

// A plain == on floats would report a NaN as changed on every write and miss a change from 0.0f to
// -0.0f.
bool sameValue(const StoredValue& a, const StoredValue& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == StoredKind::Int) return a.i == b.i;
    return compat::bitCast<std::uint32_t>(a.f) == compat::bitCast<std::uint32_t>(b.f);
}

}  // namespace

StoredValue ProfileMap::get(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? StoredValue{} : it->second.value;
}

int ProfileMap::getInt(std::string_view key) const {
    const StoredValue value = get(key);
    return value.kind == StoredKind::Int ? value.i : 0;
}

float ProfileMap::getFloat(std::string_view key) const {
    const StoredValue value = get(key);
    return value.kind == StoredKind::Float ? value.f : 0.0f;
}

bool ProfileMap::setInt(std::string_view key, int value) {
    return set(key, StoredValue{StoredKind::Int, value, 0.0f});
}

bool ProfileMap::setFloat(std::string_view key, float value) {
    return set(key, StoredValue{StoredKind::Float, 0, value});
}

namespace {
constexpr std::size_t kSpareEntries = 16;
constexpr std::size_t kSpareKeyRoom = 64;
}  // namespace

ProfileMap::ProfileMap() {
    reserveNewKeys();
}

// Tops the spares up to the full count: with 10 left, 6 are made. A map node can only be had by
// extracting it from a map, hence the temporary one.
void ProfileMap::reserveNewKeys() {
    Values made;
    for (std::size_t i = spares_.size(); i < kSpareEntries; ++i) {
        std::string key(kSpareKeyRoom, '\0');
        key += std::to_string(i);  // unique, so that each is kept
        made.emplace(std::move(key), Slot{});
    }
    while (!made.empty())
        spares_.push_back(made.extract(made.begin()));
    changes_.reserve(kSpareEntries);
}

// The key must not be in the map yet, which set() has checked: inserting a node under a held key
// would leave the old value in place. A key longer than the spare's capacity, or an empty pool,
// means an ordinary allocation.
ProfileMap::Values::iterator ProfileMap::insert(std::string_view key, const StoredValue& value) {
    if (spares_.empty() || key.size() > spares_.back().key().capacity())
        return values_.emplace(std::string(key), Slot{value}).first;
    Values::node_type node = std::move(spares_.back());
    spares_.pop_back();
    node.key().assign(key);
    node.mapped() = Slot{value};
    return values_.insert(std::move(node)).position;
}

bool ProfileMap::set(std::string_view key, const StoredValue& value) {
    if (key.empty()) return false;
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = insert(key, value);
    } else if (sameValue(it->second.value, value)) {
        return false;
    } else {
        it->second.value = value;
    }
    // The flag keeps an entry from being listed twice. A key going 5, 7, 5 stays listed once, and
    // its pointer shows the latest value.
    if (!it->second.changed) {
        it->second.changed = true;
        changes_.push_back(&*it);
    }
    return true;
}

void ProfileMap::clear() {
    // The listed pointers die with the entries, so both go together; the removed keys are not
    // reported as changes.
    values_.clear();
    changes_.clear();
    reserveNewKeys();
}

void ProfileMap::forgetChanges() {
    // A flag left set would keep the entry's next change off the list.
    for (Entry* entry : changes_)
        entry->second.changed = false;
    changes_.clear();
}

std::vector<std::string> ProfileMap::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_)
        out.push_back(entry.first);
    return out;
}

}  // namespace varno
