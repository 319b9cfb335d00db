#pragma once
// The menu's loading screen. Activating it begins a drive: it stores the car shown in the garage
// as "cars" and loads the gameplay scene asynchronously, showing the progress on a ring and as a
// whole percent.
#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

class MenuManager;

class LoadingPageMenu : public Behaviour {
    VARNO_CLASS(LoadingPageMenu)
public:
    // The progress is shown against 0.9, where a load is all but ready.
    static constexpr float kReadyProgress = 0.9f;

    Image* cir = nullptr;  // the progress ring
    Label* perc = nullptr;
    MenuManager* menu = nullptr;

    void start() override;

    void LoadLevel(int sceneindex);
    Sequence LoadAsynchronously(int sceneindex);
};

}  // namespace varno
