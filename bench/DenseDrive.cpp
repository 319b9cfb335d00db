#include "DenseDrive.h"

#include <algorithm>
#include <stdexcept>

#include "driving/CarMovement.h"
#include "platform/Log.h"
#include "platform/Pool.h"
#include "profile/FirstVisit.h"
#include "scenes/Scenes.h"
#include "world/TrafficGenerator.h"

namespace varno::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kSeed = 1;
constexpr int kMostFramesToStart = 1200;  // the autopilot taps to start within seconds
constexpr float kTopUp = 25.0f;           // seconds on the countdown
constexpr float kPastTurbo = 11.0f;       // a turbo counter past its 10 s end
// Traffic comes back somewhere on the road ahead, as the generator places it (70 to 104 ahead)
// and as it drifts once placed.
constexpr float kNearest = 15.0f;
constexpr float kFarthest = 125.0f;
constexpr float kPastFarthest = TrafficGenerator::kFarEdge - kFarthest;
constexpr float kRaisedHeight = 0.1f;  // the third traffic kind rides a little higher

}  // namespace

DenseDrive::DenseDrive(int poolAmount, bool turbo, int warmUpFrames, float stretch)
    : turbo_(turbo), stretch_(stretch), places_(kSeed) {
    log::setQuiet(true);
    EngineServices services;
    services.seed = kSeed;
    engine_ = std::make_unique<Engine>(std::move(services));
    registerScenes(*engine_);
    writeFirstVisitDefaults(engine_->store());
    engine_->loadScene(kGameplayScene);
    traffic_ = engine_->findObjectOfType<TrafficGenerator>();
    car_ = engine_->findObjectOfType<CarMovement>();
    if (!traffic_ || !car_) throw std::runtime_error("the gameplay scene has no car or generator");
    traffic_->poolAmount = poolAmount;
    // The road reaches as far as the copies come back, with the game's room past the farthest.
    traffic_->farEdge = std::max(traffic_->farEdge, farthest() + kPastFarthest);
    pilot_ = std::make_unique<Autopilot>(*engine_, kSeed);
    for (int i = 0; i < kMostFramesToStart && !car_->startRun; ++i)
        frame();
    if (!car_->startRun) throw std::runtime_error("the autopilot did not start the drive");
    for (int i = 0; i < warmUpFrames; ++i) {
        keepDense();
        frame();
    }
}

void DenseDrive::frame() {
    pilot_->beforeFrame();
    engine_->frame(kFrame);
}

void DenseDrive::keepDense() {
    car_->timeGO = kTopUp;
    if (turbo_) {
        car_->turboOn = true;
        car_->turboOnCounter = 0.0f;
        for (GameObject* effect : car_->turboeffect)
            if (effect && !effect->activeSelf()) effect->setActive(true);
    } else if (car_->turboOn) {
        car_->turboOnCounter = kPastTurbo;
    }
    refill(traffic_->trafficList1, 0.0f);
    refill(traffic_->trafficList2, 0.0f);
    refill(traffic_->trafficList3, kRaisedHeight);
    refill(traffic_->trafficList4, 0.0f);
    // The generator's own police event, one car at a time, in a lane other than the player's.
    while (firstFree(traffic_->policeCarList)) {
        traffic_->nop = 1;
        traffic_->AssitNop = 0;
        traffic_->policeCreate();
    }
}

// As the generator spawns: at x = 0, and the car picks its lane as it is switched on.
void DenseDrive::refill(const std::vector<GameObject*>& pool, float height) {
    std::uniform_real_distribution<float> depth(kNearest, farthest());
    for (GameObject* copy : pool)
        if (copy && !copy->activeInHierarchy()) {
            copy->setPosition(Vec3(0.0f, height, depth(places_)));
            copy->setActive(true);
        }
}

float DenseDrive::farthest() const {
    return kNearest + (kFarthest - kNearest) * stretch_;
}

int DenseDrive::vehiclesOnRoad() const {
    int n = 0;
    for (const auto* pool :
         {&traffic_->trafficList1, &traffic_->trafficList2, &traffic_->trafficList3,
          &traffic_->trafficList4, &traffic_->policeCarList})
        for (const GameObject* o : *pool)
            if (o && o->activeInHierarchy()) ++n;
    return n;
}

}  // namespace varno::bench
