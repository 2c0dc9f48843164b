#pragma once
// The in-store laptop, the grocery delivery and the scene references the whole gameplay scene shares.
//
// The laptop screen (`Manager`) has a main menu with two entries. The grocery screen lists the 23
// catalogue lines (crate count 1..3 with minus and plus, a line total, add to cart); the racks screen
// offers the four shelf racks. One cart serves both screens: a total, a count of adds and, for
// grocery, the order list `ProName` ("Apple 2": a product name, a blank and a whole crate count).
// Buying checks for an empty cart and for enough cash, charges the total and either sets the bought
// racks up at once or starts the delivery cut-scene, which drops the ordered crates at the two drop
// points after 4 seconds and ends after 9.9 seconds.
//
// Every frame it keeps the catalogue locks and rack offers in step with the level, and it watches the
// cash drawer's OK object. At scene start it restores the bought racks and every crate that has a
// record; this must complete before the shelf zones start (see ExecutionOrderSetup.h).
//
// Other classes reach the shared references through `GameManager::instance`: `plces` (the store's
// stock table), `CounterProductsBox`, `inventory`, `Grocery` (child i is the crate of product i),
// `Manager` and `FridgeDoor`.
//
// Delayed calls by name on this object: "TruckOffLoad", "waitforCutScene".
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"

namespace game {

class PlaceProduct;

class GameManager : public eng::BehaviourOf<GameManager> {
public:
    // One catalogue line of the grocery screen; index = product index.
    struct Inventory {
        std::string name;                     // product name = crate object name = shelf product name
        eng::Ref<eng::Text> unitPriceText;
        float unitPrice = 0;                  // one crate of six items
        eng::Ref<eng::Text> CounterText;
        float Counter = 1;                    // crates on the line, 1..3
        eng::Ref<eng::Button> minus;
        eng::Ref<eng::Button> plus;
        eng::Ref<eng::Text> totalPriceText;
        float totalPrice = 0;                 // Counter x unitPrice, kept step by step
        eng::Ref<eng::Button> addtoCart;
    };

    // One rack offer of the racks screen; index = rack index. The parent of `addtoCartracks` is the
    // rack's card.
    struct Racks {
        std::string name;  // "Rack1" .. "Rack4"
        eng::Ref<eng::Text> priceText;
        float price = 0;
        eng::Ref<eng::Button> addtoCartracks;
    };
    // The rack card's children, in order.
    struct RackCard {
        enum Child {
            Art,
            AddButton,
            Price,
            Name,
            SoldOrInfo,  // the sold mark of racks 1 and 2; a line about the rack on the others
            Added,       // shown once the rack is in the cart
        };
        static constexpr int kOfferChildren = Name + 1;  // Art .. Name make up the offer
    };

    // The live laptop (empty when none exists).
    static inline eng::Ref<GameManager> instance;

    // ---- scene references and values (declaration order as the scene sets them)
    eng::Ref<PlaceProduct> plces;   // the zone whose slot list is the store's stock table
    eng::Ref<PlaceProduct> plces2;  // read nowhere
    eng::Ref<PlaceProduct> plces3;  // read nowhere
    std::vector<eng::Ref<eng::GameObject>> CounterProductsBox;  // counter boxes for customers' products
    std::vector<Inventory> inventory;
    std::vector<Racks> racks;
    eng::Ref<eng::Button> backAllbtn;      // main menu: close the laptop
    eng::Ref<eng::Button> backbtn;         // grocery screen: back
    eng::Ref<eng::Button> backrackbtn;     // racks screen: back
    eng::Ref<eng::GameObject> cart;        // cart panel
    eng::Ref<eng::Button> clearbtn;        // shared clear button of both screens
    eng::Ref<eng::Button> clearracksbtn;   // racks clear button; wired, never shown or hidden here
    eng::Ref<eng::Button> buyprobtn;       // grocery screen: buy
    eng::Ref<eng::Button> buyrackbtn;      // racks screen: buy
    eng::Ref<eng::Text> cartCashText;
    float cartCash = 0;
    eng::Ref<eng::Text> cartCounterText;
    float cartCounter = 0;
    eng::Ref<eng::GameObject> MainMenu;
    eng::Ref<eng::GameObject> MainMenuText;
    eng::Ref<eng::GameObject> ProductsText;
    eng::Ref<eng::GameObject> RacksText;
    eng::Ref<eng::GameObject> mainProducts;
    eng::Ref<eng::Button> mainProductsbtn;
    eng::Ref<eng::GameObject> mainRacks;
    eng::Ref<eng::Button> mainRacksbtn;
    eng::Ref<eng::GameObject> Manager;     // the laptop screen's root
    eng::Ref<eng::GameObject> Grocery;     // parent of the 23 crates, at the world origin
    eng::Ref<eng::GameObject> Rack1;       // images, read nowhere
    eng::Ref<eng::GameObject> Rack2;
    eng::Ref<eng::GameObject> oldRack;
    eng::Ref<eng::GameObject> FruitsRack;  // rack 1 in the store ("Rack1")
    eng::Ref<eng::GameObject> DairyRack;   // rack 2 ("Rack2")
    eng::Ref<eng::GameObject> LargeRack;   // rack 3 ("Rack3")
    eng::Ref<eng::GameObject> FreezerRack; // rack 4 ("Rack4")
    bool RCheck1 = false;  // "Rack1" .. "Rack4" has been added to the cart
    bool RCheck2 = false;
    bool RCheck3 = false;
    bool RCheck4 = false;
    eng::Ref<eng::GameObject> Rack1Anim;   // tutorial highlights with a tween and a visual manager
    eng::Ref<eng::GameObject> Rack2Anim;
    eng::Ref<eng::GameObject> Pro1Anim;
    std::vector<std::string> ProName;      // the grocery order list
    eng::Ref<eng::GameObject> HLGrocery;   // highlights on the two main-menu buttons
    eng::Ref<eng::GameObject> HLRacks;
    eng::Ref<eng::GameObject> DisGrocery;  // "unavailable" overlays on them
    eng::Ref<eng::GameObject> DisRacks;
    std::vector<eng::Ref<eng::GameObject>> LockedPro;  // lock overlays of the catalogue cards (>= 24)
    eng::Ref<eng::GameObject> BrainCamera; // drives the cut-scene cameras
    eng::Ref<eng::GameObject> ClearbtnOverlay;
    eng::Ref<eng::GameObject> BackbtnOverlay;
    eng::Ref<eng::GameObject> BuyRackOverlay;
    eng::Ref<eng::GameObject> AppleProductOverlay;
    eng::Ref<eng::GameObject> Rack2Overlay;
    eng::Ref<eng::GameObject> Sold1;       // sold marks of racks 1 and 2
    eng::Ref<eng::GameObject> Sold2;
    int tempShelfCount = 0;                // work value of the drop
    eng::Ref<eng::GameObject> Rack3Panel;
    eng::Ref<eng::GameObject> Rack4Panel;
    eng::Ref<eng::GameObject> Rack3level10;
    eng::Ref<eng::GameObject> Rack4level10;
    eng::Ref<eng::GameObject> Rack3Sold;
    eng::Ref<eng::GameObject> Rack4Sold;
    eng::Ref<eng::GameObject> RackBoard;   // shown once rack 3 is owned
    eng::Ref<eng::GameObject> BBRacks;     // shown from level 10 while rack 3 is not owned
    eng::Ref<eng::GameObject> BBFridge;    // shown from level 10 while rack 4 is not owned
    eng::Ref<eng::GameObject> FridgeDoor;  // the fridge door with its opening tween (see FridgeDoor.h)
    eng::Ref<eng::GameObject> myOkBtn;     // the cash drawer's OK object
    eng::Ref<eng::GameObject> gameMg;      // the cash drawer's root
    eng::Ref<eng::Text3D> cAmount;         // the cash drawer's amount text
    bool onceHere = false;

    // ---- lifecycle
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // Losing the focus (or a quit request) while the drop is pending drops the crates at once and
    // saves, so a paid order survives the process being closed.
    void onApplicationFocus(bool hasFocus) override;

    // ---- button handlers
    void Minus(int i);
    void Plus(int i);
    void AddtoCart(int i);
    void ClearAll(int i);
    void back(int i);
    void AddtoCartRacks(int i);
    void ClearRacksAll(int i);
    void backRack(int i);
    void Mainproduct();
    void Mainracks();
    void BackAll();
    void buypro();
    void buyrack();

    // Writes the catalogue's and the rack offers' labels from their values.
    void intializer();
    // Destroys the first child of `obj` (for scene bindings; no code calls it).
    void CompleteTask(eng::GameObject& obj);

    // ---- delayed calls (by name)
    void TruckOffLoad();
    void waitforCutScene();

    // ---- timed hints and the advert notice, started on this object
    eng::Routine BuyRack();
    eng::Routine BuyRack1();
    eng::Routine GroceryBuy();
    eng::Routine PPR();
    eng::Routine PlaceProductRacks();
    eng::Routine EmptyCart();
    eng::Routine NoMoney();
    eng::Routine Adswait();

    // True between a grocery purchase and its drop.
    bool dropPending() const { return dropPending_; }

private:
    void wireButtons();
    void restoreRacks();
    void restoreCrates();
    void levelGate();
    void resetLines();
    bool checkPurchase();
    void backToMainMenu(bool racksScreen);
    void truckStart();
    void setCartLabels(bool withDollar);
    void chargeCart();
    // The drop done ahead of its time when the application is left, then saved.
    void dropBeforeLeaving();

    bool dropPending_ = false;   // a purchase's drop has not happened yet
    bool droppedEarly_ = false;  // this order's drop already ran when the application was left
};

}  // namespace game
