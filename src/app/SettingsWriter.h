#pragma once
// Writing what the player changed back into the settings file. The file is replaced whole (the
// new text is written beside it and renamed over it), so a crash leaves the old file or the new
// one, never a part; every key the game does not write keeps its value and its place.
#include <functional>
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

// The same for settings kept as text (the page's storage in a browser): `updated` is `text` (an
// empty one when nothing is stored yet) with the values stored in it; false with the reason when
// `text` holds something that is no JSON object.
bool updateSettingsText(const std::string& text, const std::vector<SettingValue>& values,
                        std::string& updated, std::string& error);

// Where the player's changes are kept: the settings file on the desktop, the page's storage in a
// browser. False with the reason when they could not be kept.
using SettingsSink =
    std::function<bool(const std::vector<SettingValue>& values, std::string& error)>;

// Stores the window's size, position (when placed) and full-screen state under "window".
bool saveWindowSettings(const std::string& path, const WindowSettings& window, std::string& error);

}  // namespace varno
