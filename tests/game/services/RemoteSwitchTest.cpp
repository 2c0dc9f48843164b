// The remote advert switch and the analytics start-up on the scripted packages.
#include <gtest/gtest.h>

#include "engine/packages/Packages.h"
#include "game/common/GlobalValues.h"
#include "game/services/ConfigData.h"
#include "game/services/FireBaseSetup.h"
#include "game/services/remoteConfigScript.h"
#include "support/EngineTest.h"

using eng::FakeRemoteConfig;
using game::GlobalValues;

namespace {

// Stands in for the advert manager: records what the switch had done when it was switched on.
class ManagerProbe : public eng::BehaviourOf<ManagerProbe> {
public:
    // Starts at -1, a value the switch does not write in these tests, so a creation step that has
    // not run cannot pass for one that saw 0 or 1. The flag below starts at true for the same
    // reason, since the test expects false.
    int remoteAdsAtCreate = -1;
    bool consentDoneAtCreate = true;
    void onCreate() override {
        remoteAdsAtCreate = GlobalValues::Remote_Config_ADS;
        consentDoneAtCreate = GlobalValues::IsconsentDOne;
    }
};

// SetUp leaves the consent object, the manager and the config object switched off. A test then
// arranges the scripted answers and calls run(), which switches the config object on and so starts
// the script.
class RemoteSwitchTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The reset has to come first, otherwise it could wipe the two values written below it.
        GlobalValues::resetProcessFields();
        // 1 stands for consent already handled, which keeps the consent object switched off. The
        // pending-consent test sets it back to 0 after SetUp.
        GlobalValues::GDRP_Accept = 1;
        GlobalValues::Remote_Config_ADS = 7;  // "untouched" reads as 7
        // Switched off before their behaviours are added, so their creation steps wait for run().
        consentObject = &inactive("ConsentObject");
        manager = &inactive("AdManager");
        // The probe sits on the manager itself, so its onCreate() runs at the moment the switch
        // turns the manager on and captures the order of the writes before that.
        probe = &manager->addComponent<ManagerProbe>();
        config = &inactive("FirebaseConfig");
        script = &config->addComponent<game::remoteConfigScript>();
        script->GDPR = *consentObject;
        script->Ad_Manger = *manager;
    }
    // The object is switched off before it is returned, so a behaviour the caller adds does not
    // run its creation step yet.
    static eng::GameObject& inactive(const char* name) {
        eng::GameObject& o = eng::createObject(name);
        o.setActive(false);
        return o;
    }
    FakeRemoteConfig& remote() { return eng::packages().fakeRemoteConfig(); }
    // A loaded-but-not-required consent form and a shown one left both flags up.
    void run() {
        // Both flags are raised here so that a test finding them false knows the script lowered
        // them, not that they were false from the start.
        GlobalValues::IsconsentDOne = true;
        GlobalValues::IsOpenAdAvailable = true;
        // This activation creates the script, so published values, outcomes and consent values
        // must be set before run() is called.
        config->setActive(true);
        frames(6);
    }
    eng::GameObject *consentObject = nullptr, *manager = nullptr, *config = nullptr;
    ManagerProbe* probe = nullptr;
    game::remoteConfigScript* script = nullptr;
};

// Each row starts from a known manager state and checks what one published value leaves behind.
// For {"AdActive":false} the manager goes from on to off, the key goes from 7 to 0 and both flags
// drop. An unreadable or empty value leaves the manager and the 7 alone, but still drops both
// flags.
TEST_F(RemoteSwitchTest, RemoteValueDecidesTheManagerAndEveryEndReleasesTheBar) {
    struct Case {
        const char* value;  // nullptr: the key is absent
        bool managerBefore, managerAfter;
        int remoteAds;
        bool consentDone, openAd;
        const char* line;
    } cases[] = {
        {R"({"AdActive":true})", false, true, 1, false, true, "VAlTrue"},
        {R"({"AdActive":false})", true, false, 0, false, false, "AdActive is set to: False"},
        {R"({})", false, true, 1, false, true, "Updated config data: {\"AdActive\":true}"},
        {R"({"AdActive":true,"Other":3})", false, true, 1, false, true, "AdActive is set to: True"},
        {R"({"AdActive":"false"})", true, true, 7, false, false, "Config data could not be read"},
        {R"({"AdActive":1})", false, false, 7, false, false, "Config data could not be read"},
        {R"([true])", false, false, 7, false, false, "Config data could not be read"},
        {R"({"AdActive":tru)", false, false, 7, false, false, "Config data could not be read"},
        {"", true, true, 7, false, false, "Config data is empty or not set."},
        {nullptr, false, false, 7, false, false, "Config data is empty or not set."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        // The framework has already run SetUp once before the body, so each row first tears that
        // down and builds afresh. Without this, flags, manager state and fetch records would leak
        // from row to row.
        TearDown();
        SetUp();
        // Several rows expect the same line, so an earlier row's log must not satisfy a later one.
        log.clear();
        // A null pointer publishes nothing, while "" publishes an empty text. Both rows must end
        // with the same log line.
        if (c.value) remote().setServerValue("all_Game_data", c.value);
        // The unreadable rows use both starting states: "false" in quotes starts on and stays on,
        // the number 1 starts off and stays off. Together they show that bad input leaves the
        // manager as it was.
        manager->setActive(c.managerBefore);
        run();
        EXPECT_EQ(c.managerAfter, manager->activeSelf());
        EXPECT_EQ(c.remoteAds, GlobalValues::Remote_Config_ADS);
        EXPECT_EQ(c.consentDone, GlobalValues::IsconsentDOne);
        EXPECT_EQ(c.openAd, GlobalValues::IsOpenAdAvailable);
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        // This default is logged in every row, whatever was published, because it is the script's
        // starting value and not the fetched one.
        EXPECT_TRUE(log.contains("Initial config data: {\"AdActive\":true}"));
        // Outside input is never repeated in the log.
        if (c.value && std::string(c.value).find("tru)") != std::string::npos) {
            // The null test in the condition matters, because building a std::string from a null
            // pointer is undefined.
            EXPECT_FALSE(log.contains("tru)"));
        }
    }
}

TEST_F(RemoteSwitchTest, AdActiveTrueWritesKeyAndClearsTheConsentHoldBeforeTheManagerStarts) {
    remote().setServerValue("all_Game_data", R"({"AdActive":true})");
    run();
    // Read from the probe and not after the run, since the final values alone would not show that
    // the key and the flag were written before the manager started.
    EXPECT_EQ(1, probe->remoteAdsAtCreate);
    EXPECT_FALSE(probe->consentDoneAtCreate);
    // ASSERT and not EXPECT, because the next line indexes the first entry and must not run on an
    // empty list.
    ASSERT_EQ(1u, remote().fetches().size());
    EXPECT_EQ(0.0, remote().fetches()[0]);  // always afresh
    EXPECT_TRUE(log.contains("Remote data loaded and ready for use. Last fetch time: 01/01/2025 00:00:00"));
}

// The three rows stop at different stages: the fetch fails, the fetch does not complete, or the
// fetch succeeds and the activation fails. The end state must be the same for each of them.
TEST_F(RemoteSwitchTest, FailedFetchOrActivationSwitchesNothingAndReleasesTheBar) {
    struct Case {
        FakeRemoteConfig::FetchOutcome fetch;
        bool activates;
        const char* line;
    } cases[] = {
        {FakeRemoteConfig::FetchOutcome::Failure, true, "Fetch complete but unsuccessful. LastFetchStatus: Failure"},
        {FakeRemoteConfig::FetchOutcome::NotCompleted, true, "Fetch task did not complete."},
        {FakeRemoteConfig::FetchOutcome::Success, false, "Failed to activate remote config values."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TearDown();
        SetUp();
        log.clear();
        // A valid "true" is published in each row, so only the failed stage can explain why the
        // manager stays off and the key stays at 7.
        remote().setServerValue("all_Game_data", R"({"AdActive":true})");
        remote().fetchOutcome = c.fetch;
        remote().activateCompletes = c.activates;
        run();
        EXPECT_TRUE(log.contains(c.line, eng::LogLevel::Error));
        EXPECT_FALSE(manager->activeSelf());
        EXPECT_EQ(7, GlobalValues::Remote_Config_ADS);
        EXPECT_FALSE(GlobalValues::IsconsentDOne);
        EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
    }
}

TEST_F(RemoteSwitchTest, PendingConsentSwitchesTheConsentObjectOnBeforeTheFetch) {
    GlobalValues::GDRP_Accept = 0;
    config->setActive(true);
    EXPECT_TRUE(consentObject->activeSelf());
    // No frame has run since the activation, so both the consent switch and the fetch must happen
    // inside it.
    EXPECT_EQ(1u, remote().fetches().size());

    TearDown();
    SetUp();  // consent handled: left alone
    config->setActive(true);
    EXPECT_FALSE(consentObject->activeSelf());
}

// With no manager to switch on, the key is still written as 1, but the open-advert flag drops.
// With a manager present, the same published value leaves that flag up.
TEST_F(RemoteSwitchTest, MissingManagerReleasesTheBarAfterTheKeyAndFlag) {
    script->Ad_Manger = nullptr;
    remote().setServerValue("all_Game_data", R"({"AdActive":true})");
    run();
    EXPECT_EQ(1, GlobalValues::Remote_Config_ADS);
    EXPECT_TRUE(log.contains("VAlTrue"));
    EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
}

// A default-built ConfigData is true, which is why the published {} above ends as
// {"AdActive":true} and switches the manager on.
TEST(ConfigDataTest, WritesItsOneMember) {
    EXPECT_EQ(R"({"AdActive":true})", game::ConfigData{}.toJson());
    EXPECT_EQ(R"({"AdActive":false})", game::ConfigData{false}.toJson());
}

// ---- analytics start-up

class FireBaseSetupTest : public testsupport::EngineTest {};

TEST_F(FireBaseSetupTest, PassedCheckTurnsOnFatalReportsAndAFailedOneOnlyLogs) {
    struct Case {
        eng::DependencyStatus status;
        bool fatal;
        const char* line;
    } cases[] = {{eng::DependencyStatus::Available, true, "Analytics enabled"},
                 {eng::DependencyStatus::UnavailableMissing, false,
                  "Could not resolve all analytics dependencies: UnavailableMissing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TearDown();
        SetUp();
        log.clear();
        eng::FakeAnalytics& analytics = eng::packages().fakeAnalytics();
        analytics.status = c.status;
        eng::GameObject& o = eng::createObject("FirebaseConfig");
        o.addComponent<game::FireBaseSetup>();
        EXPECT_EQ(0, analytics.checks());  // not at creation: at the first frame
        // Three frames are run although one is enough, so the count of 1 below also shows that the
        // check is not repeated each frame.
        frames(3);
        EXPECT_EQ(1, analytics.checks());
        EXPECT_EQ(c.fatal, analytics.reportsUncaughtExceptionsAsFatal());
        EXPECT_TRUE(log.contains(c.line));
        // A passed check writes this line twice and a failed one not at all, so the count is
        // compared exactly.
        EXPECT_EQ(c.fatal ? 2 : 0, log.count("Crash reporting enabled"));
    }
}

}  // namespace
