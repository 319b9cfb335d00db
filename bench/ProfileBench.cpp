// The Profile on disk: a purchase as the garage makes one (the balance read, then the new balance
// and the upgraded stat written, each reaching the file before the call returns), and a read.
#include <benchmark/benchmark.h>

#include "TempDir.h"
#include "Timings.h"
#include "platform/Log.h"
#include "platform/SqliteStore.h"
#include "profile/FirstVisit.h"
#include "profile/ProfileKeys.h"

namespace varno::bench {
namespace {

constexpr int kPurchases = 20000;
// The game folds the journal into the file at scene loads; a long run of writes needs the same.
constexpr int kWritesPerCheckpoint = 500;
constexpr int kPrice = 100;
constexpr int kBalance = 10000000;  // enough for every purchase of the run
constexpr double kMicroseconds = 1e-6;

std::unique_ptr<ProfileStore> profileOnDisk(const TempDir& dir) {
    log::setQuiet(true);
    auto store = openProfileStore(dir.file("profile.db").string());
    writeFirstVisitDefaults(*store);
    return store;
}

void BM_ProfileWritePurchase(benchmark::State& state) {
    TempDir dir;
    auto store = profileOnDisk(dir);
    const std::string_view stat = keys::carKey(0, keys::CarKey::Speed);
    store->setInt(keys::coins, kBalance);
    Timings timings(kPurchases);
    int done = 0;
    // Each purchase changes both values, so both writes reach the file.
    for (auto _ : state) {
        timings.measure(state, [&] {
            const int coins = store->getInt(keys::coins);
            store->setInt(keys::coins, coins - kPrice);
            store->setFloat(stat, store->getFloat(stat) + 0.1f);
        });
        if (++done % kWritesPerCheckpoint == 0) store->checkpoint();
    }
    timings.report(state, "purchase_us", kMicroseconds);
}
BENCHMARK(BM_ProfileWritePurchase)
    ->Iterations(kPurchases)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ProfileRead(benchmark::State& state) {
    TempDir dir;
    auto store = profileOnDisk(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getInt(keys::coins));
}
BENCHMARK(BM_ProfileRead);

}  // namespace
}  // namespace varno::bench
