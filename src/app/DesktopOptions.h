#pragma once
// The desktop options the menu's settings panel changes (menu/SettingsMenu.h), as the program
// hands them to the game and reads them back: through the engine's settings, never the Profile.
#include <string>

#include <vector>

#include "app/Settings.h"
#include "app/SettingsWriter.h"

namespace varno {

class Engine;

struct DesktopOptions {
    float effects = 1.0f;  // 0..1, in tenths
    float engine = 1.0f;
    bool fullscreen = false;
    bool frameTime = false;

    bool operator==(const DesktopOptions&) const = default;
};

DesktopOptions desktopOptionsOf(const Settings& settings, bool fullscreen);
void publishDesktopOptions(Engine& engine, const DesktopOptions& options);
// What the game holds now; values it cannot read keep those of `fallback`.
DesktopOptions desktopOptionsOf(const Engine& engine, const DesktopOptions& fallback);

// The values that store them, as the window's state is stored (SettingsWriter.h).
std::vector<SettingValue> desktopOptionValues(const DesktopOptions& options);

}  // namespace varno
