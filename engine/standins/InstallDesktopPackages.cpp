/*
 * Builds the four desktop package objects and hands ownership of each to the registry returned by
 * packages().
 */
#include "engine/standins/InstallDesktopPackages.h"

#include <memory>

#include "engine/packages/Packages.h"
#include "engine/standins/DesktopAds.h"
#include "engine/standins/DesktopAnalytics.h"
#include "engine/standins/DesktopConsent.h"
#include "engine/standins/DesktopRemoteConfig.h"

namespace eng {

void installDesktopPackages(const std::filesystem::path& dataDir) {
    Packages& p = packages();
    p.setAds(std::make_unique<DesktopAds>());
    p.setConsent(std::make_unique<DesktopConsent>());
    // The empty check is needed because joining an empty path with a file name gives a bare
    // relative path, which would point into the working directory.
    p.setAnalytics(std::make_unique<DesktopAnalytics>(dataDir.empty() ? std::filesystem::path()
                                                                       : dataDir / DesktopAnalytics::kEventsFileName));
    p.setRemoteConfig(std::make_unique<DesktopRemoteConfig>(
        dataDir.empty() ? std::filesystem::path() : dataDir / DesktopRemoteConfig::kFileName));
}

}  // namespace eng
