/*
 * Refreshes the missions screen from the stored profile and pays out a finished mission on the
 * way. SetALL drives it: SetLevelUI loads the level, mission number and XP into the fields,
 * MissionSet and takeNewMission work from those fields, and tickMe marks the level list last. The
 * payout writes to the store first and then runs SetLevelUI again, so fields and labels follow the
 * stored values.
 */
#include "missions/MissionScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "missions/MissionRow.h"
#include "missions/MissionScreenTexts.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

namespace varno {
namespace {

constexpr int kXpPerMission = 3500;
// Shown for a mission number below the ladder, which only a damaged Profile holds.
constexpr std::string_view kNoMissionText = "No mission";

// Stored values are outside our control; XP arithmetic must not overflow on them.
int clampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Gives null for an index outside the list, which callers use as "leave the widget alone" or "use
// a fallback text". The 64-bit index lets them subtract 1 from the lowest int without overflow.
template <class T>
T* at(std::vector<T>& list, std::int64_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

void setLabel(Label* label, std::string_view text) {
    if (label) label->setText(text);
}

void setSprite(Image* image, const Sprite* sprite) {
    if (image && sprite) image->sprite = *sprite;
}

}  // namespace

void MissionScript::reflect(ClassBuilder<MissionScript>& c) {
    VARNO_FIELDS(c, missionTExt, special, GoalAnim, grid, levelSlider, Level, xp, lvl, maxLevelUpXp,
                 currentXp, missionCount, mission, levelObj, tick, tickImage, levelUp, giftImage,
                 levelgift);
    VARNO_OPS(c, SetALL, SetLevelUI, MissionSet, Gift, tickMe, levelUpButton, PlayerLevel,
              BackButton);
}
VARNO_REGISTER(MissionScript)

void MissionScript::start() {
    const Screen& screen = engine().screen();
    // The height is divided as an integer: a screen 1080 high gives rows of 135.
    if (grid)
        grid->cellSize =
            Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height / 8));
    SetALL();
}

void MissionScript::SetALL() {
    // MissionSet appends its 210 texts, so without this a repeated refresh would lengthen the
    // list.
    mission.clear();
    SetLevelUI();
    MissionSet();
    if (engine().store().getInt(keys::NewMission) == 1) {
        takeNewMission();
    } else if (GoalAnim) {
        GoalAnim->play("showmissionnormal");
    }
    // Runs after the payout, so lvl already includes a level gained in this refresh.
    tickMe(lvl);
}

// A completed or skipped mission: its XP, the diamond of every fifth one and a possible level-up.
void MissionScript::takeNewMission() {
    // Needs SetLevelUI to have run, since missionCount and currentXp come from it. At missionCount
    // 6 the mission left behind is 5 and adds a diamond; at 7 it is 6 and adds none.
    ProfileStore& store = engine().store();
    // Cleared so that the next refresh does not pay for the same mission again.
    store.setInt(keys::NewMission, 0);
    if (GoalAnim) GoalAnim->play("showmission");
    // The number left behind is missionCount - 1; below 1 it was no mission and earns nothing.
    if (missionCount > 1 && (missionCount - 1) % 5 == 0)
        store.setInt(keys::diamond, clampToInt(std::int64_t{store.getInt(keys::diamond)} + 1));
    store.setInt(keys::CurrentXp, clampToInt(std::int64_t{currentXp} + kXpPerMission));
    currentXp = store.getInt(keys::CurrentXp);
    // XP restarts at 0 on each level and grows in steps of 3500, so it lands exactly on the
    // threshold: at level 2 that is 10500, reached with the third mission.
    if (currentXp == maxLevelUpXp) {
        store.setInt(keys::CurrentXp, 0);
        const int level = clampToInt(std::int64_t{store.getInt(keys::Level)} + 1);
        store.setInt(keys::Level, level);
        levelUpTo(level);
    }
    SetLevelUI();
}

void MissionScript::levelUpTo(int level) {
    // On reaching level 3 the panel takes levelgift[2] and the popup levelgift[3]; past the end of
    // the list an image keeps the sprite it had.
    Gift(level);
    if (!levelUp) return;
    levelUp->setActive(true);
    setSprite(levelUp->getComponentInChildren<Image>(true), at(levelgift, level));
}

void MissionScript::SetLevelUI() {
    const ProfileStore& store = engine().store();
    lvl = store.getInt(keys::Level);
    missionCount = store.getInt(keys::MissionCount);
    // Widened before multiplying: from level 613566 on, the product no longer fits an int and is
    // clamped.
    maxLevelUpXp = clampToInt(std::int64_t{lvl} * kXpPerMission + kXpPerMission);
    currentXp = store.getInt(keys::CurrentXp);
    if (levelSlider) {
        levelSlider->setMaxValue(static_cast<float>(maxLevelUpXp));
        levelSlider->setValue(static_cast<float>(currentXp));
    }
    setLabel(Level, std::to_string(lvl));
    setLabel(xp, std::to_string(currentXp) + "/" + std::to_string(maxLevelUpXp));
}

void MissionScript::MissionSet() {
    for (int k = 1; k <= kEndOfLadder; ++k)
        mission.emplace_back(missionScreenText(k));
    // Above the list only the unbounded skip can take the number: the ladder is over for them.
    if (const std::string* text = at(mission, std::int64_t{missionCount} - 1))
        setLabel(missionTExt, *text);
    else
        setLabel(missionTExt, missionCount > kEndOfLadder ? kEndText : kNoMissionText);
    // Zero also divides by 5, hence the separate test for a positive number.
    if (special) special->setActive(missionCount > 0 && missionCount % 5 == 0);
}

void MissionScript::Gift(int i) {
    setSprite(giftImage, at(levelgift, std::int64_t{i} - 1));
    tickMe(i);
}

void MissionScript::tickMe(int j) {
    // A level beyond the images is cut to their count, and a negative one gives no pass through
    // the loop. Ticks are set here and not removed.
    const int count = std::min(j, static_cast<int>(tickImage.size()));
    for (int k = 0; k < count; ++k)
        if (Image* image = tickImage[static_cast<std::size_t>(k)]) image->sprite = tick;
}

void MissionScript::levelUpButton() {
    if (levelUp) levelUp->setActive(false);
}

void MissionScript::PlayerLevel() {
    for (GameObject* o : levelObj)
        if (o) o->setActive(true);
}

void MissionScript::BackButton() {
    for (GameObject* o : levelObj)
        if (o) o->setActive(false);
}

}  // namespace varno
