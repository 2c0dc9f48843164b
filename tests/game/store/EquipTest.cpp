// The player's targeting, picking, carrying, throwing and window cleaning, in a small rig.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/store/Equip.h"
#include "StoreFloorRig.h"

using game::Equip;
using game::GlobalValues;
using Window = game::Equip::Window;
namespace layers = game::layers;

namespace {

// The rig places targets in front of the player. look() and lookAt() aim the view and lookAway()
// leaves the targets, after which a test presses the buttons that came up.
class EquipTest : public testsupport::StoreFloorRig {
protected:
    bool near(eng::Vec3 a, eng::Vec3 b, float eps = 1e-3f) { return glm::length(a - b) < eps; }
};

// ---- creation and scene start

TEST_F(EquipTest, ASecondPlayerTargetingRemovesItsWholeObject) {
    buildRig();
    eng::GameObject& second = eng::createObject("SecondPlayer");
    second.addComponent<Equip>();
    // The second object is gone only after a frame, so it is looked up after one.
    frames(1);
    EXPECT_EQ(Equip::instance.get(), equip);
    EXPECT_EQ(nullptr, eng::findObject("SecondPlayer"));
}

TEST_F(EquipTest, SceneStartRepairsStepsThatCannotBeResumed) {
    struct Case {
        float savedStep;
        float gvts5Before;
        float stepAfter;
        float gvts5After;
    };
    // Step 3 means a bag in the hand, which a new scene does not have, so it goes back to 2. Step
    // 4 keeps its number but clears GVTS5, so its hint can run again. Steps 2 and 6 stay as they
    // are, with GVTS5 at 1.
    for (const Case& c : {Case{3, 0, 2, 0}, Case{4, 1, 4, 0}, Case{2, 1, 2, 1}, Case{6, 1, 6, 1}}) {
        SCOPED_TRACE(c.savedStep);
        // Each case starts from a fresh set-up. The saved values must be written after it and
        // before buildRig(), because the scene start reads them.
        SetUp();
        GlobalValues::TutorialStart = c.savedStep;
        GlobalValues::GVTS5 = c.gvts5Before;
        buildRig();
        EXPECT_EQ(float(GlobalValues::TutorialStart), c.stepAfter);
        EXPECT_EQ(float(GlobalValues::GVTS5), c.gvts5After);
    }
}

TEST_F(EquipTest, SceneStartPutsBackOnlyAFallenPlayer) {
    // The two heights lie very close together, one on each side of the limit, so the test pins
    // down where the limit is and on which side a standing player falls.
    for (float y : {1.320387f, 1.32f}) {
        SCOPED_TRACE(y);
        SetUp();
        // The rig is built piece by piece here, because the player has to be moved before the
        // first frame, in which the scene start checks the height.
        game::SceneIndex index;
        game::buildAudioObject(index);
        hub = &buildHub();
        equip = &buildPlayer();
        equip->gameObject().transform().setLocalPosition({5, y, 5});
        frames(1);
        const eng::Vec3 p = equip->gameObject().transform().localPosition();
        // A player at or above the limit keeps {5, y, 5}. One below it goes back to the start
        // position in all three axes, not only in height.
        const eng::Vec3 expected = y >= game::layout::kFallenBelowY ? eng::Vec3{5, y, 5} : game::layout::kPlayerStart;
        EXPECT_TRUE(near(p, expected));
    }
}

TEST_F(EquipTest, SceneStartHintsByStep) {
    // Open-the-store hint from 19 to 23, buy-rack at 7, clean-window at 5 (with its pointer).
    struct Case {
        float step;
        const char* text;
    };
    for (const Case& c : {Case{19, "<color=#FFB100>Open </color> the Store for Customers"},
                          Case{23, "<color=#FFB100>Open </color> the Store for Customers"},
                          Case{7, "Open <color=#FFB100>Laptop</color> to buy rack"}, Case{24, ""}}) {
        SCOPED_TRACE(c.step);
        SetUp();
        GlobalValues::TutorialStart = c.step;
        buildRig();
        EXPECT_EQ(taskText(), c.text);
        // An empty text in the table stands for no hint, so at step 24 the task panel must be
        // hidden as well.
        EXPECT_EQ(shown(hub->task), std::string(c.text) != "");
        if (c.step == 19) {
            EXPECT_TRUE(shown(hub->OpenStoreTut));
        }
    }
}

TEST_F(EquipTest, SceneStartTurnsTheMusicDownAndWiresTheButtonsWithTheClick) {
    buildRig();
    EXPECT_FLOAT_EQ(game::SoundManager::instance->musicAudioSource->volume(), 0.2f);
    for (auto* button : {&equip->Laptopbtn, &equip->Counterbtn, &equip->Openbtn, &equip->Closebtn,
                         &equip->Setpricebtn})
        EXPECT_EQ((*button)->onClick.runtimeListenerCount(), 2);
    // The button is switched on by hand because no store sign is in view to offer it.
    equip->Openbtn->gameObject().setActive(true);
    ASSERT_TRUE(press(equip->Openbtn));
    EXPECT_TRUE(equip->StoreStatusCheck);
    // The sound is looked up after a frame, while the store status above changes within the press
    // itself.
    frames(1);
    EXPECT_EQ(played("btnClick"), 1);
}

// ---- the ray pass

TEST_F(EquipTest, PickTargetLatchesUntilTheRayMisses) {
    buildRig();
    // The bags stand 0.3 to either side, so the view can pass from one to the other without a miss
    // in between.
    eng::GameObject& first = pickable("BagA", "Garbage", -0.3f);
    eng::GameObject& second = pickable("BagB", "Garbage", 0.3f);
    lookAt(first);
    EXPECT_TRUE(shown(equip->Pickbtn));
    EXPECT_TRUE(highlighted(first));
    // Straight over to the other one: the first stays the target and keeps its highlight.
    lookAt(second);
    EXPECT_EQ(equip->pickTarget().get(), &first);
    EXPECT_TRUE(highlighted(first));
    EXPECT_FALSE(highlighted(second));
    // Picking acts on the kept target, so the first bag is taken although the view now rests on
    // the second.
    ASSERT_TRUE(press(equip->Pickbtn));
    EXPECT_EQ(equip->CameraTransform->child(0), &first.transform());

    // Thrown again, and the view leaves: the target is let go.
    ASSERT_TRUE(press(equip->Throwbtn));
    lookAway();
    EXPECT_FALSE(equip->pickLatched());
    EXPECT_FALSE(shown(equip->Pickbtn));
}

// The tag alone does not decide. A "News" object is offered under the name Icosphere but not under
// NewsCol, while crates and garbage are accepted by tag.
TEST_F(EquipTest, OnlyGarbageNewspapersAndCratesAreOffered) {
    struct Case {
        const char* name;
        const char* tag;
        bool offered;
    };
    for (const Case& c : {Case{"Icosphere", "News", true}, Case{"NewsCol", "News", false},
                          Case{"Apple", "Crates", true}, Case{"Bag", "Garbage", true},
                          Case{"Box", "Untagged", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        buildRig();
        eng::GameObject& o = pickable(c.name, c.tag, 0);
        look(0);
        // The highlight follows the ray and the button follows the filter, so an object can light
        // up without being offered.
        EXPECT_TRUE(highlighted(o));  // highlighted either way
        EXPECT_EQ(shown(equip->Pickbtn), c.offered);
        EXPECT_EQ(equip->pickLatched(), c.offered);
        EXPECT_TRUE(log.contains(c.name));
    }
}

TEST_F(EquipTest, ButtonsOpenByTutorialStep) {
    // Each mask's button and the first step that offers it.
    struct Case {
        int layer;
        const char* tag;
        // A pointer to member lets the table name a button before any player exists. It is applied
        // to the current one with equip->*c.button.
        eng::Ref<eng::Button> Equip::*button;
        float firstStep;
    };
    const Case cases[] = {
        {layers::WindowPaper, nullptr, &Equip::Cleanbtn, 5},
        {layers::PriceSpot, "Setprice", &Equip::Setpricebtn, 18},
        {layers::StoreSign, "CloseStore", &Equip::Openbtn, 19},
        {layers::StoreSign, "OpenStore", &Equip::Closebtn, 19},
        {layers::Counter, nullptr, &Equip::Counterbtn, 20},
        {layers::Laptop, nullptr, &Equip::Laptopbtn, 7},
    };
    for (const Case& c : cases) {
        // Tests both sides of the limit. The counter, for example, must stay withheld at 19 and be
        // offered at 20.
        for (float step : {c.firstStep - 1, c.firstStep}) {
            SCOPED_TRACE(testing::Message() << "layer " << c.layer << " step " << step);
            SetUp();
            buildRig();
            // Set after the rig is built, so the scene start neither repairs the step nor shows a
            // hint for it.
            GlobalValues::TutorialStart = step;
            // Marks the newspaper and laptop hints as already run. Otherwise the first look would
            // itself move step 4 to 5 or step 6 to 7, and the case one below the limit would see
            // the button after all.
            GlobalValues::GVTS5 = 1;
            GlobalValues::GVTS6 = 1;
            eng::GameObject& o = target("Thing", c.layer, 0, 2.5f, c.tag);
            look(0);
            EXPECT_TRUE(highlighted(o));
            EXPECT_EQ(shown(equip->*c.button), step >= c.firstStep);
            if (step >= c.firstStep) {
                // Looking away must take back both the button and the highlight. This is checked
                // only for steps at which the button came up.
                lookAway();
                EXPECT_FALSE(shown(equip->*c.button));
                EXPECT_FALSE(highlighted(o));
            }
        }
    }
}

// The gap is closed at 17 and open at 23: 16 and 23 offer the laptop, 17 and 22 do not.
TEST_F(EquipTest, LaptopButtonIsWithheldFromStep17ToBelow23) {
    for (float step : {16.0f, 17.0f, 22.0f, 23.0f}) {
        SCOPED_TRACE(step);
        SetUp();
        buildRig();
        GlobalValues::TutorialStart = step;
        GlobalValues::GVTS6 = 1;
        target("Laptop", layers::Laptop, 0);
        look(0);
        EXPECT_EQ(shown(equip->Laptopbtn), step < 17 || step >= 23);
    }
}

// GVTS6 records that the laptop hint has run. At 0 the first look moves the step on and opens the
// button in the same pass. At 1 the step stays at 6, which is below the laptop's first step.
TEST_F(EquipTest, FirstLaptopLookMovesStep6To7OnlyBeforeTheHintHasRun) {
    for (float gvts6 : {0.0f, 1.0f}) {
        SCOPED_TRACE(gvts6);
        SetUp();
        buildRig();
        GlobalValues::TutorialStart = 6;
        GlobalValues::GVTS6 = gvts6;
        target("Laptop", layers::Laptop, 0);
        look(0);
        if (gvts6 == 0) {
            EXPECT_EQ(float(GlobalValues::TutorialStart), 7.0f);
            EXPECT_TRUE(shown(equip->Laptopbtn));
            EXPECT_EQ(taskText(), "Open <color=#FFB100>Laptop</color> to buy rack");
            // The flag is set only when the hint ends after about 4 s, not when it starts.
            engine().runSeconds(4.05f);
            EXPECT_EQ(float(GlobalValues::GVTS6), 1.0f);
        } else {
            EXPECT_EQ(float(GlobalValues::TutorialStart), 6.0f);
            EXPECT_FALSE(shown(equip->Laptopbtn));
            EXPECT_NE(taskText(), "Open <color=#FFB100>Laptop</color> to buy rack");
        }
    }
}

TEST_F(EquipTest, LaptopRefusedWhileShoppersAreInside) {
    GlobalValues::TutorialStart = 24;
    buildRig();
    // Set once the rig stands, so that the shopper is there when the laptop is looked at, whatever
    // the scene start does with the count.
    GlobalValues::CustomerCount = 1;
    target("Laptop", layers::Laptop, 0);
    look(0);
    EXPECT_FALSE(shown(equip->Laptopbtn));
    EXPECT_TRUE(shown(hub->toast));
    EXPECT_EQ(hub->Text2->text(), "Deal All Customers First!");
    // Looking on keeps restarting the hint; after looking away the runs only hide the toast.
    frames(30);
    lookAway();
    engine().runSeconds(5.7f);
    EXPECT_FALSE(shown(hub->toast));
}

TEST_F(EquipTest, LaptopIgnoredWhileACrateIsCarried) {
    GlobalValues::TutorialStart = 24;
    buildRig();
    eng::GameObject& parent = eng::createObject("Grocery");
    crate(parent, 0, 6);
    look(0);
    ASSERT_TRUE(press(equip->Pickbtn));
    // The laptop is added only after the pick, so it cannot get in the way of the crate while that
    // is being targeted.
    target("Laptop", layers::Laptop, 0, 1.5f);
    look(0);
    EXPECT_FALSE(shown(equip->Laptopbtn));
}

TEST_F(EquipTest, BusyHandsOnlyClearThePickTarget) {
    GlobalValues::TutorialStart = 24;
    buildRig();
    // The bag at 1.5 stands in front of the counter at 3.0. Both are offered from one look, so the
    // nearer object does not hide the counter from its own check.
    eng::GameObject& bag = pickable("Bag", "Garbage", 0, 1.5f);
    target("Counter", layers::Counter, 0, 3.0f);
    look(0);
    ASSERT_TRUE(shown(equip->Counterbtn));
    ASSERT_TRUE(press(equip->Pickbtn));
    lookAway();
    // The counter button stays up while the hands are busy; nothing is cast.
    EXPECT_TRUE(shown(equip->Counterbtn));
    EXPECT_FALSE(shown(equip->Pickbtn));
    EXPECT_FALSE(highlighted(bag));
}

TEST_F(EquipTest, SetPriceAndSignButtonsComeBackOnlyAfterLookingAway) {
    GlobalValues::TutorialStart = 24;
    buildRig();
    eng::GameObject& shelf = eng::createObject("Shelf");
    // The price tag is taken from the third child below, so the shelf needs at least three.
    for (int i = 0; i < 3; ++i) eng::createObject("Product", &shelf.transform());
    eng::GameObject& spot = target("Tag", layers::PriceSpot, 0, 2.5f, "Setprice");
    // Passing true keeps the tag where it stands in the world. Otherwise it would move with its
    // new parent and leave the line of sight.
    spot.transform().setParent(shelf.transform().child(2), true);
    look(0);
    ASSERT_TRUE(shown(equip->Setpricebtn));
    ASSERT_TRUE(press(equip->Setpricebtn));
    equip->Setpricebtn->gameObject().setActive(false);  // as the price panel does when it opens
    // The view still rests on the tag during these frames, so without the block the button would
    // come straight back over the open price panel.
    frames(5);
    EXPECT_FALSE(shown(equip->Setpricebtn));
    EXPECT_FALSE(equip->setPriceAllowed());
    lookAway();
    look(0);
    EXPECT_TRUE(shown(equip->Setpricebtn));
}

TEST_F(EquipTest, FirstNewspaperLookMovesStep4To5AndRunsTheWindowHint) {
    buildRig();
    // The step is set after the rig is built, because a scene start at step 4 does its own work on
    // GVTS5.
    GlobalValues::TutorialStart = 4;
    hub->WindowCleanTut->setActive(true);
    eng::GameObject& paper = target("Papered", layers::WindowPaper, 0);
    look(0);
    EXPECT_EQ(float(GlobalValues::TutorialStart), 5.0f);
    EXPECT_TRUE(shown(hub->task));
    EXPECT_EQ(taskText(), "Remove the <color=#FFB100>Newspaper</color> to Clean Windows");
    EXPECT_TRUE(shown(equip->Cleanbtn));
    // Looking on restarts the hint every frame until the first run ends and sets the flag.
    engine().runSeconds(4.01f);
    EXPECT_EQ(float(GlobalValues::GVTS5), 1.0f);
    EXPECT_FALSE(shown(hub->WindowCleanTut));
    engine().runSeconds(4.1f);
    EXPECT_FALSE(shown(hub->task));
    (void)paper;
}

TEST_F(EquipTest, ANewspaperWithoutHighlightIsNeverOfferedForCleaning) {
    buildRig();
    GlobalValues::TutorialStart = 5;
    GlobalValues::GVTS5 = 1;
    // The last argument leaves out the highlight. Step and flag would both allow cleaning, so the
    // missing highlight is the only thing that can withhold the button.
    target("Papered", layers::WindowPaper, 0, 2.5f, nullptr, false);
    look(0);
    EXPECT_FALSE(shown(equip->Cleanbtn));
}

// ---- picking and throwing

TEST_F(EquipTest, GarbageBagIsCarriedSmallAndThrownAtScale04) {
    buildRig();
    GlobalValues::TutorialStart = 2;
    hub->garbagePickTut->setActive(true);
    eng::GameObject& bag = pickable("Bag", "Garbage", 0, 1.5f);
    // An uneven starting scale shows that the carried and thrown sizes are fixed values and not
    // multiples: 1.3 becomes 0.2 in the hand and 0.4 after the throw.
    bag.transform().setLocalScale({1.3f, 1.3f, 1.3f});
    look(0);
    ASSERT_TRUE(press(equip->Pickbtn));

    const eng::Transform& hold = *equip->CameraTransform;
    EXPECT_EQ(bag.transform().parent(), &hold);
    EXPECT_TRUE(near(hold.localPosition(), game::layout::kHoldGarbage));
    EXPECT_TRUE(near(bag.transform().position(), hold.position()));
    EXPECT_TRUE(near(bag.transform().localScale(), {0.2f, 0.2f, 0.2f}));
    EXPECT_NEAR(bag.transform().localEulerAngles().x, 85, 0.01);
    // While carried, the bag is taken out of the physics: kinematic so that it does not fall, and
    // without a collider so that it does not push against the player. The throw must undo both.
    EXPECT_TRUE(bag.getComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_FALSE(bag.getComponent<eng::BoxCollider>()->enabled());
    EXPECT_FALSE(equip->CrateCheck);
    EXPECT_TRUE(equip->CheckNews);
    EXPECT_FALSE(shown(equip->Pickbtn));
    EXPECT_TRUE(shown(equip->Throwbtn));
    // Picking up the bag is what moves the tutorial from 2 to 3. The pointer changes from the bag
    // to the dustbin in the same press.
    EXPECT_EQ(float(GlobalValues::TutorialStart), 3.0f);
    EXPECT_FALSE(shown(hub->garbagePickTut));
    EXPECT_TRUE(shown(hub->garbageThroughTut));
    EXPECT_EQ(taskText(), "Throw the <color=#FFB100>Garbage</color> in Dustbin");
    frames(1);
    EXPECT_EQ(played("Pick"), 1);

    // Something else left under the release holder goes to the root with the bag.
    eng::GameObject& stray = eng::createObject("Stray", equip->PlayerTransform.get());
    ASSERT_TRUE(press(equip->Throwbtn));
    EXPECT_EQ(bag.transform().parent(), nullptr);
    EXPECT_EQ(stray.transform().parent(), nullptr);
    EXPECT_TRUE(near(bag.transform().localScale(), {0.4f, 0.4f, 0.4f}));
    EXPECT_TRUE(equip->CrateCheck);
    EXPECT_FALSE(bag.getComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_TRUE(bag.getComponent<eng::BoxCollider>()->enabled());
    // The push is a force, so it turns into speed only when a physics step has run.
    frames(1);
    // A push along the view (force over one step: 250 / 1 kg x 0.02 s).
    const eng::Vec3 v = bag.getComponent<eng::Rigidbody>()->velocity();
    EXPECT_NEAR(v.z, 5.0f, 0.3f);
    EXPECT_EQ(played("Throw"), 1);
}

// The first pick moves the step from 2 to 3. The second one finds the step already at 3 and must
// still bring back the hint that has timed out meanwhile.
TEST_F(EquipTest, GarbagePickedUpAgainAtStep3ShowsTheThrowHintAgain) {
    GlobalValues::TutorialStart = 3;
    buildRig();  // the scene start has put the step back to 2
    eng::GameObject& bag = pickable("Bag", "Garbage", 0, 1.5f);
    look(0);
    ASSERT_TRUE(press(equip->Pickbtn));
    ASSERT_TRUE(press(equip->Throwbtn));
    engine().runSeconds(4.1f);
    ASSERT_FALSE(shown(hub->task));
    bag.transform().setPosition(eyes() + eng::Vec3{0, 0, 1.5f});
    // Holds the bag in the air in front of the eyes, since it would otherwise drop out of view
    // before the ray finds it.
    bag.getComponent<eng::Rigidbody>()->setKinematic(true);
    look(0);
    ASSERT_TRUE(press(equip->Pickbtn));
    EXPECT_TRUE(shown(hub->task));
    EXPECT_EQ(taskText(), "Throw the <color=#FFB100>Garbage</color> in Dustbin");
    EXPECT_TRUE(near(bag.transform().localScale(), {0.2f, 0.2f, 0.2f}));
}

TEST_F(EquipTest, NewspaperPickHidesTaskAndShowsTheDumpHintOnce) {
    buildRig();
    // Shown by hand so that the pick has something to hide.
    hub->task->setActive(true);
    eng::GameObject& paper = pickable("Icosphere", "News", 0, 1.5f);
    look(0);
    ASSERT_TRUE(press(equip->Pickbtn));
    EXPECT_FALSE(shown(hub->task));
    EXPECT_TRUE(shown(hub->taskn));
    EXPECT_EQ(hub->Textn->text(), "Dump the <color=#FFB100>Garabge</color> in Dustbin");
    // CheckNews goes down for a newspaper and stays up for a garbage bag. CrateCheck goes down for
    // either, and the throw raises both again.
    EXPECT_FALSE(equip->CheckNews);
    EXPECT_FALSE(equip->CrateCheck);
    EXPECT_TRUE(near(equip->CameraTransform->localPosition(), game::layout::kHoldNews));
    EXPECT_TRUE(near(paper.transform().position(), equip->CameraTransform->position()));
    // The hint lasts about 3 s. Its end hides the panel and sets WindowClean, so the flag is not
    // up before the hint has had its time.
    engine().runSeconds(3.05f);
    EXPECT_FALSE(shown(hub->taskn));
    EXPECT_EQ(float(GlobalValues::WindowClean), 1.0f);

    ASSERT_TRUE(press(equip->Throwbtn));
    EXPECT_TRUE(equip->CheckNews);
    EXPECT_TRUE(equip->CrateCheck);
    EXPECT_EQ(paper.transform().parent(), nullptr);
}

TEST_F(EquipTest, CratePickMovesStep16AndShowsItsStock) {
    eng::GameObject& parent = buildCrateParent();
    buildRig();
    GlobalValues::TutorialStart = 16;
    hub->PickProductTut->setActive(true);
    // Crate number 3 with five items. The 5 must reach the stock panel, and the 3 is checked after
    // the throw as its place under the parent.
    eng::GameObject& box = crate(parent, 3, 5);
    look(0);
    ASSERT_TRUE(press(equip->Pickbtn));
    EXPECT_EQ(float(GlobalValues::TutorialStart), 17.0f);
    EXPECT_FALSE(shown(hub->PickProductTut));
    EXPECT_TRUE(shown(hub->PlaceProductTut));
    EXPECT_EQ(float(GlobalValues::Propicki), 1.0f);
    EXPECT_TRUE(equip->crateEquip);
    EXPECT_TRUE(near(equip->CameraTransform->localPosition(), game::layout::kHoldCrate));
    EXPECT_TRUE(near(box.transform().localPosition(), game::layout::kHoldCrateLocal));
    EXPECT_FALSE(box.getComponent<eng::MeshCollider>()->enabled());
    // The panel comes up a moment after the pick, so it must still be hidden directly after the
    // press and visible 0.1 s later.
    EXPECT_FALSE(shown(equip->Stock));
    engine().runSeconds(0.1f);
    EXPECT_TRUE(shown(equip->Stock));
    EXPECT_EQ(equip->StockText->text(), "5");

    // The pointers switch only once per saved game.
    hub->PlaceProductTut->setActive(false);
    // The pointers are put back by hand to their state before the first pick. If the second pick
    // switched them again, the two checks near the end would see it.
    hub->PickProductTut->setActive(true);
    ASSERT_TRUE(press(equip->Throwbtn));
    EXPECT_FALSE(shown(equip->Stock));
    EXPECT_FALSE(equip->crateEquip);
    EXPECT_EQ(box.transform().parent(), &parent.transform());
    // Crates are found by their place under the parent, so a thrown crate must return to slot 3
    // and not to the end of the list. Otherwise later lookups would reach the wrong product.
    EXPECT_EQ(box.transform().siblingIndex(), 3);
    EXPECT_FALSE(equip->lastCrateThrownEmpty());  // it still holds items
    box.transform().setPosition(eyes() + eng::Vec3{0, 0, 2.5f});
    box.getComponent<eng::Rigidbody>()->setKinematic(true);
    look(0);
    ASSERT_TRUE(press(equip->Pickbtn));
    EXPECT_TRUE(shown(hub->PickProductTut));
    EXPECT_FALSE(shown(hub->PlaceProductTut));
    // The step moves only from 16 to 17, so a further pick at 17 leaves it alone.
    EXPECT_EQ(float(GlobalValues::TutorialStart), 17.0f);
}

TEST_F(EquipTest, CrateThrownBeforeTheStockShowsLeavesThePanelHidden) {
    eng::GameObject& parent = buildCrateParent();
    buildRig();
    GlobalValues::TutorialStart = 24;
    eng::GameObject& box = crate(parent, 0, 0);
    look(0);
    ASSERT_TRUE(press(equip->Pickbtn));
    frames(2);  // 0.04 s
    // The throw comes before the stock panel's delay is over. The delayed step still falls due in
    // the 0.2 s that follow and must not show a panel for empty hands.
    ASSERT_TRUE(press(equip->Throwbtn));
    engine().runSeconds(0.2f);
    EXPECT_FALSE(shown(equip->Stock));
    // A crate with no items is remembered when thrown. The crate with five items in the test above
    // leaves this reference empty.
    EXPECT_EQ(equip->lastCrateThrownEmpty().get(), &box);
}

// With nothing in hand, the throw must return early and leave CrateCheck up, so that picking still
// works afterwards.
TEST_F(EquipTest, ThrowWithNothingTargetedOnlyLogs) {
    buildRig();
    equip->UnequipObject();
    EXPECT_TRUE(log.contains("Nothing to drop"));
    EXPECT_TRUE(equip->CrateCheck);
}

// ---- the fridge area

TEST_F(EquipTest, TheFridgeDoorFollowsThePlayerInAndOutOfTheFridgeArea) {
    eng::GameObject& manager = eng::createObject("GameManager");
    eng::GameObject& door = eng::createObject("FridgeDoor");
    eng::Tween& swing = door.addComponent<eng::Tween>(eng::TweenSettings::rotation({0, 0, 0}, {0, -100, 0}, 0.5f));
    // The door is handed over before the player is built, so it is in place when the player first
    // enters an area.
    manager.addComponent<game::GameManager>().FridgeDoor = &door;
    buildRig();
    auto volume = [](const char* name, eng::Vec3 at) {
        eng::GameObject& o = eng::createObject(name);
        o.setTag("Rackenter");
        o.transform().setPosition(at);
        // As triggers, the boxes report the player's entry without blocking the way.
        o.addComponent<eng::BoxCollider>(eng::Vec3{2, 3, 2}).setTrigger(true);
    };
    volume("racksEnter1", {10, 1.4f, 0});
    volume("racksEnter3", {-10, 1.4f, 0});
    frames(1);
    eng::Transform& player = equip->gameObject().transform();

    player.setPosition({10, 1.4f, 0});
    // The player is moved by hand, and the frames after it give the physics time to notice the
    // overlap.
    frames(2);
    // Both areas carry the same tag, so the name must tell them apart. racksEnter1 is not the
    // fridge and leaves the door alone.
    EXPECT_EQ(played("FridgeOpen"), 0);
    EXPECT_FALSE(swing.isPlaying());

    player.setPosition({-10, 1.4f, 0});
    frames(2);
    EXPECT_EQ(played("FridgeOpen"), 1);
    EXPECT_TRUE(swing.isPlaying());
    // Longer than the door's 0.5 s swing, so the door is fully open before the player leaves and
    // the closing turn starts from its end.
    engine().runSeconds(0.6f);
    player.setPosition({0, 1.4f, 0});
    frames(2);
    EXPECT_EQ(played("FridgeClose"), 1);
    EXPECT_TRUE(swing.isBackwards());
}

// ---- window cleaning

TEST_F(EquipTest, CleanTearsThePaperAndSwapsTheWindowAfter045s) {
    buildRig();
    GlobalValues::TutorialStart = 5;
    GlobalValues::GVTS5 = 1;
    auto window = [&](const char* name, float right) -> eng::GameObject& {
        eng::GameObject& w = eng::createObject(name);
        // The children are reached by their place through the Window indices, so the cleaned pane
        // has to be created before the paper joins the window.
        hiddenObject("Cleaned", &w.transform());
        eng::GameObject& paper = target("Papered", layers::WindowPaper, right);
        paper.transform().setParent(&w.transform(), true);
        // The tween starts disabled, so the paper shrinks only when the button is pressed and not
        // as soon as it exists.
        paper.addComponent<eng::Tween>(eng::TweenSettings::scale({1, 1, 1}, {0.1f, 0.1f, 1}, 0.4f)).setEnabled(false);
        return w;
    };
    eng::GameObject& a = window("WindowA", -0.6f);
    eng::GameObject& b = window("WindowB", 0.6f);
    lookAt(a.transform().child(Window::Papered)->gameObject());
    ASSERT_TRUE(press(equip->Cleanbtn));
    EXPECT_TRUE(a.transform().child(Window::Papered)->gameObject().getComponent<eng::Tween>()->isPlaying());
    // The paper shrinks for 0.4 s and the swap follows at 0.45 s, so 0.46 s is just enough to see
    // the pane changed.
    engine().runSeconds(0.46f);
    EXPECT_TRUE(a.transform().child(Window::Cleaned)->gameObject().activeSelf());
    EXPECT_FALSE(a.transform().child(Window::Papered)->gameObject().activeSelf());
    EXPECT_EQ(played("PaperFold"), 1);

    // Two presses within 0.45 s: both swaps act on the second window.
    a.transform().child(Window::Cleaned)->gameObject().setActive(false);
    a.transform().child(Window::Papered)->gameObject().setActive(true);
    lookAt(a.transform().child(Window::Papered)->gameObject());
    ASSERT_TRUE(press(equip->Cleanbtn));
    lookAt(b.transform().child(Window::Papered)->gameObject());
    ASSERT_TRUE(press(equip->Cleanbtn));
    engine().runSeconds(0.5f);
    // The swap uses the window targeted when it falls due, not the one targeted at the press. The
    // first window therefore stays papered although its button press came first.
    EXPECT_TRUE(a.transform().child(Window::Papered)->gameObject().activeSelf());
    EXPECT_FALSE(b.transform().child(Window::Papered)->gameObject().activeSelf());
    EXPECT_TRUE(b.transform().child(Window::Cleaned)->gameObject().activeSelf());
}

}  // namespace
