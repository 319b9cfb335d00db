#include "platform/Ads.h"

namespace varno {

void LocalAds::initialize(const std::string&) {}

void LocalAds::request(AdKind kind, const std::string&, bool childDirected) {
    ++requests_;
    childDirected_ = childDirected;
    Slot& s = slot(kind);
    if (s.loaded) return;
    if (!s.fill) {
        due_.push_back([this, kind] {
            if (callbacks_.failedToLoad) callbacks_.failedToLoad(kind, "no fill");
        });
        return;
    }
    if (loadDelay <= 0.0f) {
        s.loaded = true;
        due_.push_back([this, kind] {
            if (callbacks_.loaded) callbacks_.loaded(kind);
        });
        return;
    }
    s.pending = true;
    s.wait = loadDelay;
}

bool LocalAds::isLoaded(AdKind kind) const { return slot(kind).loaded; }

void LocalAds::show(AdKind kind) {
    Slot& s = slot(kind);
    if (!s.loaded || onScreen_) return;
    s.loaded = false;
    onScreen_ = true;
    onScreenKind_ = kind;
    if (callbacks_.opened) callbacks_.opened(kind);
}

void LocalAds::requestBanner(const std::string&, bool childDirected) {
    ++requests_;
    childDirected_ = childDirected;
}

void LocalAds::update(float realDt) {
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        Slot& s = slot(kind);
        if (!s.pending) continue;
        s.wait -= realDt;
        if (s.wait > 0.0f) continue;
        s.pending = false;
        if (!s.fill) continue;
        s.loaded = true;
        if (callbacks_.loaded) callbacks_.loaded(kind);
    }
    if (due_.empty()) return;
    auto now = std::move(due_);
    due_.clear();
    for (auto& f : now) f();
}

void LocalAds::setFill(AdKind kind, bool fill) {
    Slot& s = slot(kind);
    s.fill = fill;
    s.pending = false;
    if (fill && !s.loaded) due_.push_back([this, kind] {
        if (callbacks_.loaded) callbacks_.loaded(kind);
    });
    s.loaded = fill;
}

void LocalAds::endShow(bool watched) {
    if (!onScreen_) return;
    onScreen_ = false;
    if (watched && onScreenKind_ == AdKind::Rewarded && callbacks_.rewarded) callbacks_.rewarded(1);
    if (callbacks_.closed) callbacks_.closed(onScreenKind_);
}

void LocalAds::finish() { endShow(true); }
void LocalAds::close() { endShow(false); }

const char* LocalAds::showing() const {
    if (!onScreen_) return "none";
    return onScreenKind_ == AdKind::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace varno
