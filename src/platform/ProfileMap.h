#pragma once
// The Profile's values in memory, shared by the memory store and the file store. A value equals
// the one held only when kind and bits match, so a NaN rewritten with the same bits is no change
// and -0.0f differs from 0.0f. An empty key names nothing: it reads 0 and is never stored.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ProfileStore.h"

namespace varno {

class ProfileMap {
public:
    StoredValue get(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;

    // True when the value changed (the caller then saves it).
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);

    void clear() { values_.clear(); }
    std::vector<std::string> keys() const;

private:
    bool set(std::string_view key, const StoredValue& value);

    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace varno
