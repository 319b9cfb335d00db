/*
 * Carries four desktop options between the Settings struct, the engine's named string settings and
 * the values written to the settings file. Publishing turns volumes into tenths text and flags
 * into "true" or "false". Reading back parses that text and, value by value, keeps the fallback
 * where the text cannot be read. Both directions use the same key constants, so what is published
 * under a key is what is later read from it.
 */
#include "app/DesktopOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/SettingsWriter.h"
#include "menu/DesktopSettingNames.h"
#include "platform/Engine.h"

namespace varno {
namespace {

using namespace desktop;

std::string tenths(float volume) {
    const long t = std::lround(std::clamp(volume, 0.0f, 1.0f) * 10.0f);
    return t == 10 ? "1" : "0." + std::to_string(t);
}

// A numeric prefix is enough: "0.7x" gives 0.7. Empty text, text with no number at its start, and
// infinity or NaN give the fallback; a finite number outside the range is clamped, so "1.5" gives
// 1.
float volumeOf(const std::string& text, float fallback) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    const bool good = !text.empty() && end != text.c_str() && std::isfinite(v);
    return good ? std::clamp(v, 0.0f, 1.0f) : fallback;
}

// The match is exact and case-sensitive: "True" or "1" keeps the fallback.
bool flagOf(const std::string& text, bool fallback) {
    if (text == "true") return true;
    if (text == "false") return false;
    return fallback;
}

}  // namespace

// Fullscreen is passed in apart from the settings because the command line can also turn it on.
DesktopOptions desktopOptionsOf(const Settings& settings, bool fullscreen) {
    return {settings.effectsVolume, settings.engineVolume, fullscreen, settings.window.frameTime};
}

void publishDesktopOptions(Engine& engine, const DesktopOptions& o) {
    engine.setSetting(kEffects, tenths(o.effects));
    engine.setSetting(kEngine, tenths(o.engine));
    engine.setSetting(kFullscreen, o.fullscreen ? "true" : "false");
    engine.setSetting(kFrameTime, o.frameTime ? "true" : "false");
}

DesktopOptions desktopOptionsOf(const Engine& engine, const DesktopOptions& fallback) {
    return {volumeOf(engine.setting(kEffects), fallback.effects),
            volumeOf(engine.setting(kEngine), fallback.engine),
            flagOf(engine.setting(kFullscreen), fallback.fullscreen),
            flagOf(engine.setting(kFrameTime), fallback.frameTime)};
}

// Volumes go in as tenths, so that the file reads 0.7 and not the float nearest to it.
double inTenths(float volume) {
    // The division is done in double: 0.7f rounds to 7, and 7 / 10.0 is the double that prints as
    // 0.7, whereas widening the float directly would give about 0.69999999.
    return static_cast<double>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 10.0f)) / 10.0;
}

std::vector<SettingValue> desktopOptionValues(const DesktopOptions& o) {
    return {{"audio", "effects", inTenths(o.effects)},
            {"audio", "engine", inTenths(o.engine)},
            {"window", "fullscreen", o.fullscreen},
            {"window", "frameTime", o.frameTime}};
}

}  // namespace varno
