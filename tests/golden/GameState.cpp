/*
 * Reduces a running game to three 64-bit digests plus plain counters. captureState reads the
 * profile store, the objects and the engine's clock and scene, then digests each part on its own,
 * so that a difference between two captures points to one part. GameState::hash folds the three
 * digests into one. The order in which values are fed is part of each digest.
 */
#include "golden/GameState.h"

#include <array>
#include <string_view>

#include "driving/CarMovement.h"
#include "golden/Digest.h"
#include "platform/Engine.h"

namespace varno::test {
namespace {

// The tags of what drives, lies or stands on the road and moves with the game's rules.
constexpr std::array<std::string_view, 9> kRoadTags = {"mycar",     "trafficcar", "policecar",
                                                       "coin",      "Energy",     "MonsterPower",
                                                       "TankPower", "BikePower",  "JetPower"};

// An object inactive in the hierarchy or already destroyed is left out, so a pooled copy counts
// only while it is in play.
bool onRoad(const GameObject& o) {
    if (o.destroyed() || !o.activeInHierarchy()) return false;
    for (std::string_view tag : kRoadTags)
        if (o.tag == tag) return true;
    return false;
}

}  // namespace

std::uint64_t GameState::hash() const {
    return Digest().add(profile).add(positions).add(counters).value();
}

std::uint64_t profileDigest(const ProfileStore& store) {
    Digest d;
    for (const std::string& key : store.keys()) {
        // The kind goes in before the value because integer 0 and float 0.0 feed the same eight
        // zero bytes.
        const StoredValue v = store.get(key);
        d.add(key).add(static_cast<int>(v.kind));
        if (v.kind == StoredKind::Float)
            d.add(v.f);
        else
            d.add(v.i);
    }
    return d.value();
}

std::uint64_t positionsDigest(const Engine& engine) {
    Digest d;
    for (const GameObject* o : engine.objects()) {
        if (!onRoad(*o)) continue;
        const Vec3 p = o->position();
        d.add(o->tag).add(p.x).add(p.y).add(p.z);
    }
    return d.value();
}

Counters countersOf(Engine& engine, const Autopilot::Tally& tally) {
    Counters c;
    c.scene = engine.sceneIndex();
    c.frames = engine.time().frameCount;
    c.time = engine.time().time;
    // Without a CarMovement, distance, coins and kills keep their zero defaults.
    if (const auto* car = engine.findObjectOfType<CarMovement>()) {
        c.distance = car->mainDist;
        c.coins = car->coinCount;
        c.kills = car->missionkill;
    }
    c.tally = tally;
    return c;
}

// A counter added here needs a row in fields() of GoldenTable.cpp too, or its drift cannot be
// named.
std::uint64_t countersDigest(const Counters& c) {
    const Autopilot::Tally& t = c.tally;
    return Digest()
        .add(c.scene)
        .add(static_cast<std::int64_t>(c.frames))
        .add(c.time)
        .add(c.distance)
        .add(c.coins)
        .add(c.kills)
        .add(t.drives)
        .add(t.continues)
        .add(t.results)
        .add(t.menus)
        .add(t.laneChanges)
        .value();
}

GameState captureState(Engine& engine, const Autopilot::Tally& tally) {
    GameState s;
    s.profile = profileDigest(engine.store());
    s.positions = positionsDigest(engine);
    // The figures come first: the counters digest is computed from them.
    s.figures = countersOf(engine, tally);
    s.counters = countersDigest(s.figures);
    return s;
}

}  // namespace varno::test
