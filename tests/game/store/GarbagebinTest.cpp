// The dustbin (what it accepts, the tutorial moves, points, parking of crates, hints, the window
// reminder and the advert) and its lid.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/packages/Packages.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/store/Garbagebin.h"
#include "game/store/GroceryCounter.h"
#include "game/store/TriggerBinOpen.h"
#include "StoreFloorRig.h"

using game::Garbagebin;
using game::GlobalValues;
using game::TriggerBinOpen;
using Call = eng::FakeAds::Call;

namespace {

// Things are placed exactly on this point, the centre of the trigger, so they overlap it from the
// first physics step without having to fall in.
constexpr eng::Vec3 kBinAt{0, 0.5f, 30};
constexpr eng::Vec3 kLidVolumeAt{-20, 1.4f, 0};

// The rig supplies the hub, the player and the frame helpers. Values the bin reads when it starts
// must be set before buildBin; values meant to affect later entries can be set after it. The lid's
// tests derive from this class but call buildLid instead, so no bin exists in them.
class GarbagebinTest : public testsupport::StoreFloorRig {
protected:
    // The trigger collider is added before the behaviour, and the closing frame lets the bin
    // start. A test that changes the tutorial step afterwards therefore exercises entries and not
    // the start-up path.
    void buildBin() {
        buildRig();
        eng::GameObject& inner = eng::createObject("DustbinInner");
        inner.transform().setPosition(kBinAt);
        inner.addComponent<eng::BoxCollider>(eng::Vec3{1, 1, 1}).setTrigger(true);
        bin = &inner.addComponent<Garbagebin>();
        frames(1);
    }

    // Something falls into the bin: a kinematic body moved into the inner volume.
    eng::GameObject& drop(const char* name, const char* tag, int layer = game::layers::Pickable) {
        eng::GameObject& o = eng::createObject(name);
        o.setTag(tag);
        o.setLayer(layer);
        o.addComponent<eng::BoxCollider>(eng::Vec3{0.3f, 0.3f, 0.3f});
        // Kinematic keeps gravity from pulling the thing out of the volume while a test runs on
        // for seconds.
        o.addComponent<eng::Rigidbody>().setKinematic(true);
        o.transform().setPosition(kBinAt);
        // One frame carries the body through the trigger, so callers can check counters and hints
        // as soon as this returns.
        frames(1);
        return o;
    }
    // The name matters as much as the tag here: the parking point is chosen by it. The item count
    // goes into the record before the frame runs, so the bin meets a finished crate.
    eng::GameObject& dropCrate(const char* name, int items = 0) {
        eng::GameObject& o = eng::createObject(name);
        o.setTag("Crates");
        o.setLayer(game::layers::Pickable);
        o.addComponent<eng::BoxCollider>(eng::Vec3{0.3f, 0.3f, 0.3f});
        o.addComponent<eng::Rigidbody>().setKinematic(true);
        o.addComponent<game::GroceryCounter>().totalGrocery = items;
        o.transform().setPosition(kBinAt);
        frames(1);
        return o;
    }

    // A running total, so a test that expects one advert compares with 0 before the notice ends
    // and with 1 after it.
    int interstitials() { return eng::packages().fakeAds().count(Call::ShowInterstitial); }

    // Set by buildBin and owned by the engine. It stays null in the scene-start test, which
    // creates its bins directly.
    Garbagebin* bin = nullptr;
};

// Timeline: the bag enters and step 3 becomes 4 at once; about 2 s later the bag is destroyed and
// the advert notice appears; about 2 s after that the notice goes and the interstitial is
// requested.
TEST_F(GarbagebinTest, TheTutorialBagMovesStep3To4AndIsDestroyedWithAnAdvert) {
    buildBin();
    GlobalValues::TutorialStart = 3;
    hub->garbageBag->setActive(true);
    hub->garbageThroughTut->setActive(true);
    // Held through a Ref because the bag is destroyed during the test: the Ref then tests false,
    // where a plain reference would dangle.
    eng::Ref<eng::GameObject> bag = &drop("garbageBag", "Garbage");
    EXPECT_EQ(float(GlobalValues::TutorialStart), 4.0f);
    EXPECT_EQ(bin->garbageCounter, 1);
    EXPECT_FALSE(shown(hub->garbageThroughTut));
    EXPECT_TRUE(shown(hub->task));
    EXPECT_TRUE(shown(hub->WindowCleanTut));
    EXPECT_EQ(taskText(), "Clean the <color=#FFB100>Store</color> Windows");
    EXPECT_EQ(float(GlobalValues::GVTS4), 1.0f);
    EXPECT_EQ(bag->layer(), game::layers::Default);  // not counted again

    engine().runSeconds(2.0f);
    EXPECT_FALSE(bag);
    EXPECT_FALSE(shown(hub->garbageBag));
    EXPECT_TRUE(shown(hub->LoadingAd));
    EXPECT_EQ(interstitials(), 0);
    // The notice waits in real time, also while paused.
    eng::Time::setTimeScale(0);
    // With the time scale at 0 no game time passes here, so the notice can only end by counting
    // real time. The extra 0.05 s clears the 2 s limit whatever the frame rounding.
    engine().runSeconds(2.05f);
    EXPECT_FALSE(shown(hub->LoadingAd));
    EXPECT_EQ(interstitials(), 1);
    eng::Time::setTimeScale(1);
}

// The two drops separate layer from tag: the right tag on the wrong layer is ignored, while an
// untagged thing on the pickable layer counts and brings the hint back.
TEST_F(GarbagebinTest, OnlyThePickableLayerCountsAndAnyEntryAtStep4ShowsTheHintAgain) {
    buildBin();
    GlobalValues::TutorialStart = 4;
    drop("Stone", "Garbage", game::layers::Default);
    EXPECT_EQ(bin->garbageCounter, 0);
    EXPECT_NE(taskText(), "Clean the <color=#FFB100>Store</color> Windows");
    drop("Thing", "Untagged");
    EXPECT_EQ(bin->garbageCounter, 1);
    EXPECT_TRUE(shown(hub->task));
    EXPECT_EQ(taskText(), "Clean the <color=#FFB100>Store</color> Windows");
    EXPECT_EQ(float(GlobalValues::GVTS4), 1.0f);
}

// The second paper arrives at step 6, so it only raises the count from 1 to 2. Both papers are
// gone after 2.05 s, the rack hint ends by about 4 s and starts the notice, and the single
// interstitial follows about 2 s later.
TEST_F(GarbagebinTest, FirstNewspaperMovesStep5To6AndLaterOnesOnlyCount) {
    buildBin();
    GlobalValues::TutorialStart = 5;
    hub->newsWrap->setActive(true);
    eng::Ref<eng::GameObject> first = &drop("Icosphere", "News");
    EXPECT_EQ(float(GlobalValues::TutorialStart), 6.0f);
    EXPECT_EQ(float(GlobalValues::NewspaperInBin), 1.0f);
    EXPECT_TRUE(shown(hub->WallCenter));
    EXPECT_TRUE(shown(hub->RackOrderTut));
    EXPECT_EQ(taskText(), "Order <color=#FFB100> Racks </color> for the store");
    eng::Ref<eng::GameObject> second = &drop("Icosphere", "News");
    EXPECT_EQ(float(GlobalValues::NewspaperInBin), 2.0f);
    engine().runSeconds(2.05f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(shown(hub->LoadingAd));  // a newspaper starts no advert of its own
    engine().runSeconds(2.0f);
    EXPECT_FALSE(shown(hub->newsWrap));
    EXPECT_TRUE(shown(hub->LoadingAd));  // the rack-order hint's end
    engine().runSeconds(2.05f);
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(GarbagebinTest, WindowReminderEvery15sWhileOneToFourNewspapersAreBinned) {
    // Set before the bin is built so that the reminder counts from the start. Four is the highest
    // count that still reminds; the end of the test uses 5, the first that does not.
    GlobalValues::NewspaperInBin = 4;
    buildBin();
    // 14.9 s stays just under the 15 s period and the next 0.2 s crosses it. The 5 s after that
    // cover the toast's own life.
    engine().runSeconds(14.9f);
    EXPECT_FALSE(shown(hub->toast));
    engine().runSeconds(0.2f);
    EXPECT_TRUE(shown(hub->toast));
    EXPECT_EQ(hub->Text2->text(), "Clean All Windows");
    engine().runSeconds(5.0f);
    EXPECT_FALSE(shown(hub->toast));

    // Paused, the timer stands still.
    eng::Time::setTimeScale(0);
    // Thirty real seconds would hold two periods if the reminder ran on real time.
    engine().runSeconds(30);
    EXPECT_FALSE(shown(hub->toast));
    eng::Time::setTimeScale(1);

    GlobalValues::NewspaperInBin = 5;
    // Longer than one whole period, so the reminder has come due at least once with the count at
    // 5.
    engine().runSeconds(20);
    EXPECT_FALSE(shown(hub->toast));
}

TEST_F(GarbagebinTest, CratesAreHiddenAndParkedAtTheirDropPoint) {
    struct Case {
        const char* name;
        eng::Vec3 point;
    };
    for (const Case& c : {Case{"Tea", game::layout::kDropPoint1}, Case{"Cheese", game::layout::kDropPoint2}}) {
        SCOPED_TRACE(c.name);
        // Starts the fixture over for each crate, so the one parked before cannot affect the next
        // case.
        SetUp();
        buildBin();
        eng::GameObject& crate = dropCrate(c.name, 4);  // full or empty: binned alike
        EXPECT_EQ(bin->tempcrate.get(), &crate);
        // Brackets the 2 s delay: still visible after 1.9 s, hidden and moved after 2.05 s.
        engine().runSeconds(1.9f);
        EXPECT_TRUE(crate.activeSelf());
        engine().runSeconds(0.15f);
        EXPECT_FALSE(crate.activeSelf());
        EXPECT_LT(glm::length(crate.transform().localPosition() - c.point), 1e-4f);
        // Angles read back in the range 0 to 360, so a turn of -16.98 degrees appears as 343.02.
        EXPECT_NEAR(crate.transform().localEulerAngles().y, 360 - 16.98f, 0.01f);
        EXPECT_NEAR(crate.transform().localEulerAngles().x, 0, 0.01f);
    }
}

// The bin remembers one crate in tempcrate. Apple's delay ends at about 2 s and Milk's at about 3
// s, but Milk has replaced Apple after 1 s, so both runs act on Milk and Apple stays visible.
TEST_F(GarbagebinTest, TwoCratesWithinTwoSecondsBothActOnTheLater) {
    buildBin();
    eng::GameObject& earlier = dropCrate("Apple");
    engine().runSeconds(1.0f);
    eng::GameObject& later = dropCrate("Milk");
    engine().runSeconds(2.1f);
    EXPECT_TRUE(earlier.activeSelf());
    EXPECT_FALSE(later.activeSelf());
}

// CrateBin goes from 0 to 1 on the first crate, which is what brings up the hint. The hint closes
// after 3 s, and the second crate must not open it again.
TEST_F(GarbagebinTest, FirstCrateEverShowsTheSetPriceHint) {
    buildBin();
    hub->garbageThroughTut->setActive(true);
    dropCrate("Apple");
    EXPECT_EQ(float(GlobalValues::CrateBin), 1.0f);
    EXPECT_TRUE(shown(hub->task));
    EXPECT_TRUE(shown(hub->SetPriceTut));
    EXPECT_FALSE(shown(hub->garbageThroughTut));
    EXPECT_EQ(taskText(), "Go to Racks & <color=#FFB100>Set Price</color> to Earn Profit");
    engine().runSeconds(3.05f);
    EXPECT_FALSE(shown(hub->task));
    dropCrate("Mango");
    EXPECT_FALSE(shown(hub->task));
}

// A crate earns its 10 points on entry, while a bag and a newspaper earn 10 each only when their 2
// s are over: 10 at first, then 10 + 10 + 10 = 30. At step 23 another bag leaves the total at 30.
TEST_F(GarbagebinTest, PointsFromStep24) {
    buildBin();
    GlobalValues::TutorialStart = 24;
    dropCrate("Apple");
    EXPECT_EQ(int(GlobalValues::LevelPoints), 10);  // at once
    drop("Bag", "Garbage");
    drop("Icosphere", "News");
    EXPECT_EQ(int(GlobalValues::LevelPoints), 10);
    engine().runSeconds(2.05f);
    EXPECT_EQ(int(GlobalValues::LevelPoints), 30);

    GlobalValues::TutorialStart = 23;
    drop("Bag", "Garbage");
    engine().runSeconds(2.05f);
    EXPECT_EQ(int(GlobalValues::LevelPoints), 30);
}

TEST_F(GarbagebinTest, ABinnedThingGoneBeforeItsTimeEarnsNothing) {
    buildBin();
    GlobalValues::TutorialStart = 24;
    eng::GameObject& bag = drop("Bag", "Garbage");
    eng::destroy(bag);
    // Long enough for the 2 s removal delay and the 2 s notice together, so an advert started late
    // would show up too.
    engine().runSeconds(4.5f);
    EXPECT_EQ(int(GlobalValues::LevelPoints), 0);
    EXPECT_EQ(interstitials(), 0);
    EXPECT_FALSE(shown(hub->LoadingAd));
}

TEST_F(GarbagebinTest, SceneStartResumesTheWindowHintAndClearsTheCountAtStep5) {
    // At step 4 the tutorial's own 6 s window hint runs too; the bin's 4 s run (only after its hint
    // was once shown) closes the panel first.
    for (float gvts4 : {1.0f, 0.0f}) {
        SCOPED_TRACE(gvts4);
        SetUp();
        GlobalValues::TutorialStart = 4;
        // 1 records that the bin's hint was shown before, which makes the bin resume it; 0 leaves
        // only the tutorial's own hint.
        GlobalValues::GVTS4 = gvts4;
        eng::createObject("DustbinInner").addComponent<Garbagebin>();
        hub = &buildHub();
        frames(1);
        EXPECT_TRUE(shown(hub->WindowCleanTut));
        // Falls between the two run lengths: the bin's 4 s are over and the tutorial's 6 s are
        // not. The panel is therefore closed for 1 and still open for 0.
        engine().runSeconds(4.5f);
        EXPECT_EQ(shown(hub->task), gvts4 == 0);
    }

    SetUp();
    GlobalValues::TutorialStart = 5;
    GlobalValues::NewspaperInBin = 3;
    eng::createObject("DustbinInner").addComponent<Garbagebin>();
    frames(1);
    EXPECT_EQ(float(GlobalValues::NewspaperInBin), 0.0f);
}

// ---- the lid

class TriggerBinOpenTest : public GarbagebinTest {
protected:
    // The lid object is assigned before the first frame, so the behaviour already has its target
    // when it starts.
    void buildLid() {
        buildRig();
        eng::GameObject& volume = eng::createObject("BinApproach");
        volume.transform().setPosition(kLidVolumeAt);
        volume.addComponent<eng::BoxCollider>(eng::Vec3{3, 3, 3}).setTrigger(true);
        lid = &volume.addComponent<TriggerBinOpen>();
        eng::GameObject& cap = eng::createObject("Bincap");
        // The lid's tween is left enabled: the code restarts and reverses it but never switches it on.
        cap.addComponent<eng::Tween>(eng::TweenSettings::rotation({0, 0, 0}, {-105, 0, 0}, 0.35f));
        lid->Bincap = &cap;
        frames(1);
    }
    eng::Tween& lidTween() { return *lid->Bincap->getComponent<eng::Tween>(); }
    // Being a child of the camera's hold point is all that makes a thing held in these tests; no
    // pick-up code runs.
    void hold(eng::GameObject& o) { o.transform().setParent(equip->CameraTransform.get(), false); }
    // Moves the player straight into the volume; the frame delivers the trigger entry. The held
    // thing must be parented before this call, since the lid decides on entry.
    void walkIn() {
        equip->gameObject().transform().setPosition(kLidVolumeAt);
        frames(1);
    }
    void walkOut() {
        equip->gameObject().transform().setPosition(kPlayerRoot);
        frames(1);
    }
    TriggerBinOpen* lid = nullptr;
};

// Tag alone does not decide. A newspaper must be named Icosphere, and a crate must have an item
// count of 0: the same crate with 3 items leaves the lid down.
TEST_F(TriggerBinOpenTest, LiftsOnlyForBinnableThings) {
    struct Case {
        const char* what;
        const char* name;
        const char* tag;
        int crateItems;  // -1: no crate record
        bool lifts;
    };
    for (const Case& c : {Case{"empty hands", nullptr, nullptr, -1, false},
                          Case{"garbage bag", "Bag", "Garbage", -1, true},
                          Case{"loose newspaper", "Icosphere", "News", -1, true},
                          Case{"other newspaper", "Paper", "News", -1, false},
                          Case{"empty crate", "Apple", "Crates", 0, true},
                          Case{"full crate", "Apple", "Crates", 3, false}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        buildLid();
        if (c.name) {
            eng::GameObject& held = eng::createObject(c.name);
            held.setTag(c.tag);
            if (c.crateItems >= 0) held.addComponent<game::GroceryCounter>().totalGrocery = c.crateItems;
            hold(held);
        }
        walkIn();
        EXPECT_EQ(lid->lidOpen(), c.lifts);
        EXPECT_EQ(lidTween().isPlaying(), c.lifts);
        // The sound is counted one frame after the lid moves, so it is read only after this extra
        // frame.
        frames(1);
        EXPECT_EQ(played("Dustbin"), c.lifts ? 1 : 0);
    }
}

TEST_F(TriggerBinOpenTest, WalkingAwayLowersALiftedLid) {
    buildLid();
    eng::GameObject& bag = eng::createObject("Bag");
    bag.setTag("Garbage");
    hold(bag);
    walkIn();
    ASSERT_TRUE(lid->lidOpen());
    // Longer than the tween's 0.35 s, so the lid is fully up before it is sent back.
    engine().runSeconds(0.5f);
    eng::destroy(bag);  // thrown in
    walkOut();
    EXPECT_FALSE(lid->lidOpen());
    EXPECT_TRUE(lidTween().isBackwards());
    frames(1);
    // One sound for lifting and one for lowering. The total has to stay at 2 through the second
    // visit.
    EXPECT_EQ(played("Dustbin"), 2);

    // Walking away again with the lid down makes no sound; picking something up inside lifts nothing.
    walkIn();
    // Picked up after the entry with empty hands. The lid does not look at the hand again while
    // the player stays inside, so it remains down.
    eng::GameObject& second = eng::createObject("Bag");
    second.setTag("Garbage");
    hold(second);
    frames(3);
    EXPECT_FALSE(lid->lidOpen());
    walkOut();
    frames(1);
    EXPECT_EQ(played("Dustbin"), 2);
}

}  // namespace
