/*
 * Turns the JSON text of a settings file into a Settings value in which anything missing or bad
 * keeps its default. loadSettings gets the text through readText and passes it to parseSettings,
 * which parses it and walks it with one GroupReader per group. The readers share a list of faults
 * and a set of known key paths, so faults from different groups end up in one message. Unknown
 * keys are found last, by comparing the file with the set the readers filled.
 */
#include "app/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace varno {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;
constexpr std::size_t kMaxShownValue = 40;

// Arrays and objects are named, not printed: printing recurses as deep as the file nests.
std::string shown(const json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    // The replace handler substitutes bytes that are not valid UTF-8, where the default one would
    // throw.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kMaxShownValue) text = text.substr(0, kMaxShownValue) + "...";
    return text;
}

// Reads the members of one JSON object into fields. A member of the wrong type or out of range
// is noted as a fault and leaves its field at the default; a missing member is no fault.
class GroupReader {
public:
    // The JSON object and both containers belong to the caller and must outlive this reader and
    // the groups made from it. A null object stands for a group that is absent or of the wrong
    // type.
    GroupReader(const json* object, std::string path, std::vector<std::string>& faults,
                std::set<std::string>& known)
        : object_(object), path_(std::move(path)), faults_(&faults), known_(&known) {}

    // A missing or wrongly typed group still gives a reader, with no object behind it. Its getters
    // leave the defaults alone but record their key paths, and a wrong group costs one fault, not
    // one per member.
    GroupReader group(const char* key) const {
        const json* value = find(key);
        // find has just recorded the plain name; the form with the dot marks it as a group, so
        // "services" is stored next to "services.".
        known_->insert(path_ + key + ".");
        if (value != nullptr && !value->is_object()) fault(key, *value, "an object");
        const bool usable = value != nullptr && value->is_object();
        return GroupReader(usable ? value : nullptr, path_ + key + ".", *faults_, *known_);
    }

    void text(const char* key, std::string& out) const {
        const json* value = find(key);
        if (value == nullptr) return;
        if (value->is_string()) {
            out = value->get<std::string>();
        } else {
            fault(key, *value, "a string");
        }
    }

    void flag(const char* key, bool& out) const {
        const json* value = find(key);
        if (value == nullptr) return;
        if (value->is_boolean()) {
            out = value->get<bool>();
        } else {
            fault(key, *value, "true or false");
        }
    }

    void size(const char* key, int& out) const {
        const json* value = find(key);
        if (value == nullptr) return;
        // An unsigned value beyond the signed range reads negative and is refused with the rest.
        const bool good = value->is_number_integer() && value->get<std::int64_t>() >= 1 &&
                          value->get<std::int64_t>() <= kMaxWindowSize;
        // The range was checked on 64 bits before narrowing: 4294967297 read straight into a
        // 32-bit int would wrap to 1 and pass. 1280.0 is refused, being stored as a float.
        if (good) {
            out = value->get<int>();
        } else {
            fault(key, *value, "a whole number from 1 to " + std::to_string(kMaxWindowSize));
        }
    }

    // A window position is kept only when both of its coordinates are good.
    void position(const char* xKey, const char* yKey, WindowSettings& out) const {
        int x = 0, y = 0;
        // Both are read before either result is tested. Joining the calls with && would skip y
        // after a bad x, so a fault in y would go unreported and y would be listed as an unknown
        // key.
        const bool xGood = coordinate(xKey, x);
        const bool yGood = coordinate(yKey, y);
        if (xGood && yGood) {
            out.placed = true;
            out.x = x;
            out.y = y;
        }
    }

    void fraction(const char* key, float& out) const {
        const json* value = find(key);
        if (value == nullptr) return;
        // is_number takes integers too, so a plain 0 or 1 is good.
        const bool good =
            value->is_number() && value->get<double>() >= 0.0 && value->get<double>() <= 1.0;
        if (good) {
            out = value->get<float>();
        } else {
            fault(key, *value, "a number from 0 to 1");
        }
    }

    void keyList(const char* key, std::vector<std::string>& out) const {
        const json* value = find(key);
        if (value == nullptr) return;
        if (isKeyList(*value)) {
            // The file's list replaces the default one: ["J"] for left drops both "Left" and "A".
            // One bad entry refuses the whole list.
            out = value->get<std::vector<std::string>>();
        } else {
            fault(key, *value, "a non-empty array of key names");
        }
    }

private:
    bool coordinate(const char* key, int& out) const {
        const json* value = find(key);
        // A missing coordinate is no fault, but the false keeps the window unplaced, so x without
        // y has no effect.
        if (value == nullptr) return false;
        const bool good = value->is_number_integer() &&
                          value->get<std::int64_t>() >= -kMaxWindowPosition &&
                          value->get<std::int64_t>() <= kMaxWindowPosition;
        if (good) {
            out = value->get<int>();
        } else {
            fault(key, *value,
                  "a whole number from " + std::to_string(-kMaxWindowPosition) + " to " +
                      std::to_string(kMaxWindowPosition));
        }
        return good;
    }

    static bool isKeyList(const json& value) {
        if (!value.is_array() || value.empty()) return false;
        for (const json& name : value) {
            // The type test must come first, as get_ref throws when the value is not a string.
            if (!name.is_string() || name.get_ref<const std::string&>().empty()) return false;
        }
        return true;
    }

    // Every key asked for is known, found or not: what is left in the file is unknown.
    const json* find(const char* key) const {
        known_->insert(path_ + key);
        if (object_ == nullptr) return nullptr;
        const auto it = object_->find(key);
        return it == object_->end() ? nullptr : &*it;
    }

    // Faults are collected and do not stop the reading. A width of "wide" gives: window.width
    // should be a whole number from 1 to 16384, not "wide".
    void fault(const char* key, const json& value, std::string_view expected) const {
        faults_->push_back(path_ + key + " should be " + std::string(expected) + ", not " +
                           shown(value));
    }

    const json* object_;
    std::string path_;
    std::vector<std::string>* faults_;
    std::set<std::string>* known_;
};

// The members of `object` (at `path`) no reader asked for, and so on inside the known groups
// ("name." marks a group, "name" any key).
void listUnknown(const json& object, const std::string& path, const std::set<std::string>& known,
                 std::vector<std::string>& unknown) {
    // With {"window": {"fulscreen": true}}, "window" and "window." are both known, so the walk
    // goes inside and lists "window.fulscreen". An unknown group is listed by its own name and not
    // entered, which bounds the recursion by the depth of the known groups.
    for (const auto& [key, value] : object.items()) {
        const std::string name = path + key;
        if (known.count(name) == 0) {
            unknown.push_back(name);
        } else if (value.is_object() && known.count(name + ".") != 0) {
            listUnknown(value, name + ".", known, unknown);
        }
    }
}

// The output fields hold their defaults on entry, and a missing or bad key leaves them so.
void readServices(const GroupReader& root, Settings& settings) {
    const GroupReader ads = root.group("ads");
    ads.text("interstitial", settings.ads.interstitialUnit);
    ads.text("rewarded", settings.ads.rewardedUnit);
    ads.text("videoInterstitial", settings.ads.videoInterstitialUnit);
    ads.text("banner", settings.ads.bannerUnit);
    ads.flag("windowedInterstitials", settings.ads.windowedInterstitials);

    const GroupReader services = root.group("services");
    services.text("leaderboard", settings.services.leaderboardId);
    const GroupReader achievements = services.group("achievements");
    AchievementSettings& ids = settings.services.achievements;
    achievements.text("distance", ids.distance);
    achievements.text("destroyer", ids.destroyer);
    achievements.text("coins", ids.coins);
    achievements.text("allCars", ids.allCars);
    achievements.text("level", ids.level);

    const GroupReader analytics = root.group("analytics");
    analytics.text("storeName", settings.analytics.storeName);
    analytics.text("pluginClass", settings.analytics.pluginClass);
    analytics.text("applicationId", settings.analytics.applicationId);

    root.group("share").text("storeLink", settings.share.storeLink);
}

void readDesktop(const GroupReader& root, Settings& settings) {
    const GroupReader window = root.group("window");
    window.size("width", settings.window.width);
    window.size("height", settings.window.height);
    window.position("x", "y", settings.window);
    window.flag("fullscreen", settings.window.fullscreen);
    window.flag("vsync", settings.window.vsync);

    window.flag("frameTime", settings.window.frameTime);

    const GroupReader audio = root.group("audio");
    audio.fraction("volume", settings.volume);
    audio.fraction("effects", settings.effectsVolume);
    audio.fraction("engine", settings.engineVolume);
    root.group("controls").flag("tilt", settings.tiltSteering);

    const GroupReader keys = root.group("keys");
    keys.keyList("left", settings.keys.left);
    keys.keyList("right", settings.keys.right);
    keys.keyList("pause", settings.keys.pause);
    keys.keyList("confirm", settings.keys.confirm);
}

// The file's text, or nothing. A file that does not exist is no fault; one that exists but
// cannot be read sets `fault`.
std::optional<std::string> readText(const std::string& path, std::string& fault) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Tested before the error, because status may set the error code for a missing file too, and
    // that case must stay silent.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) {
        fault = "cannot be read (" + error.message() + ")";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        fault = "is not a regular file";
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    // On failure file_size returns the largest value of its type, which would pass for a huge
    // file, so the size counts only without an error.
    if (!error && size > kMaxFileSize) {
        fault = "is too large to be a settings file (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that failed to open yields an empty text, which must not go on as the file's content.
    if (!in.is_open() || in.bad()) {
        fault = "cannot be read";
        return std::nullopt;
    }
    return text;
}

// The parser's own text without its "[json.exception.parse_error.101] " tag. A number too large
// for a double comes as another kind of exception than a syntax error.
std::string parseFault(const json::exception& error) {
    const std::string what = error.what();
    // The first "] " ends the tag, and the 2 added below skips both characters.
    const std::size_t tagEnd = what.find("] ");
    return "is not valid JSON (" + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)) +
           ")";
}

std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : "; ") + fault;
    return text;
}

std::string fileNamed(const std::string& path) {
    return "settings file \"" + path + "\" ";
}

}  // namespace

SettingsLoad loadSettings(const std::string& path) {
    std::string fault;
    const std::optional<std::string> text = readText(path, fault);
    // This tests for a text, not for characters in it: an empty file goes to the parser and is
    // reported as invalid JSON, while a missing one gives neither text nor fault and so no
    // message.
    if (text) return parseSettings(*text, path);
    SettingsLoad load;
    if (!fault.empty()) load.message = fileNamed(path) + fault + "; using the default settings";
    return load;
}

SettingsLoad parseSettings(const std::string& text, const std::string& path) {
    SettingsLoad load;
    const std::string file = fileNamed(path);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& error) {
        load.message = file + parseFault(error) + "; using the default settings";
        return load;
    }
    if (!root.is_object()) {
        load.message = file + "does not hold a JSON object; using the default settings";
        return load;
    }

    std::vector<std::string> faults;
    std::set<std::string> known;
    const GroupReader reader(&root, "", faults, known);
    readServices(reader, load.settings);
    readDesktop(reader, load.settings);
    if (!faults.empty()) {
        load.message = file + "has faults: " + joined(faults) + "; their defaults are used";
    }
    std::vector<std::string> unknown;
    // Must follow both readers, since a key not yet asked for would be reported as unknown.
    listUnknown(root, "", known, unknown);
    if (!unknown.empty()) {
        load.unknownKeys = file + "has keys this game does not know, ignored: " + joined(unknown);
    }
    return load;
}

std::string defaultSettingsPath() {
    // Relative directories in these variables are to be ignored, as for every XDG location.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path dir;
    // The first character decides, so an empty variable counts as unset. With XDG_CONFIG_HOME=cfg
    // and HOME=/home/player the result is /home/player/.config/varno/settings.json.
    if (configHome != nullptr && configHome[0] == '/') {
        dir = configHome;
    } else if (home != nullptr && home[0] == '/') {
        dir = fs::path(home) / ".config";
    } else {
        return {};
    }
    return (dir / "varno" / "settings.json").string();
}

}  // namespace varno
