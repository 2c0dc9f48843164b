// Frame time of the desktop host drawing a store-sized scene: the "HostShelves" scene (about three
// thousand products on shelves, with price tags and a UI panel) at 1280x720, offscreen, under the
// machine's OpenGL (Mesa's software renderer on a machine without a graphics card).
// Targets: median frame at most 16.7 ms (60 frames a second), resident memory below 300 MB.
//
// The host is its own program (it owns the window and the GL context), so the benchmark starts the
// built binary, which sits in ../app/ beside this one, and reads the frame times it prints.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path hostBinary() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "app" / "brindlewick";
}

struct HostRun {
    bool ok = false;
    double medianMs = 0, p99Ms = 0;
    double maxRssMb = 0;
    std::string output;
};

HostRun runHost(const std::string& scene, int frames) {
    HostRun r;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return r;
    const std::string bin = hostBinary().string();
    const std::string framesText = std::to_string(frames);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(bin.c_str(), bin.c_str(), "--offscreen", "--no-vsync", "--scene", scene.c_str(), "--frames",
              framesText.c_str(), "--data-dir", "/tmp/brindlewick-bench-host", static_cast<char*>(nullptr));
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
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos &&
           std::sscanf(r.output.c_str() + at, "median: %lf ms p99: %lf ms", &r.medianMs, &r.p99Ms) == 2;
    return r;
}

void BM_HostShelvesFrame(benchmark::State& state) {
    HostRun run;
    for (auto _ : state) {
        run = runHost("HostShelves", 300);
        if (!run.ok) {
            state.SkipWithError(("the host did not run: " + run.output).c_str());
            return;
        }
        state.SetIterationTime(run.medianMs / 1000.0);
    }
    state.counters["median_ms"] = run.medianMs;
    state.counters["p99_ms"] = run.p99Ms;
    state.counters["max_rss_mb"] = run.maxRssMb;
}
BENCHMARK(BM_HostShelvesFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
