#include "game/frontend/FrontEndLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace game {

namespace {

bool isHttps(const std::string& address) { return address.rfind("https://", 0) == 0 && address.size() > 8; }

}  // namespace

std::string storePageAddress() {
    const eng::Application& app = eng::app();
    return app.storeAddress() + "/store/apps/details?id=" + eng::urlEncode(app.identifier());
}

bool openPrivacyPage() {
    const std::string address = eng::app().privacyPageUrl();
    if (!isHttps(address)) {
        eng::log::warning("The privacy-policy address is not an https address; not opened");
        return false;
    }
    eng::app().openUrl(address);
    return true;
}

bool openStorePage() {
    if (!isHttps(eng::app().storeAddress())) {
        eng::log::warning("The store address is not an https address; not opened");
        return false;
    }
    eng::app().openUrl(storePageAddress());
    return true;
}

}  // namespace game
