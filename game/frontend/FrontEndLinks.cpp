/*
 * Builds both page addresses from the application's settings and hands them to the platform to
 * open. Each opener tests the same string it then passes on.
 */
#include "game/frontend/FrontEndLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace game {

std::string storePageAddress() { return eng::app().storePageUrl(); }

bool openPrivacyPage() {
    const std::string address = eng::app().privacyPageUrl();
    if (!eng::isHttpsAddress(address)) {
        eng::log::warning("The privacy-policy address is not an https address; not opened");
        return false;
    }
    // True means only that the address was handed over, not that a page appeared.
    eng::app().openUrl(address);
    return true;
}

bool openStorePage() {
    const std::string address = storePageAddress();
    if (!eng::isHttpsAddress(address)) {
        eng::log::warning("The store address is not an https address; not opened");
        return false;
    }
    eng::app().openUrl(address);
    return true;
}

}  // namespace game
