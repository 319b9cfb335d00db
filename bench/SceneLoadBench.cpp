// Scene loads as the player meets them: the menu's play and the results' replay. A load is
// measured with the frame after it, whose set-ups fill the pools: what the player waits for.
#include <benchmark/benchmark.h>

#include "GameOnDisk.h"
#include "Timings.h"
#include "scenes/Scenes.h"

namespace varno::bench {
namespace {

constexpr int kSettleFrames = 3;
constexpr int kLoads = 300;
constexpr double kMilliseconds = 1e-3;

void measureLoads(benchmark::State& state, int fromScene) {
    GameOnDisk game;
    Timings timings(kLoads);
    for (auto _ : state) {
        game.engine->loadScene(fromScene);
        game.step(kSettleFrames);
        timings.measure(state, [&game] {
            game.engine->loadScene(kGameplayScene);
            game.step(1);
        });
    }
    timings.report(state, "load_ms", kMilliseconds);
    state.counters["objects"] = static_cast<double>(game.engine->objects().size());
}

void BM_SceneLoadMenuToGameplay(benchmark::State& state) {
    measureLoads(state, kMenuScene);
}
BENCHMARK(BM_SceneLoadMenuToGameplay)
    ->Iterations(kLoads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SceneLoadGameplayToGameplay(benchmark::State& state) {
    measureLoads(state, kGameplayScene);
}
BENCHMARK(BM_SceneLoadGameplayToGameplay)
    ->Iterations(kLoads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varno::bench
