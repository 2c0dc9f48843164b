// The whole start-up chain in the real first loading scene: whatever consent, the remote switch
// and the advertising package answer, the loading bar's wait ends and the main menu follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/packages/Packages.h"
#include "engine/platform/Application.h"
#include "engine/standins/InstallDesktopPackages.h"
#include "game/common/GlobalValues.h"
#include "tests/game/frontend/FrontEndTest.h"

using eng::ConsentError;
using eng::ConsentStatus;
using game::GlobalValues;

// The consent scripts below name only the answers that differ from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Drives the real loading scene with scripted packages. A test sets the packages' answers first,
// then loads the scene and waits for the menu.
class StartupChainTest : public testsupport::FrontEndTest {
protected:
    // A first run: the player accepts the privacy policy.
    void acceptFirstRun() {
        load("LoadingScene1");
        // ASSERT in a helper leaves only the helper. The calling test carries on, and its wait for
        // the menu then reports the failure.
        ASSERT_TRUE(press("AcceptPrivacy"));
    }
};

// Each row pairs a consent script with a remote value and an advert state. The menu must be
// reached in every row, and both wait flags must be down by then, whichever step broke the chain.
TEST_F(StartupChainTest, EveryPathEndsTheWaitAndLoadsTheMenu) {
    const ConsentError boom{2, "boom"};
    // The form is shown and adverts are allowed afterwards, so rows using this script get past
    // consent and differ only in the remote value, the fetch and the advert state.
    const eng::FakeConsent::Script shown{.formAvailable = true, .status = ConsentStatus::Required, .canRequestAds = true};
    const eng::FakeConsent::Script notRequired{.formAvailable = true, .status = ConsentStatus::NotRequired};
    // AppOpenReady is the one state in which an advert can appear. None and NotShowable set the
    // package up alike, and NeverStarts also keeps its start from completing.
    enum class Ads { None, AppOpenReady, NotShowable, NeverStarts };
    struct Case {
        const char* path;
        eng::FakeConsent::Script consent;
        const char* remote;  // nullptr: no value published
        bool fetchFails;
        Ads ads;
        // The expected consent value: 0 after a consent error or refused adverts, 1 otherwise. "No
        // form" counts as handled, so that row expects 1.
        int gdrp;
        bool appOpenShown;
    } cases[] = {
        {"consent update error", {.updateError = boom}, nullptr, false, Ads::None, 0, false},
        {"no form, nothing published", {}, nullptr, false, Ads::None, 1, false},
        {"form load error", {.formAvailable = true, .loadError = boom}, nullptr, false, Ads::None, 0, false},
        {"not required, AdActive true", notRequired, R"({"AdActive":true})", false, Ads::AppOpenReady, 1, true},
        {"not required, nothing published", notRequired, nullptr, false, Ads::None, 1, false},
        {"not required, AdActive false", notRequired, R"({"AdActive":false})", false, Ads::None, 1, false},
        {"not required, invalid value", notRequired, "{AdActive}", false, Ads::None, 1, false},
        {"show error", {.formAvailable = true, .status = ConsentStatus::Required, .showError = boom}, nullptr, false, Ads::None, 0, false},
        {"shown, adverts refused", {.formAvailable = true, .status = ConsentStatus::Required, .canRequestAds = false}, nullptr, false, Ads::None, 0,
         false},
        {"shown, fetch fails", shown, R"({"AdActive":true})", true, Ads::None, 1, false},
        {"shown, AdActive false", shown, R"({"AdActive":false})", false, Ads::None, 1, false},
        {"shown, adverts not showable", shown, R"({"AdActive":true})", false, Ads::NotShowable, 1, false},
        {"shown, app-open shown", shown, R"({"AdActive":true})", false, Ads::AppOpenReady, 1, true},
        {"shown, package never starts", shown, R"({"AdActive":true})", false, Ads::NeverStarts, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TearDown();
        SetUp();
        // The scripts have to be in place before acceptFirstRun() loads the scene, because the
        // chain starts from there.
        eng::packages().fakeConsent().script = c.consent;
        auto& remote = eng::packages().fakeRemoteConfig();
        if (c.remote) remote.setServerValue("all_Game_data", c.remote);
        if (c.fetchFails) remote.fetchOutcome = eng::FakeRemoteConfig::FetchOutcome::Failure;
        auto& ads = eng::packages().fakeAds();
        // An app-open advert needs both permission to show and an advert at hand, so the two are
        // switched together.
        ads.setCanShowAds(c.ads == Ads::AppOpenReady);
        ads.setAvailable(eng::AdKind::AppOpen, c.ads == Ads::AppOpenReady);
        if (c.ads == Ads::NeverStarts) ads.setStartLatency(eng::Latency::never());

        acceptFirstRun();
        // This limit is wider than the 5 used by the other tests because some rows, such as the
        // package that does not start, reach the menu only once a wait has run out.
        EXPECT_TRUE(runUntilScene("MainMenu", 25));
        EXPECT_EQ(c.gdrp, GlobalValues::GDRP_Accept);
        // Checked as an exact count, so an advert shown twice fails as well as a missing one.
        EXPECT_EQ(c.appOpenShown ? 1 : 0, ads.count(eng::FakeAds::Call::ShowAppOpen));
        EXPECT_FALSE(GlobalValues::IsconsentDOne);
        EXPECT_FALSE(GlobalValues::IsOpenAdAvailable);
    }
}

TEST_F(StartupChainTest, LaterRunStartsTheRemoteSwitchInsteadOfTheConsentFlow) {
    // These two values mark a run after the first one, with consent handled. They must be set
    // before the load, since the scene picks its path from them.
    GlobalValues::preformOnce = 1;
    GlobalValues::GDRP_Accept = 1;
    eng::packages().fakeRemoteConfig().setServerValue("all_Game_data", R"({"AdActive":true})");
    auto& ads = eng::packages().fakeAds();
    ads.setCanShowAds(true);
    ads.setAvailable(eng::AdKind::AppOpen, true);
    load("LoadingScene1");
    EXPECT_TRUE(runUntilScene("MainMenu", 5));
    // No consent request at all proves that the flow was skipped, not merely that it finished
    // quickly.
    EXPECT_TRUE(eng::packages().fakeConsent().requests().empty());
    EXPECT_EQ(1, ads.count(eng::FakeAds::Call::ShowAppOpen));
}

TEST_F(StartupChainTest, DesktopPackagesNeedNoConsentShowTheAppOpenStandInAndRecordEvents) {
    // The process id in the name keeps test processes running side by side from sharing one
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("brindlewick-startup-" + std::to_string(::getpid()));
    // Clears what an aborted earlier process with the same id may have left, since only the first
    // line of the events file is read below.
    std::filesystem::remove_all(dir);
    // Must come before the scene load, so that the start-up chain talks to the desktop packages
    // and not to the scripted ones.
    eng::installDesktopPackages(dir);
    acceptFirstRun();
    ASSERT_TRUE(runUntilScene("MainMenu", 5));
    EXPECT_EQ(1, GlobalValues::GDRP_Accept);
    EXPECT_TRUE(log.contains("ads mang part 3"));
    // ASSERT guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(eng::app().notices().empty());
    EXPECT_EQ("App-open advert (advert stand-in)", eng::app().notices().back());

    frames(1);
    ASSERT_TRUE(press("PlayButton"));  // logs its analytics event through the surviving facade
    std::ifstream events(dir / "analytics_events.jsonl");
    std::string line;
    // Stops here if the file is missing or empty, because the two searches below need a line to
    // look in.
    ASSERT_TRUE(std::getline(events, line));
    EXPECT_NE(std::string::npos, line.find(R"("event":"Play_Button")"));
    EXPECT_NE(std::string::npos, line.find(R"("params":{"click":1})"));
    std::filesystem::remove_all(dir);
}

}  // namespace
