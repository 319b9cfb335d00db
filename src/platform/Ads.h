#pragma once
// The mobile advertising SDK as the game sees it, and the local provider used on desktop and in
// tests. The SDK hands out ad objects: interstitials (one per request, shown once), its single
// rewarded video, and banners. Their events are raised on the main thread, from update(), which
// the engine calls at the start of every frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace varno {

// Options sent with an ad request.
struct AdRequest {
    bool childDirected = false;  // tagged for child-directed treatment
};

// What the network says a watched video earned.
struct AdReward {
    std::string type;
    float amount = 0.0f;
};

// A full-screen ad for one ad unit: loaded by one request, shown at most once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Event<> onAdClosed;
};

// The network's single rewarded video. Each request names the ad unit; a shown video must be
// requested again before it can be shown again.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    virtual void loadAd(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Event<> onAdLoaded;
    Event<const AdReward&> onAdRewarded;  // the player watched it to the end
    Event<> onAdClosed;                   // after onAdRewarded when it was watched
};

enum class BannerSize { Standard };  // 320 x 50
enum class AdPosition { Top, Bottom };

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual RewardedVideoAd& rewardedVideo() = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                                     AdPosition position) = 0;
    // Finishes loads and raises the events that are due; realDt is unscaled (ads load while
    // the game is paused).
    virtual void update(float realDt) = 0;
};

enum class AdKind { Interstitial, Rewarded };

// A network of our own that fills every request of a kind (or none of that kind), `loadDelay`
// real seconds after it is made; with no delay the ad is loaded before the request returns. A
// shown ad covers the game until the player finishes or closes it. Its events are raised from
// update(), so they reach the game during a frame, never inside the call that caused them.
class LocalAds final : public AdsSdk {
public:
    float loadDelay = 0.0f;

    LocalAds();
    ~LocalAds() override;

    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    RewardedVideoAd& rewardedVideo() override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                             AdPosition position) override;
    void update(float realDt) override;

    // Console and tests.
    // true: every ad of that kind not on screen is loaded now, and requests are filled;
    // false: what is loaded is dropped, and requests fail.
    void setFill(AdKind kind, bool fill);
    void finish();                // the ad on screen is watched to the end
    void close();                 // the ad on screen is closed early
    const char* showing() const;  // "none", "rewarded" or "interstitial"
    int requests() const { return requests_; }
    int childDirectedRequests() const { return childDirectedRequests_; }
    bool childDirected() const { return childDirected_; }  // the tag of the last request
    bool bannerVisible() const { return bannerVisible_; }

private:
    class Ad;  // a full-screen ad of this network
    class Interstitial;
    class RewardedVideo;
    class Banner;

    void requested(const AdRequest& request);
    void later(std::shared_ptr<Ad> ad, void (Ad::*callback)());
    void endShow(bool watched);
    bool& fill(AdKind kind) { return fill_[kind == AdKind::Rewarded ? 1 : 0]; }

    std::shared_ptr<RewardedVideo> rewarded_;
    std::vector<std::weak_ptr<Ad>> ads_;  // every full-screen ad alive, the rewarded one first
    std::shared_ptr<Ad> onScreen_;
    struct Due {
        std::shared_ptr<Ad> ad;
        void (Ad::*callback)();
    };
    std::vector<Due> due_;
    bool fill_[2] = {true, true};
    int requests_ = 0;
    int childDirectedRequests_ = 0;
    bool childDirected_ = false;
    bool bannerVisible_ = false;
};

}  // namespace varno
