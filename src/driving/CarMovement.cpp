#include "driving/CarMovement.h"

#include "driving/PowerVehicles.h"

#include <algorithm>
#include <cmath>

#include "driving/NumberText.h"
#include "driving/PowerVehicles.h"
#include "missions/CheckpointMission.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "profile/ProfileKeys.h"
#include "services/AdsManager.h"
#include "services/MultiplayerManager.h"
#include "platform/Pool.h"
#include "world/sidepropsmove.h"

namespace varno {
namespace {

constexpr int kEffectPoolSize = 10;
constexpr int kGraphicsQuality = 4;
constexpr float kCarDepth = -5.0f;
constexpr float kCheckpointMeters = 1000.0f;
constexpr float kGrantStep = 5.0f;  // each checkpoint grants 5 s less than the one before
constexpr float kStoppedSpeed = 0.01f;
constexpr float kTurboEffectsSeconds = 8.0f;
constexpr float kTurboSeconds = 10.0f;
constexpr float kPowerSpeedBonus = 5.0f;
constexpr int kJet = 3;

// Meters on the distance counter for a frame at speed v: one world unit counts as 2.5 m.
float metersFor(float v, float dt) {
    return std::fabs(v) * 9.0f * (dt / 3600.0f) * 1000.0f;
}

void setActive(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

template <class Array>
auto* at(const Array& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(index)]
               : nullptr;
}

std::vector<GameObject*> makePool(Engine& engine, const GameObject* original) {
    std::vector<GameObject*> pool;
    fillPool(engine, original, kEffectPoolSize, pool);
    return pool;
}

// A car's stat as stored. A value past the car's maximum (float sums pass it by a hair, and a
// scene may set maxima above 1) reads as the maximum, keeping every upgrade bought; a damaged
// value (negative or not finite) would drive the car backwards, off to infinity or for ever, so
// it reads as the car's first-visit value instead.
float storedStat(const ProfileStore& store, int car, keys::CarKey which,
                 const std::array<float, 4>& maxima) {
    const float v = store.getFloat(keys::carKey(car, which));
    if (std::isfinite(v) && v >= 0.0f) return std::min(v, maxima[static_cast<std::size_t>(which)]);
    const keys::CarDefaults& d = keys::firstVisitCars[static_cast<std::size_t>(car)];
    switch (which) {
        case keys::CarKey::Acc:
            return d.acc;
        case keys::CarKey::Speed:
            return d.speed;
        case keys::CarKey::Resist:
            return d.resist;
        default:
            return d.turbo;
    }
}

}  // namespace

// --- awake and set-up ----------------------------------------------------------------------

// The music of the game-services object plays under the drive at a lower volume; the menu
// sets it back.
void CarMovement::awake() {
    if (MultiplayerManager* services = MultiplayerManager::Instance())
        if (auto* music = services->gameObject().getComponent<AudioSource>()) music->volume = 0.2f;
}

void CarMovement::start() {
    AdsManager::OnRewardUserUpdate.add(this, [this](int index) { RewardFromVideo(index); });
    myAudio = gameObject().getComponent<AudioSource>();
    liveTelecast = engine().random().range(5, 10);
    sparkList = makePool(engine(), spark);
    coinEffectList = makePool(engine(), coinEffect);
    energyEffectList = makePool(engine(), energyEffect);
    engine().qualityLevel = kGraphicsQuality;
    CarProfileSetup();
    setActive(selectedCar(), true);
    SetTimeLimit();
    missionLeftDistance = 0;
    missionRightDistance = 0;
    missionkill = 0;
    missionboostkill = 0;
    missionmonsterkill = 0;
    missiontankkill = 0;
    missionbikekill = 0;
    missionjetkill = 0;
    timeGO = 25.0f;
    limitTime = 25.0f;
    missionDistance = 0;
    missioncheckpointCount = 0;
    SetPOwerCarfirstBuy();
}

void CarMovement::onDestroy() {
    AdsManager::OnRewardUserUpdate.remove(this);
}

void CarMovement::CarProfileSetup() {
    const int c = engine().store().getInt(keys::cars);
    if (c < 0 || c >= keys::carCount) return;
    const ProfileStore& store = engine().store();
    const auto& maxima = statMaxima[static_cast<std::size_t>(c)];
    const float speed = storedStat(store, c, keys::CarKey::Speed, maxima);
    const float acc = storedStat(store, c, keys::CarKey::Acc, maxima);
    const float resist = storedStat(store, c, keys::CarKey::Resist, maxima);
    const float turbo = storedStat(store, c, keys::CarKey::Turbo, maxima);
    finalSpeed = -16.0f - 10.0f * speed;
    finalAcc = 2.0f + 10.0f * acc;
    finalResist = 3.0f + 10.0f * resist;
    finalTurbo = -30.0f - 10.0f * turbo;
}

void CarMovement::SetTimeLimit() {
    // The faster cars get a lower floor than their stats alone would give.
    static constexpr std::array<int, keys::carCount> kOffset = {2, 2, 2, -1, 0};
    const int c = engine().store().getInt(keys::cars);
    if (c < 0 || c >= keys::carCount) return;
    const ProfileStore& store = engine().store();
    const auto& maxima = statMaxima[static_cast<std::size_t>(c)];
    const float acc = storedStat(store, c, keys::CarKey::Acc, maxima);
    const float speed = storedStat(store, c, keys::CarKey::Speed, maxima);
    const float turbo = storedStat(store, c, keys::CarKey::Turbo, maxima);
    const float sum = acc * 10.0f + speed * 10.0f + turbo * 10.0f;
    const float half = sum * 0.5f;
    Level = static_cast<int>(half) + kOffset[static_cast<std::size_t>(c)];
}

void CarMovement::TaptoStart() {
    startRun = true;
    setActive(taptostart, false);
    setActive(purchase_start, false);
    if (powerboost) {
        const int index = power::vehicleForLevel(engine().store().getInt(keys::Level));
        powerCarIndex = index;
        powerCarOn = true;
        powerTimeLimit =
            power::durationSeconds(engine().store().getFloat(keys::powerDurationKey(index)));
        setActive(selectedCar(), false);
        setActive(at(powerCar, index), true);
        powerOnCounter = 0.0f;
        currentSpeed = finalSpeed - kPowerSpeedBonus;
        finalSpeed = finalSpeed - kPowerSpeedBonus;
        if (index == kJet) {
            // The jet flies in the centre lane and cannot steer.
            for (GameObject* control : leftrightbutton)
                setActive(control, false);
            curpos = 0.0f;
            click = true;  // glide there, as the jet pickup does
        }
        setActive(turboeffect[0], true);
    }
    if (boost) {
        EnergyCount = 3;
        EnergyImage(3);
        if (EnergyCount == 3) {
            turboOn = true;
            turboOnCounter = 0.0f;
            for (GameObject* effect : turboeffect)
                setActive(effect, true);
        }
    }
}

void CarMovement::Setmissionvalue() {
    missioncheckpointCount = 0;
    missionDistance = 0;
    missionLeftDistance = 0;
    missionRightDistance = 0;
    missionkill = 0;
    missionboostkill = 0;
    missionmonsterkill = 0;
    missiontankkill = 0;
    missionbikekill = 0;
    missionjetkill = 0;
}

GameObject* CarMovement::selectedCar() const {
    return at(cars, engine().store().getInt(keys::cars));
}

// --- per-frame step -----------------------------------------------------------------------------

void CarMovement::update() {
    const float dt = engine().time().deltaTime;
    // Read once: the stop test ends the run, yet the timers still run in that frame.
    if (startRun) {
        countDown(dt);
        checkpoint();
        liveBroadcastCoins(dt);
        countDistance(dt);
        showDistance();
        stopTest();
        turboTimer(dt);
        powerTimer(dt);
    }
    engineSound();
    Sensor();
    if (longpress) longPressSlide(dt);
    if (click) laneGlide();
    approachSpeed(dt);
    sidepropsmove::speed = currentSpeed;
}

void CarMovement::countDown(float dt) {
    timeGO -= dt;
    if (TimeSlider) TimeSlider->setValue(timeGO);
    setNumberText(TimeText, std::lround(timeGO), "\"");
    if (timeGO < 0.0f) {
        finalSpeed = 0.0f;
        timeGO = 0.0f;
    }
}

void CarMovement::checkpoint() {
    if (dist <= kCheckpointMeters) return;
    limitTime -= kGrantStep;
    if (limitTime < static_cast<float>(Level)) limitTime = static_cast<float>(Level);
    dist = 0.0f;
    timeGO = limitTime + timeGO;
    if (TimeSlider) {
        TimeSlider->setMaxValue(timeGO);
        TimeSlider->setValue(TimeSlider->maxValue());
    }
    // The countdown ran out but the car reached the checkpoint before it stopped.
    if (finalSpeed == 0.0f) CarProfileSetup();
    if (checkinfoAnim) checkinfoAnim->play("checkpointanim");
    missioncheckpointCount += 1;
    if (GameObject* tracker = missionObj[0]; tracker && tracker->activeInHierarchy())
        if (auto* mission = tracker->getComponent<CheckpointMission>()) mission->CheckingMission();
    if (audio) audio->playOneShot(checkpointClip);
}

void CarMovement::liveBroadcastCoins(float dt) {
    if (!liveOn || !livePlate || !livePlate->activeInHierarchy()) return;
    if (std::fabs(gameObject().position().x - livePlate->position().x) >= 0.1f) return;
    liveCount += dt;
    if (liveCount <= 0.3f) return;
    liveCount = 0.0f;
    if (GameObject* burst = firstFree(coinEffectList)) {
        burst->setPosition(livePlate->position());
        burst->setActive(true);
    }
    coinCount += 1;
    SetCoinText();
}

void CarMovement::countDistance(float dt) {
    const float meters = metersFor(currentSpeed, dt);
    dist += meters;
    mainDist += meters;
    missionDistance = wholePart(mainDist);
    // The bands overlap between 0.6 and 0.7 on each side: such a meter counts twice.
    const float x = gameObject().position().x;
    if (x >= 0.6f) {
        rightdist += meters;
        missionRightDistance = wholePart(rightdist);
    }
    if (x <= -0.6f) {
        leftdist += meters;
        missionLeftDistance = wholePart(leftdist);
    }
    if (x > -0.7f && x < 0.7f) {
        centerdist += meters;
        missionCenterDistance = wholePart(centerdist);
    }
}

void CarMovement::showDistance() {
    const long whole = std::lround(dist);
    setNumberText(DistText, whole, " meters");
    if (distSlider) distSlider->setValue(static_cast<float>(whole));
}

// The car has stopped once it is within 0.01 of rest. It may also step back and forth across 0
// by more than that (there is no clamp at the target), so once the countdown has run out a speed
// within one step of acceleration counts as rest too; and a car standing at the start of the
// drive (a tap before it has rolled) has not stopped: its target is not 0.
void CarMovement::stopTest() {
    const float step = engine().time().deltaTime * finalAcc;
    const bool atRest = std::fabs(currentSpeed) < kStoppedSpeed ||
                        (finalSpeed == 0.0f && std::fabs(currentSpeed) <= step);
    if (finalSpeed != 0.0f || !atRest) return;
    currentSpeed = 0.0f;
    ChangePrice();
    setActive(continue_Obj, true);
    startSequence("countCont", countCont());
    startRun = false;
}

void CarMovement::turboTimer(float dt) {
    if (!turboOn) return;
    finalSpeed = finalTurbo;
    currentSpeed = finalTurbo;
    turboOnCounter += dt;
    if (turboOnCounter > kTurboEffectsSeconds) {
        if (!powerCarOn) setActive(turboeffect[0], false);
        setActive(turboeffect[1], false);
    }
    if (turboOnCounter > kTurboSeconds) {
        turboOnCounter = 0.0f;
        turboOn = false;
        EnergyCount = 0;
        EnergyImage(0);
        if (!powerCarOn) CarProfileSetup();
    }
}

void CarMovement::powerTimer(float dt) {
    if (!powerCarOn) return;
    const float limit = static_cast<float>(powerTimeLimit);
    powerOnCounter += dt;
    // The car is back two seconds before the end and the controls one second before it.
    if (powerOnCounter > limit - 2.0f) {
        if (!turboOn) setActive(turboeffect[0], false);
        missiontankon = false;
        missionmonsteron = false;
        missionbikeon = false;
        missionjeton = false;
        setActive(at(powerCar, powerCarIndex), false);
        setActive(selectedCar(), true);
    }
    if (powerOnCounter > limit - 1.0f)
        for (GameObject* control : leftrightbutton)
            setActive(control, true);
    if (powerOnCounter > limit) {
        powerOnCounter = 0.0f;
        powerCarOn = false;
        if (!turboOn) CarProfileSetup();
    }
}

void CarMovement::engineSound() {
    if (!myAudio) return;
    myAudio->pitch = finalSpeed == 0.0f ? 0.0f : currentSpeed / finalSpeed - 0.2f;
}

void CarMovement::approachSpeed(float dt) {
    if (std::fabs(currentSpeed - finalSpeed) <= kStoppedSpeed) return;
    // Forward is negative: a target below the current speed is a faster one.
    if (currentSpeed > finalSpeed)
        currentSpeed -= dt * finalAcc;
    else
        currentSpeed += dt * finalAcc;
}

// --- steering -----------------------------------------------------------------------------------

void CarMovement::LeftPress() {
    if (rightClicked) return;
    moveSpeed = -5.0f;
    clicked = false;
    leftClicked = true;
    longpress = true;
    click = false;
    setCarFlag("leftlong", true);
    TutUI();
}

void CarMovement::NoLeftPress() {
    moveSpeed = 0.0f;
    leftClicked = false;
    longpress = false;
    click = true;
    setCarFlag("leftlong", false);
}

void CarMovement::OnLeftClick() {
    if (curpos < 2.9f && curpos > -2.2f && clicked) curpos -= 1.4f;
}

void CarMovement::RightPress() {
    if (leftClicked) return;
    moveSpeed = 5.0f;
    clicked = false;
    rightClicked = true;
    longpress = true;
    click = false;
    setCarFlag("rightlong", true);
    TutUI();
}

void CarMovement::NoRightPress() {
    moveSpeed = 0.0f;
    rightClicked = false;
    longpress = false;
    click = true;
    setCarFlag("rightlong", false);
}

void CarMovement::OnRightClick() {
    if (curpos < 2.1f && curpos > -2.9f && clicked) curpos += 1.4f;
}

void CarMovement::TutUI() {
    if (countController > 4) return;
    countController += 1;
    if (countController < 4) return;
    // The buttons keep working once their images have faded out.
    for (Button* button : controller)
        if (button && button->image) button->image->color = Vec4(0.0f);
}

void CarMovement::setCarFlag(const char* flag, bool on) {
    if (!carChild) return;
    if (auto* animator = carChild->getComponent<Animator>()) animator->setBool(flag, on);
}

namespace {

// True in the first half of the way from the lane left behind toward the next one.
bool inFirstHalf(float x, bool slidingLeft) {
    auto in = [x](float lo, float hi) { return x >= lo && x < hi; };
    if (slidingLeft) return in(-2.1f, -1.4f) || in(-0.7f, 0.0f) || in(0.7f, 1.4f) || in(2.1f, 2.7f);
    return in(-2.7f, -2.1f) || in(-1.4f, -0.7f) || in(0.0f, 0.7f) || in(1.4f, 2.1f);
}

// The lane centre of x; x exactly 2.1 picks none and keeps the current target.
float laneOf(float x, float current) {
    if (x < -2.1f) return -2.8f;
    if (x < -0.7f) return -1.4f;
    if (x < 0.7f) return 0.0f;
    if (x < 2.1f) return 1.4f;
    if (x > 2.1f) return 2.8f;
    return current;
}

}  // namespace

void CarMovement::longPressSlide(float dt) {
    gameObject().translate(Vec3(moveSpeed * dt, 0.0f, 0.0f), Space::Self);
    const float x = gameObject().position().x;
    clicked = inFirstHalf(x, moveSpeed < 0.0f);
    curpos = laneOf(x, curpos);
    // At the road's edge the slide stops while the control is still held.
    if (x > 2.9f || x < -2.9f) {
        longpress = false;
        setCarFlag(x > 2.9f ? "rightlong" : "leftlong", false);
    }
}

void CarMovement::laneGlide() {
    const Vec3 p = gameObject().position();
    gameObject().setPosition(Vec3(smoothStep(p.x, curpos, 0.2f), p.y, kCarDepth));
}

// --- registration -------------------------------------------------------------------------------

void CarMovement::reflect(ClassBuilder<CarMovement>& c) {
    // speed model
    VARNO_FIELDS(c, currentSpeed, finalSpeed, finalAcc, finalResist, finalTurbo);
    // steering
    VARNO_FIELDS(c, moveSpeed, longpress, click, curpos, carChild, clicked, leftClicked,
                 rightClicked, leftrightbutton, controller, countController);
    // proximity sensing
    VARNO_FIELDS(c, sensorLength, frontSensorStartPoint, frontSensorSideDist, frontSensorAngle,
                 sidewaysSensorLength, spark, sparkList);
    // drive progress
    VARNO_FIELDS(c, cars, startRun, dist, DistText, timeGO, limitTime, distSlider, TimeSlider,
                 TimeText, taptostart, mainDist, checkinfoAnim, audio, checkpointClip, myAudio,
                 Level);
    // turbo and energy
    VARNO_FIELDS(c, turboOn, turboOnCounter, energyEffect, energyEffectList, EnergyCount,
                 turboeffect, energyImage, energySprite, infoAnim, energyinfo, turboClip);
    // power vehicles
    VARNO_FIELDS(c, powerCar, powerCarOn, powerCarIndex, powerOnCounter, powerTimeLimit,
                 missiontankon, missionmonsteron, missionbikeon, missionjeton, explosionTank);
    // coins
    VARNO_FIELDS(c, magnet, coinEffect, coinEffectList, coinCount, coinText);
    // mission counters
    VARNO_FIELDS(c, centerdist, leftdist, rightdist, missionDistance, missionCenterDistance,
                 missionLeftDistance, missionRightDistance, missionkill, missionboostkill,
                 missionmonsterkill, missiontankkill, missionbikekill, missionjetkill,
                 missioncheckpointCount, missionObj);
    // live broadcast
    VARNO_FIELDS(c, pressHelicopter, liveTelecast, liveOn, livePlate, liveCount);
    // pre-drive purchases
    VARNO_FIELDS(c, purchase_start, powerCarfirst, powerCarfirstSprite, powercarfirstintvalue,
                 coindouble, boost, powerboost, firstbuybutton, noadsav);
    // stop, continue, results and pause
    VARNO_FIELDS(c, Restart, resultstatus, resultImage, reslutStatusTExt, pauseObj, pricetocontinue,
                 continue_count, continue_Obj, noADs, lowbalaance, pricetocon, cont_count,
                 ADsPanel);
    VARNO_OPS(c, CarProfileSetup, SetTimeLimit, TaptoStart, Setmissionvalue, LeftPress, NoLeftPress,
              OnLeftClick, RightPress, NoRightPress, OnRightClick, TutUI, Sensor, SetMissionKill,
              LiveTelecast, SetCoinText, EnergyImage, tankexp, SetPOwerCarfirstBuy,
              PowerCArFirstChoose, BuyPOwer, BuyBoost, BuyDouble, BuyBoostAD, ChangePrice,
              countCont, no_continue, video_continue, buy_continue, RewardFromVideo, ContinueGAme,
              gameOverDisplay, ShowAD, Pause, Resume, RestartGame, HomeButton, Back);
}

VARNO_REGISTER(CarMovement)

}  // namespace varno
