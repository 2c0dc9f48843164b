#include "engine/prefs/Autosave.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/Preferences.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class AutosaveTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("brindlewick-autosave-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        eng::prefs().setDataDirectory(dir);
        eng::startAutosave();
    }
    void TearDown() override {
        eng::prefs().waitForWrites();
        eng::prefs().useMemoryOnly();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // What the file on disk holds for the key, once the writes handed over are done (-1: nothing).
    int onDisk(const char* key) {
        eng::prefs().waitForWrites();
        eng::Preferences disk;
        disk.setDataDirectory(dir);
        return disk.getInt(key, -1);
    }
    // Each save renames a new file into place.
    ino_t fileId() {
        eng::prefs().waitForWrites();
        struct stat st {};
        return ::stat((dir / eng::Preferences::fileName).c_str(), &st) == 0 ? st.st_ino : 0;
    }
    fs::path dir;
};

TEST_F(AutosaveTest, ChangesReachTheFileWithinTheIntervalAndNothingElseIsWritten) {
    frames(1);
    eng::prefs().setInt("LevelPoints", 1);
    engine().runSeconds(float(eng::Autosave::kInterval) - 1);
    EXPECT_EQ(onDisk("LevelPoints"), -1) << "not before the interval";
    engine().runSeconds(1.1f);
    EXPECT_EQ(onDisk("LevelPoints"), 1);

    // Changes in every frame: still at most one save per interval.
    const ino_t saved = fileId();
    for (int i = 2; i < 100; ++i) {
        eng::prefs().setInt("LevelPoints", i);
        frames(10);
    }
    EXPECT_EQ(fileId(), saved);
    engine().runSeconds(12);
    EXPECT_EQ(onDisk("LevelPoints"), 99);

    // Nothing changed: nothing written, however long.
    const ino_t idle = fileId();
    engine().runSeconds(float(eng::Autosave::kInterval) * 3);
    EXPECT_EQ(fileId(), idle);
    eng::prefs().setInt("LevelPoints", 99);  // the value it already has
    eng::requestAutosave();
    frames(1);
    EXPECT_EQ(fileId(), idle);
}

TEST_F(AutosaveTest, ARequestSavesAtTheEndOfTheFrame) {
    frames(1);
    eng::prefs().setInt("LevelPoints", 5);
    eng::requestAutosave();
    frames(1);
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
    EXPECT_EQ(onDisk("LevelPoints"), 5);
}

}  // namespace
