// Runs the real host binary offscreen (no display needed) and looks at what it drew.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

// An exitCode of -1 stands for a run that could not be started or did not exit normally.
struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// Runs the host through the shell and waits for it. The env prefix changes variables for that run
// only, and the args are pasted in as they are, so callers put their own quotes around paths.
RunResult runHost(const std::string& env, const std::string& args) {
    const std::string cmd = "env " + env + " '" BRINDLEWICK_HOST_BINARY "' " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // The output is read to its end first: a host with more to print than the pipe holds would
    // otherwise block. WEXITSTATUS has a meaning only after a normal exit, hence the WIFEXITED
    // test.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::filesystem::path outputDir() {
    std::filesystem::path d = BRINDLEWICK_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(d);
    return d;
}

// Selects SDL's offscreen video and dummy audio drivers, so a run needs neither a display nor a
// sound device.
const char* kHeadless = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

TEST(HostSmokeTest, OffscreenFramesWriteAPictureAndFrameTimes) {
    const auto dir = outputDir();
    const std::string shot = (dir / "smoke.png").string();
    // A picture left by an earlier run would otherwise satisfy the checks even if this run wrote
    // none.
    std::filesystem::remove(shot);
    const RunResult r = runHost(kHeadless, "--offscreen --frames 5 --scene HostTest --seed 1 --data-dir '" +
                                               (dir / "data").string() + "' --screenshot '" + shot + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("median"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("p99"), std::string::npos) << r.output;

    int w = 0, h = 0, channels = 0;
    // The final 3 asks for RGB whatever the file holds, so the pixel steps below are three bytes;
    // channels receives the file's own count.
    unsigned char* pixels = stbi_load(shot.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no readable PNG at " << shot;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // A real frame: sky, floor, shapes, panels and text give many distinct colours.
    std::set<int> colours;
    // Every seventh pixel is enough for a colour count: about 131,700 of the 921,600.
    for (int i = 0; i < w * h; i += 7) {
        const unsigned char* p = pixels + size_t(i) * 3;
        // Keeps the top five bits of each channel, so near shades count as one: 200 and 207 both
        // become 25. Slight shading alone therefore adds few colours.
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
    // The top-left UI panel is dark; the sky above the back wall at the top centre is light.
    auto brightness = [&](int x, int y) {
        // Rows are stored from the top down; the result is the sum of three channels, 0 to 765.
        const unsigned char* p = pixels + (size_t(y) * size_t(w) + size_t(x)) * 3;
        return p[0] + p[1] + p[2];
    };
    // Both are read before the pixels are freed.
    const int panel = brightness(300, 60), sky = brightness(640, 10);
    stbi_image_free(pixels);
    EXPECT_GE(colours.size(), 12u);
    // The limits are per-channel means times three: below 270 for the panel, above 360 for the
    // sky.
    EXPECT_LT(panel, 3 * 90);
    EXPECT_GT(sky, 3 * 120);
}

// A saved game too deep to read once crashed the host at every start.
TEST(HostSmokeTest, ADamagedSavedGameStartsTwiceAndIsReportedOnce) {
    const auto data = outputDir() / "damaged-data";
    // Copies kept by an earlier test run would spoil the count of exactly one.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // The value of X is an array nested 100,000 deep, placed after a well-formed TotalCash entry.
    std::ofstream(data / "prefs.json")
        << R"({"version":1,"values":{"TotalCash":{"type":"float","value":"777"},"X":{"type":"string","value":)"
        << std::string(100000, '[') << std::string(100000, ']') << "}}}";
    const std::string args = "--offscreen --frames 3 --seed 1 --data-dir '" + data.string() + "'";
    const char* notice = "Your saved game could not be read completely. A copy was kept as ";

    const RunResult first = runHost(kHeadless, args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find(notice), std::string::npos) << first.output;
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(data))
        copies += e.path().filename().string().starts_with("prefs.json.broken-");
    EXPECT_EQ(copies, 1);

    // Same data directory, with nothing repaired by the test: the first run itself must leave a
    // state that starts without the notice.
    const RunResult second = runHost(kHeadless, args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find(notice), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("median"), std::string::npos) << second.output;
}

TEST(HostSmokeTest, UnknownSceneIsAClearErrorListingTheScenes) {
    const RunResult r = runHost(kHeadless, "--offscreen --frames 1 --scene NoSuchScene");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("NoSuchScene"), std::string::npos) << r.output;
    // The newlines and indent make each name match as a whole line of the list, not as part of the
    // error text or of a longer name.
    for (const char* scene : {"\n  LoadingScene1\n", "\n  GamePlay\n", "\n  HostTest\n"})
        EXPECT_NE(r.output.find(scene), std::string::npos) << scene << " in " << r.output;
}

TEST(HostSmokeTest, VersionPrintsTheNameAndVersionWithoutAWindow) {
    const RunResult r = runHost("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--version");
    EXPECT_EQ(r.exitCode, 0);
    // Compares the whole output, with stderr merged in, so even one stray log line fails.
    EXPECT_EQ(r.output, std::string("Brindlewick ") + BRINDLEWICK_VERSION + "\n");
}

TEST(HostSmokeTest, NoDisplayWithoutOffscreenIsAClearMessageNotACrash) {
    // SDL_VIDEODRIVER is unset too, or a driver inherited from the caller's environment could
    // supply a display after all.
    const RunResult r = runHost("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy",
                                "--frames 1 --scene HostTest");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("--offscreen"), std::string::npos) << r.output;
}

TEST(HostSmokeTest, BadOptionsPrintUsage) {
    const RunResult r = runHost(kHeadless, "--frames zero");
    // Bad options exit with 2, unlike the 1 for a missing display; asking for help is a success.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("Usage"), std::string::npos) << r.output;
    EXPECT_EQ(runHost(kHeadless, "--help").exitCode, 0);
}

}  // namespace
