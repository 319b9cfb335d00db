// The settings loader on any file content. Beyond not crashing: whatever the file holds, the
// settings the game gets are within their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Settings.h"

namespace {

bool usableKeys(const std::vector<std::string>& names) {
    if (names.empty()) return false;
    for (const std::string& name : names)
        if (name.empty()) return false;
    return true;
}

bool inRange(const varno::Settings& s) {
    const auto size = [](int v) { return v >= 1 && v <= varno::kMaxWindowSize; };
    return size(s.window.width) && size(s.window.height) && s.volume >= 0.0f && s.volume <= 1.0f &&
           usableKeys(s.keys.left) && usableKeys(s.keys.right) && usableKeys(s.keys.pause) &&
           usableKeys(s.keys.confirm);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const varno::SettingsLoad load = varno::parseSettings(text, "fuzz.json");
    if (!inRange(load.settings)) std::abort();
    return 0;
}
