/*
 * Drives the advert, consent, analytics and remote config services through their fakes, with
 * engine frames as the clock. A test scripts a fake, makes a request, steps frames and then checks
 * what the callbacks wrote into its local variables. Answers arrive only while frames run, so the
 * number of frames stepped between request and check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Time.h"
#include "engine/packages/Packages.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

using PackagesTest = testsupport::EngineTest;

TEST_F(PackagesTest, DefaultsHoldNothingUp) {
    EXPECT_FALSE(ads().canShowAds());
    EXPECT_FALSE(ads().isAppOpenAvailable());
    EXPECT_FALSE(ads().isRewardedAvailable());
    EXPECT_FALSE(consent().isConsentFormAvailable());
    EXPECT_TRUE(consent().canRequestAds());
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::NotRequired);

    // Both results start at values the checks below reject, so a callback that never runs fails
    // the test.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    analytics().checkAndFixDependencies([&](DependencyStatus s) { status = s; });
    std::string value = "unset";
    remoteConfig().fetch(0, [&](const TaskResult& fetched) {
        // A failed ASSERT leaves only this lambda; value then stays "unset" and the last check
        // fails as well.
        ASSERT_TRUE(fetched.completed);
        EXPECT_EQ(remoteConfig().info().lastFetchStatus, FetchStatus::Success);
        remoteConfig().activate([&](const BoolTaskResult&) { value = remoteConfig().getString("all_Game_data"); });
    });
    frames(3);
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_EQ(value, "");
}

TEST_F(PackagesTest, ConsentAnswersRaisedOnAWorkerReachTheMainThreadNextFrameInOrder) {
    auto& fake = packages().fakeConsent();
    fake.script.formAvailable = true;
    // The form is scripted as available, yet the load error decides: loadForm hands over the error
    // and no form.
    fake.script.loadError = ConsentError{2, "no form"};
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> got;
    // The trailing underscore keeps the fixture's frames() callable in this test.
    std::vector<uint64_t> frames_;
    ConsentRequestParameters params;
    params.debugSettings.geography = ConsentDebugGeography::EEA;
    params.debugSettings.testDeviceIds = {"0123456789ABCDEF0123456789ABCDEF"};
    consent().requestInfoUpdate(params, [&](std::optional<ConsentError> e) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        got.push_back(e ? e->text() : "updated");
        frames_.push_back(Time::frameCount());
    });
    consent().loadForm([&](std::optional<ConsentForm> form, std::optional<ConsentError> e) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_FALSE(form);
        got.push_back(e ? e->text() : "loaded");
        frames_.push_back(Time::frameCount());
    });
    frames(1);  // raised now, on the worker
    EXPECT_TRUE(got.empty());
    frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"updated", "no form"}));
    // Both requests precede frame 1, are answered on the worker during it and are delivered in
    // frame 2.
    EXPECT_EQ(frames_, (std::vector<uint64_t>{2, 2}));
    ASSERT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(fake.requests()[0].debugSettings.geography, ConsentDebugGeography::EEA);
}

TEST_F(PackagesTest, AdvertStartAnswersOnceAndAvailabilityFollowsTheScript) {
    auto& fake = packages().fakeAds();
    fake.setStartLatency(Latency::frames(2));
    fake.setCanShowAds(true);
    fake.setAvailableAfter(AdKind::AppOpen, 0.35);
    int started = 0;
    ads().start([&] { ++started; });
    EXPECT_TRUE(ads().raisesCallbacksOnMainThread());
    frames(1);
    EXPECT_EQ(started, 0);
    frames(10);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(fake.startsAnswered(), 1);

    // Eleven frames of 0.02 s have passed, 0.22 s; this makes 0.32 s, still short of 0.35. Two
    // more frames reach 0.36 s.
    engine().runSeconds(0.1f);  // 0.32 s in
    EXPECT_FALSE(ads().isAppOpenAvailable());
    frames(2);
    EXPECT_TRUE(ads().isAppOpenAvailable());
    // The fake counts the queries themselves, whether they gave false or true.
    EXPECT_EQ(fake.count(FakeAds::Call::IsAppOpenAvailable), 2);

    fake.setStartLatency(Latency::never());
    ads().start([&] { ++started; });
    frames(20);
    EXPECT_EQ(started, 1);
}

TEST_F(PackagesTest, RemoteValuesAreReadAfterActivationAndFailuresAreNamed) {
    auto& fake = packages().fakeRemoteConfig();
    fake.setServerValue("all_Game_data", R"({"AdActive":false})");
    std::vector<std::string> trace;
    remoteConfig().fetch(0, [&](const TaskResult&) {
        trace.push_back("before activate: '" + remoteConfig().getString("all_Game_data") + "'");
        remoteConfig().activate([&](const BoolTaskResult& r) {
            trace.push_back(remoteConfig().getString("all_Game_data"));
            trace.push_back(remoteConfig().info().fetchTimeText());
        });
    });
    frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"before activate: ''", R"({"AdActive":false})", "01/01/2025 00:00:00"}));
    // Holds the argument of each fetch so far, so this must be checked before the second fetch
    // below.
    EXPECT_EQ(fake.fetches(), (std::vector<double>{0}));

    fake.fetchOutcome = FakeRemoteConfig::FetchOutcome::Failure;
    bool completed = false;
    // A failed fetch still reports completed; only lastFetchStatus tells it from a success.
    remoteConfig().fetch(0, [&](const TaskResult& r) { completed = r.completed; });
    frames(2);
    EXPECT_TRUE(completed);
    EXPECT_STREQ(fetchStatusName(remoteConfig().info().lastFetchStatus), "Failure");
}

}  // namespace
