/*
 * Feeds argument lists to parseOptions and checks the parsed fields, the defaults and the
 * refusals, then checks the order statistics of FrameStats. Parsing reports failure through ok()
 * and error in its result, so a test looks at ok() before it trusts the options.
 */
#include <gtest/gtest.h>

#include "app/FrameStats.h"
#include "app/HostOptions.h"

using host::parseOptions;

namespace {

TEST(HostOptionsTest, ReadsEveryOption) {
    // Mixes both spellings of a value, "--name value" and "--name=value".
    const auto r = parseOptions({"--scene", "GamePlay", "--data-dir=/tmp/save", "--seed", "42", "--offscreen",
                                 "--frames", "300", "--screenshot", "out.png", "--size", "1600x900", "--no-vsync"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.scene, "GamePlay");
    EXPECT_EQ(r.options.dataDir, "/tmp/save");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_TRUE(r.options.offscreen);
    EXPECT_EQ(r.options.frames, 300);
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.width, 1600);
    EXPECT_EQ(r.options.height, 900);
    // Tells a size asked for on the command line from the default, which can have the same
    // numbers.
    EXPECT_TRUE(r.options.sizeGiven);
    EXPECT_FALSE(r.options.vsync);
}

TEST(HostOptionsTest, DefaultsAndHelp) {
    const auto none = parseOptions(std::vector<std::string>{});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.options.width, 1280);
    EXPECT_EQ(none.options.height, 720);
    EXPECT_TRUE(none.options.scene.empty());
    EXPECT_FALSE(none.options.seed.has_value());
    EXPECT_TRUE(none.options.vsync);
    EXPECT_FALSE(none.options.sizeGiven) << "the size kept from the last run stands";
    EXPECT_TRUE(parseOptions({"--help"}).options.help);
    EXPECT_TRUE(parseOptions({"--version"}).options.version);
    EXPECT_NE(host::usageText().find("--offscreen"), std::string::npos);
}

TEST(HostOptionsTest, RejectsWhatItDoesNotUnderstand) {
    // In order: no value, zero, not a number, negative, no height, zero width, empty value,
    // unknown option, and a word without dashes. Zero is a readable number but still refused for
    // frames and for a side of the window.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "0"}, {"--frames", "ten"}, {"--seed", "-1"}, {"--size", "1280"},
        {"--size", "0x720"}, {"--scene="}, {"--fly"}, {"scene"},
    };
    for (const auto& args : bad) EXPECT_FALSE(parseOptions(args).ok()) << args[0];
}

TEST(FrameStatsTest, MedianAndNinetyNinthPercentile) {
    host::FrameStats s;
    // With no frames added the result is 0, not an error.
    EXPECT_EQ(s.median(), 0);
    for (int i = 1; i <= 100; ++i) s.add(double(101 - i));  // 100 .. 1, unsorted on purpose
    // The results fit the nearest-rank rule, with no interpolation: the 50th smallest of 100
    // values is 50, not 50.5. For 101 values, 99% is 99.99, rounded up to rank 100, and the spike
    // of 1000 sits at rank 101.
    EXPECT_EQ(s.median(), 50);
    EXPECT_EQ(s.percentile(99), 99);
    EXPECT_EQ(s.percentile(100), 100);
    s.add(1000);
    EXPECT_EQ(s.percentile(99), 100);  // one spike in 101 frames stays out of the 99th percentile
    EXPECT_NE(s.summary().find("p99"), std::string::npos);
}

}  // namespace
