#pragma once
// The two web pages the screens open: the privacy policy and the game's page in the app store.
// Both addresses come from the application's settings; only https addresses are ever opened.
#include <string>

namespace game {

// The store page: the configured store address + "/store/apps/details?id=" + the application
// identifier, percent-encoded.
std::string storePageAddress();
// Opens the privacy-policy page; false (with a warning) when the setting is not an https address.
bool openPrivacyPage();
// Opens the store page; false (with a warning) when the store address is not https.
bool openStorePage();

}  // namespace game
