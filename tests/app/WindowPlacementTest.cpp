// The window placement file: read back as written, and a damaged file costs only what it got wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/WindowPlacement.h"
#include "support/EngineTest.h"

using host::WindowPlacement;

namespace {

// Starts each test with an empty folder, so window.json does not exist until the test writes or
// saves it.
class WindowPlacementTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One folder per test: ctest runs the cases side by side.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain a slash, as in
        // LogsAndKeepsTheDefaultsForWhatIsWrong/NotJson, which would otherwise make a nested
        // folder.
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::path(BRINDLEWICK_TEST_OUTPUT_DIR) / "window-placement" / name;
        // Clears what an earlier run left behind; a folder that does not exist yet is no error
        // here.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "window.json";
    }
    // The stream is a temporary, so the text is flushed and the file closed before the call
    // returns and the loader reads it.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::filesystem::path dir, file;
    const WindowPlacement defaults{};
};

TEST_F(WindowPlacementTest, WhatIsSavedIsReadBack) {
    WindowPlacement p;
    p.width = 1600;
    p.height = 900;
    p.x = -1200;  // a display left of the primary one
    p.y = 40;
    p.fullscreen = true;
    ASSERT_TRUE(host::saveWindowPlacement(file, p));
    const WindowPlacement back = host::loadWindowPlacement(file, defaults);
    EXPECT_EQ(back.width, 1600);
    EXPECT_EQ(back.height, 900);
    EXPECT_EQ(back.x, -1200);
    EXPECT_EQ(back.y, 40);
    EXPECT_TRUE(back.fullscreen);
    // A successful save leaves no .tmp file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(WindowPlacementTest, AMissingFileGivesTheDefaultsQuietly) {
    const WindowPlacement p = host::loadWindowPlacement(file, defaults);
    EXPECT_EQ(p.width, 1280);
    EXPECT_FALSE(p.x.has_value());
    // A missing file must not log the warning that a damaged one does.
    EXPECT_FALSE(log.contains("window settings"));
}

// One damaged file's text and what loading it must give; positioned tells whether x should hold a
// value.
struct DamagedCase {
    const char* name;
    const char* text;
    int width, height;
    bool positioned;
    bool fullscreen;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
    // struct's raw bytes.
    friend void PrintTo(const DamagedCase& k, std::ostream* os) { *os << k.name; }
};

class DamagedWindowFileTest : public WindowPlacementTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedWindowFileTest, LogsAndKeepsTheDefaultsForWhatIsWrong) {
    const DamagedCase& k = GetParam();
    write(k.text);
    const WindowPlacement p = host::loadWindowPlacement(file, defaults);
    EXPECT_EQ(p.width, k.width);
    EXPECT_EQ(p.height, k.height);
    EXPECT_EQ(p.x.has_value(), k.positioned);
    EXPECT_EQ(p.fullscreen, k.fullscreen);
    EXPECT_TRUE(log.contains("window settings")) << "a warning names the problem";
    EXPECT_TRUE(log.contains(file.string()));
}

// Width and height stand or fall together: a width of 10 also discards the valid height of 900,
// giving 1280 by 720, while position and fullscreen are kept. An x of 1e9 drops the position but
// leaves the size. An empty file counts as damaged, not missing, so it is logged. The case names
// become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedWindowFileTest,
    ::testing::Values(DamagedCase{"NotJson", "{\"width\": 16", 1280, 720, false, false},
                      DamagedCase{"NotAnObject", "[1600, 900]", 1280, 720, false, false},
                      DamagedCase{"Empty", "", 1280, 720, false, false},
                      DamagedCase{"TinySizeKeepsTheRest", R"({"width": 10, "height": 900, "x": 5, "y": 6, "fullscreen": true})",
                                  1280, 720, true, true},
                      DamagedCase{"HugeOffset", R"({"width": 1600, "height": 900, "x": 1e9, "y": 0})", 1600, 900, false, false},
                      DamagedCase{"FullscreenNotABool", R"({"width": 1600, "height": 900, "fullscreen": "yes"})", 1600,
                                  900, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
