// The end of a drive: the continue offer when the car stops, the results with the banking of the
// drive's coins and distance, the pause panel, and the scene changes from the drive.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "driving/CarMovement.h"
#include "driving/NumberText.h"
#include "platform/SceneRefs.h"
#include "menu/SceneIndices.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"
#include "services/AdsManager.h"
#include "services/MultiplayerManager.h"

namespace varno {
namespace {

constexpr int kOfferSeconds = 6;
constexpr float kContinueSpeed = -5.0f;
constexpr float kContinueTime = 8.0f;
constexpr int kVideoBoostReward = 1;
constexpr int kVideoContinueReward = 2;
constexpr float kAdCoverSeconds = 1.0f;
constexpr int kBonusPerSection = 100;  // coins for each full 1000 m of the drive

struct PriceStep {
    int fromMeters;
    int price;
};

// The continue's base price by the drive's distance, longest first.
constexpr std::array<PriceStep, 7> kContinuePrices = {{
    {15000, 2000},
    {11000, 1000},
    {9000, 800},
    {7000, 600},
    {5000, 500},
    {3000, 400},
    {0, 300},
}};

int basePrice(int meters) {
    for (const PriceStep& step : kContinuePrices)
        if (meters >= step.fromMeters) return step.price;
    return kContinuePrices.back().price;
}

// A damaged Profile may hold any balance or total: sums stop at the int range.
int addClamped(int stored, std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(
        stored + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void addToProfile(ProfileStore& store, std::string_view key, std::int64_t amount) {
    store.setInt(key, addClamped(store.getInt(key), amount));
}

void setLabel(Label* label, const std::string& text) {
    if (label) label->setText(text);
}

AdsManager* adsWith(bool (AdsManager::*loaded)()) {
    AdsManager* ads = AdsManager::Instance();
    return ads && (ads->*loaded)() ? ads : nullptr;
}

}  // namespace

// --- the continue offer ----------------------------------------------------------------------

void CarMovement::ChangePrice() {
    cont_count += 1;
    pricetocontinue = static_cast<int>(std::min<std::int64_t>(
        std::int64_t{basePrice(missionDistance)} * cont_count, std::numeric_limits<int>::max()));
}

// Counted on the real clock, so a pause neither slows nor stops the offer. Each digit has its
// own deadline from the start, so a slow frame does not push the later ones back.
Sequence CarMovement::countCont() {
    setNumberText(coinText, engine().store().getInt(keys::coins));
    setNumberText(pricetocon, pricetocontinue);
    setNumberText(continue_count, kOfferSeconds);
    const double start = engine().time().realtime;
    for (int k = 1; k <= kOfferSeconds; ++k) {
        const double deadline = start + k;
        co_await waitRealSeconds(static_cast<float>(deadline - engine().time().realtime));
        setNumberText(continue_count, kOfferSeconds - k);
    }
    refs::setActive(continue_Obj, false);
    gameOverDisplay();
}

void CarMovement::no_continue() {
    stopSequence("countCont");
    refs::setActive(continue_Obj, false);
    gameOverDisplay();
}

// Without a video the countdown goes on; with one it stops, and a video closed early leaves the
// offer open until the player pays or declines.
void CarMovement::video_continue() {
    AdsManager* ads = adsWith(&AdsManager::IsRewardedAdLoaded);
    if (!ads) {
        refs::setActive(noADs, true);
        return;
    }
    stopSequence("countCont");
    ads->ShowRewardedAd(kVideoContinueReward);
}

void CarMovement::buy_continue() {
    ProfileStore& store = engine().store();
    const int coins = store.getInt(keys::coins);
    if (coins < pricetocontinue) {
        if (lowbalaance) lowbalaance->play("checkpointanim");
        return;
    }
    stopSequence("countCont");
    store.setInt(keys::coins, addClamped(coins, -std::int64_t{pricetocontinue}));
    ContinueGAme();
}

void CarMovement::RewardFromVideo(int index) {
    if (index == kVideoContinueReward)
        ContinueGAme();
    else if (index == kVideoBoostReward)
        boost = true;
}

// The drive goes on where it stopped: distance, grants and counters are kept, and the next stop
// costs one base price more.
void CarMovement::ContinueGAme() {
    setNumberText(coinText, coinCount);
    refs::setActive(continue_Obj, false);
    CarProfileSetup();
    startRun = true;
    currentSpeed = kContinueSpeed;
    timeGO = kContinueTime;
}

// --- the results -------------------------------------------------------------------------------

void CarMovement::gameOverDisplay() {
    ProfileStore& store = engine().store();
    if (adsWith(&AdsManager::IsFullScreenAdLoaded)) {
        refs::setActive(ADsPanel, true);
        startSequence("adCover", adCover());
    }
    refs::setActive(Restart, true);
    if (store.getInt(keys::Best) < missionDistance) {
        store.setInt(keys::Best, missionDistance);
        if (MultiplayerManager* services = MultiplayerManager::Instance())
            services->LeaderboardUpdate();
    }
    setNumberText(reslutStatusTExt[0], store.getInt(keys::Best));
    setNumberText(reslutStatusTExt[1], missionDistance);

    const int bonus = missionDistance / 1000 * kBonusPerSection;
    const std::string tail = " + " + std::to_string(bonus);
    if (coindouble) {
        const int doubled = addClamped(coinCount, coinCount);
        setLabel(reslutStatusTExt[2],
                 std::to_string(coinCount) + " x 2=" + std::to_string(doubled) + tail);
        coinCount = doubled;
    } else {
        setLabel(reslutStatusTExt[2], std::to_string(coinCount) + tail);
    }
    if (resultImage)
        resultImage->sprite = resultstatus[store.getInt(keys::NewMission) == 1 ? 0 : 1];

    addToProfile(store, keys::coins, std::int64_t{coinCount} + bonus);
    addToProfile(store, keys::Distance, missionDistance);
    addToProfile(store, keys::Destroyer, missionkill);
    setNumberText(coinText, store.getInt(keys::coins));
}

// On the real clock: a drive that ended paused (time scale 0) would otherwise keep the cover up,
// and the pointer blocked, for ever.
Sequence CarMovement::adCover() {
    co_await waitRealSeconds(kAdCoverSeconds);
    ShowAD();
}

// The cover has been up for a second; the interstitial may have gone meanwhile.
void CarMovement::ShowAD() {
    refs::setActive(ADsPanel, false);
    if (AdsManager* ads = adsWith(&AdsManager::IsFullScreenAdLoaded)) ads->ShowFullScreenAd();
}

// --- pause and the scene changes --------------------------------------------------------------

void CarMovement::Pause() {
    engine().time().timeScale = 0.0f;
    refs::setActive(pauseObj, true);
}

void CarMovement::Resume() {
    engine().time().timeScale = 1.0f;
    refs::setActive(pauseObj, false);
}

// A drive in progress stays paused behind the pause panel when the game comes back; anywhere
// else the return clears any pause.
void CarMovement::onApplicationPause(bool paused) {
    if (paused && startRun) Pause();
    if (!paused && !startRun) Resume();
}

void CarMovement::RestartGame() {
    engine().loadScene(kGameplayScene);
}

void CarMovement::HomeButton() {
    engine().loadScene(kMenuScene);
}

void CarMovement::Back() {
    engine().loadScene(kMenuScene);
}

}  // namespace varno
