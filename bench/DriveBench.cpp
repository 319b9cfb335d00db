// One frame of a dense drive, and the same frame against the size of the traffic pools.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "DenseDrive.h"
#include "Timings.h"
#include "support/AllocationCounter.h"

namespace varno::bench {
namespace {

constexpr int kScenePoolAmount = 10;  // what the gameplay scene sets
// Two seconds, for every size of pool: the road fills, the labels reach their sizes, the effect
// pools cycle, and the copies placed at random settle: one placed close behind another slows down,
// and the one ahead speeds up and moves aside. A road measured before it settles costs more a
// vehicle, the more copies it holds, so every size is measured after the same drive.
constexpr int kWarmUpFrames = 120;
constexpr double kMicroseconds = 1e-6;

// Counters: frame_us_median / _p99, allocs (in all measured frames) and allocs_per_frame,
// vehicles (on the road, mean per frame), objects (in the scene), ns_per_vehicle (the median frame
// over the vehicles).
void measureFrames(benchmark::State& state, DenseDrive& drive) {
    Timings timings(static_cast<std::size_t>(state.max_iterations));
    std::size_t allocations = 0;
    double vehicles = 0.0;
    for (auto _ : state) {
        drive.keepDense();
        timings.measure(state, [&drive, &allocations] {
            test::AllocationCounter counting;
            drive.frame();
            allocations += counting.count();
        });
        vehicles += drive.vehiclesOnRoad();
    }
    const auto frames = static_cast<double>(state.iterations());
    timings.report(state, "frame_us", kMicroseconds);
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["vehicles"] = vehicles / frames;
    state.counters["objects"] = static_cast<double>(drive.sceneObjects());
    state.counters["ns_per_vehicle"] =
        state.counters["frame_us_median"] * 1000.0 / std::max(1.0, vehicles / frames);
}

void BM_DenseDriveFrame(benchmark::State& state) {
    DenseDrive drive(kScenePoolAmount, state.range(0) != 0, kWarmUpFrames);
    measureFrames(state, drive);
}
BENCHMARK(BM_DenseDriveFrame)->ArgName("turbo")->Arg(0)->Arg(1)->Iterations(20000)->UseManualTime();

// Bigger pools make slower frames: fewer of them are measured.
void BM_DriveFrameByPoolAmount(benchmark::State& state) {
    const int poolAmount = static_cast<int>(state.range(0));
    DenseDrive drive(poolAmount, false, kWarmUpFrames);
    measureFrames(state, drive);
}
BENCHMARK(BM_DriveFrameByPoolAmount)
    ->ArgName("poolAmount")
    ->Arg(10)
    ->Iterations(5000)
    ->UseManualTime();
BENCHMARK(BM_DriveFrameByPoolAmount)
    ->ArgName("poolAmount")
    ->Arg(100)
    ->Iterations(200)
    ->UseManualTime();
BENCHMARK(BM_DriveFrameByPoolAmount)
    ->ArgName("poolAmount")
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime();

// The road grows with the pools: the copies come back over a stretch as many times longer as the
// pools are larger, so that the traffic is as dense as in the scene and a frame's cost per
// vehicle shows whether the frame grows linearly.
void BM_DriveFrameOnGrowingRoad(benchmark::State& state) {
    const int poolAmount = static_cast<int>(state.range(0));
    const float stretch = static_cast<float>(poolAmount) / kScenePoolAmount;
    DenseDrive drive(poolAmount, false, kWarmUpFrames, stretch);
    measureFrames(state, drive);
}
BENCHMARK(BM_DriveFrameOnGrowingRoad)
    ->ArgName("poolAmount")
    ->Arg(10)
    ->Iterations(5000)
    ->UseManualTime();
BENCHMARK(BM_DriveFrameOnGrowingRoad)
    ->ArgName("poolAmount")
    ->Arg(100)
    ->Iterations(500)
    ->UseManualTime();
BENCHMARK(BM_DriveFrameOnGrowingRoad)
    ->ArgName("poolAmount")
    ->Arg(1000)
    ->Iterations(50)
    ->UseManualTime();

}  // namespace
}  // namespace varno::bench
