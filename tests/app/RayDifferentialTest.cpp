// Seeded autopilot games answer every ray through the road grid as a walk over every box does:
// the hit, its point, distance and object, bit for bit. In one game the test also moves the
// traffic in the middle of frames, between the behaviours' rays: copies switched on and cars
// teleported without a frame in between. And the same seeded game played with the grid and with
// the walk ends in the same state.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameSetup.h"
#include "golden/GameState.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/ProfileTestFiles.h"
#include "scenes/Scenes.h"
#include "world/TrafficGenerator.h"

namespace varno::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kStartEpoch = 3.0e8;
constexpr long kFrames = 20000;

struct Tally {
    long rays = 0;
    long hits = 0;
    long differ = 0;
    long shuffles = 0;
};

class SeededGame {
public:
    explicit SeededGame(std::uint32_t seed) {
        log::setQuiet(true);
        CommandLine cli;
        cli.headless = true;
        cli.autopilot = true;
        cli.seed = seed;
        cli.profile = dir_.file("profile.db");
        engine_ = makeGameEngine(cli, Settings{});
        engine_->clock().set(kStartEpoch);
        pilot_ = std::make_unique<Autopilot>(*engine_, seed);
        engine_->loadScene(kMenuScene);
    }
    ~SeededGame() { log::setQuiet(false); }

    Engine& engine() { return *engine_; }
    void play(long frames) {
        for (long f = 0; f < frames; ++f) {
            pilot_->beforeFrame();
            engine_->frame(kFrame);
        }
    }
    GameState state() { return captureState(*engine_, pilot_->tally()); }

private:
    TempDir dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Autopilot> pilot_;
};

// Compares each ray's answer with the walk over every box.
void compareEveryRay(Engine& engine, Tally& tally) {
    Physics& physics = engine.physics();
    physics.watchRays([&physics, &tally](const Vec3& origin, const Vec3& direction, float length,
                                         bool found, const RaycastHit& hit) {
        RaycastHit every;
        const bool expected = physics.raycastEveryBox(origin, direction, length, every);
        ++tally.rays;
        tally.hits += found ? 1 : 0;
        const bool same =
            found == expected &&
            (!found || (hit.collider == every.collider && hit.object == every.object &&
                        hit.point == every.point && hit.distance == every.distance));
        tally.differ += same ? 0 : 1;
    });
}

// Every few rays, mid-frame: the car just hit jumps ahead, and a pooled copy is switched on
// somewhere on the road.
void shuffleTrafficBetweenRays(Engine& engine, Tally& tally) {
    Physics& physics = engine.physics();
    physics.watchRays([&engine, &physics, &tally](const Vec3& origin, const Vec3& direction,
                                                  float length, bool found, const RaycastHit& hit) {
        RaycastHit every;
        const bool expected = physics.raycastEveryBox(origin, direction, length, every);
        ++tally.rays;
        tally.hits += found ? 1 : 0;
        const bool same = found == expected &&
                          (!found || (hit.collider == every.collider && hit.point == every.point &&
                                      hit.distance == every.distance));
        tally.differ += same ? 0 : 1;
        if (tally.rays % 5 == 0 && found && hit.tag() == "trafficcar") {
            hit.object->setPosition(hit.object->position() + Vec3(0.0f, 0.0f, 30.0f));
            ++tally.shuffles;
        }
        if (tally.rays % 7 == 0)
            if (auto* traffic = engine.findObjectOfType<TrafficGenerator>())
                for (GameObject* copy : traffic->trafficList2)
                    if (copy && !copy->activeSelf()) {
                        copy->setPosition(
                            Vec3(0.0f, 0.0f, 20.0f + static_cast<float>(tally.rays % 80)));
                        copy->setActive(true);
                        ++tally.shuffles;
                        break;
                    }
    });
}

struct Case {
    std::uint32_t seed;
    bool shuffle;
};

class RayDifferentialTest : public ::testing::TestWithParam<Case> {};

TEST_P(RayDifferentialTest, EveryRayAnswersAsTheWalkOverEveryBox) {
    SeededGame game(GetParam().seed);
    Tally tally;
    if (GetParam().shuffle) {
        shuffleTrafficBetweenRays(game.engine(), tally);
    } else {
        compareEveryRay(game.engine(), tally);
    }
    game.play(kFrames);
    EXPECT_EQ(tally.differ, 0) << "of " << tally.rays << " rays";
    EXPECT_GT(tally.rays, 100000) << "the game should drive most of its frames";
    EXPECT_GT(tally.hits, 500) << "the rays should meet the traffic and the road now and then";
    if (GetParam().shuffle) {
        EXPECT_GT(tally.shuffles, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RayDifferentialTest,
                         ::testing::Values(Case{7, false}, Case{21, false}, Case{7, true}),
                         [](const auto& info) {
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.shuffle ? "Shuffled" : "");
                         });

// Two engines alive at once would share the game's statics: the games are played one after the
// other.
std::vector<std::uint64_t> playedInParts(bool broadPhase) {
    SeededGame game(7);
    game.engine().physics().useBroadPhase(broadPhase);
    std::vector<std::uint64_t> hashes;
    for (int part = 0; part < 8; ++part) {
        game.play(kFrames / 8);
        hashes.push_back(game.state().hash());
    }
    return hashes;
}

TEST(RayDifferential, TheSameSeededGameWithTheGridAndWithTheWalkEndsAlike) {
    EXPECT_EQ(playedInParts(true), playedInParts(false));
}

}  // namespace
}  // namespace varno::test
