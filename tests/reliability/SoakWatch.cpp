/*
 * Compares the game just before and just after each frame. The first snapshot is kept in before_;
 * after the frame the objects are checked, then a second snapshot is set against the first to
 * catch the moment the results panel appears. Faults gather by kind, so one that repeats for
 * thousands of frames stays a single entry with a count.
 */
#include "reliability/SoakWatch.h"

#include <cmath>

#include "driving/CarMovement.h"
#include "platform/Engine.h"
#include "profile/ProfileKeys.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator keeps its own count (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace varno::test {
namespace {

// A scene's pools are filled by its set-up, within its first frames.
constexpr long kSetUpFrames = 3;
constexpr long kPositionEvery = 10;
constexpr int kBonusPerSection = 100;

bool finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::size_t liveObjects(const Engine& engine) {
    std::size_t n = 0;
    // Objects already destroyed may still be in the engine's list, so they are left out of the
    // count.
    for (const GameObject* o : engine.objects())
        n += !o->destroyed();
    return n;
}

}  // namespace

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

SoakWatch::DriveState SoakWatch::look() const {
    DriveState s;
    s.results = engine_.find("ResultsPanel") != nullptr;
    s.coins = engine_.store().getInt(keys::coins);
    // Without a car in the scene the drive's figures stay at zero.
    if (const auto* car = engine_.findObjectOfType<CarMovement>()) {
        s.picked = car->coinCount;
        s.doubled = car->coindouble;
        s.metres = car->missionDistance;
    }
    return s;
}

void SoakWatch::beforeFrame() {
    before_ = look();
}

void SoakWatch::afterFrame() {
    ++figures_.frames;
    checkObjects();
    checkResults(look());
}

void SoakWatch::checkObjects() {
    // loads_ starts at -1, so the first watched frame counts as a load. A load seen in frame 100
    // puts the set-up count at frame 103 and the growth checks from 104 on.
    if (engine_.sceneLoads() != loads_) {
        loads_ = engine_.sceneLoads();
        loadFrame_ = figures_.frames;
    }
    const std::size_t count = liveObjects(engine_);
    const int scene = engine_.sceneIndex();
    if (figures_.frames - loadFrame_ == kSetUpFrames) {
        // emplace keeps the count of the scene's first visit, so every later visit is measured
        // against that one and slow growth across reloads cannot move the baseline.
        auto [known, first] = figures_.objects.emplace(scene, count);
        if (!first && known->second != count)
            fault("scene " + std::to_string(scene) + " came back with other objects",
                  std::to_string(known->second) + " then " + std::to_string(count));
    } else if (figures_.frames - loadFrame_ > kSetUpFrames) {
        const auto known = figures_.objects.find(scene);
        if (known != figures_.objects.end() && count > known->second)
            fault("objects were added after the set-up of scene " + std::to_string(scene),
                  std::to_string(known->second) + " grew to " + std::to_string(count));
    }
    if (figures_.frames % kPositionEvery != 0) return;
    for (const GameObject* o : engine_.objects()) {
        if (!o->destroyed() && !finite(o->position())) fault("a position is not finite", o->name);
    }
}

void SoakWatch::checkResults(const DriveState& now) {
    // Only the frame in which the panel appears counts; while it stays open, before_.results is
    // already true and the drive is not counted again.
    if (!now.results || before_.results) return;
    ++figures_.results;
    // For 30 coins doubled over 2500 m, earned is 60 and the bonus 2 * 100 = 200, as whole
    // kilometres count. driveCoins gains 30, bonuses 230, and the balance must rise by 260.
    const long earned = before_.doubled ? 2L * before_.picked : before_.picked;
    const long bonus = before_.metres / 1000 * kBonusPerSection;
    figures_.driveCoins += before_.picked;
    figures_.bonuses += earned - before_.picked + bonus;
    figures_.banked += static_cast<long>(now.coins) - before_.coins;
    if (now.coins - before_.coins != earned + bonus)
        fault("the results banked other coins than the drive earned",
              "banked " + std::to_string(now.coins - before_.coins) + " for " +
                  std::to_string(before_.picked) + (before_.doubled ? " doubled" : "") + " and " +
                  std::to_string(before_.metres) + " m");
    // The first results are skipped and the second set the baseline, which also enters
    // heapLargest, so the largest is never below it.
    if (figures_.results < kWarmUpResults) return;
    const std::size_t heap = heapInUse();
    if (figures_.results == kWarmUpResults) figures_.heapAfterWarmUp = heap;
    figures_.heapLargest = std::max(figures_.heapLargest, heap);
}

void SoakWatch::fault(const std::string& kind, const std::string& detail) {
    // An existing entry is left untouched, which preserves the first frame and detail; the count
    // starts at 0 and is raised below for new and repeated faults alike. Keep changing figures in
    // detail, since a different kind makes a new entry.
    const auto entry =
        faults_
            .emplace(kind,
                     std::make_pair("frame " + std::to_string(figures_.frames) + ": " + detail, 0L))
            .first;
    ++entry->second.second;
}

std::vector<std::string> SoakWatch::faults() const {
    std::vector<std::string> out;
    for (const auto& [kind, seen] : faults_)
        out.push_back(kind + " (" + std::to_string(seen.second) + " times; first at " + seen.first +
                      ")");
    return out;
}

}  // namespace varno::test
