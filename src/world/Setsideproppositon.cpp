#include "world/Setsideproppositon.h"

#include "platform/Engine.h"
#include "world/TrafficGenerator.h"

namespace varno {
namespace {

constexpr int kInitialRepeatCount = 3;
constexpr float kSegmentX = 6.5f;  // the segments' place in the scene's layout
constexpr float kSegmentLength = 35.0f;
constexpr float kRecycleMargin = 30.0f;  // how far behind (or ahead of) the car a segment may go
constexpr int kSetCount = 4;

void setActiveAt(const std::vector<GameObject*>& list, std::size_t i, bool on) {
    if (i < list.size() && list[i]) list[i]->setActive(on);
}

}  // namespace

int Setsideproppositon::repeatCount = kInitialRepeatCount;

void Setsideproppositon::reflect(ClassBuilder<Setsideproppositon>& c) {
    VARNO_FIELDS(c, obj, env, extraOb, lastchangerequire, count, cc);
    VARNO_STATICS(c, repeatCount);
    VARNO_OPS(c, LastChange, ChangeSet);
    c.resetStatics([] { Setsideproppositon::repeatCount = kInitialRepeatCount; });
}
VARNO_REGISTER(Setsideproppositon)

void Setsideproppositon::update() {
    const GameObject* car = engine().findWithTag("mycar");
    if (!car || !obj) return;
    const float zc = car->position().z;
    // Read again only after a recycling moved the segment.
    float z = gameObject().position().z;
    if (z < zc - kRecycleMargin) {
        recycle();
        z = gameObject().position().z;
    }
    // Keeps a segment that ended up too far ahead snapped to its partner, with no traffic.
    if (z > zc + kRecycleMargin) placeBeyondPartner();
}

void Setsideproppositon::placeBeyondPartner() {
    gameObject().setPosition(Vec3(kSegmentX, 0.0f, obj->position().z + kSegmentLength));
}

void Setsideproppositon::recycle() {
    placeBeyondPartner();
    if (GameObject* manager = engine().findWithTag("trafficmanager"))
        if (auto* generator = manager->getComponent<TrafficGenerator>())
            generator->GenerateTraffic();
    // With repeatCount at 3, recyclings 1 and 2 only count, the third calls LastChange, and the
    // fourth sets count back to 0 and calls ChangeSet, so a set lasts four recyclings.
    count += 1;
    if (count == repeatCount) LastChange();
    if (count > repeatCount) {
        count = 0;
        ChangeSet();
    }
}

void Setsideproppositon::LastChange() {
    if (!lastchangerequire) return;
    if (cc == 3) {
        setActiveAt(extraOb, 2, true);
        setActiveAt(extraOb, 3, true);
    }
    if (cc == 1) {
        setActiveAt(extraOb, 0, true);
        setActiveAt(extraOb, 1, true);
    }
}

void Setsideproppositon::ChangeSet() {
    if (lastchangerequire)
        for (std::size_t i = 0; i < 4; ++i)
            setActiveAt(extraOb, i, false);
    cc += 1;
    // After set 3, cc reaches 4 and wraps to set 0.
    if (cc >= kSetCount) cc = 0;
    for (GameObject* set : env)
        if (set) set->setActive(false);
    setActiveAt(env, static_cast<std::size_t>(cc), true);
}

}  // namespace varno
