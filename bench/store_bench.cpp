// A durable save-store write of a 2 KB record (one committed, synced transaction); target ≤ 1 ms median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SaveStore.h"

namespace {

// Times each write by itself and sorts the figures, so the counters show the spread that a mean
// would hide. The store lives in a fresh temporary folder, and its block ends before that folder
// is removed.
void BM_SaveStoreWrite2KB(benchmark::State& state) {
    char tmpl[] = "/tmp/store-bench-XXXXXX";
    if (!mkdtemp(tmpl)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string dir = tmpl;
    {
        engine::SaveStore store(dir + "/save.db");
        // 11 characters before the run of x and 2 after it make the 13, so the record is exactly
        // 2048 bytes.
        std::string record = "{\"levels\":\"" + std::string(2048 - 13, 'x') + "\"}";
        std::vector<double> micros;
        int i = 0;
        for (auto _ : state) {
            // Index 20 falls inside the run of x: the JSON stays valid while each write differs
            // from the one before.
            record[20] = static_cast<char>('a' + (i++ % 26));
            auto t0 = std::chrono::steady_clock::now();
            store.SetJson("player_data", record);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(micros.begin(), micros.end());
        if (!micros.empty()) {
            // 2000 samples give the sorted indexes 1000, 1800 and 1980.
            state.counters["median_us"] = micros[micros.size() / 2];
            state.counters["p90_us"] = micros[micros.size() * 9 / 10];
            state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveStoreWrite2KB)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
