/*
 * Simulates an ad network in memory, with loading delay, fill switches and one full-screen slot.
 * Requests move an ad through its states, while the matching events go into a queue that update()
 * empties on a later call. The ads share the network's counters, its queue and its onScreen_ slot.
 * Ads and banners hold a plain reference to the network, so it must outlive their use.
 */
#include "platform/Ads.h"

#include <algorithm>

namespace varno {

// The life of one full-screen ad: requested, loading for the network's delay, loaded, on screen,
// and back to idle once finished or closed (a shown ad needs a new request).
class LocalAds::Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(LocalAds& network, AdKind kind) : network_(network), kind_(kind) {}
    virtual ~Ad() = default;

    AdKind kind() const { return kind_; }
    bool ready() const { return state_ == State::Loaded; }

    void request(const AdRequest& request) {
        // Counted before the state is looked at, so a request for an ad already loaded or on
        // screen still adds to the totals.
        network_.requested(request);
        if (state_ == State::Loaded || state_ == State::Shown) return;
        if (!network_.fill(kind_)) {
            state_ = State::Idle;
            return;
        }
        if (network_.loadDelay > 0.0f) {
            // A second request during loading comes through here too and starts the delay again.
            state_ = State::Loading;
            wait_ = network_.loadDelay;
            return;
        }
        becomeLoaded();
    }

    void present() {
        // Only one ad can hold the screen; showing one that is not loaded, or while another is up,
        // does nothing.
        if (state_ != State::Loaded || network_.onScreen_) return;
        state_ = State::Shown;
        // The slot shares ownership, so the ad stays alive on screen even if the game lets go of
        // it. This needs ads created through make_shared.
        network_.onScreen_ = shared_from_this();
    }

    void tick(float realDt) {
        if (state_ != State::Loading) return;
        // With a delay of 0.5 and frames of 0.2, the wait falls to 0.3, 0.1 and then below 0, so
        // the third update loads the ad.
        wait_ -= realDt;
        if (wait_ > 0.0f) return;
        if (network_.fill(kind_))
            becomeLoaded();
        else
            state_ = State::Idle;
    }

    void fillChanged(bool fill) {
        // An ad on screen is left to finish. Otherwise turning fill off also ends a load in
        // progress, and turning it on loads even an ad that was not requested.
        if (state_ == State::Shown) return;
        if (!fill)
            state_ = State::Idle;
        else if (state_ != State::Loaded)
            becomeLoaded();
    }

    void leftScreen() { state_ = State::Idle; }

    // Events, raised from update().
    virtual void raiseLoaded() {}
    virtual void raiseWatched() {}
    virtual void raiseClosed() = 0;

private:
    enum class State { Idle, Loading, Loaded, Shown };

    void becomeLoaded() {
        // The state changes at once and the event follows from update(), so isLoaded() can be true
        // before onAdLoaded is raised.
        state_ = State::Loaded;
        network_.later(shared_from_this(), &Ad::raiseLoaded);
    }

    LocalAds& network_;
    AdKind kind_;
    State state_ = State::Idle;
    float wait_ = 0.0f;
};

class LocalAds::Interstitial final : public InterstitialAd, public Ad {
public:
    explicit Interstitial(LocalAds& network) : Ad(network, AdKind::Interstitial) {}
    void loadAd(const AdRequest& r) override { request(r); }
    bool isLoaded() const override { return ready(); }
    void show() override { present(); }
    void raiseClosed() override { onAdClosed.raise(); }
};

class LocalAds::RewardedVideo final : public RewardedVideoAd, public Ad {
public:
    explicit RewardedVideo(LocalAds& network) : Ad(network, AdKind::Rewarded) {}
    void loadAd(const AdRequest& r, const std::string&) override { request(r); }
    bool isLoaded() const override { return ready(); }
    void show() override { present(); }
    void raiseLoaded() override { onAdLoaded.raise(); }
    void raiseWatched() override { onAdRewarded.raise(AdReward{"reward", 1.0f}); }
    void raiseClosed() override { onAdClosed.raise(); }
};

class LocalAds::Banner final : public BannerView {
public:
    explicit Banner(LocalAds& network) : network_(network) {}
    // A banner request is only counted; it has no loading state and raises no events.
    void loadAd(const AdRequest& request) override { network_.requested(request); }
    void show() override { network_.bannerVisible_ = true; }
    void hide() override { network_.bannerVisible_ = false; }

private:
    LocalAds& network_;
};

// The network is still under construction here, which is fine because the ad only stores the
// reference.
LocalAds::LocalAds() : rewarded_(std::make_shared<RewardedVideo>(*this)) {
    ads_.push_back(rewarded_);
}

LocalAds::~LocalAds() = default;

std::shared_ptr<InterstitialAd> LocalAds::createInterstitial(const std::string&) {
    // The list holds weak pointers, so entries of released interstitials are swept out before a
    // new one is added.
    std::erase_if(ads_, [](const std::weak_ptr<Ad>& ad) { return ad.expired(); });
    auto ad = std::make_shared<Interstitial>(*this);
    ads_.push_back(ad);
    return ad;
}

RewardedVideoAd& LocalAds::rewardedVideo() {
    return *rewarded_;
}

std::shared_ptr<BannerView> LocalAds::createBanner(const std::string&, BannerSize, AdPosition) {
    return std::make_shared<Banner>(*this);
}

void LocalAds::requested(const AdRequest& request) {
    ++requests_;
    if (request.childDirected) ++childDirectedRequests_;
    childDirected_ = request.childDirected;
}

void LocalAds::later(std::shared_ptr<Ad> ad, void (Ad::*callback)()) {
    due_.push_back({std::move(ad), callback});
}

void LocalAds::update(float realDt) {
    // Ticking queues events without calling handlers, so no handler can add to ads_ during this
    // loop.
    for (const auto& weak : ads_)
        if (auto ad = weak.lock()) ad->tick(realDt);
    if (due_.empty()) return;
    // Handlers may show or request ads, which queues more events: those wait for the next frame.
    const std::vector<Due> now = std::move(due_);
    due_.clear();
    // Each entry owns its ad, which keeps it alive through the call even if a handler drops the
    // last other pointer.
    for (const Due& d : now)
        ((*d.ad).*d.callback)();
}

void LocalAds::setFill(AdKind kind, bool on) {
    fill(kind) = on;
    for (const auto& weak : ads_)
        if (auto ad = weak.lock(); ad && ad->kind() == kind) ad->fillChanged(on);
}

void LocalAds::endShow(bool watched) {
    if (!onScreen_) return;
    // The slot is emptied before the events go out, so a handler of onAdClosed can show another
    // ad.
    std::shared_ptr<Ad> ad = std::move(onScreen_);
    onScreen_.reset();
    ad->leftScreen();
    // Queue order is delivery order: the reward must go in before the close. For an interstitial
    // this call does nothing.
    if (watched) later(ad, &Ad::raiseWatched);
    later(ad, &Ad::raiseClosed);
}

void LocalAds::finish() {
    endShow(true);
}
void LocalAds::close() {
    endShow(false);
}

const char* LocalAds::showing() const {
    if (!onScreen_) return "none";
    return onScreen_->kind() == AdKind::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace varno
