/*
 * Runs the hand-over from menu to gameplay: start() stores the shown car and calls LoadLevel(),
 * which records the mode and starts a coroutine that polls the load once a frame.
 */
#include "menu/LoadingPageMenu.h"

#include "menu/MenuManager.h"
#include "menu/MenuText.h"
#include "platform/SceneRefs.h"
#include "menu/SceneIndices.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"
#include "services/MultiplayerManager.h"

namespace varno {

void LoadingPageMenu::reflect(ClassBuilder<LoadingPageMenu>& c) {
    VARNO_FIELDS(c, cir, perc, menu);
    VARNO_OPS(c, LoadLevel);
}
VARNO_REGISTER(LoadingPageMenu)

void LoadingPageMenu::start() {
    // Stored before the load is requested, because the engine replaces this menu once the load is
    // done.
    if (menu) engine().store().setInt(keys::cars, menu->n);
    LoadLevel(kGameplayScene);
}

void LoadingPageMenu::LoadLevel(int sceneindex) {
    if (MultiplayerManager* services = MultiplayerManager::Instance())
        services->RecordEvent("GamePlay", "Mode", "Normal");
    startSequence("LoadAsynchronously", LoadAsynchronously(sceneindex));
}

// Ends when the load is done; the engine then replaces the menu with the loaded scene.
Sequence LoadingPageMenu::LoadAsynchronously(int sceneindex) {
    const SceneLoad& load = engine().loadSceneAsync(sceneindex);
    while (!load.isDone) {
        // A raw progress of 0.45 gives 0.5, so the label reads "50%".
        const float progress = load.progress / kReadyProgress;
        if (cir) cir->fillAmount = progress;
        refs::setText(perc, menu::loadingPercent(progress));
        co_await nextFrame();
    }
}

}  // namespace varno
