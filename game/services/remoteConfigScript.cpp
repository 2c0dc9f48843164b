/*
 * Runs the advert switch as a chain of callbacks: creation starts a fetch, a good fetch starts
 * activation, and a good activation reads and parses the settings. Each callback holds the object
 * through a Ref and tests it when the answer comes. A stage that fails logs the reason, ends the
 * start-up wait and starts nothing further.
 */
#include "game/services/remoteConfigScript.h"

#include "engine/core/Log.h"
#include "engine/packages/Packages.h"
#include "game/common/GlobalValues.h"
#include "game/services/StartupWait.h"

namespace game {

void remoteConfigScript::onCreate() {
    if (GlobalValues::GDRP_Accept == 0 && GDPR) GDPR->setActive(true);
    allConfigData = ConfigData{};
    eng::log::info("Initial config data: " + allConfigData.toJson());
    CheckRemoteConfigValues();
}

// An answer that arrives after this object is gone (its scene was left) can switch nothing any
// more, so it only ends the loading screen's wait.
void remoteConfigScript::CheckRemoteConfigValues() {
    eng::log::info("Fetching data...");
    eng::remoteConfig().fetch(0, [self = eng::Ref<remoteConfigScript>(this)](const eng::TaskResult& fetch) {
        if (self) self->FetchComplete(fetch);
        else endStartupWait();
    });
}

void remoteConfigScript::FetchComplete(const eng::TaskResult& fetch) {
    if (!fetch.completed) {
        eng::log::error("Fetch task did not complete.");
        endStartupWait();
        return;
    }
    // Kept in a member because ActivationComplete logs its fetch time later. A completed task may
    // still carry a failed status, so both are checked before activation.
    fetchInfo_ = eng::remoteConfig().info();
    if (fetchInfo_.lastFetchStatus != eng::FetchStatus::Success) {
        eng::log::error(std::string("Fetch complete but unsuccessful. LastFetchStatus: ") +
                        eng::fetchStatusName(fetchInfo_.lastFetchStatus));
        endStartupWait();
        return;
    }
    eng::remoteConfig().activate([self = eng::Ref<remoteConfigScript>(this)](const eng::BoolTaskResult& activation) {
        if (self) self->ActivationComplete(activation);
        else endStartupWait();
    });
}

void remoteConfigScript::ActivationComplete(const eng::BoolTaskResult& activation) {
    if (!activation.completed) {
        eng::log::error("Failed to activate remote config values.");
        endStartupWait();
        return;
    }
    eng::log::info("Remote data loaded and ready for use. Last fetch time: " + fetchInfo_.fetchTimeText());
    const std::string value = eng::remoteConfig().getString(kConfigKey);
    if (value.empty()) {
        eng::log::warning("Config data is empty or not set.");
        endStartupWait();
        return;
    }
    std::string why;
    const std::optional<ConfigData> parsed = ConfigData::fromJson(value, &why);
    if (!parsed) {
        // The value itself is outside input: it is not repeated in the log.
        eng::log::error("Config data could not be read: " + why);
        endStartupWait();
        return;
    }
    // Replaced only after a full parse, so an empty or unreadable value leaves the defaults set in
    // onCreate.
    allConfigData = *parsed;
    eng::log::info("Updated config data: " + allConfigData.toJson());
    eng::log::info(std::string("AdActive is set to: ") + (allConfigData.AdActive ? "True" : "False"));
    if (allConfigData.AdActive) {
        GlobalValues::Remote_Config_ADS = 1;
        // IsOpenAdAvailable is left alone here, because the advert manager's app-open attempt ends
        // that wait. With no manager to switch on, endStartupWait clears both flags.
        GlobalValues::IsconsentDOne = false;
        eng::log::info("VAlTrue");
        if (Ad_Manger) Ad_Manger->setActive(true);
        else endStartupWait();
    } else {
        GlobalValues::Remote_Config_ADS = 0;
        if (Ad_Manger) Ad_Manger->setActive(false);
        endStartupWait();
    }
}

}  // namespace game
