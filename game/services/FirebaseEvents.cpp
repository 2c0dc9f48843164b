/*
 * Turns named game actions into analytics events, with the public methods passing their event name
 * through logClick.
 */
#include "game/services/FirebaseEvents.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/Packages.h"
#include "engine/text/NumberText.h"
#include "game/common/FirstInstance.h"

namespace game {

void FirebaseEvents::onCreate() {
    // Only the object that takes the instance slot is made to outlive its scene; a later one fails
    // this test.
    if (keepFirstInstance(instance, *this)) eng::dontDestroyOnLoad(gameObject());
}

void FirebaseEvents::logClick(const char* name) { eng::analytics().logEvent(name, "click", 1); }

void FirebaseEvents::Play_Button() { logClick("Play_Button"); }
void FirebaseEvents::Buy_Store() {
    eng::log::info("Buy_Store event");
    logClick("Buy_Store");
}
void FirebaseEvents::Garbage_Throw() { logClick("Garbage_Throw"); }
void FirebaseEvents::Window_Clean() { logClick("Window_Clean"); }
void FirebaseEvents::Inventory_Order() { logClick("Inventory_Order"); }
void FirebaseEvents::Customer_Change() { logClick("Customer_Change"); }
void FirebaseEvents::review_popup_showGive() { logClick("review_btn-Give"); }
void FirebaseEvents::review_popup_close() { logClick("review_close"); }
void FirebaseEvents::review_popup_show() { logClick("review_popup"); }
void FirebaseEvents::vedio_Ad() { logClick("Reward_VedioAd"); }
void FirebaseEvents::no_Ad() { logClick("Reward_VedioAd"); }
// The level number goes into the event name, not into a parameter: 7 logs "Level_7". The temporary
// string lives until logClick returns, so the pointer stays valid for the whole call.
void FirebaseEvents::Level_Counter(int temp) { logClick(("Level_" + eng::text::intText(temp)).c_str()); }

}  // namespace game
