/*
 * Builds the missions panel, the level panel and the level-up popup, and connects them to a single
 * MissionScript on the root object. The script receives pointers to the widgets, and button clicks
 * return to it as named operations. The screen has to be built before the popup, because the popup
 * looks up the script on that root.
 */
#include "scenes/menu/MissionsScreen.h"

#include <string>

#include "missions/LevelUpNote.h"
#include "missions/MissionScript.h"
#include "platform/Engine.h"
#include "scenes/Ui.h"

namespace varno {
namespace {

// Levels the ladder can reach (190 of its 209 missions make level 19); the popup of level L
// shows gift [L], so the gifts run one further.
constexpr int kLevelCount = 19;
constexpr int kLevelsPerRow = 3;

constexpr const char* kPanelSprite = "ui.panel";
constexpr const char* kButtonSprite = "ui.button";
constexpr const char* kTickSprite = "mission.tick";
constexpr const char* kNoTickSprite = "mission.notick";
constexpr const char* kMarkerSprite = "mission.special";
constexpr const char* kLevelBadgeSprite = "mission.levelbadge";

std::string giftSprite(int index) {
    return "mission.gift" + std::to_string(index);
}

// A widget's place on the 1280 x 720 canvas, relative to its parent's rectangle.
struct Place {
    // Anchor and pivot are fractions of the parent's and the widget's own rectangle. The defaults
    // centre a widget on its parent, so callers name just the fields that differ.
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

RectLayout layout(const Place& p) {
    return RectLayout{p.anchor, p.pivot, p.position, p.size};
}

Image& addImage(Engine& e, const std::string& name, GameObject& parent, const Place& p,
                const std::string& sprite) {
    Image& image = e.createObject(name, &parent).addComponent<Image>();
    image.rect = layout(p);
    image.sprite = Sprite{sprite};
    return image;
}

Label& addLabel(Engine& e, const std::string& name, GameObject& parent, const Place& p,
                float fontSize, std::string text = {}) {
    Label& label = e.createObject(name, &parent).addComponent<Label>();
    label.rect = layout(p);
    label.fontSize = fontSize;
    label.text = std::move(text);
    return label;
}

// A control named after the operation its click calls.
Button& addButton(Engine& e, const std::string& name, GameObject& parent, const Place& p,
                  MissionScript& script, const char* operation,
                  const std::string& sprite = kButtonSprite) {
    Image& image = addImage(e, name, parent, p, sprite);
    Button& button = image.gameObject().addComponent<Button>();
    button.rect = image.rect;
    button.image = &image;
    // The operation is bound by name, so the string must match one that MissionScript answers to.
    button.onClick.push_back(Binding{&script, operation});
    return button;
}

// Bottom left of the menu: the current mission, its marker, the level badge and the XP bar.
void buildMissionPanel(Engine& e, GameObject& root, MissionScript& s) {
    Image& panel =
        addImage(e, "MissionPanel", root,
                 {.anchor = {0, 0}, .pivot = {0, 0}, .position = {20, 20}, .size = {470, 170}},
                 kPanelSprite);
    GameObject& p = panel.gameObject();
    s.GoalAnim = &p.addComponent<Animator>();
    s.missionTExt = &addLabel(e, "MissionText", p, {.position = {30, 30}, .size = {360, 80}}, 26);
    Image& marker =
        addImage(e, "FifthMissionMarker", p,
                 {.anchor = {1, 1}, .position = {-30, -30}, .size = {48, 48}}, kMarkerSprite);
    s.special = &marker.gameObject();
    // The level badge opens the level panel.
    Button& badge = addButton(e, "PlayerLevel", p,
                              {.anchor = {0, 0.5f}, .position = {45, 20}, .size = {70, 70}}, s,
                              "PlayerLevel", kLevelBadgeSprite);
    // A child of the badge, so the number moves with it.
    s.Level = &addLabel(e, "LevelText", badge.gameObject(), {.size = {70, 70}}, 34);
    Slider& bar = e.createObject("XpBar", &p).addComponent<Slider>();
    bar.rect = layout({.anchor = {0, 0}, .pivot = {0, 0}, .position = {20, 16}, .size = {300, 22}});
    s.levelSlider = &bar;
    // Starts 10 units past the bar, whose right end is at 20 + 300 = 320.
    s.xp = &addLabel(e, "XpText", p,
                     {.anchor = {0, 0}, .pivot = {0, 0}, .position = {330, 12}, .size = {120, 30}},
                     22);
}

// One cell of the level list: three levels side by side, each with its tick.
void buildLevelRow(Engine& e, GameObject& list, MissionScript& s, int row) {
    GameObject& cell = e.createObject("LevelRow" + std::to_string(row + 1), &list);
    for (int i = 0; i < kLevelsPerRow; ++i) {
        // Levels count from 1 along the rows: row 2, column 1 gives 2 * 3 + 1 + 1 = 8.
        const int level = row * kLevelsPerRow + i + 1;
        // Leaves the last row short: with 19 levels, row 6 holds level 19 and stops at 20.
        if (level > kLevelCount) return;
        // The middle of each third of the cell: about 0.17, 0.5 and 0.83. The text ends 60 units
        // right of that point and the tick begins at 65, so they stay apart.
        const float x = (static_cast<float>(i) + 0.5f) / kLevelsPerRow;
        const std::string name = "Level" + std::to_string(level);
        addLabel(e, name + "Text", cell,
                 {.anchor = {x, 0.5f}, .position = {-40, 0}, .size = {200, 60}}, 28,
                 "Level " + std::to_string(level));
        // Rows are built in ascending order, so the tick of level L sits at index L - 1 of the
        // list.
        s.tickImage.push_back(
            &addImage(e, name + "Tick", cell,
                      {.anchor = {x, 0.5f}, .position = {90, 0}, .size = {50, 50}}, kNoTickSprite));
    }
}

// The level panel, opened from the level badge: a shade and the panel with the gift and the list.
void buildLevelPanel(Engine& e, GameObject& root, MissionScript& s) {
    // Created before the panel so that it lies beneath it; the colour below makes it a black layer
    // at 60 percent.
    Image& shade = addImage(e, "LevelPanelShade", root,
                            {.anchor = {0.5f, 0.5f}, .size = {1280, 720}}, kPanelSprite);
    shade.color = Vec4(0.0f, 0.0f, 0.0f, 0.6f);
    Image& panel = addImage(e, "LevelPanel", root, {.size = {1280, 720}}, kPanelSprite);
    GameObject& p = panel.gameObject();
    // Shade and panel are siblings, so both have to be listed for the script to switch them
    // together.
    s.levelObj = {&shade.gameObject(), &p};
    s.giftImage =
        &addImage(e, "LevelGift", p,
                  {.anchor = {0, 1}, .pivot = {0, 1}, .position = {20, -10}, .size = {80, 80}},
                  giftSprite(0));
    Grid& list = e.createObject("LevelList", &p).addComponent<Grid>();
    // The list takes the lower 630 of the 720 units. The remaining 90 hold the gift and the close
    // button, each 80 high and 10 below the top.
    list.rect = layout({.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {1280, 630}});
    // One column is enough because each grid cell already holds three levels side by side.
    list.columns = 1;
    // Rounds the row count up: row 6 starts after level 18 and is still needed for level 19, while
    // row 7 would start after 21.
    for (int row = 0; row * kLevelsPerRow < kLevelCount; ++row)
        buildLevelRow(e, list.gameObject(), s, row);
    // The object's name differs from the operation it calls, which is BackButton.
    addButton(e, "BackButton2", p,
              {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-20, -10}, .size = {80, 80}}, s,
              "BackButton")
        .role = ControlRole::Close;
    s.grid = &list;
    for (GameObject* o : s.levelObj)
        o->setActive(false);
}

}  // namespace

GameObject& buildMissionsScreen(Engine& engine) {
    GameObject& root = engine.createObject("MIssionManager");
    MissionScript& script = root.addComponent<MissionScript>();
    script.tick = Sprite{kTickSprite};
    // The inclusive bound loads 20 sprites, indexes 0 to 19, so the highest level still finds its
    // gift at its own index.
    for (int i = 0; i <= kLevelCount; ++i)
        script.levelgift.push_back(Sprite{giftSprite(i)});
    buildMissionPanel(engine, root, script);
    buildLevelPanel(engine, root, script);
    return root;
}

// The popup's first image is the gift of the level reached, so its box sits on the shade, which
// is built first and drawn under it.
void buildLevelUpPopup(Engine& engine, GameObject& missionsScreen) {
    MissionScript* script = missionsScreen.getComponent<MissionScript>();
    // Without a MissionScript on the given object nothing is created, neither shade nor popup.
    if (!script) return;
    GameObject& shade = ui::addCover(engine, "LevelUpShade", 0.7f);
    addImage(engine, "LevelUpBox", shade, {.size = {600, 480}}, kPanelSprite);
    GameObject& popup = engine.createObject("LevelUpPopup");
    // The popup's contents form a column measured from its centre: title 160 to 220, gift -45 to
    // 125, level -103 to -53, reward -148 to -108 and button -227 to -157. A taller item would run
    // into its neighbour.
    addImage(engine, "LevelUpGift", popup, {.position = {0, 40}, .size = {170, 170}},
             giftSprite(1));
    addLabel(engine, "LevelUpTitle", popup, {.position = {0, 190}, .size = {560, 60}}, 48,
             "LEVEL UP!");
    LevelUpNote& note = popup.addComponent<LevelUpNote>();
    // The shade is not a child of the popup, so hiding the popup does not hide it; the note needs
    // its own pointer.
    note.shade = &shade;
    note.level =
        &addLabel(engine, "LevelUpLevel", popup, {.position = {0, -78}, .size = {560, 50}}, 38);
    note.reward =
        &addLabel(engine, "LevelUpReward", popup, {.position = {0, -128}, .size = {560, 40}}, 24);
    // The click goes to the MissionScript and not to the LevelUpNote on the popup.
    Button& button =
        addButton(engine, "levelUpButton", popup, {.position = {0, -192}, .size = {240, 70}},
                  *script, "levelUpButton");
    button.role = ControlRole::Close;
    addLabel(engine, "levelUpButtonText", button.gameObject(), {.size = {240, 70}}, 30, "GREAT!");
    // The script keeps the popup's address, since the popup is a separate root outside the
    // missions screen, and it stays hidden until activated.
    script->levelUp = &popup;
    popup.setActive(false);
}

}  // namespace varno
