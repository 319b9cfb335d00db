#pragma once
// The desktop options the menu's settings panel changes (menu/SettingsMenu.h), as the program
// hands them to the game and reads them back: through the engine's settings, never the Profile.
#include <string>

#include "app/Settings.h"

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

// Stores them in the settings file as the window's state is stored (SettingsWriter.h).
bool saveDesktopOptions(const std::string& path, const DesktopOptions& options, std::string& error);

}  // namespace varno
