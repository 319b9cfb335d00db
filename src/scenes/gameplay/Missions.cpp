/*
 * Builds one hidden tracker object per mission kind and hands the same four pointers to the
 * checker and to the car. The car is looked up by its tag, so it must exist before either builder
 * runs. The results text is a second step, because its parent is a panel that the car holds only
 * once the panels are built; that step reaches the trackers again through the car's list.
 */
#include <array>
#include <string>

#include "driving/CarMovement.h"
#include "missions/CheckpointMission.h"
#include "missions/CoinsMission.h"
#include "missions/DestroyMission.h"
#include "missions/DistanceMission.h"
#include "missions/missionchecker.h"
#include "platform/Engine.h"
#include "scenes/Ui.h"
#include "scenes/gameplay/MissionParts.h"

namespace varno {
namespace {

constexpr const char* kPanelSprite = "ui.panel";
constexpr const char* kSuccessSprite = "mission.success";

// Top left of the canvas, under the countdown and clear of the checkpoint banner in the centre.
constexpr RectLayout kPanelPlace{{0, 1}, {0, 1}, {24, -112}, {380, 96}};
// Places inside the 380 wide panel: the text spans x 14 to 294 and the badge 304 to 368, so a long
// text stays 10 clear of the badge.
constexpr RectLayout kTextPlace{{0, 1}, {0, 1}, {14, -8}, {280, 48}};
constexpr RectLayout kProgressPlace{{0, 0}, {0, 0}, {14, 8}, {200, 36}};
constexpr RectLayout kSuccessPlace{{1, 0.5f}, {1, 0.5f}, {-12, 0}, {64, 64}};
// On the results panel, below its numbers.
constexpr RectLayout kResultTextPlace{{0.5f, 0}, {0.5f, 0}, {0, 150}, {700, 50}};

Label& addLabel(Engine& e, const std::string& name, GameObject& parent, const RectLayout& place,
                float fontSize, TextAlign align) {
    return ui::addLabel(e, name, &parent, place, fontSize, {}, align);
}

// A tracker's object with its panel; both wait inactive for the checker.
template <class Tracker>
GameObject& buildTracker(Engine& e, const std::string& name) {
    // The name prefixes the children's names, so "CoinsMission" gives "CoinsMissionPanel" and
    // "CoinsMissionText". A Tracker type must offer the fields obj, missionText, progress and
    // success.
    GameObject& object = e.createObject(name);
    Tracker& tracker = object.addComponent<Tracker>();
    Image& frame = ui::addImage(e, name + "Panel", &object, kPanelPlace, kPanelSprite,
                                Vec4(0.0f, 0.0f, 0.0f, 0.55f));
    frame.cornerRadius = 12.0f;
    GameObject& panel = frame.gameObject();
    tracker.obj = &panel;
    tracker.missionText = &addLabel(e, name + "Text", panel, kTextPlace, 24, TextAlign::Left);
    tracker.progress = &addLabel(e, name + "Progress", panel, kProgressPlace, 26, TextAlign::Left);
    // The badge sits in the panel, so that it goes with it.
    GameObject& badge =
        ui::addImage(e, name + "Success", &panel, kSuccessPlace, kSuccessSprite).gameObject();
    tracker.success = &badge;
    badge.setActive(false);
    // The panel is switched off apart from its object, so switching on the object alone does not
    // bring up the box.
    panel.setActive(false);
    object.setActive(false);
    return object;
}

// Null when no object has the tag, or when the tagged one has no CarMovement; both callers handle
// that.
CarMovement* findCar(Engine& e) {
    GameObject* object = e.findWithTag("mycar");
    return object ? object->getComponent<CarMovement>() : nullptr;
}

}  // namespace

void buildMissionTrackers(Engine& engine) {
    CarMovement* car = findCar(engine);
    // The order fixes the indices for the checker and the car alike: 0 checkpoint, 1 coins, 2
    // destroy, 3 distance. Reordering changes which mission an index means.
    const std::array<GameObject*, 4> trackers = {
        &buildTracker<CheckpointMission>(engine, "CheckpointMission"),
        &buildTracker<CoinsMission>(engine, "CoinsMission"),
        &buildTracker<DestroyMission>(engine, "DestroyMission"),
        &buildTracker<DistanceMission>(engine, "DistanceMission")};
    missionchecker& checker = engine.createObject("MissionChecker").addComponent<missionchecker>();
    checker.missionType = trackers;
    checker.car = car;
    if (car) car->missionObj = trackers;
}

void buildMissionResultText(Engine& engine) {
    CarMovement* car = findCar(engine);
    // Without a car or its results panel there is nothing to attach the text to, so nothing is
    // built.
    if (!car || !car->Restart) return;
    Label& text = addLabel(engine, "MissionResultText", *car->Restart, kResultTextPlace, 28,
                           TextAlign::Center);
    // One label serves every tracker. Empty entries and objects without a tracker are passed over.
    for (GameObject* object : car->missionObj)
        if (MissionTracker* tracker = object ? object->getComponent<MissionTracker>() : nullptr)
            tracker->gameovermissiontext = &text;
}

}  // namespace varno
