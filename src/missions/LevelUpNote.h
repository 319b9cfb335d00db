#pragma once
// The words of the level-up popup, on the popup's object: each time the missions screen shows
// the popup, the shade behind it dims the menu and the labels say which level was reached and
// what it brought; the shade goes with the popup. Reads the stored level, writes nothing.
#include <string>

#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

// What reaching `level` brings: the power vehicle it unlocks, or how far the next one is.
std::string levelUpReward(int level);

class LevelUpNote : public Behaviour {
    VARNO_CLASS(LevelUpNote)
public:
    GameObject* shade = nullptr;  // drawn under the popup, over the rest of the menu
    Label* level = nullptr;       // "LEVEL 3"
    Label* reward = nullptr;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace varno
