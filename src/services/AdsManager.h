#pragma once
// The game's only contact with the advertising SDK: the interstitial, the rewarded video and,
// for controls of the scenes, a video interstitial and a banner. One instance lives from the
// first scene that has it until the game ends; a copy in a later scene removes itself.
//
// Rewarded videos: a requester tests IsRewardedAdLoaded() and gives its own feedback when it is
// false; otherwise it calls ShowRewardedAd(index). When the player has earned the reward, the
// reward event is raised with that index. Subscribers add a handler under their own address at
// set-up and remove it at their destroy step:
//   AdsManager::OnRewardUserUpdate.add(this, [this](int index) { RewardFromVideo(index); });
//   AdsManager::OnRewardUserUpdate.remove(this);
// Every subscriber receives every reward and ignores the indices it does not handle (1 and 2
// belong to the player's car, 3 to 5 to the menu).
#include <functional>
#include <memory>
#include <string>

#include "platform/Ads.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace varno {

// A handler of the reward event: takes the reward index.
using OnRewardUserEvent = std::function<void(int)>;

class AdsManager : public Behaviour {
    VARNO_CLASS(AdsManager)
public:
    static AdsManager* Instance() { return sInstance; }

    bool AdsOff = false;  // no ad is requested, shown or reported as loaded
    std::shared_ptr<BannerView> bannerView;
    std::string bannerID;
    std::shared_ptr<InterstitialAd> fullscreenad;
    std::string fullscreenID;
    std::shared_ptr<InterstitialAd> videoad;
    std::string videoadID;
    RewardedVideoAd* rewardedad = nullptr;  // the SDK's own, taken at set-up
    std::string rewardedID;
    int ADIndex = 0;  // reward index of the video being shown

    // The reward event. Only the manager raises it.
    static Event<int> OnRewardUserUpdate;

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDisable() override;

    void RequetFullScreenAD();
    void RequestRewardedAd();
    void RequestVideoAD();
    void Requestbanner();
    void ShowBanner();
    void HideBanner();
    void ShowFullScreenAd();
    void ShowVideoAD();
    void ShowRewardedAd(int index);
    bool IsFullScreenAdLoaded();
    bool IsRewardedAdLoaded();

    // The SDK's callbacks. The reward's type and amount are not used.
    void OnRewardedAdSuccess(std::string type, float amount);
    void OnRewardedAdReady() {}
    void OnRewardedAdCLose() {}
    void OnFullScreenClose() {}
    void OnVideoAdClose();

private:
    static AdsManager* sInstance;
    static bool isCreated;
};

}  // namespace varno
