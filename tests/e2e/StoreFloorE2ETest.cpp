// The store floor played as a person would, in the real store scene: walking with the joystick,
// turning with the look pad and pressing the on-screen buttons.
#include <gtest/gtest.h>

#include <string>

#include "e2e/PlayerDriver.h"
#include "engine/render/Camera.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/store/LevelSystem.h"

using game::GlobalValues;
using eng::Vec3;
namespace L = game::layout;

namespace {

class StoreFloorE2ETest : public testsupport::PlayerDriver {
protected:
    // ---- store floor places

    eng::GameObject& window(int number) { return object("Window" + std::to_string(number)); }
    float windowX(int number) { return L::kWindowCenterX[number - 1]; }
    // Walks up to a papered window and looks at it.
    void lookAtWindow(int number) {
        walkTo(windowX(number), L::kStoreFrontZ + 1.6f);
        lookAt(window(number).transform().position());
    }
    // The loose paper of a cleaned window, once it lies on the floor.
    eng::GameObject& loosePaper(int number) {
        return window(number).transform().child(0)->child(0)->gameObject();
    }
};

TEST_F(StoreFloorE2ETest, ANewGameFromTheGateToTheCleanWindows) {
    loadGamePlay();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(task(), "Go to the <color=#FFB100>Circle</color> to buy Super Market");
    EXPECT_EQ(hub().Cash->text(), "2500.00 $");
    EXPECT_EQ(levelTask(), "First Buy the <color=#FFB100>Super Maket.</color>");

    // Step 0 to 1: into the gate's volume.
    walkTo(100.2f, -67.5f);
    EXPECT_EQ(step(), 1);
    EXPECT_TRUE(shown(hub().buyStore));
    EXPECT_FALSE(shown(hub().storeArrow));
    EXPECT_FALSE(shown(hub().storePartical));

    // Step 1 to 2: buy the store.
    ASSERT_TRUE(press("BuyStoreButton"));
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(hub().Cash->text(), "500.00 $");
    EXPECT_FALSE(shown(hub().buyStore));
    EXPECT_EQ(task(), "Clean the <color=#FFB100>Garbage</color> from Super Market");
    EXPECT_TRUE(shown(hub().garbagePickTut));
    frames(1);
    EXPECT_EQ(levelText(), "1");
    EXPECT_EQ(levelTask(), "Clean the Store <color=#FFB100>Garabge.</color>");

    // Step 2 to 3: pick up the bag.
    engine().runSeconds(1.4f);
    walkTo(100.2f, -63.0f);
    Vec3 bag = object("garbageBag").transform().position();
    walkTo(bag.x + 1.0f, bag.z + 0.6f);
    lookAt(bag);
    ASSERT_TRUE(shown(equip().Pickbtn));
    ASSERT_TRUE(press(equip().Pickbtn));
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(task(), "Throw the <color=#FFB100>Garbage</color> in Dustbin");
    EXPECT_FALSE(shown(hub().garbagePickTut));
    EXPECT_TRUE(shown(hub().garbageThroughTut));

    // Left at step 3: the bag has to be picked up again, and the gate opens on the way in.
    reloadGamePlay();
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(shown(hub().garbageBag));
    EXPECT_EQ(equip().CameraTransform->childCount(), 0);
    EXPECT_TRUE(shown(hub().Skip));
    walkTo(100.2f, -67.0f);
    EXPECT_EQ(task(), "Clean the <color=#FFB100>Garbage</color> from Super Market");
    EXPECT_TRUE(shown(hub().garbagePickTut));
    engine().runSeconds(1.4f);
    walkTo(100.2f, -63.0f);
    bag = object("garbageBag").transform().position();
    walkTo(bag.x + 1.0f, bag.z + 0.6f);
    lookAt(bag);
    ASSERT_TRUE(press(equip().Pickbtn));
    EXPECT_EQ(step(), 3);

    // Step 3 to 4: into the dustbin; the bag goes 2 s later, then the advert notice for 2 real s.
    eng::Ref<eng::GameObject> thrownBag = &object("garbageBag");
    throwIntoTheBin();
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(task(), "Clean the <color=#FFB100>Store</color> Windows");
    EXPECT_TRUE(shown(hub().WindowCleanTut));
    EXPECT_FALSE(shown(hub().garbageThroughTut));
    EXPECT_EQ(float(GlobalValues::GVTS4), 1.0f);
    EXPECT_EQ(levelTask(), "Clean the Store <color=#FFB100>Windows.</color>");
    engine().runSeconds(2.0f);  // the bag goes 2 s after it fell in
    EXPECT_FALSE(thrownBag);
    EXPECT_TRUE(shown(hub().LoadingAd));
    EXPECT_EQ(interstitials(), 0);
    engine().runSeconds(2.05f);
    EXPECT_FALSE(shown(hub().LoadingAd));
    EXPECT_EQ(interstitials(), 1);

    // Left at step 4: the window hint returns, the bag stays gone.
    reloadGamePlay();
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(task(), "Clean the <color=#FFB100>Store</color> Windows");
    EXPECT_TRUE(shown(hub().WindowCleanTut));
    EXPECT_FALSE(shown(hub().garbageBag));
    EXPECT_TRUE(shown(hub().newsWrap));
    EXPECT_EQ(float(GlobalValues::GVTS5), 0.0f);

    // Step 4 to 5: look at a papered window, then clean it.
    walkIntoTheStore();
    lookAtWindow(2);
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(task(), "Remove the <color=#FFB100>Newspaper</color> to Clean Windows");
    ASSERT_TRUE(shown(equip().Cleanbtn));
    ASSERT_TRUE(press(equip().Cleanbtn));
    engine().runSeconds(0.5f);
    EXPECT_TRUE(window(2).transform().child(0)->gameObject().activeSelf());
    EXPECT_FALSE(window(2).transform().child(1)->gameObject().activeSelf());
    frames(1);
    EXPECT_EQ(levelTask(), "Clean the Store <color=#FFB100>Windows.</color>");

    // Left at step 5: back to 4, with the windows papered again.
    reloadGamePlay();
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(float(GlobalValues::NewspaperInBin), 0.0f);
    EXPECT_TRUE(window(2).transform().child(1)->gameObject().activeSelf());
    EXPECT_EQ(task(), "Clean the <color=#FFB100>Store</color> Windows");

    // Step 5 to 6: clean two windows and bin their newspapers.
    walkIntoTheStore();
    for (int number : {2, 3}) {
        lookAtWindow(number);
        EXPECT_EQ(step(), 5);
        ASSERT_TRUE(press(equip().Cleanbtn));
        engine().runSeconds(1.5f);  // the paper falls to the floor
    }
    // The window hint, restarted while each window was in view, has run out.
    EXPECT_EQ(float(GlobalValues::GVTS5), 1.0f);
    engine().runSeconds(3.0f);
    EXPECT_EQ(task(), "");
    walkTo(windowX(3), L::kStoreFrontZ + 1.6f);
    lookAt(loosePaper(3).transform().position());
    ASSERT_TRUE(shown(equip().Pickbtn));
    ASSERT_TRUE(press(equip().Pickbtn));
    EXPECT_EQ(taskn(), "Dump the <color=#FFB100>Garabge</color> in Dustbin");
    throwIntoTheBin();
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(float(GlobalValues::NewspaperInBin), 1.0f);
    EXPECT_TRUE(shown(hub().WallCenter));
    EXPECT_TRUE(shown(hub().RackOrderTut));
    EXPECT_EQ(task(), "Order <color=#FFB100> Racks </color> for the store");
    frames(1);
    EXPECT_EQ(levelText(), "2");
    EXPECT_EQ(levelTask(), "Order the <color=#FFB100>Racks.</color>");
    // Four seconds later the papered windows go, then the advert notice.
    engine().runSeconds(4.05f);
    EXPECT_FALSE(shown(hub().newsWrap));
    EXPECT_TRUE(shown(hub().LoadingAd));
    engine().runSeconds(2.05f);
    EXPECT_FALSE(shown(hub().LoadingAd));
    EXPECT_EQ(interstitials(), 2);
    // With windows still to clean, the reminder shows 15 s after the newspaper, for 5 s.
    engine().runSeconds(9.0f);
    EXPECT_EQ(toast(), "Clean All Windows");
}

TEST_F(StoreFloorE2ETest, OpeningTheStoreAndTakingTheCounter) {
    GlobalValues::TutorialStart = 19;
    GlobalValues::IsBuyStore = 1;
    GlobalValues::NewspaperInBin = 5;
    loadGamePlay();
    EXPECT_EQ(task(), "<color=#FFB100>Open </color> the Store for Customers");
    EXPECT_TRUE(shown(hub().OpenStoreTut));
    EXPECT_FALSE(equip().StoreStatusCheck);

    walkIntoTheStore();
    ASSERT_NO_FATAL_FAILURE(openTheStoreWithItsSign());
    const Vec3 sign = object("CloseStore").transform().position();
    EXPECT_FALSE(shown(equip().Closebtn));  // only after the view has left the sign

    // Close and open again.
    lookAt(sign + Vec3{0, 0, 6});
    lookAt(sign);
    ASSERT_TRUE(shown(equip().Closebtn));
    ASSERT_TRUE(press(equip().Closebtn));
    EXPECT_FALSE(equip().StoreStatusCheck);
    engine().runSeconds(0.3f);
    EXPECT_TRUE(object("CloseStore").activeSelf());
    lookAt(sign + Vec3{0, 0, 6});
    lookAt(sign);
    ASSERT_TRUE(press(equip().Openbtn));
    EXPECT_TRUE(equip().StoreStatusCheck);

    // Take the counter station.
    const Vec3 counter = object("CheckoutCounter").transform().position();
    walkTo(counter.x - 2.2f, counter.z - 1.6f);
    lookAt(counter);
    ASSERT_TRUE(shown(equip().Counterbtn));
    ASSERT_TRUE(press(equip().Counterbtn));
    EXPECT_EQ(step(), 21);
    EXPECT_TRUE(equip().CounterCheck);
    EXPECT_FALSE(shown(&object("PlayerCanvas")));
    EXPECT_FALSE(shown(hub().CounterTut));
    EXPECT_FALSE(shown(game::LevelSystem::instance->TaskPanel));
    EXPECT_TRUE(object("counterCamera").activeSelf());
    EXPECT_EQ(eng::Camera::current(), object("cameraCopy").getComponent<eng::Camera>());
    engine().runSeconds(2.05f);
    ASSERT_TRUE(shown(equip().Leavebtn));
    EXPECT_EQ(eng::Camera::current(), object("counterCamera").getComponent<eng::Camera>());
    EXPECT_LT(glm::length(player().transform().localPosition() - L::kCounterPosition), 0.01f);
    engine().runSeconds(1.0f);  // standing still on the cashier's stand
    EXPECT_LT(glm::length(player().transform().localPosition() - L::kCounterPosition), 0.01f);

    ASSERT_TRUE(press(equip().Leavebtn));
    EXPECT_FALSE(equip().CounterCheck);
    EXPECT_TRUE(shown(&object("PlayerCanvas")));
    EXPECT_EQ(eng::Camera::current(), object("MainCamera").getComponent<eng::Camera>());
    EXPECT_FALSE(shown(game::LevelSystem::instance->TaskPanel));
    // And walks on from there.
    walkTo(L::kCounterPosition.x - 1.5f, L::kCounterPosition.z - 2.5f);
}

}  // namespace
