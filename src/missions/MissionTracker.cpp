#include "missions/MissionTracker.h"

#include <array>
#include <charconv>

#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

namespace varno {

void MissionTracker::reflect(ClassBuilder<MissionTracker>& c) {
    VARNO_FIELDS(c, car, startmission, obj, success, progress, missionText, gameovermissiontext);
}
VARNO_REGISTER_BASE(MissionTracker)

void MissionTracker::start() {
    GameObject* carObject = engine().findWithTag("mycar");
    car = carObject ? carObject->getComponent<CarMovement>() : nullptr;
}

void MissionTracker::showMission(int target, const std::string& m) {
    if (obj) obj->setActive(true);
    startmission = true;
    if (missionText) missionText->setText(m);
    setProgress(0, target);
    if (gameovermissiontext) gameovermissiontext->setText(m);
}

void MissionTracker::checkCounter(int counter, int target) {
    setProgress(counter, target);
    if (counter < target) return;
    complete();
}

// However far the counter went past the target, the mission number moves on by one.
void MissionTracker::complete() {
    startmission = false;
    ProfileStore& store = engine().store();
    store.setInt(keys::MissionCount, store.getInt(keys::MissionCount) + 1);
    store.setInt(keys::NewMission, 1);
    if (success) success->setActive(true);
    startSequence("count", count());
}

// Real time, so that the panel also goes while the game is paused.
Sequence MissionTracker::count() {
    co_await waitRealSeconds(1.0f);
    if (obj) obj->setActive(false);
    gameObject().setActive(false);
}

// Called every frame by the distance tracker: written without touching the heap.
void MissionTracker::setProgress(int counter, int target) {
    if (!progress) return;
    std::array<char, 32> text{};
    char* end = std::to_chars(text.data(), text.data() + 12, counter).ptr;
    *end++ = '/';
    end = std::to_chars(end, text.data() + text.size(), target).ptr;
    progress->setText(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

}  // namespace varno
