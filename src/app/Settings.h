#pragma once
// The settings file: the identifiers the outside services know this game by, and the desktop
// options. Every field has a working default, so a missing file or a missing key is never a
// fault. Loading only reads: the file is never written or repaired. Its layout, every key optional:
//   { "ads": { "interstitial", "rewarded", "videoInterstitial", "banner" },
//     "services": { "leaderboard",
//                   "achievements": { "distance", "destroyer", "coins", "allCars", "level" } },
//     "analytics": { "storeName", "pluginClass", "applicationId" },
//     "share": { "storeLink" },
//     "window": { "width", "height", "x", "y", "fullscreen", "vsync", "frameTime" },
//     "audio": { "volume", "effects", "engine" },
//     "controls": { "tilt" },
//     "keys": { "left", "right", "pause", "confirm" } }
// Identifiers are strings, sizes whole numbers, the volume a number, key bindings arrays of names.
#include <string>
#include <vector>

namespace varno {

// The banner and the video interstitial default to test units, the other two to the game's own.
struct AdSettings {
    std::string interstitialUnit = "varno-interstitial";
    std::string rewardedUnit = "varno-rewarded";
    std::string videoInterstitialUnit = "varno-test-video-interstitial";
    std::string bannerUnit = "varno-test-banner";
    // The windowed desktop game shows no interstitial unless this is on; headless runs keep the
    // console's ad fill whatever it says.
    bool windowedInterstitials = false;

    bool operator==(const AdSettings&) const = default;
};

struct AchievementSettings {
    std::string distance = "varno_achievement_distance";
    std::string destroyer = "varno_achievement_destroyer";
    std::string coins = "varno_achievement_coins";
    std::string allCars = "varno_achievement_all_cars";
    std::string level = "varno_achievement_level";

    bool operator==(const AchievementSettings&) const = default;
};

struct GameServiceSettings {
    std::string leaderboardId = "varno_leaderboard_best_distance";
    AchievementSettings achievements;

    bool operator==(const GameServiceSettings&) const = default;
};

struct AnalyticsSettings {
    std::string storeName = "desktop";
    std::string pluginClass = "com.varno.analytics.AnalyticsPlugin";  // fully qualified Java name
    std::string applicationId = "zpjacqds";

    bool operator==(const AnalyticsSettings&) const = default;
};

struct ShareSettings {
    std::string storeLink = "https://varno.example.com/store";

    bool operator==(const ShareSettings&) const = default;
};

inline constexpr int kMaxWindowSize = 16384;

inline constexpr int kMaxWindowPosition = 1 << 16;

struct WindowSettings {
    int width = 1280;  // pixels, 1..kMaxWindowSize
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool placed = false;     // x and y both given; else the window is centred
    int x = 0, y = 0;        // screen points, -kMaxWindowPosition..kMaxWindowPosition
    bool frameTime = false;  // the frame-time panel (F3) shown

    bool operator==(const WindowSettings&) const = default;
};

// Key names as SDL spells them ("Left", "A", "Return"); any key of a list triggers the action.
struct KeyBindings {
    std::vector<std::string> left = {"Left", "A"};
    std::vector<std::string> right = {"Right", "D"};
    std::vector<std::string> pause = {"Escape", "P"};
    std::vector<std::string> confirm = {"Space", "Return"};  // tap to start, confirm

    bool operator==(const KeyBindings&) const = default;
};

struct Settings {
    AdSettings ads;
    GameServiceSettings services;
    AnalyticsSettings analytics;
    ShareSettings share;
    WindowSettings window;
    float volume = 1.0f;        // master volume, 0..1
    bool tiltSteering = false;  // on a phone, tilting it presses the steering controls
    KeyBindings keys;
    float effectsVolume = 1.0f;  // one-shot sounds, 0..1, under the master volume
    float engineVolume = 1.0f;   // the looping sounds (engine, siren), 0..1

    bool operator==(const Settings&) const = default;
};

struct SettingsLoad {
    Settings settings;
    // Empty when the file was missing or wholly good; else it names the file and the faults.
    std::string message;
    // Empty unless the file holds keys the game does not read (a misspelt "fulscreen"); else
    // it names the file and those keys, by their dotted paths. They are no fault: a warning.
    std::string unknownKeys;
};

// Reads the settings file at `path`. A missing file gives the defaults and no message. A file that
// cannot be read or is not a JSON object gives the defaults; a key with a wrong type or an
// out-of-range value keeps its default while the other keys are taken. Unknown keys are ignored
// and listed in `unknownKeys`.
SettingsLoad loadSettings(const std::string& path);

// The same for text already read from the file at `path` (named in the message only).
SettingsLoad parseSettings(const std::string& text, const std::string& path);

// $XDG_CONFIG_HOME/varno/settings.json, else $HOME/.config/varno/settings.json; empty when
// neither variable gives an absolute directory (then only the defaults apply).
std::string defaultSettingsPath();

}  // namespace varno
