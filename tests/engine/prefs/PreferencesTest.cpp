/*
 * Tests the preference store first in memory, where save() keeps a copy that load() brings back,
 * and then on disk. The disk tests share a fixture that gives each one its own temporary directory
 * and collects log messages other than Info. They mostly write through one store and read through
 * a second one on the same directory, so the values checked come from the file and not from the
 * first store's memory. Damaged files, malformed entries, a directory that cannot be created and a
 * process killed while saving follow the plain round trip.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using eng::Preferences;

namespace {

// Lets floats be compared by representation: with == a lost sign on -0.0f would go unnoticed.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The temporary stream is closed at the end of the statement, so the text is on file before the
// next line reads it. Existing content is replaced.
void writeText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

TEST(Preferences, MissingKeysAndOtherTypesReadAsTheDefault) {
    Preferences p;
    EXPECT_EQ(p.getInt("MusicOn", 1), 1);
    EXPECT_EQ(p.getFloat("TotalCash", 2500.0f), 2500.0f);
    EXPECT_EQ(p.getString("GroceryValue 7", ""), "");

    p.setInt("LevelCounter", 6);
    p.setFloat("TotalCash", 12.5f);
    p.setString("GroceryValue 4", "Apple 1 5 0");
    EXPECT_EQ(p.getInt("LevelCounter", 5), 6);
    EXPECT_EQ(p.getFloat("TotalCash", 2500.0f), 12.5f);
    EXPECT_EQ(p.getString("GroceryValue 4", ""), "Apple 1 5 0");

    // Keys with blanks are exact: no trimming, no sharing between indexes.
    EXPECT_EQ(p.getString("GroceryValue 5", ""), "");
    EXPECT_EQ(p.getString("GroceryValue 4 ", "none"), "none");
    EXPECT_EQ(p.getString("GroceryValue4", "none"), "none");

    // A key read with another type gives the default and leaves the value alone.
    EXPECT_EQ(p.getFloat("LevelCounter", 9.0f), 9.0f);
    EXPECT_EQ(p.getString("LevelCounter", "d"), "d");
    EXPECT_EQ(p.getInt("TotalCash", 7), 7);
    EXPECT_EQ(p.getInt("LevelCounter", 5), 6);

    // Writing another type replaces the type.
    p.setFloat("LevelCounter", 1.5f);
    // The key now holds a float, so the result is the default 5, neither the old 6 nor 1.5 cut to
    // 1.
    EXPECT_EQ(p.getInt("LevelCounter", 5), 5);
    EXPECT_EQ(p.getFloat("LevelCounter", 0.0f), 1.5f);
}

TEST(Preferences, InMemoryStoreKeepsASavedCopy) {
    Preferences p;
    EXPECT_TRUE(p.filePath().empty());
    EXPECT_FALSE(p.hasUnsavedChanges());

    p.setInt("preformOnce", 1);
    EXPECT_TRUE(p.hasUnsavedChanges());
    // Without a directory a save still succeeds; it updates the copy that load() returns to.
    EXPECT_TRUE(p.save());
    EXPECT_FALSE(p.hasUnsavedChanges());

    p.setFloat("TotalCash", 10.0f);
    p.setInt("preformOnce", 0);
    EXPECT_TRUE(p.hasUnsavedChanges());
    // Back at its saved value, which leaves TotalCash as the only difference from the saved copy.
    p.setInt("preformOnce", 1);
    p.setFloat("TotalCash", -0.0f);
    EXPECT_TRUE(p.hasUnsavedChanges()) << "a new key is unsaved";

    // load() brings back lasting storage: the unsaved key is gone.
    EXPECT_TRUE(p.load());
    EXPECT_EQ(p.getInt("preformOnce", 0), 1);
    EXPECT_EQ(p.getFloat("TotalCash", 2500.0f), 2500.0f);
    EXPECT_FALSE(p.hasUnsavedChanges());

    p.reset();
    EXPECT_EQ(p.size(), 0u);
    EXPECT_FALSE(p.hasUnsavedChanges());
    // reset() cleared the saved copy as well, so loading brings nothing back.
    EXPECT_TRUE(p.load());
    EXPECT_EQ(p.getInt("preformOnce", 0), 0);
}

TEST(Preferences, UserDataDirectoryFollowsXdg) {
    // The environment belongs to the whole process, so both variables are put back for later
    // tests. had tells an unset variable from one set to empty text.
    struct Env {
        const char* name;
        std::string old;
        bool had;
    };
    Env env[] = {{"XDG_DATA_HOME", "", false}, {"HOME", "", false}};
    for (auto& e : env) {
        // Copied into a string at once, because a later setenv may invalidate the pointer from
        // getenv.
        if (const char* v = std::getenv(e.name)) e.old = v, e.had = true;
    }
    setenv("HOME", "/home/tester", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(Preferences::userDataDirectory("brindlewick"), fs::path("/data/xdg/brindlewick"));
    setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(Preferences::userDataDirectory("brindlewick"), fs::path("/home/tester/.local/share/brindlewick"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Preferences::userDataDirectory("brindlewick"), fs::path("/home/tester/.local/share/brindlewick"));
    unsetenv("HOME");
    EXPECT_TRUE(Preferences::userDataDirectory("brindlewick").empty());
    // Reached even after a failed check, since the checks above are EXPECT and do not leave the
    // test.
    for (auto& e : env) {
        if (e.had) setenv(e.name, e.old.c_str(), 1);
        else unsetenv(e.name);
    }
}

class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/prefs-test-XXXXXX";
        // mkdtemp writes the final name into the array itself, so it must be writable and dir may
        // be set only afterwards.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        file = dir / Preferences::fileName;
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is gone.
        previousSink = eng::log::setSink([this](eng::LogLevel level, std::string_view msg) {
            if (level != eng::LogLevel::Info) logged.emplace_back(msg);
        });
    }
    void TearDown() override {
        eng::log::setSink(previousSink);
        std::error_code ec;
        // With an error code, a failed cleanup does not throw.
        fs::remove_all(dir, ec);
    }

    // Matches by prefix because the rest of the name varies. The order is unspecified, so callers
    // check for a single entry before using the first.
    std::vector<fs::path> brokenFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("prefs.json.broken-")) out.push_back(e.path());
        return out;
    }

    fs::path dir, file;
    std::vector<std::string> logged;
    eng::log::Sink previousSink;
};

TEST_F(PreferencesFile, SaveAndLoadRoundTripExactly) {
    // Values that are easily lost in text: 0.1 and a third need enough digits, infinity has no
    // JSON number, and 16777217 already rounds to 16777216 as a float.
    const float floats[] = {0.1f, 1.0f / 3.0f, -0.0f, 2500.0f, 0.83f,
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(), 16777217.0f, 1e-30f};
    const std::string strings[] = {"", "Apple 1 5 0", "quote \" back \\ slash", "tab\tnew\nline", "Käse €"};
    {
        Preferences p;
        ASSERT_TRUE(p.setDataDirectory(dir));  // no file yet: empty store
        EXPECT_EQ(p.size(), 0u);
        EXPECT_FALSE(fs::exists(file)) << "nothing is written before save()";
        for (size_t i = 0; i < std::size(floats); ++i) p.setFloat("f " + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(strings); ++i) p.setString("s " + std::to_string(i), strings[i]);
        p.setInt("min", std::numeric_limits<int>::min());
        p.setInt("max", std::numeric_limits<int>::max());
        p.setFloat("nan", std::nanf(""));
        ASSERT_TRUE(p.save());
        EXPECT_FALSE(p.hasUnsavedChanges());
        p.setInt("unsaved", 1);  // never reaches the file
    }
    writeText(file.string() + ".tmp", "{\"version\":1,\"val");  // left by a save cut short
    // The first store is destroyed by now, and the later check on "unsaved" shows that its
    // destructor wrote nothing.
    Preferences q;
    ASSERT_TRUE(q.setDataDirectory(dir));
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(q.keptCopy().empty());
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(bits(q.getFloat("f " + std::to_string(i), 7.0f)), bits(floats[i])) << floats[i];
    for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(q.getString("s " + std::to_string(i), "x"), strings[i]);
    EXPECT_EQ(q.getInt("min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(q.getInt("max", 0), std::numeric_limits<int>::max());
    // NaN equals nothing, itself included, so it needs its own check.
    EXPECT_TRUE(std::isnan(q.getFloat("nan", 0.0f)));
    EXPECT_EQ(q.getInt("unsaved", 0), 0);
    EXPECT_FALSE(q.hasUnsavedChanges());
    // Nothing was saved through q, so opening the directory is what removed the leftover.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(PreferencesFile, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::string good;
    {
        Preferences p;
        p.setDataDirectory(dir);
        for (int i = 0; i < 20; ++i) p.setString("GroceryValue " + std::to_string(i), "Apple 1 5 0");
        ASSERT_TRUE(p.save());
        good = readText(file);
    }
    // The later entries are valid JSON of the wrong shape: an array at the root, values missing or
    // not an object, version 2, or no version.
    const std::string damaged[] = {
        good.substr(0, good.size() / 2),  // truncated mid-write
        "",
        "not json",
        "[1,2]",
        R"({"version":1})",
        R"({"version":1,"values":[]})",
        R"({"version":2,"values":{}})",
        R"({"values":{}})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Clears the copy kept in the previous round, so that exactly one is expected each time.
        for (const auto& f : brokenFiles()) fs::remove(f);
        logged.clear();
        writeText(file, text);

        Preferences p;
        // False reports the damage, yet the store stays usable, as the save further down shows.
        EXPECT_FALSE(p.setDataDirectory(dir));
        EXPECT_EQ(p.size(), 0u);
        EXPECT_EQ(p.getString("GroceryValue 0", "default"), "default");
        EXPECT_FALSE(fs::exists(file));
        const auto broken = brokenFiles();
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_EQ(p.keptCopy(), broken[0]);
        EXPECT_EQ(readText(broken[0]), text);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(file.string()), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(broken[0].string()), std::string::npos) << logged[0];

        // The store carries on: the next save writes a sound file.
        p.setInt("MusicOn", 0);
        ASSERT_TRUE(p.save());
        Preferences q;
        EXPECT_TRUE(q.setDataDirectory(dir));
        EXPECT_EQ(q.getInt("MusicOn", 1), 0);
    }
}

TEST_F(PreferencesFile, MalformedEntriesAreSkippedOneByOne) {
    // A reader that used one stack frame per bracket would go 100000 levels deep here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The raw string leaves \n as a JSON escape, so the decoded key contains a real line break.
    // 1e400 is beyond any float, and 4294967296 is 2^32, too large for an int.
    writeText(file, R"({"version":1,"values":{
        "huge float":  {"type":"float","value":1e400},
        "nan literal": {"type":"int","value":NaN},
        "deep":        {"type":"string","value":)" + deep + R"(},
        "forged\n[error] line": {"type":"string","value":[)" + std::string(1000, '7') + R"(]},
        "good int":    {"type":"int","value":3},
        "good float":  {"type":"float","value":"2.5"},
        "float number":{"type":"float","value":0.25},
        "good string": {"type":"string","value":"SoldR1"},
        "int as text": {"type":"int","value":"3"},
        "int frac":    {"type":"int","value":1.5},
        "int huge":    {"type":"int","value":4294967296},
        "float text":  {"type":"float","value":"abc"},
        "bool":        {"type":"bool","value":true},
        "no value":    {"type":"string"},
        "bare":        5
    }})");
    Preferences p;
    EXPECT_FALSE(p.setDataDirectory(dir));
    // Of 15 entries 4 are usable. The other 11 give one log line each, and the kept copy adds the
    // twelfth.
    EXPECT_EQ(p.size(), 4u);
    EXPECT_EQ(p.getInt("good int", 0), 3);
    EXPECT_EQ(p.getFloat("good float", 0.0f), 2.5f);
    EXPECT_EQ(p.getFloat("float number", 0.0f), 0.25f);
    EXPECT_EQ(p.getString("good string", ""), "SoldR1");
    EXPECT_EQ(p.getInt("int as text", -1), -1);
    EXPECT_EQ(logged.size(), 12u);  // one per skipped entry, one for the kept copy
    // Keys and values from the file end up in messages, so a line break must not start a second
    // line and the 1000 digits must be cut short.
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_LT(line.size(), file.string().size() + 200) << line;
    }
    // The file stays; its bytes are kept as a copy before any save can drop the skipped entries.
    EXPECT_TRUE(fs::exists(file));
    const auto broken = brokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(p.keptCopy(), broken[0]);
    EXPECT_EQ(readText(broken[0]), readText(file));
    ASSERT_TRUE(p.save());
    // Saving after a partial load makes no second copy.
    EXPECT_EQ(brokenFiles().size(), 1u);
}

TEST_F(PreferencesFile, FailedSaveKeepsTheChangesUnsaved) {
    writeText(dir / "plain-file", "x");
    Preferences p;
    // A regular file stands where a parent directory would be needed.
    p.setDataDirectory(dir / "plain-file" / "sub");  // the directory cannot be created
    p.setInt("MusicOn", 0);
    EXPECT_FALSE(p.save());
    EXPECT_TRUE(p.hasUnsavedChanges());
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("plain-file"), std::string::npos) << logged.back();
}

// A process killed at any moment of a save, in the foreground or on the writer thread, leaves
// either the old or the new file.
TEST_F(PreferencesFile, SurvivesAProcessKilledInTheMiddleOfASaveLoop) {
    constexpr int keys = 200;
    // The directory is shared by the rounds, so the stored round number tells this child's save
    // from the file left by the one before.
    for (int round = 1; round <= 4; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop and so never returns into the test framework; only the
        // kill ends it.
        if (child == 0) {
            Preferences p;
            p.setDataDirectory(dir);
            p.setInt("round", round);
            for (int n = 1;; ++n) {
                // n and the 200 strings carry the same number in every save. The loop goes on
                // changing them while a background write may be running, so a file mixing two
                // passes would show as a mismatch below.
                p.setInt("n", n);
                for (int k = 0; k < keys; ++k) p.setString("GroceryValue " + std::to_string(k), "Apple " + std::to_string(n));
                // Both kinds of save, the one on the worker thread most of the time.
                if (n % 4 == 0) p.save();
                else p.saveInBackground();
            }
        }
        // Wait for the child's first save of this round, then let it run a little and kill it.
        bool started = false;
        // Waits about 5 seconds at most, 500 times 10 ms, with a fresh store each time so that the
        // file is read again.
        for (int i = 0; i < 500 && !started; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Preferences probe;
            started = probe.setDataDirectory(dir) && probe.getInt("round", 0) == round;
        }
        // 3, 6, 9 and 12 ms, so the kills fall at different points of the loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Checked only after the kill and the wait, so a failure here leaves no child running.
        ASSERT_TRUE(started) << "the child never saved";

        Preferences p;
        ASSERT_TRUE(p.setDataDirectory(dir)) << (logged.empty() ? "" : logged.back());
        const int n = p.getInt("n", -1);
        ASSERT_GE(n, 1);
        EXPECT_EQ(p.getInt("round", 0), round);
        for (int k = 0; k < keys; ++k)
            ASSERT_EQ(p.getString("GroceryValue " + std::to_string(k), ""), "Apple " + std::to_string(n)) << k;
        EXPECT_TRUE(brokenFiles().empty());
    }
}

}  // namespace
