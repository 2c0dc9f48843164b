// The advert manager's app-open attempt on the scripted advertising package, and the analytics
// event facade.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/packages/Packages.h"
#include "game/common/GlobalValues.h"
#include "game/services/Ad_Manager.h"
#include "game/services/FirebaseEvents.h"
#include "support/EngineTest.h"

using eng::AdKind;
using eng::FakeAds;
using game::GlobalValues;

namespace {

// Drives one attempt at a time against the scripted adverts. A test scripts the package first,
// then startAttempt switches the manager on and runAttempt follows it. IsOpenAdAvailable is up
// while an attempt is waiting, and its fall marks the end.
class AdManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These fields are static and would otherwise carry a flag from one test into the next.
        GlobalValues::resetProcessFields();
        object = &eng::createObject("AdManager");
        // Switched off before the manager is added, so the attempt does not begin until a test has
        // scripted the adverts.
        object->setActive(false);
        manager = &object->addComponent<game::Ad_Manager>();
    }
    FakeAds& ads() { return eng::packages().fakeAds(); }
    // Switches the manager on and runs frames until the package's start has answered.
    void startAttempt() {
        // The loop after this has no limit, so it must not be used when the package is scripted
        // never to answer.
        object->setActive(true);
        while (ads().startsAnswered() == 0) frames(1);
    }
    // Runs frames while the attempt holds the flag; returns the game time it took.
    double runAttempt(float limit = 20) {
        // Measured in game time from the call, not from the start of the attempt. The limit ends
        // the loop if the flag never falls, and the checks in the test then fail instead of
        // hanging.
        const double from = eng::Time::time();
        while (GlobalValues::IsOpenAdAvailable && eng::Time::time() - from < limit) frames(1);
        return eng::Time::time() - from;
    }
    int checks() { return ads().count(FakeAds::Call::IsAppOpenAvailable); }
    eng::GameObject* object = nullptr;
    game::Ad_Manager* manager = nullptr;
};

TEST_F(AdManagerTest, AdvertAvailableAtOnceIsShownInTheFrameOfTheStartAnswer) {
    ads().setCanShowAds(true);
    ads().setAvailable(AdKind::AppOpen, true);
    startAttempt();
    // No frame has run since the start was answered, so the check, the showing and the clearing of
    // the flag all fell within that one frame.
    EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
    EXPECT_EQ(1, ads().count(FakeAds::Call::ShowAppOpen));
    // The whole log is compared, so an extra line or a different order fails as well.
    std::vector<std::string> lines;
    for (auto& l : log.lines()) lines.push_back(l.text);
    EXPECT_EQ((std::vector<std::string>{"ads mang on", "ads mang part 1", "ads mang part 2", "ads mang part 3"}), lines);
}

TEST_F(AdManagerTest, AdvertNeverAvailableEndsAfterEightyOneChecksOverEightSeconds) {
    ads().setCanShowAds(true);
    startAttempt();
    EXPECT_TRUE(GlobalValues::IsOpenAdAvailable);
    const double took = runAttempt();
    EXPECT_EQ(81, checks());
    EXPECT_EQ(81, manager->counter);
    // The first check comes at once and each is followed by a wait of 0.1 seconds, so 81 of them
    // take 8.1 seconds. The tolerance allows for waits ending on whole frames.
    EXPECT_NEAR(8.1, took, 0.15);
    EXPECT_EQ(0, ads().count(FakeAds::Call::ShowAppOpen));
}

TEST_F(AdManagerTest, AdvertsNotShowableEndAfterFortyOneChecksInOneFrame) {
    startAttempt();
    // Showing is not allowed unless a test says so. The flag is already down without another
    // frame, so the 41 questions were asked with no wait between them, and availability was never
    // looked at.
    EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
    EXPECT_EQ(41, ads().count(FakeAds::Call::CanShowAds));
    EXPECT_EQ(0, checks());
}

TEST_F(AdManagerTest, BothLimitsCountTheOneCounter) {
    int asked = 0;
    // Refuses the first 30 questions and agrees from the 31st on. The refusals bring the counter
    // to 30, which leaves 81 - 30 = 51 availability checks before the shared counter reaches its
    // end.
    ads().setCanShowAds([&asked] { return ++asked > 30; });
    startAttempt();
    runAttempt();
    EXPECT_EQ(51, checks());
    EXPECT_EQ(81, manager->counter);
}

TEST_F(AdManagerTest, AdvertAvailableAfterAThirdOfASecondIsShownAtTheFifthCheck) {
    ads().setCanShowAds(true);
    startAttempt();
    // Set after the start, so the first check has already failed. The checks fall at about 0, 0.1,
    // 0.2, 0.3 and 0.4 seconds, and the fifth is the first one past 0.35.
    ads().setAvailableAfter(AdKind::AppOpen, 0.35);
    const double took = runAttempt();
    EXPECT_EQ(5, checks());
    EXPECT_EQ(1, ads().count(FakeAds::Call::ShowAppOpen));
    EXPECT_NEAR(0.4, took, 0.05);
}

TEST_F(AdManagerTest, PausedGameHoldsTheWaitingPasses) {
    ads().setCanShowAds(true);
    startAttempt();
    eng::Time::setTimeScale(0);
    engine().runSeconds(3);
    // Only the check made at the start is counted. At normal speed three seconds would bring about
    // thirty more.
    EXPECT_EQ(1, checks());
    // The time scale is global, so it is put back before the next test.
    eng::Time::setTimeScale(1);
}

TEST_F(AdManagerTest, SwitchingTheManagerOffOrDestroyingItEndsTheAttempt) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        // Rebuilds the fixture by hand so that the second case starts with a new manager, cleared
        // fields and a check count of zero.
        TearDown();
        SetUp();
        ads().setCanShowAds(true);
        startAttempt();
        engine().runSeconds(0.5f);
        const int seen = checks();
        if (destroy) eng::destroy(*object);
        else object->setActive(false);
        // One frame lets the destruction or the switch-off take effect before the flag is read.
        frames(1);
        EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
        engine().runSeconds(1);
        EXPECT_EQ(seen, checks());
    }
}

TEST_F(AdManagerTest, StartThatNeverAnswersLeavesTheFlagAlone) {
    ads().setStartLatency(eng::Latency::never());
    // Switched on directly, because startAttempt would wait forever for an answer that does not
    // come.
    object->setActive(true);
    engine().runSeconds(2);
    EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
    EXPECT_FALSE(log.contains("ads mang part 1"));
}

// ---- analytics events

class FirebaseEventsTest : public testsupport::EngineTest {};

TEST_F(FirebaseEventsTest, EachMethodLogsItsEventWithClickOne) {
    eng::GameObject& o = eng::createObject("AnalyticsEvents");
    game::FirebaseEvents& events = o.addComponent<game::FirebaseEvents>();
    using E = game::FirebaseEvents;
    // Lambdas without captures turn into plain function pointers, one call to a row. The names are
    // not always the method's own: vedio_Ad and no_Ad share one event, and Level_Counter appends
    // its number, sign included.
    struct Case {
        void (*call)(E&);
        const char* name;
    } cases[] = {
        {[](E& e) { e.Play_Button(); }, "Play_Button"},
        {[](E& e) { e.Buy_Store(); }, "Buy_Store"},
        {[](E& e) { e.Garbage_Throw(); }, "Garbage_Throw"},
        {[](E& e) { e.Window_Clean(); }, "Window_Clean"},
        {[](E& e) { e.Inventory_Order(); }, "Inventory_Order"},
        {[](E& e) { e.Customer_Change(); }, "Customer_Change"},
        {[](E& e) { e.review_popup_showGive(); }, "review_btn-Give"},
        {[](E& e) { e.review_popup_close(); }, "review_close"},
        {[](E& e) { e.review_popup_show(); }, "review_popup"},
        {[](E& e) { e.vedio_Ad(); }, "Reward_VedioAd"},
        {[](E& e) { e.no_Ad(); }, "Reward_VedioAd"},
        {[](E& e) { e.Level_Counter(12); }, "Level_12"},
        {[](E& e) { e.Level_Counter(-3); }, "Level_-3"},
    };
    for (const Case& c : cases) c.call(events.getInstance());
    const auto& logged = eng::packages().fakeAnalytics().events();
    // An ASSERT, since the loop below uses the index of each logged event to read the table.
    ASSERT_EQ(std::size(cases), logged.size());
    for (size_t i = 0; i < logged.size(); ++i) {
        EXPECT_EQ(cases[i].name, logged[i].name);
        EXPECT_EQ("click", logged[i].parameter);
        EXPECT_EQ(1, logged[i].value);
    }
    EXPECT_TRUE(log.contains("Buy_Store"));
}

TEST_F(FirebaseEventsTest, FirstFacadeSurvivesAndLaterOnesRemoveThemselves) {
    eng::GameObject& first = eng::createObject("AnalyticsEvents");
    first.addComponent<game::FirebaseEvents>();
    EXPECT_TRUE(first.isPersistent());
    eng::GameObject& second = eng::createObject("AnalyticsEvents");
    // Taken before the component is added, because the second object removes itself. The weak
    // reference turns empty then, where a plain one would dangle.
    const eng::Ref<eng::GameObject> secondRef = &second;
    second.addComponent<game::FirebaseEvents>();
    frames(1);
    EXPECT_FALSE(secondRef);
    ASSERT_TRUE(game::FirebaseEvents::instance);
    EXPECT_EQ(&first, &game::FirebaseEvents::instance->gameObject());
}

}  // namespace
