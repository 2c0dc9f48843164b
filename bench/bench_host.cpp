// Frame time of the desktop host at 1280x720, offscreen, under the machine's OpenGL (Mesa's software
// renderer on a machine without a graphics card):
//  - BM_HostFrame/NewGame: the gameplay scene of a new game;
//  - BM_HostFrame/FullStore: the gameplay scene at level 10 with all four racks bought and every
//    shelf full. Targets: a median frame at most 8.3 ms (120 frames a second) on a quiet machine,
//    and at most 1.5 times NewGame's in the same run (the counter vs_new_game);
//  - BM_HostShelvesFrame: the "HostShelves" scene (about three thousand products with price tags and
//    a UI panel). Target: a median frame at most 16.7 ms, resident memory below 300 MB.
// Each also reports the time from the program's start to its first presented frame (first_frame_ms;
// target for the gameplay scene: at most 300 ms on a quiet machine), as a player's later starts see
// it: a short run before leaves the made sounds beside the saved game.
//
// The host is its own program (it owns the window and the GL context), so the benchmark starts the
// built binary, which sits in ../app/ beside this one, and reads the figures it prints. The saved
// game it plays is written here, through the game's own fields, into a data directory of its own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/common/GlobalValues.h"

#include "bench/StockedStore.h"

namespace {

const std::filesystem::path kDataRoot = "/tmp/brindlewick-bench-host";

std::filesystem::path hostBinary() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "app" / "brindlewick";
}

struct HostRun {
    bool ok = false;
    double medianMs = 0, p99Ms = 0, firstFrameMs = 0;
    double maxRssMb = 0;
    std::string output;
};

HostRun runHost(const std::string& scene, int frames, const std::filesystem::path& dataDir) {
    HostRun r;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return r;
    const std::string bin = hostBinary().string();
    const std::string framesText = std::to_string(frames);
    const std::string dataText = dataDir.string();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(bin.c_str(), bin.c_str(), "--offscreen", "--no-vsync", "--size", "1280x720", "--scene", scene.c_str(),
              "--frames", framesText.c_str(), "--data-dir", dataText.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) r.output.append(buf, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) return r;
    r.maxRssMb = double(usage.ru_maxrss) / 1024.0;
    const auto at = r.output.find("median:");
    const auto first = r.output.find("first frame:");
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos &&
           std::sscanf(r.output.c_str() + at, "median: %lf ms p99: %lf ms", &r.medianMs, &r.p99Ms) == 2;
    if (first != std::string::npos) std::sscanf(r.output.c_str() + first, "first frame: %lf ms", &r.firstFrameMs);
    return r;
}

// Writes the saved game the host starts from into its own data directory: a new game, or the full
// store at level 10.
std::filesystem::path savedGame(const std::string& name, bool fullStore) {
    const std::filesystem::path dir = kDataRoot / name;
    std::error_code ec;
    std::filesystem::remove(dir / eng::Preferences::fileName, ec);
    eng::log::setSink([](eng::LogLevel, std::string_view) {});
    eng::prefs().setDataDirectory(dir);
    eng::prefs().reset();
    if (fullStore) {
        benchsupport::seedStockedStore();
        game::GlobalValues::TutorialStart = 25;  // level 10 comes long after the tutorial
        game::GlobalValues::LevelCounter = 10;
    }
    eng::prefs().save();
    eng::prefs().useMemoryOnly();
    return dir;
}

void report(benchmark::State& state, const HostRun& run) {
    state.counters["median_ms"] = run.medianMs;
    state.counters["p99_ms"] = run.p99Ms;
    state.counters["first_frame_ms"] = run.firstFrameMs;
    state.counters["max_rss_mb"] = run.maxRssMb;
}

// Runs the host `frames` frames in `scene` and reports its figures; false when it did not run.
bool measure(benchmark::State& state, const std::string& scene, int frames, const std::filesystem::path& dataDir,
             HostRun& run) {
    for (auto _ : state) {
        run = runHost(scene, frames, dataDir);
        if (!run.ok) {
            state.SkipWithError(("the host did not run: " + run.output).c_str());
            return false;
        }
        state.SetIterationTime(run.medianMs / 1000.0);
    }
    report(state, run);
    return true;
}

double newGameMedianMs = 0;  // from the NewGame run before, for FullStore's ratio

void BM_HostFrame(benchmark::State& state, bool fullStore) {
    const std::filesystem::path dir = savedGame(fullStore ? "FullStore" : "NewGame", fullStore);
    runHost("GamePlay", 1, dir);
    savedGame(fullStore ? "FullStore" : "NewGame", fullStore);  // as it was before that run
    HostRun run;
    if (!measure(state, "GamePlay", 300, dir, run)) return;
    if (!fullStore) newGameMedianMs = run.medianMs;
    else if (newGameMedianMs > 0) state.counters["vs_new_game"] = run.medianMs / newGameMedianMs;
}
BENCHMARK_CAPTURE(BM_HostFrame, NewGame, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostFrame, FullStore, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HostShelvesFrame(benchmark::State& state) {
    HostRun run;
    measure(state, "HostShelves", 300, kDataRoot / "HostShelves", run);
}
BENCHMARK(BM_HostShelvesFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
