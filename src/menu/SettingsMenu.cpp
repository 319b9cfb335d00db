/*
 * Turns button presses into changes of the engine's text settings and draws the panel from those
 * same settings. No choice is kept in a member: nudge and flip read the current setting, write the
 * new one and call show, which reads all four again. The reset question is separate and touches
 * the store only on ResetYes.
 */
#include "menu/SettingsMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "menu/SceneIndices.h"
#include "menu/DesktopSettingNames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace varno {
namespace {

using namespace desktop;

// A volume in tenths; a missing or unreadable one is full.
int tenthsOf(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // With no number to read, strtof leaves end at the start of the text; "inf" and "nan" do
    // parse, so they need the finite test before rounding.
    if (text.empty() || end == text.c_str() || !std::isfinite(v)) return 10;
    return std::clamp(static_cast<int>(std::lround(v * 10.0f)), 0, 10);
}

// Expects 0 to 10: 7 gives "0.7". Ten needs its own case, since "0.10" would read back as one
// tenth.
std::string volumeText(int tenths) {
    return tenths == 10 ? "1" : "0." + std::to_string(tenths);
}

}  // namespace

void SettingsMenu::reflect(ClassBuilder<SettingsMenu>& c) {
    VARNO_FIELDS(c, panel, resetQuestion, effectsBar, engineBar, fullscreenText, frameTimeText);
    VARNO_OPS(c, OpenSettings, CloseSettings, EffectsDown, EffectsUp, EngineDown, EngineUp,
              FullScreen, FrameTime, ResetProgress, ResetNo, ResetYes);
}
VARNO_REGISTER(SettingsMenu)

void SettingsMenu::update() {
    if (panel && panel->activeInHierarchy()) show();
}

void SettingsMenu::OpenSettings() {
    if (panel) panel->setActive(true);
    if (resetQuestion) resetQuestion->setActive(false);
    show();
}

void SettingsMenu::CloseSettings() {
    if (resetQuestion && resetQuestion->activeSelf()) {
        resetQuestion->setActive(false);
        return;
    }
    if (panel) panel->setActive(false);
}

void SettingsMenu::EffectsDown() {
    nudge(kEffects, -1);
}
void SettingsMenu::EffectsUp() {
    nudge(kEffects, 1);
}
void SettingsMenu::EngineDown() {
    nudge(kEngine, -1);
}
void SettingsMenu::EngineUp() {
    nudge(kEngine, 1);
}
void SettingsMenu::FullScreen() {
    flip(kFullscreen);
}
void SettingsMenu::FrameTime() {
    flip(kFrameTime);
}

void SettingsMenu::ResetProgress() {
    if (resetQuestion) resetQuestion->setActive(true);
}

void SettingsMenu::ResetNo() {
    if (resetQuestion) resetQuestion->setActive(false);
}

void SettingsMenu::ResetYes() {
    // Cleared before the load, so the menu scene starts on the emptied store.
    engine().store().clear();
    engine().loadScene(kMenuScene);
}

void SettingsMenu::nudge(const char* key, int tenths) {
    // A missing setting counts as 10, so the first step down writes "0.9"; a step up from 10 stays
    // at "1".
    const int now = std::clamp(tenthsOf(engine().setting(key)) + tenths, 0, 10);
    engine().setSetting(key, volumeText(now));
    show();
}

void SettingsMenu::flip(const char* key) {
    // Only the exact text "true" counts as on, here and in show, so flipping a missing setting
    // writes "true".
    engine().setSetting(key, engine().setting(key) == "true" ? "false" : "true");
    show();
}

void SettingsMenu::show() {
    if (effectsBar)
        effectsBar->setValue(static_cast<float>(tenthsOf(engine().setting(kEffects))) / 10.0f);
    if (engineBar)
        engineBar->setValue(static_cast<float>(tenthsOf(engine().setting(kEngine))) / 10.0f);
    if (fullscreenText)
        fullscreenText->setText(engine().setting(kFullscreen) == "true" ? "ON" : "OFF");
    if (frameTimeText)
        frameTimeText->setText(engine().setting(kFrameTime) == "true" ? "ON" : "OFF");
}

}  // namespace varno
