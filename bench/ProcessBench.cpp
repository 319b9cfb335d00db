// Whole headless processes: from the start to the first frame of the menu, and to the first
// frame of a drive (a script loading the gameplay scene), with a Profile already on disk as a
// returning player has; and ten minutes of the autopilot's play for the process's peak memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "Timings.h"
#include "VarnoProcess.h"

namespace varno::bench {
namespace {

constexpr int kStarts = 30;
constexpr long kTenMinutesOfFrames = 36000;
constexpr double kMilliseconds = 1e-3;

class Starts {
public:
    Starts() {
        std::ofstream(dir_.file("drive.txt")) << "scene 1\nstep 1\n";
        runVarno(withFiles({"--headless", "--frames", "1"}));  // the Profile now exists
    }

    // The headless flag and the rest, with this run's Profile and settings files.
    std::vector<std::string> withFiles(std::vector<std::string> arguments) const {
        arguments.insert(arguments.end(), {"--profile", dir_.file("profile.db").string(),
                                           "--settings", dir_.file("settings.json").string()});
        return arguments;
    }
    std::string script() const { return dir_.file("drive.txt").string(); }

    void measure(benchmark::State& state, const std::vector<std::string>& arguments) const {
        Timings timings(static_cast<std::size_t>(state.max_iterations));
        double peakMb = 0.0;
        for (auto _ : state) {
            ProcessRun run;
            timings.measure(state, [&] { run = runVarno(withFiles(arguments)); });
            if (run.exitCode != 0) return state.SkipWithError("varno did not run to its end");
            peakMb = std::max(peakMb, run.peakMb);
        }
        timings.report(state, "wall_ms", kMilliseconds);
        state.counters["peak_rss_mb"] = peakMb;
    }

private:
    TempDir dir_;
};

void BM_ProcessToFirstMenuFrame(benchmark::State& state) {
    Starts starts;
    starts.measure(state, {"--headless", "--frames", "1"});
}
BENCHMARK(BM_ProcessToFirstMenuFrame)
    ->Iterations(kStarts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ProcessToFirstDriveFrame(benchmark::State& state) {
    Starts starts;
    starts.measure(state, {"--headless", "--script", starts.script()});
}
BENCHMARK(BM_ProcessToFirstDriveFrame)
    ->Iterations(kStarts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ProcessAutopilotTenMinutes(benchmark::State& state) {
    Starts starts;
    starts.measure(state,
                   {"--headless", "--autopilot", "--frames", std::to_string(kTenMinutesOfFrames)});
    state.counters["us_per_frame"] =
        state.counters["wall_ms_median"] * 1000.0 / static_cast<double>(kTenMinutesOfFrames);
}
BENCHMARK(BM_ProcessAutopilotTenMinutes)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varno::bench
