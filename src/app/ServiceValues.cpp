/*
 * Supplies the nodes behind the console's `@service.value` paths. serviceValue() picks a helper by
 * the root and the first member, and an Invalid node coming back from it becomes the error text.
 * The nodes hold references or pointers into the engine and read them when asked, so they show the
 * current value each time but must not outlive the engine.
 */
#include "app/ServiceValues.h"

#include "platform/Engine.h"

namespace varno {
namespace {

template <class T>
Node settable(T& ref) {
    return detail::nodeOf(ref);
}

// Without a setter the leaf can only be read.
Node readOnly(std::function<Value()> get) { return Node::leaf(std::move(get)); }

Node timeValue(Engine& e, const std::string& name) {
    Time& t = e.time();
    if (name == "scale")
        return Node::leaf([&t] { return Value(t.timeScale); },
                          [&t](std::string_view text, std::string& error) {
                              float v;
                              // The comparison is written as !(v >= 0) so that NaN, for which
                              // every comparison is false, is refused as well. Both 0 and 100 are
                              // accepted; a refused text leaves the time scale as it was.
                              if (!parseFloat(text, v) || !(v >= 0.0f) || v > 100.0f) {
                                  error = "time scale '" + std::string(text) +
                                          "' is not a number from 0 to 100";
                                  return false;
                              }
                              t.timeScale = v;
                              return true;
                          });
    if (name == "frame") return readOnly([&t] { return Value(static_cast<int>(t.frameCount)); });
    if (name == "realtime") return readOnly([&t] { return Value(static_cast<float>(t.realtime)); });
    if (name == "time") return readOnly([&t] { return Value(static_cast<float>(t.time)); });
    if (name == "deltaTime") return readOnly([&t] { return Value(t.deltaTime); });
    return {};
}

// The key is captured by value because the node outlives the parsed path it came from. This node
// is never Invalid, so a profile path does not end in the "unknown value" error, whatever its key.
Node profileValue(Engine& e, const std::string& key) {
    return readOnly([&e, key] {
        const StoredValue v = e.store().get(key);
        return v.kind == StoredKind::Float ? Value(v.f) : Value(v.i);
    });
}

// Null when the engine runs with another implementation of the interface; the values that depend
// on it are then reported as unknown.
LocalAds* localAds(Engine& e) { return dynamic_cast<LocalAds*>(&e.ads()); }
LocalServiceControl* localServices(Engine& e) {
    return dynamic_cast<LocalServiceControl*>(&e.services());
}

Node adsValue(Engine& e, const std::string& name) {
    LocalAds* ads = localAds(e);
    if (!ads) return {};
    if (name == "showing") return readOnly([ads] { return Value(std::string(ads->showing())); });
    if (name == "requests") return readOnly([ads] { return Value(ads->requests()); });
    if (name == "childDirected") return readOnly([ads] { return Value(ads->childDirected()); });
    if (name == "banner") return readOnly([ads] { return Value(ads->bannerVisible()); });
    return {};
}

Node servicesValue(Engine& e, const std::string& name) {
    LocalServiceControl* s = localServices(e);
    if (!s) return {};
    if (name == "signedIn") return readOnly([&e] { return Value(e.services().authenticated()); });
    if (name == "leaderboard") return readOnly([s] { return Value(static_cast<int>(s->lastScore())); });
    if (name == "achievements") {
        Node n;
        n.kind = Node::Kind::List;
        n.count = [s] { return s->completed().size(); };
        // The index is not checked here, so the caller keeps it below count(). The id is copied
        // into the leaf, which therefore keeps its text even if the list changes later.
        n.at = [s](std::size_t i) {
            const std::string id = s->completed()[i];
            return Node::leaf([id] { return Value(id); });
        };
        return n;
    }
    if (name == "leaderboardShown") return readOnly([s] { return Value(s->leaderboardShown()); });
    if (name == "achievementsShown") return readOnly([s] { return Value(s->achievementsShown()); });
    return {};
}

}  // namespace

// `consumed` tells the caller how many steps of the path were used up here, so that it can go on
// with the rest: 0 for `@clipboard`, which is a value by itself, and 1 for `@time.scale`.
Node serviceValue(Engine& e, const ParsedPath& path, std::size_t& consumed, std::string& error) {
    consumed = 0;
    const std::string& root = path.root;
    if (root == "clipboard") return settable(e.clipboard);
    // An index directly after the root, as in `@time[0]`, is refused just like a bare `@time`.
    if (path.steps.empty() || path.steps[0].kind != PathStep::Kind::Member) {
        error = "'@" + root + "' needs a member, e.g. @time.scale";
        return {};
    }
    consumed = 1;
    const std::string& name = path.steps[0].name;
    Node n;
    if (root == "time") n = timeValue(e, name);
    else if (root == "audio" && name == "paused") n = settable(e.audio().paused);
    else if (root == "scene" && name == "index") n = readOnly([&e] { return Value(e.sceneIndex()); });
    else if (root == "quality" && name == "level") n = settable(e.qualityLevel);
    else if (root == "screen" && name == "width") n = settable(e.screen().width);
    else if (root == "screen" && name == "height") n = settable(e.screen().height);
    else if (root == "app" && name == "quit") n = settable(e.quitRequested);
    else if (root == "clock" && name == "epoch") n = readOnly([&e] { return Value(e.clock().nowSeconds()); });
    else if (root == "profile") n = profileValue(e, name);
    else if (root == "ads") n = adsValue(e, name);
    else if (root == "services") n = servicesValue(e, name);
    // Reached by an unknown root, an unknown member and a service that is not the local one alike,
    // since n stays or comes back Invalid in each case.
    if (n.kind == Node::Kind::Invalid) error = "unknown value '@" + root + "." + name + "'";
    return n;
}

}  // namespace varno
