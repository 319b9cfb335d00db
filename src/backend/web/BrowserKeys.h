#pragma once
// The browser's key values (KeyboardEvent.key: "ArrowLeft", " ", "a", "Enter") as the names the
// platform's key events use, SDL's spelling ("Left", "Space", "A", "Return").
#include <string_view>

namespace varno::web {

// Empty for a key the game has no name for.
std::string_view keyName(std::string_view domKey);

}  // namespace varno::web
