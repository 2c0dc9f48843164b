// The preferences loader on any prefs.json, with the game's own check of a loaded saved game: loading
// never crashes, and whatever it kept survives a save and a second load whole, with nothing dropped.
#include <cstdlib>

#include "engine/prefs/Preferences.h"
#include "fuzz/FuzzSupport.h"
#include "game/store/SavedGameCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLog();
    const std::filesystem::path& dir = fuzzsupport::freshDirectory();
    fuzzsupport::writeFile(dir / eng::Preferences::fileName, fuzzsupport::text(data, size));

    eng::Preferences loaded;
    loaded.setLoadCheck(game::checkSavedGame);
    loaded.setDataDirectory(dir);
    (void)loaded.getInt("MusicOn", 0);
    (void)loaded.getFloat("TotalCash", 0);
    (void)loaded.getString("GroceryValue 0", "");
    if (!loaded.save()) std::abort();

    eng::Preferences reread;
    reread.setLoadCheck(game::checkSavedGame);
    if (!reread.setDataDirectory(dir) || !reread.keptCopy().empty() || reread.size() != loaded.size() ||
        reread.hasUnsavedChanges())
        std::abort();
    return 0;
}
