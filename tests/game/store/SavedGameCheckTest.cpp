// Damaged saved games through the real loading path: the store loads what it can, the game's check
// drops what the game cannot use, a copy of the file as it was is kept, and the store scene runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Text.h"
#include "game/common/GlobalValues.h"
#include "game/store/Tutorial.h"
#include "support/GamePlayTest.h"
#include "support/Records.h"

namespace {

namespace fs = std::filesystem;
using game::GlobalValues;

// Builds a save with three good values: cash 777, level 7 and a record in grocery slot 1. The text
// in `more` lands inside the "values" object straight after the last entry, so it must be empty or
// begin with a comma. Cases that damage TotalCash itself spell out the whole file, since adding it
// here would repeat the key.
std::string entries(const std::string& more) {
    return R"({"version":1,"values":{"TotalCash":{"type":"float","value":"777"},"LevelCounter":{"type":"int","value":7},)"
           R"("GroceryValue 1":{"type":"string","value":"Mango 1 6 -1"})" +
           more + "}}";
}

struct BadFile {
    const char* name;
    std::string text;
    // 777 when the good entry survives, 2500 when the cash itself is refused or the whole file is
    // unreadable.
    float cash;        // TotalCash after the load
    // When true, the level and grocery slot 1 are not checked, as nothing in the file is expected
    // to survive.
    bool movedAside;   // the file could not be read at all
    friend void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }
};

class SavedGameCheckTest : public testsupport::GamePlayTest, public ::testing::WithParamInterface<BadFile> {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        // The process id keeps test processes running at once apart. Cases within one process
        // share the path, so it is emptied before each one, or a copy kept by an earlier case
        // would still be there.
        dir = fs::temp_directory_path() / ("brindlewick-saved-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Preferences let go of the directory before it is deleted.
        eng::prefs().useMemoryOnly();
        fs::remove_all(dir);
        GamePlayTest::TearDown();
    }
    // Binary mode, as in the write, so that the comparison with the original text is byte for
    // byte.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

TEST_P(SavedGameCheckTest, TheGameStartsKeepsACopyAndLosesOnlyTheBadValue) {
    const BadFile& bad = GetParam();
    const fs::path file = dir / eng::Preferences::fileName;
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the load.
    std::ofstream(file, std::ios::binary) << bad.text;

    // False reports that something was wrong with the file, even when most of its values were
    // loaded.
    EXPECT_FALSE(eng::prefs().setDataDirectory(dir));
    const fs::path copy = eng::prefs().keptCopy();
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(copy.parent_path(), dir);
    EXPECT_TRUE(copy.filename().string().starts_with("prefs.json.broken-")) << copy;
    EXPECT_EQ(read(copy), bad.text);
    EXPECT_EQ(float(GlobalValues::TotalCash), bad.cash);
    if (!bad.movedAside) {
        EXPECT_EQ(int(GlobalValues::LevelCounter), 7);
        EXPECT_EQ(testsupport::groceryRecord(1), "Mango 1 6 -1");
    }
    // Only OverflowingRecord and FractionalRecord write slot 0; in the other cases it is simply
    // absent.
    EXPECT_EQ(testsupport::groceryRecord(0), "");  // any record the check dropped reads as empty

    loadGamePlay();
    frames(30);
    game::Tutorial* hub = game::Tutorial::instanceTut.get();
    ASSERT_TRUE(hub && hub->Cash);
    EXPECT_EQ(hub->Cash->text(), eng::text::moneyText(bad.cash));

    // The next save writes a sound file, and the copy stays.
    ASSERT_TRUE(eng::prefs().save());
    // Loading the same directory again shows that the damage is gone: the result is now true and
    // no new copy is named.
    EXPECT_TRUE(eng::prefs().setDataDirectory(dir));
    EXPECT_TRUE(eng::prefs().keptCopy().empty());
    EXPECT_EQ(read(copy), bad.text);
}

// An array nested 100000 levels deep, which could exhaust the stack of a parser that recurses once
// per level.
const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

// Truncated keeps 60 characters, which ends at the opening quote of the cash value, so not even
// the 777 can be read and 2500 is expected.
INSTANTIATE_TEST_SUITE_P(
    Items, SavedGameCheckTest,
    ::testing::Values(
        BadFile{"DeepValue", entries(R"(,"X":{"type":"string","value":)" + kDeep + "}"), 777, false},
        BadFile{"OutOfRangeNumber", entries(R"(,"LevelPoints":{"type":"int","value":1e400})"), 777, false},
        BadFile{"NaNLiteral", entries(R"(,"Crate":{"type":"float","value":NaN})"), 777, false},
        BadFile{"WrongType", entries(R"(,"MusicOn":{"type":"bool","value":true})"), 777, false},
        BadFile{"NaNCash",
                R"({"version":1,"values":{"TotalCash":{"type":"float","value":"nan"},"LevelCounter":{"type":"int","value":7},)"
                R"("GroceryValue 1":{"type":"string","value":"Mango 1 6 -1"}}})",
                2500, false},
        BadFile{"AbsurdCash",
                R"({"version":1,"values":{"TotalCash":{"type":"float","value":"-1e30"},"LevelCounter":{"type":"int","value":7},)"
                R"("GroceryValue 1":{"type":"string","value":"Mango 1 6 -1"}}})",
                2500, false},
        BadFile{"OverflowingRecord",
                entries(R"(,"GroceryValue 0":{"type":"string","value":"Apple 2147483647 2147483647 -1"})"), 777, false},
        BadFile{"FractionalRecord", entries(R"(,"GroceryValue 0":{"type":"string","value":"Apple 1.5 6 -1"})"), 777,
                false},
        BadFile{"NaNPrice", entries(R"(,"PriceValue 3":{"type":"string","value":"NaN"})"), 777, false},
        BadFile{"Truncated", entries("").substr(0, 60), 2500, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
