/*
 * Seeds the ring once in start(), then uses the ring's own fill as the running state: each
 * update() adds to it, prints it and deactivates the object at the top.
 */
#include "menu/LoadingPage.h"

#include <algorithm>

#include "menu/MenuText.h"
#include "platform/SceneRefs.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace varno {

void LoadingPage::reflect(ClassBuilder<LoadingPage>& c) {
    VARNO_FIELDS(c, cir, perc, amount);
    VARNO_OPS(c, Destroy);
}
VARNO_REGISTER(LoadingPage)

void LoadingPage::start() {
    if (cir) cir->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void LoadingPage::update() {
    // Without a ring nothing advances, so the object also stays visible.
    if (!cir) return;
    // The ring's fill stays within 0..1.
    cir->fillAmount =
        std::clamp(cir->fillAmount + engine().time().deltaTime * kFillPerSecond, 0.0f, 1.0f);
    refs::setText(perc, menu::decimal(wholePart(cir->fillAmount * 100.0f)) + "%");
    if (cir->fillAmount >= 1.0f) Destroy();
}

// Hidden, not removed.
void LoadingPage::Destroy() {
    gameObject().setActive(false);
}

}  // namespace varno
