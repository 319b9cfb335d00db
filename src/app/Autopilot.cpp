#include "app/Autopilot.h"

#include <array>
#include <string_view>

#include "platform/Ads.h"
#include "platform/Engine.h"
#include "scenes/Scenes.h"

namespace varno {
namespace {

// Pauses, in frames, before acting on what has come up, as a player takes a moment to look.
constexpr int kGlance = 30;
constexpr int kThink = 45;
constexpr int kReadResults = 150;
constexpr int kWatchAd = 120;
constexpr float kPetrolPerDrive = 0.2f;

// The pre-drive options, drawn once per drive; the first is to take none.
constexpr std::array<Seen, 5> kOptions = {Seen::Count, Seen::BuyBoost, Seen::BuyPOwer,
                                          Seen::BuyBoostAD, Seen::BuyDouble};
constexpr int kMostContinues = 2;

LocalAds* localAds(Engine& engine) {
    return dynamic_cast<LocalAds*>(&engine.ads());
}

}  // namespace

Autopilot::Autopilot(Engine& engine, std::uint32_t seed)
    : engine_(engine), scene_(engine), random_(seed) {}

Autopilot::Tally Autopilot::tally() const {
    Tally t = tally_;
    t.laneChanges = lanes_.laneChanges();
    return t;
}

void Autopilot::beforeFrame() {
    ++frame_;
    noticeSceneLoad();
    scene_.refresh();
    const Screen now = look();
    if (now != screen_) enter(now);
    act();
}

// A control held in the scene that has gone must not be touched again.
void Autopilot::noticeSceneLoad() {
    if (engine_.sceneLoads() == loads_) return;
    loads_ = engine_.sceneLoads();
    lanes_.forget();
    screen_ = Screen::None;
    optionTaken_ = false;
    if (engine_.sceneIndex() == kMenuScene) ++tally_.menus;
}

Autopilot::Screen Autopilot::look() const {
    const LocalAds* ads = localAds(engine_);
    if (ads && std::string_view(ads->showing()) != "none") return Screen::Ad;
    if (engine_.sceneIndex() == kMenuScene) return lookAtMenu();
    if (engine_.sceneIndex() == kGameplayScene) return lookAtDrive();
    return Screen::None;
}

Autopilot::Screen Autopilot::lookAtMenu() const {
    if (scene_.visible(Seen::GarageSplash) || scene_.visible(Seen::LoadingScreen))
        return Screen::Waiting;
    if (scene_.visible(Seen::LevelUpButton)) return Screen::LevelUp;
    if (scene_.visible(Seen::ShopRoot)) return Screen::Shop;
    return Screen::Garage;
}

// Later panels cover earlier ones: the pause panel may come up over the continue offer.
Autopilot::Screen Autopilot::lookAtDrive() const {
    if (scene_.visible(Seen::PausePanel)) return Screen::Paused;
    if (scene_.visible(Seen::ResultsPanel)) return Screen::Results;
    if (scene_.visible(Seen::ContinuePanel)) return Screen::Offer;
    if (scene_.visible(Seen::TaptoStart)) return Screen::Start;
    return Screen::Driving;
}

// An ad comes and goes over a screen: what counts is the screen it covered.
void Autopilot::enter(Screen screen) {
    if (screen_ == Screen::Driving) lanes_.release();
    const Screen last = screen_ == Screen::Ad ? before_ : screen_;
    if (screen != last) {
        if (screen == Screen::Driving && last == Screen::Offer) ++tally_.continues;
        if (screen == Screen::Results) ++tally_.results;
        if (screen == Screen::Offer) {
            ++stops_;
            videoAsked_ = false;
        }
    }
    before_ = last;
    screen_ = screen;
    since_ = frame_;
    nextPress_ = 0;
}

void Autopilot::act() {
    switch (screen_) {
        case Screen::Ad:
            watchAd();
            break;
        case Screen::Garage:
            if (ready(kThink)) press(Seen::PlayButton);
            break;
        case Screen::LevelUp:
            if (ready(kThink)) press(Seen::LevelUpButton);
            break;
        case Screen::Shop:
            inShop();
            break;
        case Screen::Start:
            beforeStart();
            break;
        case Screen::Driving:
            lanes_.step(scene_);
            break;
        case Screen::Offer:
            atStop();
            break;
        case Screen::Results:
            onResults();
            break;
        case Screen::Paused:
            if (ready(kThink)) press(Seen::Resume);
            break;
        case Screen::None:
        case Screen::Waiting:
            break;
    }
}

bool Autopilot::ready(int frames) const {
    return frame_ - since_ >= frames && frame_ >= nextPress_;
}

// At most one press a frame; the scene it changes is looked at again before the next frame.
bool Autopilot::press(Seen control, int wait) {
    nextPress_ = frame_ + wait;
    Button* b = scene_.control(control);
    if (!b) return false;
    b->pointerDown();
    b->pointerUp();
    b->click();
    return true;
}

void Autopilot::watchAd() {
    LocalAds* ads = localAds(engine_);
    if (!ads || frame_ - since_ < kWatchAd) return;
    if (std::string_view(ads->showing()) == "rewarded")
        ads->finish();
    else
        ads->close();
}

// Opened by the play button when the tank is short: a video buys a drive's petrol.
void Autopilot::inShop() {
    if (!ready(kThink)) return;
    if (scene_.sliderValue(Seen::PetrolSlider) >= kPetrolPerDrive)
        press(Seen::ShopBack);
    else
        press(Seen::VideoForPetrol);
}

// The drive's choices are drawn when its purchase panel first shows.
void Autopilot::beforeStart() {
    if (frame_ == since_ && !optionTaken_) {
        option_ = static_cast<int>(random_() % kOptions.size());
        continuesWanted_ = static_cast<int>(random_() % (kMostContinues + 1));
        stops_ = 0;
    }
    if (!ready(kGlance)) return;
    if (!optionTaken_) {
        optionTaken_ = true;
        const Seen option = kOptions[static_cast<std::size_t>(option_)];
        if (option != Seen::Count && press(option, kGlance)) return;
    }
    if (ready(kThink) && press(Seen::TaptoStart)) ++tally_.drives;
}

// Continue while the drive wants more: by video first, then for coins when they suffice. Past
// that, decline, or let every other offer run out.
void Autopilot::atStop() {
    if (!ready(kThink)) return;
    if (stops_ > continuesWanted_) {
        if (stops_ % 2 != 0) press(Seen::NoContinue);
        return;
    }
    if (!videoAsked_ && scene_.control(Seen::VideoContinue)) {
        videoAsked_ = true;
        press(Seen::VideoContinue, kGlance);
        return;
    }
    const int price = scene_.number(Seen::ContinuePrice);
    const int coins = scene_.number(Seen::CoinText);
    press(price >= 0 && coins >= price ? Seen::BuyContinue : Seen::NoContinue);
}

// After the ad's cover has gone: replay or go home, drawn per drive.
void Autopilot::onResults() {
    if (!ready(kReadResults) || scene_.visible(Seen::ADsPanel)) return;
    press(random_() % 2 == 0 ? Seen::RestartGame : Seen::HomeButton);
}

}  // namespace varno
