#pragma once
// The Profile's values in memory, shared by the memory store and the file store. A value equals
// the one held only when kind and bits match, so a NaN rewritten with the same bits is no change
// and -0.0f differs from 0.0f. An empty key names nothing: it reads 0 and is never stored.
// Changed keys are listed until forgetChanges(), each once, so a store can send them to its file;
// listing a key that is already listed allocates nothing. The first keys written after set-up
// take entries made ahead, so a key written for the first time in a drive allocates nothing
// either (while they last and the key is short).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProfileStore.h"

namespace varno {

class ProfileMap {
public:
    ProfileMap();
    ProfileMap(ProfileMap&&) = default;
    ProfileMap& operator=(ProfileMap&&) = default;

    StoredValue get(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;

    // True when the value changed (the caller then saves it).
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);

    void clear();
    std::vector<std::string> keys() const;
    // Makes entries ahead again for the keys to come (at a moment outside the frame loop).
    void reserveNewKeys();

    struct Slot {
        StoredValue value;
        bool changed = false;
    };
    using Entry = std::pair<const std::string, Slot>;
    // The entries changed since forgetChanges(), in the order of their first change. Valid until
    // the next clear().
    const std::vector<Entry*>& changes() const { return changes_; }
    void forgetChanges();

private:
    using Values = std::map<std::string, Slot, std::less<>>;
    bool set(std::string_view key, const StoredValue& value);
    Values::iterator insert(std::string_view key, const StoredValue& value);

    Values values_;
    std::vector<Entry*> changes_;
    std::vector<Values::node_type> spares_;  // entries made ahead, their keys with room
};

}  // namespace varno
