#pragma once
// A text storage in memory that can be told to refuse writes, as a full browser storage does.
#include <map>
#include <optional>
#include <string>

#include "platform/TextStorage.h"

namespace varno::test {

class MemoryTextStorage final : public TextStorage {
public:
    std::optional<std::string> read(const std::string& key) const override {
        const auto it = texts.find(key);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& key, const std::string& text) override {
        ++writes;
        if (refuse) return false;
        texts[key] = text;
        return true;
    }

    std::map<std::string, std::string> texts;
    bool refuse = false;
    int writes = 0;
};

}  // namespace varno::test
