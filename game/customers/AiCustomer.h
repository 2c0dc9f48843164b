#pragma once
// One shopper: walks from the spawn point into the store, takes one or two products from the shelves
// of its area, queues spot by spot to the checkout counter, has its products tapped and paid for with
// exact change, then walks to the exit point and is destroyed there.
//
// A customer has no state variable; its flags make the phases, in order:
//   outside       not NotBack             walks to its area point; turns back when the store closes
//   shopping      NotBack, not SCin       walks to its area point; turns back when it is crowded
//   at the shelf  SCin                    counted in GlobalValues::CustomerCount until its first
//                                         "Storeout" entry once it has paid or found nothing, else
//                                         until it is destroyed
//   queuing       targetCheck             walks spot by spot; the check points move Target[4] on
//   at counter    firstcounter            takes the player's taps and payment while the player is there
//   leaving       okbtncheck / noStock / turned back: walks to Target[1] and is destroyed near it
//
// The payment panel, its labels and buttons, the camera of the tap ray and the walk targets are shared
// scene objects: the spawner copies them from the template customer into every new customer. Each
// opening of the panel takes the earlier customers' button listeners off and puts this one's on, so
// the buttons act on the customer whose panel opened last.
//
// Delayed calls by name on this object: "CounterTargetCheck", "BillProCounter", "ProOnCounter".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Text3D.h"

namespace eng {
class Collider;
}

namespace game {

class CheckPoint;
class PlaceProduct;

class AiCustomer : public eng::BehaviourOf<AiCustomer> {
public:
    // Walk targets by index: 0 area A, 1 the exit point, 2 and 3 unused, 4 the current queue spot
    // (its CheckPoint::Spot::Volume carries the spot's CheckPoint), 5 area B, 6 area C (the fridge).
    static constexpr int kTargets = 7;
    static constexpr int kTargetAreaA = 0, kTargetExit = 1, kTargetQueue = 4;

    // ---- shared scene references (copied from the template customer)
    eng::Ref<eng::GameObject> BillPaymentPanel;
    eng::Ref<eng::Text3D> CashReceived;    // "$ " + the cash the customer hands over
    eng::Ref<eng::Text3D> ChangeReturn;    // the change due, two decimals
    eng::Ref<eng::Text3D> Giving;          // the change composed so far, two decimals
    eng::Ref<eng::Text3D> ScreenPrice1;    // "$ " + the bill
    eng::Ref<eng::Text3D> ScreenPrice2;    // "$ " + the bill, second screen
    eng::Ref<eng::Text3D> CalScreenPrice;  // the bill as a bare number
    eng::Ref<eng::Button> OKbtn;
    eng::Ref<eng::Button> Rebtn;
    eng::Ref<eng::Button> N1, N5, N10, N20, N50;  // notes
    eng::Ref<eng::Button> C1, C5, C10, C25, C50;  // coins (cents)
    eng::Ref<eng::GameObject> lookAt;             // what a customer faces in the queue and at the counter
    eng::Ref<eng::GameObject> CounterProducts;    // holds the 23 counter models, named like the products

    // A counter model's children: its parts, shown on the copy put on the counter.
    struct CounterModel {
        enum Child { Item, Name };
        static constexpr int kParts = 2;
    };
    // A counter box's children (GameManager::CounterProductsBox): the holder that takes one copy, then
    // the tray.
    struct CounterBox {
        enum Child { Holder, Tray };
    };

    // ---- the customer's own
    eng::Ref<eng::NavAgent> Agent;  // taken from its object at start
    eng::Ref<eng::Animator> Anim;   // booleans "walk", "pick", "place"; taken at start
    std::array<eng::Ref<eng::Transform>, kTargets> Target;
    bool targetCheck = false;  // the purchase choice is done: heading for the queue and the counter
    float PriceShow = 0;       // the bill
    uint32_t CashProducts = 0; // layers of the counter products for the tap ray
    eng::Ref<eng::GameObject> TempObject;  // the counter product tapped last
    eng::Ref<eng::Camera> cam;             // camera of the tap ray (shared)
    int tempcount = 0;    // products wanted (1 or 2); also the taps that open the panel
    int temptouch = 0;    // taps counted
    int pickProduct = 0;  // slot drawn last
    std::vector<int> PPList;  // the basket: slot index of each product taken, in order
    bool placecheck = true;   // the "place" animation has not started at the counter yet
    bool checkifin = true;    // the payment panel has not been opened for this customer yet
    bool okbtncheck = false;  // paid: now leaving
    bool NotReturn = false;   // entered a "Storeout" volume
    bool NotBack = false;     // entered a "Storein" volume: inside the store
    bool SCin = false;        // reached its area point; counted in CustomerCount
    bool noStock = false;     // the purchase choice found nothing: leaves unserved
    bool isCusBuy = false;    // has paid
    int jc = 0;               // next basket position the single-slot case fills
    eng::Ref<CheckPoint> lastPoint;  // the counter spot's check point, once entered
    float CR = 0;                    // cash received
    std::vector<std::string> HoldProValue{"", ""};  // the basket's product names by position
    std::vector<int> Contains;                      // candidate slots of the current pass
    eng::Ref<eng::GameObject> DollarAnim;           // shown for a moment after a sale (shared)
    bool firstcounter = false;  // reached the counter spot: reads taps while the player is there
    bool Checkcomp = true;      // a tap is accepted
    float CG1N = 0;             // scratch value of the change composition
    bool CusBell = true;        // the door bell has not rung for this customer yet
    std::array<int, 3> numbers{0, 5, 6};  // the area codes
    int randomIndex = 0;
    int randomNumber = 0;       // this customer's area code, also its area point's index in Target
    bool OnceCheck = true;      // the area has not been chosen yet
    float rotationSpeed = 5;    // speed factor of the turn in the fridge area

    // ---- lifecycle
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    // ---- walking and shopping
    // The purchase choice, run on the customer's first entry into a shelf area.
    void CustomerPurchase();
    // Delayed call 3 s after the purchase choice: starts the queuing unless nothing was taken.
    void CounterTargetCheck();
    // The turn of a fridge-area customer towards its fixed yaw.
    eng::Routine RotateAgent();

    // ---- the checkout
    void BillProCounter();  // sums the bill (delayed call)
    void ProOnCounter();    // puts the basket's products on the counter (delayed call, and CheckPoint::POC)
    void HandleTouch();     // a tap on a counter product
    void CashPanel();       // opens the payment panel once every product has been tapped
    void ChangetoReturn();  // cash received and change due
    void changegiving1N(float v);  // adds v to the composed change (note and coin buttons)
    void resetbtn();        // composed change back to zero
    void okaybtn();         // the change check and the sale
    void BillOut();         // slides the payment screen in
    void BillBack();        // and out

    // ---- timed routines
    eng::Routine TapProCounter();  // task hint: tap the products
    eng::Routine WaitFalse();      // the half-second lock after an accepted tap
    eng::Routine ReturnCash();     // toast: wrong change
    // The sale's dollar animation and the advert after every third sale. They are started on the hub,
    // which outlives the paying customer, so they touch nothing of the customer.
    static eng::Routine DollarAnims(eng::Ref<eng::GameObject> dollar);
    static eng::Routine Adswait();

    // Read-only views of state that has no field of its own, for tests and tools.
    bool purchaseDone() const { return purchased_; }
    bool countedInStore() const { return counted_; }

private:
    // The three movements.
    void leave(float threshold);
    void goToArea();
    void faceCounter();
    void chooseArea();
    void queueStep();
    // Takes a counted shopper off GlobalValues::CustomerCount; does nothing for one not counted.
    void uncount();
    void setWalking(bool walking);
    void setDestination(const eng::Ref<eng::Transform>& point);
    float distanceTo(const eng::Ref<eng::Transform>& point) const;
    // The stock table the customers shop from (GameManager::plces), or nullptr.
    static PlaceProduct* stockTable();
    // The shelf zone that owns the area of `slot` (its counts are copied to the other zones), or nullptr.
    static PlaceProduct* owningZone(int slot);
    // Starts a routine on the hub, which outlives this customer (on this customer without a hub).
    void startOnHub(eng::Routine routine);
    // The purchase choice's take of one item from slot `s` into basket position `position`.
    void takeItem(PlaceProduct& table, int s, int position);
    void lowerRecord(int slot);
    void addPaymentListeners();

    bool purchased_ = false;  // the purchase choice has run (one per customer)
    bool counted_ = false;    // raised CustomerCount and has not been taken off it yet

    // The run-time listeners customers put on the payment buttons, so that each opening removes
    // exactly those.
    struct AddedListener {
        eng::Ref<eng::Button> button;
        eng::ClickEvent::ListenerId id;
    };
    static inline std::vector<AddedListener> paymentListeners;
};

}  // namespace game
