/*
 * Owns the ad objects, requests and shows them, and passes an earned reward on to the game. The
 * first instance to awake becomes the shared one; its start requests the interstitial and the
 * rewarded video and attaches the callbacks. A rewarded show stores the caller's index, and the
 * reward callback raises the static event with it. AdsOff is tested again in every request, show
 * and loaded query, so setting it later takes effect at the next call.
 */
#include "services/AdsManager.h"

#include <type_traits>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace varno {

AdsManager* AdsManager::sInstance = nullptr;
bool AdsManager::isCreated = false;
Event<int> AdsManager::OnRewardUserUpdate;

namespace {

AdRequest childDirectedRequest() {
    return AdRequest{.childDirected = true};
}

// An ad object reads as null before it exists, then as whether it is loaded; a banner as
// requested.
template <class Ad>
Value stateOf(const Ad* ad) {
    // The empty alternative of Value stands for null here.
    if (!ad) return std::monostate{};
    // Decided at compile time, so isLoaded() is never instantiated for BannerView.
    if constexpr (std::is_same_v<Ad, BannerView>)
        return std::string("requested");
    else
        return std::string(ad->isLoaded() ? "loaded" : "not loaded");
}
// Two overloads let adField treat the shared_ptr members and the raw rewardedad pointer alike.
template <class Ad>
const Ad* pointerOf(const std::shared_ptr<Ad>& ad) {
    return ad.get();
}
template <class Ad>
const Ad* pointerOf(Ad* ad) {
    return ad;
}

// The reward event reads as the number of its subscribers.
Node subscriberCount() {
    return Node::leaf(
        [] { return Value(static_cast<int>(AdsManager::OnRewardUserUpdate.count())); });
}

// The lambda keeps the manager and the member pointer, not the ad itself. Each run therefore reads
// the ad held at that moment, even after a request has replaced it.
template <class Member>
Node adField(AdsManager& m, Member AdsManager::*member) {
    return Node::leaf([&m, member] { return stateOf(pointerOf(m.*member)); });
}

}  // namespace

void AdsManager::reflect(ClassBuilder<AdsManager>& c) {
    VARNO_FIELDS(c, AdsOff, bannerID, fullscreenID, videoadID, rewardedID, ADIndex);
    VARNO_STATICS(c, sInstance, isCreated);
    VARNO_OPS(c, RequetFullScreenAD, RequestRewardedAd, RequestVideoAD, Requestbanner, ShowBanner,
              HideBanner, ShowFullScreenAd, ShowVideoAD, ShowRewardedAd, IsFullScreenAdLoaded,
              IsRewardedAdLoaded, OnRewardedAdSuccess, OnRewardedAdReady, OnRewardedAdCLose,
              OnFullScreenClose, OnVideoAdClose);
    c.property("Instance", [](AdsManager&) { return Node::ofComponent(sInstance); });
    c.property("bannerView", [](AdsManager& m) { return adField(m, &AdsManager::bannerView); });
    c.property("fullscreenad", [](AdsManager& m) { return adField(m, &AdsManager::fullscreenad); });
    c.property("videoad", [](AdsManager& m) { return adField(m, &AdsManager::videoad); });
    c.property("rewardedad", [](AdsManager& m) { return adField(m, &AdsManager::rewardedad); });
    c.property("OnRewardUserUpdate", [](AdsManager&) { return subscriberCount(); });
    // Statics outlive the instances. Without this reset a new start would find isCreated still
    // true, and its first manager would destroy itself in awake().
    c.resetStatics([] {
        sInstance = nullptr;
        isCreated = false;
        OnRewardUserUpdate.clear();
    });
}
VARNO_REGISTER(AdsManager)

// --- life cycle -------------------------------------------------------------------------

void AdsManager::awake() {
    // A second copy leaves before it touches sInstance, so Instance() goes on returning the first.
    if (isCreated) {
        engine().destroy(gameObject());  // removed when the scene load is over
        return;
    }
    isCreated = true;
    engine().dontDestroyOnLoad(gameObject());
    sInstance = this;
}

void AdsManager::start() {
    if (AdsOff) return;
    // Must run before the last line of this method, which subscribes to the fullscreenad created
    // here.
    RequetFullScreenAD();
    // Must be set before RequestRewardedAd(), which returns without loading while the pointer is
    // null.
    rewardedad = &engine().ads().rewardedVideo();
    RequestRewardedAd();
    rewardedad->onAdLoaded.add(this, [this] { OnRewardedAdReady(); });
    rewardedad->onAdClosed.add(this, [this] { OnRewardedAdCLose(); });
    rewardedad->onAdRewarded.add(
        this, [this](const AdReward& reward) { OnRewardedAdSuccess(reward.type, reward.amount); });
    fullscreenad->onAdClosed.add(this, [this] { OnFullScreenClose(); });
}

// Coming back to the foreground is when ads that were shown (or never loaded) are requested
// again; the close callbacks request nothing.
void AdsManager::onApplicationPause(bool paused) {
    if (paused || AdsOff) return;
    // The two requests are 0.3 s apart, and an ad that is still loaded is not requested again. The
    // methods are named by string, so a rename has to change these strings too.
    if (!IsFullScreenAdLoaded()) invoke("RequetFullScreenAD", 1.0f);
    if (!IsRewardedAdLoaded()) invoke("RequestRewardedAd", 1.3f);
}

// The handlers capture this manager, so they are removed under the same key they were added with.
// Either pointer is still null if start() returned early because of AdsOff.
void AdsManager::onDisable() {
    if (fullscreenad) fullscreenad->onAdClosed.remove(this);
    if (!rewardedad) return;
    rewardedad->onAdLoaded.remove(this);
    rewardedad->onAdClosed.remove(this);
    rewardedad->onAdRewarded.remove(this);
}

// --- requests ---------------------------------------------------------------------------

void AdsManager::RequetFullScreenAD() {
    if (AdsOff) return;
    fullscreenad = engine().ads().createInterstitial(fullscreenID);
    fullscreenad->loadAd(childDirectedRequest());
}

void AdsManager::RequestRewardedAd() {
    if (AdsOff || !rewardedad) return;
    rewardedad->loadAd(childDirectedRequest(), rewardedID);
}

void AdsManager::RequestVideoAD() {
    if (AdsOff) return;
    // Each request makes a new interstitial; the assignment drops the manager's reference to the
    // previous one.
    videoad = engine().ads().createInterstitial(videoadID);
    videoad->loadAd(childDirectedRequest());
}

void AdsManager::Requestbanner() {
    if (AdsOff) return;
    bannerView = engine().ads().createBanner(bannerID, BannerSize::Standard, AdPosition::Bottom);
    bannerView->loadAd(AdRequest{});
}

// --- shows ------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
    // Does nothing until Requestbanner() has created the banner.
    if (!AdsOff && bannerView) bannerView->show();
}

void AdsManager::HideBanner() {
    if (!AdsOff && bannerView) bannerView->hide();
}

void AdsManager::ShowFullScreenAd() {
    if (AdsOff) return;
    // An ad that is missing or still loading is only logged; no new request is made from here.
    if (fullscreenad && fullscreenad->isLoaded())
        fullscreenad->show();
    else
        log::write("Full Screen ad not loaded");
}

void AdsManager::ShowVideoAD() {
    if (AdsOff) return;
    if (videoad && videoad->isLoaded())
        videoad->show();
    else
        log::write("Full Screen ad not loaded");
}

void AdsManager::ShowRewardedAd(int index) {
    // A refused call returns before ADIndex changes, so it can't alter the index of a video
    // already showing.
    if (AdsOff || !rewardedad || !rewardedad->isLoaded()) return;
    // Stored before show() because the reward callback carries no index of its own:
    // ShowRewardedAd(3) sets 3 here, and OnRewardedAdSuccess() later raises the event with 3.
    ADIndex = index;
    rewardedad->show();
}

bool AdsManager::IsFullScreenAdLoaded() {
    return !AdsOff && fullscreenad && fullscreenad->isLoaded();
}

bool AdsManager::IsRewardedAdLoaded() {
    return !AdsOff && rewardedad && rewardedad->isLoaded();
}

// --- callbacks --------------------------------------------------------------------------

void AdsManager::OnRewardedAdSuccess(std::string, float) {
    // With no subscriber nobody could pay the reward out, so the case is logged instead of raised.
    if (OnRewardUserUpdate.empty())
        log::write("Error in rewarded video");
    else
        OnRewardUserUpdate.raise(ADIndex);
}

void AdsManager::OnVideoAdClose() {
    RequestVideoAD();
}

}  // namespace varno
