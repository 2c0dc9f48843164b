/*
 * Writes a set of clips to a cache file and reads it back, then checks that another version,
 * another rate, a missing clip or damaged content makes the read fail. The fixture holds the
 * written clips and the read result side by side, so a round trip is one comparison. The last test
 * looks at the build id of the running program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ClipCache.h"

namespace {

namespace fs = std::filesystem;

class ClipCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's
        // directory. Only the path is set here; writing the cache has to create the directory.
        dir = fs::temp_directory_path() / ("clip-cache-test-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        file = dir / "clips.cache";
        // Covers both ends of the int16_t range, a clip with no samples and a clip with a single
        // one.
        clips = {{"Music", {1, -2, 32767, -32768}}, {"Coin", {}}, {"Door", {7}}};
    }
    void TearDown() override { fs::remove_all(dir); }
    bool read(std::string_view version = "v1", int rate = 44100,
              std::vector<std::string> names = {"Music", "Coin", "Door"}) {
        // Emptied first, so samples from an earlier successful read cannot pass for the result of
        // this one.
        back.clear();
        return host::readClipCache(file, version, rate, names, back);
    }
    fs::path dir, file;
    host::ClipSamples clips, back;
};

TEST_F(ClipCacheTest, WrittenClipsReadBackOnlyForTheSameBuildAndRate) {
    EXPECT_FALSE(read());  // no file yet
    ASSERT_TRUE(host::writeClipCache(file, "v1", 44100, clips));
    EXPECT_FALSE(fs::exists(dir / "clips.cache.tmp"));
    ASSERT_TRUE(read());
    EXPECT_EQ(back, clips);
    EXPECT_FALSE(read("v2"));
    EXPECT_TRUE(back.empty());
    EXPECT_FALSE(read("v1", 22050));
    EXPECT_FALSE(read("v1", 44100, {"Music", "Coin", "Door", "Pick"}));  // a clip it lacks
}

TEST_F(ClipCacheTest, ADamagedOrCutFileIsNotUsed) {
    ASSERT_TRUE(host::writeClipCache(file, "v1", 44100, clips));
    const auto size = fs::file_size(file);
    fs::resize_file(file, size - 3);
    EXPECT_FALSE(read());
    // Version and rate match what read() asks for, so the refusal must come from the clip part:
    // one clip instead of three, with a number far beyond the bytes present. The temporary stream
    // closes at the end of the statement, so the text is on disk before the read.
    std::ofstream(file, std::ios::trunc) << "brindlewick clips 1\nv1\n44100 1\nMusic 99999999999\n";
    EXPECT_FALSE(read());
    std::ofstream(file, std::ios::trunc) << "something else\n";
    EXPECT_FALSE(read());
}

TEST(ProgramBuildIdTest, TheTestProgramCarriesOne) {
    EXPECT_FALSE(host::programBuildId().empty());
    EXPECT_EQ(host::programBuildId().find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
