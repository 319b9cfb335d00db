#pragma once
// The menu's settings panel: effects and engine volume, full screen, the frame-time panel, and
// resetting the progress behind a question. Its choices are the desktop's options, kept by the
// program in the settings file: they are read from and written to the engine's settings
// ("desktop.effects", "desktop.engine" as numbers 0..1 in tenths, "desktop.fullscreen",
// "desktop.frameTime" as "true"/"false"), never to the Profile. Resetting clears the Profile and
// starts the menu again as on a first launch.
#include "platform/Component.h"

namespace varno {

class GameObject;
class Label;
class Slider;

class SettingsMenu : public Behaviour {
    VARNO_CLASS(SettingsMenu)
public:
    GameObject* panel = nullptr;
    GameObject* resetQuestion = nullptr;
    Slider* effectsBar = nullptr;
    Slider* engineBar = nullptr;
    Label* fullscreenText = nullptr;
    Label* frameTimeText = nullptr;

    // While the panel is open it follows changes made elsewhere (F11, F3).
    void update() override;

    void OpenSettings();
    // Closes the question when it is open, else the panel.
    void CloseSettings();
    void EffectsDown();
    void EffectsUp();
    void EngineDown();
    void EngineUp();
    void FullScreen();
    void FrameTime();
    void ResetProgress();
    void ResetNo();
    void ResetYes();

private:
    void nudge(const char* key, int tenths);
    void flip(const char* key);
    void show();
};

}  // namespace varno
