#pragma once
// Writing what the player changed back into the settings file. The file is replaced whole (the
// new text is written beside it and renamed over it), so a crash leaves the old file or the new
// one, never a part; every key the game does not write keeps its value and its place.
#include <string>
#include <variant>
#include <vector>

#include "app/Settings.h"

namespace varno {

// One key of a group ("window", "fullscreen", true).
struct SettingValue {
    const char* group;
    const char* key;
    std::variant<int, double, bool> value;
};

// Stores the values, each in its group. A missing file (and its folder) is made; a file that
// exists but cannot be read as a JSON object is left untouched and false comes back with the
// reason, as for any file that cannot be written.
bool saveSettingsValues(const std::string& path, const std::vector<SettingValue>& values,
                        std::string& error);

// Stores the window's size, position (when placed) and full-screen state under "window".
bool saveWindowSettings(const std::string& path, const WindowSettings& window, std::string& error);

}  // namespace varno
