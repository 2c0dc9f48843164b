#pragma once
// The drawer's change display, on the drawer object. Every frame it shows "CHANGE: $" and the change
// due; once no customer piece (tagged "Payment") is left on the table during a day of selling, it
// works the change out once: the whole dollars paid minus the price of the product being paid for.
// Its public methods are for the scene's buttons: the next day (NextLevel), the same day again
// (ReloadLevel) and myLastBoolOff, which lets the given pieces be cleared again.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/text/Cents.h"
#include "engine/ui/Text.h"
#include "game/customers/Money.h"

namespace game {

class CurrentCustomer;

class GameManag : public eng::BehaviourOf<GameManag> {
public:
    static constexpr float kDelaySeconds = 1.5f;

    Money money;                             // the ten piece templates (not read)
    eng::Ref<eng::GameObject> Customer;      // copied from CustomerLast on enable (not read)
    eng::Ref<eng::GameObject> uiCam;         // switched off when the drawer is switched on
    eng::Ref<CurrentCustomer> CustomerLast;  // the trigger that remembers the last customer
    eng::Ref<eng::Transform> ChangePlace;    // the change tray, tagged "Change Place"
    eng::Ref<eng::Text> ChangeText;          // "CHANGE: $" and the change due
    eng::Cents ChangeWithDecimal;            // the change due
    eng::Ref<eng::GameObject> LvlCompletedMenu;
    eng::Ref<eng::GameObject> MainMenu;
    float Change = 0;                        // the computed change (written only)
    int paymentIndex = 0;                    // the amount paid, in whole dollars
    eng::Cents EarnedDay;                    // the day's earnings
    bool DayStart = false;                   // a day of selling is running
    bool CalChange = false;                  // the change has been worked out
    std::vector<eng::Ref<eng::GameObject>> PaymentObjects;  // the "Payment" objects of this frame
    eng::Ref<eng::GameObject> currentProduct;  // the product paid for (with a ProductManager)
    bool addAdsIndex = true;                 // "ads" may still be raised once

    // Not used.
    std::vector<eng::Ref<eng::GameObject>> Products;
    eng::Ref<eng::Text> LvlText;
    eng::Ref<eng::Text> TotalProfit;
    eng::Ref<eng::AudioSource> AS;
    bool showAds = true;
    float ProductPrice = 0;
    float payment = 0;
    eng::Ref<eng::GameObject> billPay;
    bool LevelCompleted = false;

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override {}
    void myOff() {}

    // Clears MoneyController::LastBool.
    void myLastBoolOff();
    // Counts a product and the day's earnings into the preferences store, then loads the active
    // scene again.
    void NextLevel();
    // Loads the active scene again.
    void ReloadLevel();
    // After 1.5 s of game time: raises "ads" once per drawer, hides MainMenu and shows
    // LvlCompletedMenu.
    eng::Routine Delay();
};

}  // namespace game
