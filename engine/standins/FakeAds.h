#pragma once
// Scriptable advertising package for tests, and the default when no other is installed: then
// adverts can never be shown and none is ever available (nothing holds the game up).
//
//   auto& ads = eng::packages().fakeAds();
//   ads.setCanShowAds(true);
//   ads.setAvailableAfter(AdKind::AppOpen, 0.35);   // real seconds from now
//   ads.setStartLatency(Latency::frames(1));        // default; Latency::never() never calls back
//   ads.setRewardedOutcome(true);
//   ads.count(FakeAds::Call::IsAppOpenAvailable);   // how often the game asked
//
// Answers (start, rewarded close) come after their latency, on the main thread (CallbackThread).
// Showing an advert does not use it up: availability stays as scripted.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/packages/Ads.h"
#include "engine/packages/PackageCallbacks.h"

namespace eng {

class FakeAds : public Ads {
public:
    enum class Call { Start, CanShowAds, IsAppOpenAvailable, ShowAppOpen, ShowInterstitial, IsRewardedAvailable, ShowRewarded };
    struct Record {
        Call call;
        uint64_t frame;
        double time;  // game time
    };

    // ---- script
    void setCanShowAds(bool can) { canShow_ = [can] { return can; }; }
    void setCanShowAds(std::function<bool()> can) { canShow_ = std::move(can); }
    void setAvailable(AdKind kind, bool available);
    // Available once `realSeconds` of real time have passed from this call.
    void setAvailableAfter(AdKind kind, double realSeconds);
    void setAvailability(AdKind kind, std::function<bool()> available);
    void setStartLatency(Latency latency) { startLatency_ = latency; }
    void setRewardedOutcome(bool watched) { rewardedWatched_ = watched; }
    void setRewardedLatency(Latency latency) { rewardedLatency_ = latency; }
    void setCallbackThread(CallbackThread thread) { callbacks_.setThread(thread); }

    // ---- record
    const std::vector<Record>& calls() const { return calls_; }
    int count(Call call) const;
    // Start answers raised so far.
    int startsAnswered() const { return startsAnswered_; }

    // ---- Ads
    void start(std::function<void()> onStarted) override;
    bool canShowAds() override;
    bool isAppOpenAvailable() override;
    void showAppOpen() override;
    void showInterstitial() override;
    bool isRewardedAvailable() override;
    void showRewarded(std::function<void(bool watched)> onClosed) override;
    bool raisesCallbacksOnMainThread() const override { return mainThreadOption_; }
    void update() override { callbacks_.pump(); }

private:
    void record(Call call);
    bool available(AdKind kind) const;
    std::function<bool()> canShow_ = [] { return false; };
    std::function<bool()> available_[3] = {[] { return false; }, [] { return false; }, [] { return false; }};
    Latency startLatency_ = Latency::frames(1);
    Latency rewardedLatency_ = Latency::frames(1);
    bool rewardedWatched_ = true;
    bool mainThreadOption_ = false;
    int startsAnswered_ = 0;
    std::vector<Record> calls_;
    PackageCallbacks callbacks_;
};

}  // namespace eng
