#pragma once
// A store of texts under string keys that outlives the program (the browser's localStorage). One
// write replaces one key's whole text or, refused, leaves it as it was.
#include <optional>
#include <string>

namespace varno {

class TextStorage {
public:
    virtual ~TextStorage() = default;
    // Nothing when no text is stored under the key.
    virtual std::optional<std::string> read(const std::string& key) const = 0;
    // False when the storage refuses (full, switched off by the user).
    virtual bool write(const std::string& key, const std::string& text) = 0;
};

}  // namespace varno
