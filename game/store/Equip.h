#pragma once
// The player's interaction layer: one behaviour on the player object.
//
// Every frame it casts one view ray from the player's camera through six layer masks (counter, price
// spot, pickables, store sign, laptop, papered windows). For each mask it remembers the last object
// struck, keeps that object's outline highlight on while it is struck, and shows or hides one action
// button behind a gate on the tutorial step.
//
// It owns the hand state that the dustbin lid, the shelf zones and the tutorial skip read:
//
//   state                  CrateCheck  CheckNews  crateEquip
//   hands free             true        true       false
//   carrying a garbage bag false       true       false
//   carrying a newspaper   false       false      false
//   carrying a crate       false       false      true
//
// While anything is carried it is child 0 of the hold point `CameraTransform` and is also the pick
// target. Nothing here is persisted: every scene starts with the hands free, the store closed and the
// player away from the counter.
//
// Buttons: Pick (EquipObject), Throw (UnequipObject), Clean (Cleanbtnfun) and Leave (LeaveCounter)
// are bound by the scene; Laptop, Counter, Open, Close and Set Price are wired at scene start, each
// handler followed by the click. Place belongs to the shelf zones.
//
// Delayed calls by name on this object: "ShowStock", "waitforAnim", "closeStore", "openStore",
// "playerpos", "CrateSetFalse".
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace eng {
class Collider;
}

namespace game {

class Equip : public eng::BehaviourOf<Equip> {
public:
    // The live interaction object (empty when none exists).
    static inline eng::Ref<Equip> instance;

    // A papered window's children: Clean swaps the papered state for the cleaned one.
    struct Window {
        enum Child {
            Cleaned,  // the loose newspaper, hidden until cleaned
            Papered,  // the paper the view ray finds
        };
    };

    // ---- scene references and settings
    eng::Ref<eng::Transform> PlayerTransform;  // holder through which a thrown bag or paper is released
    eng::Ref<eng::Transform> CameraTransform;  // the hold point: a carried object is its child 0
    eng::Ref<eng::Camera> Camera;              // origin and direction of the view ray
    float Range = 4;                           // length of the view ray
    float Open = 100;                          // read nowhere
    uint32_t layered = 0;      // pickables: garbage bags, loose newspapers, crates
    uint32_t Newspaper = 0;    // newspapers stuck on the store windows
    uint32_t Laptop = 0;       // the laptop
    uint32_t StoreStatus = 0;  // the two faces of the store sign
    uint32_t Setproprice = 0;  // shelf price spots
    uint32_t Counterstand = 0; // the checkout counter
    bool StoreStatusCheck = false;  // the store is open
    eng::Ref<eng::GameObject> CloseStore;  // sign face shown while closed (tweens "C1", "C2")
    eng::Ref<eng::GameObject> OpenStore;   // sign face shown while open (tweens "O1", "O2")
    bool CheckNews = true;   // false while a newspaper or a crate is carried
    bool CrateCheck = true;  // hands free
    eng::Ref<eng::Button> Pickbtn;
    eng::Ref<eng::Button> Placebtn;  // driven by the shelf zones
    eng::Ref<eng::Button> Cleanbtn;
    eng::Ref<eng::Button> Throwbtn;
    eng::Ref<eng::Button> Leavebtn;
    eng::Ref<eng::GameObject> Stock;  // stock panel shown while a crate is carried
    eng::Ref<eng::Text> StockText;    // items left in the carried crate
    eng::Ref<eng::Button> Laptopbtn;
    eng::Ref<eng::Button> Counterbtn;
    eng::Ref<eng::Button> Openbtn;
    eng::Ref<eng::Button> Closebtn;
    eng::Ref<eng::Button> Setpricebtn;
    bool crateEquip = false;    // a crate is carried
    bool CounterCheck = false;  // the player stands at the counter station
    bool lapClicked = true;     // the laptop may be offered (false while its screen is open)
    eng::Ref<eng::GameObject> SetPosPlayer;  // the player root, with the camera-look component
    eng::Ref<eng::GameObject> tempNews;      // the newspaper being cleaned

    // ---- lifecycle
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // The fridge area: its door opens while the player is inside.
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    // The ray pass; called every frame.
    void Shoot();

    // ---- buttons
    void Laptopbtnfun();
    void SetPriceBtnFunc();
    void EquipObject();    // Pick
    void UnequipObject();  // Throw
    void Cleanbtnfun();    // Clean
    void Counterbtnfun();  // Counter
    void CSfun();          // Open the store
    void OSfun();          // Close the store
    void LeaveCounter();   // Leave the counter station

    // ---- delayed calls (by name)
    void ShowStock();
    void waitforAnim();
    void CrateSetFalse();
    void closeStore();
    void openStore();
    void playerpos();

    // ---- timed hints, started on this object
    eng::Routine BuyRack();
    eng::Routine CleanWindow();
    eng::Routine DealCusFirst();
    eng::Routine GarbageThrow();
    eng::Routine GotoCounter();
    eng::Routine OpenStore2();
    eng::Routine Throw();

private:
    void wireButton(const eng::Ref<eng::Button>& button, void (Equip::*handler)());
    void pickNews(eng::GameObject& target);
    void pickCrate(eng::GameObject& target);
    void pickGarbage(eng::GameObject& target);
    void releaseThroughPlayer(eng::GameObject& target);
    void push(eng::GameObject& target);

    bool check = false;  // Pick was offered; a throw releases only while set
    eng::Ref<eng::GameObject> Outline;  // the pick target (and the carried object)
    eng::Ref<eng::GameObject> News;     // last struck through Newspaper
    eng::Ref<eng::GameObject> Lap;      // last struck through Laptop
    eng::Ref<eng::GameObject> OC;       // last struck through StoreStatus
    eng::Ref<eng::GameObject> SP;       // last struck through Setproprice
    eng::Ref<eng::GameObject> Cuts;     // last struck through Counterstand
    int crateIndex = 0;                 // sibling index of the carried crate at pick-up
    eng::Ref<eng::GameObject> tempcrate;  // the last crate thrown empty
    bool only1 = false;    // the pick target is latched
    bool SScheck = true;   // Open and Close may be offered
    bool SPCheck = true;   // Set Price may be offered
    int indexSetPrice = 0; // last product index sent to the price panel; read nowhere
    bool aimsAtTarget_ = false;  // the last ray pass struck something through one of the masks

public:
    // Read-only views of the private state, for tests and tools.
    const eng::Ref<eng::GameObject>& pickTarget() const { return Outline; }
    const eng::Ref<eng::GameObject>& lastCrateThrownEmpty() const { return tempcrate; }
    bool pickLatched() const { return only1; }
    bool storeButtonsAllowed() const { return SScheck; }
    bool setPriceAllowed() const { return SPCheck; }
    // The view ray rested on something the player can act on in the last ray pass.
    bool aimsAtTarget() const { return aimsAtTarget_; }
};

}  // namespace game
