// The Profile on disk in the running game (the menu loaded): a frame with a purchase as the garage
// makes one (the balance read, then the new balance and the upgraded stat written) and the commit
// that takes both to the file in one transaction; a frame with no change, which must touch the file
// not at all; and a read.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "GameOnDisk.h"
#include "Timings.h"
#include "profile/ProfileKeys.h"
#include "scenes/Scenes.h"

namespace varno::bench {
namespace {

constexpr int kFrames = 20000;
// The game folds the journal into the file at scene loads; a long run of writes needs the same.
constexpr int kWritesPerCheckpoint = 500;
constexpr int kPrice = 100;
constexpr int kBalance = 10000000;  // enough for every purchase of the run
constexpr double kMicroseconds = 1e-6;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The read and write calls this process has made so far (the kernel's count).
long fileCalls() {
    std::ifstream io("/proc/self/io");
    std::string name;
    long value = 0;
    long calls = 0;
    while (io >> name >> value)
        if (name == "syscr:" || name == "syscw:") calls += value;
    return calls;
}

// Size and modification time of the profile and its journal.
std::string fileMark(const std::string& path) {
    std::string mark;
    for (const char* suffix : {"", "-wal"}) {
        struct stat s {};
        ::stat((path + suffix).c_str(), &s);
        mark += std::to_string(s.st_size) + "@" + std::to_string(s.st_mtim.tv_sec) + "." +
                std::to_string(s.st_mtim.tv_nsec) + " ";
    }
    return mark;
}

struct MenuOnDisk : GameOnDisk {
    MenuOnDisk() {
        engine->loadScene(kMenuScene);
        step(10);
        engine->store().setInt(keys::coins, kBalance);
        step(1);
    }
    std::string path() const { return dir.file("profile.db").string(); }
};

void BM_ProfileWritePurchase(benchmark::State& state) {
    MenuOnDisk game;
    ProfileStore& store = game.engine->store();
    const std::string_view stat = keys::carKey(0, keys::CarKey::Speed);
    Timings timings(kFrames);
    int done = 0;
    // Each purchase changes both values, so both reach the file at the frame's commit.
    for (auto _ : state) {
        timings.measure(state, [&] {
            {
                Engine::CallScope click(*game.engine);
                store.setInt(keys::coins, store.getInt(keys::coins) - kPrice);
                store.setFloat(stat, store.getFloat(stat) + 0.1f);
            }
            game.engine->frame(kFrameSeconds);
        });
        if (++done % kWritesPerCheckpoint == 0) store.checkpoint();
    }
    timings.report(state, "purchase_us", kMicroseconds);
    state.counters["unsaved"] = store.writable() ? 0 : 1;
}
BENCHMARK(BM_ProfileWritePurchase)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The counters say what the frames did to the file: the read and write calls of the whole
// process over all the frames, and whether the profile or its journal changed at all.
void BM_ProfileFrameWithoutWrites(benchmark::State& state) {
    MenuOnDisk game;
    const std::string before = fileMark(game.path());
    // Reading the count takes calls of its own: those of one reading with nothing between.
    const long first = fileCalls();
    const long reading = fileCalls() - first;
    const long callsBefore = fileCalls();
    for (auto _ : state)
        game.engine->frame(kFrameSeconds);
    const long calls = fileCalls() - callsBefore - reading;
    state.counters["file_calls"] = static_cast<double>(calls);
    state.counters["file_changed"] = fileMark(game.path()) == before ? 0 : 1;
    state.counters["objects"] = static_cast<double>(game.engine->objects().size());
}
BENCHMARK(BM_ProfileFrameWithoutWrites)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_ProfileRead(benchmark::State& state) {
    MenuOnDisk game;
    const ProfileStore& store = game.engine->store();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getInt(keys::coins));
}
BENCHMARK(BM_ProfileRead);

}  // namespace
}  // namespace varno::bench
