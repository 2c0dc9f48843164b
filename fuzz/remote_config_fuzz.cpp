// The remote-configuration reader on any remote_config.json, through to the game's switch.
#include "engine/standins/DesktopRemoteConfig.h"
#include "fuzz/FuzzSupport.h"
#include "game/services/ConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLog();
    // Each run empties the directory first, so the bytes read are this input's and not a leftover;
    // the file is written before the reader that takes its path is built.
    const std::filesystem::path file = fuzzsupport::freshDirectory() / eng::DesktopRemoteConfig::kFileName;
    fuzzsupport::writeFile(file, fuzzsupport::text(data, size));

    eng::DesktopRemoteConfig config(file);
    config.fetch(0, {});
    config.update();
    config.activate({});
    config.update();
    (void)game::ConfigData::fromJson(config.getString("all_Game_data"));
    return 0;
}
