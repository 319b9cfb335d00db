#pragma once
// The page's localStorage as a text storage: kept across reloads and browser restarts, one
// setItem per write (whole or refused: full, or storage switched off).
#include "platform/TextStorage.h"

namespace varno::web {

class LocalStorage final : public TextStorage {
public:
    std::optional<std::string> read(const std::string& key) const override;
    bool write(const std::string& key, const std::string& text) override;
};

}  // namespace varno::web
