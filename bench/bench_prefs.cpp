// Saving the preferences store: 200 keys of the three types, written to a real file with the
// flush-and-rename of every save. Target: at most 5 ms per save.
#include "engine/prefs/Preferences.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_PrefsSave200Keys(benchmark::State& state) {
    char tmpl[] = "/tmp/bench-prefs-XXXXXX";
    if (!mkdtemp(tmpl)) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path dir = tmpl;

    eng::Preferences prefs;
    prefs.setDataDirectory(dir);
    for (int i = 0; i < 200; ++i) {
        const std::string index = std::to_string(i);
        switch (i % 3) {
            case 0: prefs.setString("GroceryValue " + index, "Apple 1 5 " + index); break;
            case 1: prefs.setFloat("PriceValue " + index, 0.83f * static_cast<float>(i)); break;
            default: prefs.setInt("Key " + index, i); break;
        }
    }
    float cash = 2500.0f;
    for (auto _ : state) {
        cash -= 0.25f;  // a change between saves, as in play
        prefs.setFloat("TotalCash", cash);
        if (!prefs.save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave200Keys)->Unit(benchmark::kMillisecond);

}  // namespace
