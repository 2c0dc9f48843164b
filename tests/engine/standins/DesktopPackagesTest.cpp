// The desktop implementations of the platform packages: stand-in adverts, no consent form, the
// analytics events file and the local remote-configuration file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/json/Json.h"
#include "engine/packages/Packages.h"
#include "engine/platform/Application.h"
#include "engine/standins/DesktopAds.h"
#include "engine/standins/DesktopAnalytics.h"
#include "engine/standins/DesktopConsent.h"
#include "engine/standins/DesktopRemoteConfig.h"
#include "engine/standins/InstallDesktopPackages.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Gives each test an empty directory of its own and removes it afterwards. The process id in the
// name keeps test processes that run side by side apart.
class DesktopPackagesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("brindlewick-desktop-" + std::to_string(::getpid()));
        // A directory left by an earlier process with the same id would carry old events or
        // configuration into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    // Replaces existing content. The temporary stream closes at the end of the statement, so the
    // text is written out before the code under test opens the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // A file that cannot be opened reads as an empty string.
    std::string read(const std::string& name) {
        std::ifstream in(dir / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Fetches and activates, then reads "all_Game_data"; nullopt when the fetch failed.
    std::optional<std::string> remoteValue(RemoteConfig& remote) {
        std::optional<std::string> value;
        remote.fetch(0, [&](const TaskResult& fetched) {
            // A completed fetch can still have failed, so the status is checked too. Without
            // activation the value stays empty, which is how callers see the failure.
            if (!fetched.completed || remote.info().lastFetchStatus != FetchStatus::Success) return;
            remote.activate([&](const BoolTaskResult&) { value = remote.getString("all_Game_data"); });
        });
        // The callbacks capture the local value by reference, so they have to run before this
        // function returns. Three updates leave room for the fetch callback and for the activation
        // it starts.
        for (int i = 0; i < 3; ++i) remote.update();  // not installed: pumped by hand
        return value;
    }
    std::filesystem::path dir;
};

TEST_F(DesktopPackagesTest, AdvertsAreStandInsThatWorkOnlyOnceStarted) {
    installDesktopPackages(dir);
    Ads& a = ads();
    // The expression is true if any one of the three is ready, so this demands that none is.
    EXPECT_FALSE(a.canShowAds() || a.isAppOpenAvailable() || a.isRewardedAvailable());
    a.showInterstitial();
    EXPECT_TRUE(app().notices().empty());

    bool started = false;
    a.start([&] { started = true; });
    EXPECT_TRUE(a.raisesCallbacksOnMainThread());
    frames(1);
    ASSERT_TRUE(started);
    EXPECT_TRUE(a.canShowAds() && a.isAppOpenAvailable() && a.isRewardedAvailable());
    a.showInterstitial();
    EXPECT_EQ("Interstitial advert (advert stand-in)", app().notices().back());
    EXPECT_TRUE(log.contains("Adverts: Interstitial advert shown"));

    std::optional<bool> watched;
    a.showRewarded([&](bool w) { watched = w; });
    engine().runSeconds(1.5f);
    // Tests that there is no answer yet, not that the answer is false. The video therefore lasts
    // longer than 1.5 seconds and is over by 2.5.
    EXPECT_FALSE(watched);
    engine().runSeconds(1.0f);
    EXPECT_EQ(std::optional<bool>(true), watched);
}

TEST_F(DesktopPackagesTest, RewardedVideoBeforeStartClosesUnwatched) {
    DesktopAds a;
    std::optional<bool> watched;
    // The callback comes even though no video can run, so a caller waiting for the outcome is not
    // left hanging.
    a.showRewarded([&](bool w) { watched = w; });
    // This instance is not installed, so the test has to pump it itself.
    a.update();
    EXPECT_EQ(std::optional<bool>(false), watched);
}

TEST_F(DesktopPackagesTest, ConsentIsNotRequiredOnTheDesktop) {
    installDesktopPackages(dir);
    // The outer optional tells whether the callback came, the inner one whether it carried an
    // error. With a single optional, a callback that never came would look like success.
    std::optional<std::optional<ConsentError>> answer;
    ConsentRequestParameters request;
    request.debugSettings.testDeviceIds = {"0123456789ABCDEF0123456789ABCDEF"};
    consent().requestInfoUpdate(request, [&](std::optional<ConsentError> e) { answer = e; });
    frames(1);
    ASSERT_TRUE(answer);
    // Looks at the inner optional: an empty one means the request went through without an error.
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(consent().isConsentFormAvailable());
    EXPECT_EQ(ConsentStatus::NotRequired, consent().consentStatus());
    EXPECT_TRUE(consent().canRequestAds());
    // The test device ids handed in with the request must stay out of the log.
    EXPECT_FALSE(log.contains("0123456789ABCDEF"));
}

TEST_F(DesktopPackagesTest, AnalyticsPassesItsCheckAndAppendsOneJsonLinePerEvent) {
    installDesktopPackages(dir);
    std::optional<DependencyStatus> status;
    analytics().checkAndFixDependencies([&](DependencyStatus s) { status = s; });
    frames(1);
    EXPECT_EQ(std::optional(DependencyStatus::Available), status);
    analytics().logEvent("Play_Button", "click", 1);
    analytics().logEvent("Level_12", "click", 1);
    // No frame runs between the logging and this read, so an event has to be in the file by the
    // time logEvent returns.
    std::istringstream lines(read(DesktopAnalytics::kEventsFileName));
    std::string line;
    std::vector<std::string> names;
    while (std::getline(lines, line)) {
        const json::Result parsed = json::parse(line);
        ASSERT_TRUE(parsed) << line;
        names.push_back(json::getString(parsed.value, "event", ""));
        EXPECT_EQ(1, parsed.value["params"]["click"].get<int>());
    }
    EXPECT_EQ((std::vector<std::string>{"Play_Button", "Level_12"}), names);

    DesktopAnalytics logOnly;  // no directory: nothing is written anywhere
    logOnly.logEvent("Buy_Store", "click", 1);
    EXPECT_TRUE(log.contains("Analytics event Buy_Store"));
}

TEST_F(DesktopPackagesTest, AnalyticsEndsACutLineAndRotatesTheFile) {
    const std::string name = DesktopAnalytics::kEventsFileName;
    // The text has no newline at its end. Appending straight after it would join the next event to
    // the broken line and lose both.
    write(name, "{\"event\":\"Play_Button\",\"par");  // cut short by a crash
    DesktopAnalytics analytics(dir / name);
    analytics.logEvent("Level_12", "click", 1);
    std::istringstream lines(read(name));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, "{\"event\":\"Play_Button\",\"par");
    EXPECT_EQ(json::getString(json::parse(second).value, "event", ""), "Level_12");

    // With its newline the file is 1048577 bytes, enough for the next event to rotate it. The full
    // file replaces the older ".1" file, whose text is lost, and the event opens a new file.
    const std::string big(1 << 20, 'x');
    write(name, big + "\n");
    write(name + ".1", "older\n");
    analytics.logEvent("Buy_Store", "click", 1);
    EXPECT_EQ(read(name + ".1"), big + "\n");
    // The whole file is parsed as one JSON value, so it must hold the new event and nothing else.
    const json::Result fresh = json::parse(read(name));
    ASSERT_TRUE(fresh) << fresh.error;
    EXPECT_EQ(json::getString(fresh.value, "event", ""), "Buy_Store");
}

TEST_F(DesktopPackagesTest, RemoteConfigurationComesFromTheLocalFile) {
    // An empty value means that the fetch must fail. A missing file or a missing key gives the
    // default passed to the constructor, while cut-off JSON, a top level that is not an object and
    // extreme nesting are failures. The setting may be a JSON object or a string holding the same
    // JSON; both come out as the same text.
    struct Case {
        const char* file;  // nullptr: no file
        std::optional<std::string> value;
    } cases[] = {
        {nullptr, R"({"AdActive":true})"},
        {R"({"all_Game_data": {"AdActive": false}})", R"({"AdActive":false})"},
        {R"({"all_Game_data": "{\"AdActive\":false}"})", R"({"AdActive":false})"},
        {R"({"other": 1})", R"({"AdActive":true})"},
        {R"({"all_Game_data": )", std::nullopt},
        {R"(["all_Game_data"])", std::nullopt},
        {"deep", std::nullopt},  // 100 000 nested arrays
    };
    // A parser that recurses once per level could run out of stack on this, so the fetch has to
    // give up rather than crash.
    const std::string deep =
        R"({"all_Game_data":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        std::filesystem::remove(dir / DesktopRemoteConfig::kFileName);
        // The std::string makes this compare characters; two const char pointers would be compared
        // by address.
        if (c.file) write(DesktopRemoteConfig::kFileName, c.file == std::string("deep") ? deep : c.file);
        // A new instance for each case, so a value activated by one cannot show up in the next.
        DesktopRemoteConfig remote(dir / DesktopRemoteConfig::kFileName, {{"all_Game_data", R"({"AdActive":true})"}});
        EXPECT_EQ(c.value, remoteValue(remote));
    }
}

}  // namespace
