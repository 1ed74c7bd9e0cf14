// Cost of the preferences store: one Save (a synced commit) with a few or
// many changed keys, and a read, which is served from memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace {

using Engine::Preferences;

// A store in a fresh temporary folder holding `keys` integers.
class TempStore {
public:
    explicit TempStore(int keys) {
        char pattern[] = "/tmp/gf-prefs-bench-XXXXXX";
        _dir = mkdtemp(pattern);
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        Preferences::Open(_dir + "/prefs.sqlite");
        for (int i = 0; i < keys; ++i) Preferences::SetInt("key" + std::to_string(i), i);
        Preferences::Save();
    }
    ~TempStore() {
        Preferences::Close();
        std::filesystem::remove_all(_dir);
    }

private:
    std::string _dir;
};

// Args: changed keys per save, keys in the store.
void BM_Save(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    TempStore store(static_cast<int>(state.range(1)));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < changed; ++i) Preferences::SetInt("key" + std::to_string(i), round);
        benchmark::DoNotOptimize(Preferences::Save());
    }
}
BENCHMARK(BM_Save)
    ->Args({5, 5})
    ->Args({5, 100})
    ->Args({100, 100})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
    TempStore store(100);
    for (auto _ : state) benchmark::DoNotOptimize(Preferences::GetInt("key50"));
}
BENCHMARK(BM_GetInt)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
