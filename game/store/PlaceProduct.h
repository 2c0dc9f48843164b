#pragma once
// A shelf zone: the trigger volume around one shelf area and the store's stock table as this zone
// sees it.
//
// The store has three zones ("ShelEnter" for area A, slots 0..6; "ShelEnter1" for area B, slots
// 7..18; "ShelEnter2" for the fridge area C, slots 19..22). Each holds its own 23-slot list over the
// same 23 display objects; SameValues copies each area's counts from the zone that owns the area to
// the other two every frame.
//
// A player carrying a crate of this zone's area into the volume gets the Place button; each press
// moves one item from the crate onto the product's slot and writes the product's crate-and-shelf and
// price records. At scene start each zone rebuilds the shelves from those records (after the
// laptop's crate restore, see ExecutionOrderSetup.h). Every frame `GorceryFinished` says whether the
// whole store is out of stock; customers read it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/ClickEvent.h"

namespace eng {
class Button;
class TextLabel;
}

namespace game {

class PlaceProduct : public eng::BehaviourOf<PlaceProduct> {
public:
    static constexpr int kSlots = 23;
    static constexpr int kItemsPerSlot = 6;

    // A slot's display object, named like its product: its children are, in order, the item models
    // (filled in index order) and the price tag.
    struct Display {
        static constexpr int kFirstItem = 0;
        static constexpr int kPriceTag = kFirstItem + kItemsPerSlot;
        static constexpr int kTagLabel = 0;  // the tag's child carrying its Text3D
    };

    // One shelf slot.
    struct ShelfProducts {
        eng::Ref<eng::GameObject> product;  // the slot's display object
        // Items on the slot, 0..6; the items shown are the first Counter items.
        int Counter = 0;

        // The price tag and its label, or nullptr.
        eng::GameObject* priceTag() const;
        eng::TextLabel* tagLabel() const;
    };

    // The zone's stock table: slot i holds product i.
    std::vector<ShelfProducts> shelfproducts;
    // True while no slot holds an item; recomputed every frame.
    bool GorceryFinished = false;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    // Places one item from the crate `temp` on slot `b` (the Place button's listener).
    void PlacePro(int b, eng::GameObject& temp);
    // The stock check: the out-of-stock toast (from step 20) and log line when every slot is empty.
    void AllGroceryCount();
    // Recomputes GorceryFinished.
    void AllGC();

    // The slot chosen at the last accepted entry (read by tests and tools).
    int chosenSlot() const { return a; }

private:
    eng::Routine WrongRack();
    eng::Routine Rackisfull();
    eng::Routine Stockend();
    eng::Routine Setpricetut();
    eng::Routine SetPricenow();

    // Removes the Place button's listeners that any zone added, exactly those.
    static void removePlaceListeners();

    int a = 0;
    float timer = 0;
    float interval = 30;

    // The run-time listeners the zones put on a Place button, so that an exit removes exactly them.
    struct AddedListener {
        eng::Ref<eng::Button> button;
        eng::ClickEvent::ListenerId id;
    };
    static inline std::vector<AddedListener> placeListeners;
};

}  // namespace game
