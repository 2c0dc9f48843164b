#include "game/services/FireBaseSetup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/packages/Packages.h"

namespace game {

void FireBaseSetup::onStart() { InitializeFirebaseAndStartGame(); }

// The answer may come on another thread in a real client: it captures nothing of the scene and
// touches only the log and the client.
void FireBaseSetup::InitializeFirebaseAndStartGame() {
    eng::analytics().checkAndFixDependencies([](eng::DependencyStatus status) {
        if (status == eng::DependencyStatus::Available) {
            eng::analytics().defaultApp();
            eng::log::info("Crash reporting enabled");
            eng::log::info("Analytics enabled");
            eng::analytics().setReportUncaughtExceptionsAsFatal(true);
            eng::log::info("Crash reporting enabled");
        } else {
            eng::log::error(std::string("Could not resolve all analytics dependencies: ") +
                            eng::dependencyStatusName(status));
        }
    });
}

}  // namespace game
