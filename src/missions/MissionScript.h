#pragma once
// The menu's missions screen on the object named "MIssionManager": the current mission's text,
// the marker of every fifth mission, the level, the XP bar and the level list. Each refresh reads
// everything back from the Profile and turns a completed or skipped mission ("NewMission" = 1)
// into 3500 XP, a diamond after every fifth mission and, at the threshold, a level-up with its
// gift.
#include <array>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

namespace varno {

class MissionScript : public Behaviour {
    VARNO_CLASS(MissionScript)
public:
    Label* missionTExt = nullptr;
    GameObject* special = nullptr;  // shown while the mission number is a multiple of 5
    Animator* GoalAnim = nullptr;   // states "showmission" and "showmissionnormal"
    Grid* grid = nullptr;           // the level list
    Slider* levelSlider = nullptr;
    Label* Level = nullptr;
    Label* xp = nullptr;
    int lvl = 0;
    int maxLevelUpXp = 0;
    int currentXp = 0;
    int missionCount = 0;
    std::vector<std::string> mission;  // entry k - 1 is the text of mission k
    std::array<GameObject*, 2> levelObj{};
    Sprite tick;
    std::vector<Image*> tickImage;  // element k is ticked once level k + 1 is reached
    GameObject* levelUp = nullptr;  // the level-up popup; holds an image
    Image* giftImage = nullptr;
    std::vector<Sprite> levelgift;  // the panel shows [level - 1], the popup [level]

    void start() override;

    void SetALL();
    void SetLevelUI();
    void MissionSet();
    void Gift(int i);
    void tickMe(int j);
    void levelUpButton();
    void PlayerLevel();
    void BackButton();

private:
    void takeNewMission();
    void levelUpTo(int level);
};

}  // namespace varno
