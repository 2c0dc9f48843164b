// The store gate: the first entry offers the store, paying opens it, later entries open it again.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/GlobalValues.h"
#include "game/store/triggeropengate.h"
#include "StoreFloorRig.h"

using game::GlobalValues;
using game::triggeropengate;

namespace {

// Adds a gate trigger and a gate leaf to the store floor rig. Tests drive it by moving bodies into
// the volume or by calling BuyStore directly.
class triggeropengateTest : public testsupport::StoreFloorRig {
protected:
    static constexpr eng::Vec3 kGateVolume{0, 1.4f, 20};

    // The rig comes first because hub, used below, belongs to it. The tween starts disabled, so
    // finding it enabled or playing later means the gate was opened; the particles and arrow start
    // shown, so finding them hidden means an entry hid them.
    void buildGate() {
        buildRig();
        eng::GameObject& trigger = eng::createObject("GateTrigger");
        trigger.transform().setPosition(kGateVolume);
        trigger.addComponent<eng::BoxCollider>(eng::Vec3{3, 3, 3}).setTrigger(true);
        gate = &trigger.addComponent<triggeropengate>();
        eng::GameObject& leaf = eng::createObject("Rightgate");
        leaf.addComponent<eng::Tween>(eng::TweenSettings::rotation({0, 0, 0}, {-88, 0, 0}, 1.2f)).setEnabled(false);
        gate->Rightgate = &leaf;
        hub->storePartical->setActive(true);
        hub->storeArrow->setActive(true);
        frames(1);
    }

    eng::Tween& gateTween() { return *gate->Rightgate->getComponent<eng::Tween>(); }

    // The player walks into the volume (and out again first when already inside).
    void playerEnters() {
        // Each move gets its own frame, since the overlap is only noticed while a frame runs.
        // Setting both positions within one frame would leave a player who is already inside there
        // throughout, and no second entry would follow.
        eng::Transform& p = equip->gameObject().transform();
        p.setPosition(kPlayerRoot);
        frames(1);
        p.setPosition(kGateVolume);
        frames(1);
    }

    // A customer (another name) walks in.
    void customerEnters() {
        eng::GameObject& c = eng::createObject("Customer");
        c.setTag("Customer");
        c.addComponent<eng::BoxCollider>(eng::Vec3{0.5f, 1.8f, 0.5f});
        c.addComponent<eng::Rigidbody>().setKinematic(true);
        c.transform().setPosition(kGateVolume);
        frames(1);
    }

    triggeropengate* gate = nullptr;
};

TEST_F(triggeropengateTest, FirstEntryOffersTheStoreAndLaterOnesOfferItAgain) {
    buildGate();
    playerEnters();
    EXPECT_EQ(float(GlobalValues::TutorialStart), 1.0f);
    EXPECT_TRUE(shown(hub->buyStore));
    EXPECT_FALSE(shown(hub->storeArrow));
    EXPECT_FALSE(shown(hub->storePartical));
    EXPECT_FALSE(gateTween().enabled());

    // Hidden by hand, so the panel seen below can only come from the second entry. The step stays
    // at 1 because a repeated offer does not advance it.
    hub->buyStore->setActive(false);  // the panel's close control
    playerEnters();
    EXPECT_TRUE(shown(hub->buyStore));
    EXPECT_EQ(float(GlobalValues::TutorialStart), 1.0f);
}

TEST_F(triggeropengateTest, BuyingChargesOpensAndStartsTheGarbageTask) {
    buildGate();
    playerEnters();
    gate->BuyStore();
    EXPECT_FLOAT_EQ(float(GlobalValues::TotalCash), 500.0f);
    EXPECT_EQ(hub->Cash->text(), "500.00 $");
    EXPECT_EQ(float(GlobalValues::IsBuyStore), 1.0f);
    EXPECT_EQ(float(GlobalValues::TutorialStart), 2.0f);
    EXPECT_FALSE(shown(hub->buyStore));
    EXPECT_TRUE(gateTween().enabled());
    EXPECT_TRUE(gateTween().isPlaying());
    EXPECT_TRUE(shown(hub->task));
    EXPECT_TRUE(shown(hub->garbagePickTut));
    EXPECT_EQ(taskText(), "Clean the <color=#FFB100>Garbage</color> from Super Market");
    EXPECT_TRUE(log.contains("Store bought"));
    frames(1);
    EXPECT_EQ(played("Door"), 1);

    // These two runs bracket the moment the task hint goes: after 3.9 s it is still shown, 0.2 s
    // later it is gone, so it lasts about 4 s.
    engine().runSeconds(3.9f);
    EXPECT_TRUE(shown(hub->task));
    engine().runSeconds(0.2f);
    EXPECT_FALSE(shown(hub->task));
    EXPECT_TRUE(shown(hub->garbagePickTut));  // the pick-up takes it away

    // Walking in again while the bag is still to pick: the gate opens, the hint returns, no new sound.
    playerEnters();
    EXPECT_TRUE(shown(hub->task));
    EXPECT_EQ(played("Door"), 1);
    EXPECT_FLOAT_EQ(float(GlobalValues::TotalCash), 500.0f);
}

TEST_F(triggeropengateTest, BoughtStoreOpensOnEveryEntryWithTheDoorSoundOncePerScene) {
    // Seeded before buildGate, so the gate finds a bought store from its first frame on.
    GlobalValues::IsBuyStore = 1;
    GlobalValues::TutorialStart = 6;
    buildGate();
    playerEnters();
    EXPECT_TRUE(gateTween().isPlaying());
    EXPECT_FALSE(gate->SoundCheck);
    EXPECT_FALSE(shown(hub->buyStore));
    EXPECT_FALSE(shown(hub->garbagePickTut));  // no hint past step 2
    frames(1);
    EXPECT_EQ(played("Door"), 1);

    gateTween().rewind();
    playerEnters();
    EXPECT_TRUE(gateTween().isPlaying());
    frames(1);
    EXPECT_EQ(played("Door"), 1);
}

TEST_F(triggeropengateTest, BuyingPastStep1ChargesAndOpensButMovesNothing) {
    buildGate();
    // Set without any entry. At step 1 buying moves on to step 2 and shows the garbage hint; at
    // step 3 it still takes the money and opens the gate, but the step stays 3.
    GlobalValues::TutorialStart = 3;
    gate->BuyStore();
    EXPECT_FLOAT_EQ(float(GlobalValues::TotalCash), 500.0f);
    EXPECT_TRUE(gateTween().isPlaying());
    EXPECT_EQ(float(GlobalValues::TutorialStart), 3.0f);
    EXPECT_FALSE(shown(hub->garbagePickTut));
}

TEST_F(triggeropengateTest, ACustomerWalkingInChangesNothing) {
    buildGate();
    // buildGate left the particles and arrow shown, so seeing them still there, with the step at
    // 0, means the entry was ignored.
    customerEnters();
    EXPECT_EQ(float(GlobalValues::TutorialStart), 0.0f);
    EXPECT_FALSE(shown(hub->buyStore));
    EXPECT_TRUE(shown(hub->storePartical));
    EXPECT_TRUE(shown(hub->storeArrow));
}

}  // namespace
