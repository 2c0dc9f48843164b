// The preferences loader on any prefs.json: loading never crashes, and whatever it kept survives a
// save and a second load whole.
#include <cstdlib>

#include "engine/prefs/Preferences.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLog();
    const std::filesystem::path& dir = fuzzsupport::freshDirectory();
    fuzzsupport::writeFile(dir / eng::Preferences::fileName, fuzzsupport::text(data, size));

    eng::Preferences loaded;
    loaded.setDataDirectory(dir);
    (void)loaded.getInt("TotalCash", 0);
    (void)loaded.getFloat("TotalCash", 0);
    (void)loaded.getString("GroceryValue 0", "");
    if (!loaded.save()) std::abort();

    eng::Preferences reread;
    if (!reread.setDataDirectory(dir) || reread.size() != loaded.size() || reread.hasUnsavedChanges()) std::abort();
    return 0;
}
