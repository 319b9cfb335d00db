#pragma once
// The mobile advertising SDK as the game sees it, and the local provider used on desktop and in
// tests. Callbacks arrive on the main thread, during the engine's frame.
#include <functional>
#include <string>
#include <vector>

namespace varno {

enum class AdKind { Interstitial, Rewarded };

struct AdCallbacks {
    std::function<void(AdKind)> loaded;
    std::function<void(AdKind, const std::string&)> failedToLoad;
    std::function<void(AdKind)> opened;
    std::function<void(AdKind)> closed;
    std::function<void(int amount)> rewarded;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual void setCallbacks(AdCallbacks callbacks) = 0;
    virtual void request(AdKind kind, const std::string& unitId, bool childDirected) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;
    virtual void requestBanner(const std::string& unitId, bool childDirected) = 0;
    virtual void showBanner(bool visible) = 0;
    // Delivers due callbacks; realDt is unscaled (ads load while the game is paused).
    virtual void update(float realDt) = 0;
};

// Fills every request (or none), after `loadDelay` real seconds; a shown ad stays on screen until
// it is finished or closed.
class LocalAds : public AdsSdk {
public:
    float loadDelay = 0.0f;

    void initialize(const std::string& appId) override;
    void setCallbacks(AdCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void request(AdKind kind, const std::string& unitId, bool childDirected) override;
    bool isLoaded(AdKind kind) const override;
    void show(AdKind kind) override;
    void requestBanner(const std::string& unitId, bool childDirected) override;
    void showBanner(bool visible) override { bannerVisible_ = visible; }
    void update(float realDt) override;

    // Console and tests.
    void setFill(AdKind kind, bool fill);  // true: loaded now; false: requests fail, drops it
    void finish();                          // the ad on screen is watched to the end
    void close();                           // closed early
    const char* showing() const;            // "none", "rewarded" or "interstitial"
    int requests() const { return requests_; }
    bool childDirected() const { return childDirected_; }
    bool bannerVisible() const { return bannerVisible_; }

private:
    struct Slot {
        bool fill = true;
        bool loaded = false;
        bool pending = false;
        float wait = 0.0f;
    };
    Slot& slot(AdKind k) { return k == AdKind::Rewarded ? rewarded_ : interstitial_; }
    const Slot& slot(AdKind k) const { return k == AdKind::Rewarded ? rewarded_ : interstitial_; }
    void endShow(bool watched);

    AdCallbacks callbacks_;
    Slot interstitial_, rewarded_;
    bool onScreen_ = false;
    AdKind onScreenKind_ = AdKind::Interstitial;
    int requests_ = 0;
    bool childDirected_ = false;
    bool bannerVisible_ = false;
    std::vector<std::function<void()>> due_;
};

}  // namespace varno
