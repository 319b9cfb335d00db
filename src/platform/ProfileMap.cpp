#include "platform/ProfileMap.h"

#include <cstdint>

#include "platform/StdCompat.h"

namespace varno {
namespace {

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

bool ProfileMap::set(std::string_view key, const StoredValue& value) {
    if (key.empty()) return false;
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Slot{value}).first;
    } else if (sameValue(it->second.value, value)) {
        return false;
    } else {
        it->second.value = value;
    }
    if (!it->second.changed) {
        it->second.changed = true;
        changes_.push_back(&*it);
    }
    return true;
}

void ProfileMap::clear() {
    values_.clear();
    changes_.clear();
}

void ProfileMap::forgetChanges() {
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
