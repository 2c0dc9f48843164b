/*
 * Watches the "Payment" tag to learn when the customer's money has been filed, then computes the
 * change once and latches that with CalChange. MoneyController drives this from the other side by
 * retagging each piece it files. The day's result passes to the next scene load through the
 * preferences store, since the fields here go with the scene.
 */
#include "game/customers/GameManag.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "game/customers/CurrentCustomer.h"
#include "game/customers/MoneyController.h"
#include "game/customers/ProductManager.h"

namespace game {

namespace {

eng::Ref<eng::Transform> changeTray() {
    eng::GameObject* tray = eng::findWithTag("Change Place");
    return tray ? &tray->transform() : nullptr;
}

void reloadActiveScene() { eng::SceneManager::loadScene(eng::SceneManager::activeSceneBuildIndex()); }

}  // namespace

void GameManag::onEnable() {
    Customer = CustomerLast ? CustomerLast->lastCustomers : eng::Ref<eng::GameObject>{};
    if (uiCam) uiCam->setActive(false);
    ChangePlace = changeTray();
}

void GameManag::onStart() { ChangePlace = changeTray(); }

// The label is set before the change is worked out, so a new amount appears one frame later.
void GameManag::onUpdate() {
    if (ChangeText) ChangeText->setText("CHANGE: $" + ChangeWithDecimal.fixed2());
    // The change is kept in whole cents, so it always stands at two decimal places.

    PaymentObjects.clear();
    for (eng::GameObject* piece : eng::findAllWithTag("Payment")) PaymentObjects.emplace_back(piece);

    // An empty list also occurs before any money is laid out, so DayStart must not be set until
    // the payment pieces exist.
    if (PaymentObjects.empty() && DayStart && !CalChange) {
        // Every piece the customer paid with is in the drawer: work out what is owed back, once.
        ProductManager* product = currentProduct ? currentProduct->getComponent<ProductManager>() : nullptr;
        if (product) {
            // With 20 paid for a product at 13.25, Change is 6.75 and the label reads "CHANGE:
            // $6.75". Without a product CalChange stays false and the next frame tries again.
            Change = float(paymentIndex) - product->ProductPrice;
            ChangeWithDecimal = eng::Cents::fromFloat(Change);
            CalChange = true;
        }
    } else if (!CalChange) {
        Change = 0;
    }
}

// LastBool is static, so loading the scene again does not clear it.
void GameManag::myLastBoolOff() { MoneyController::LastBool = false; }

void GameManag::NextLevel() {
    eng::Preferences& store = eng::prefs();
    store.setInt("product", store.getInt("product", 0) + 1);
    // The earnings must be stored before the reload, which discards EarnedDay with this object.
    store.setFloat("Money", store.getFloat("Money", 0) + EarnedDay.toFloat());
    reloadActiveScene();
}

void GameManag::ReloadLevel() { reloadActiveScene(); }

eng::Routine GameManag::Delay() {
    co_await eng::WaitSeconds{kDelaySeconds};
    if (addAdsIndex) {
        eng::Preferences& store = eng::prefs();
        store.setInt("ads", store.getInt("ads", 0) + 1);
        addAdsIndex = false;
    }
    if (MainMenu) MainMenu->setActive(false);
    if (LvlCompletedMenu) LvlCompletedMenu->setActive(true);
}

}  // namespace game
