// Saving the preferences store: 200 keys of the three types, written to a real file with the
// flush-and-rename of every save. Targets: at most 5 ms per save; at most about 1 ms of the frame
// for a save in the middle of play (the text is made at once, the write happens on a worker).
#include "engine/prefs/Preferences.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A store of 200 keys in a fresh directory, as the game's grows to; the directory goes with it.
struct ScratchStore {
    eng::Preferences prefs;
    std::filesystem::path dir;

    ScratchStore() {
        char tmpl[] = "/tmp/bench-prefs-XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir = tmpl;
        prefs.setDataDirectory(dir);
        for (int i = 0; i < 200; ++i) {
            const std::string index = std::to_string(i);
            switch (i % 3) {
                case 0: prefs.setString("GroceryValue " + index, "Apple 1 5 " + index); break;
                case 1: prefs.setFloat("PriceValue " + index, 0.83f * static_cast<float>(i)); break;
                default: prefs.setInt("Key " + index, i); break;
            }
        }
    }
    ~ScratchStore() {
        prefs.waitForWrites();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
};

// One change between saves, as in play: the cash goes down a little.
template <class Save>
void saveAfterEachChange(benchmark::State& state, Save save) {
    ScratchStore store;
    if (store.dir.empty()) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    float cash = 2500.0f;
    for (auto _ : state) {
        cash -= 0.25f;
        store.prefs.setFloat("TotalCash", cash);
        if (!save(state, store.prefs)) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

void BM_PrefsSave200Keys(benchmark::State& state) {
    saveAfterEachChange(state, [](benchmark::State&, eng::Preferences& prefs) { return prefs.save(); });
}
BENCHMARK(BM_PrefsSave200Keys)->Unit(benchmark::kMillisecond);

// What a save in the middle of play costs the frame; the write it hands over is waited for outside
// the timing, as frames are far apart compared to it.
void BM_PrefsSaveInBackground200Keys(benchmark::State& state) {
    saveAfterEachChange(state, [](benchmark::State& s, eng::Preferences& prefs) {
        prefs.saveInBackground();
        s.PauseTiming();
        prefs.waitForWrites();
        s.ResumeTiming();
        return true;
    });
}
BENCHMARK(BM_PrefsSaveInBackground200Keys)->Unit(benchmark::kMillisecond);

}  // namespace
