/*
 * Plays a scripted advert package and keeps a record of how it was used. Availability is held as
 * functions, one per advert kind, which are called again at each query, so an answer can change
 * over time without another setter call. Start, query and show calls are recorded before they are
 * answered, while start and close callbacks wait in callbacks_ for update().
 */
#include "engine/standins/FakeAds.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

void FakeAds::setAvailable(AdKind kind, bool available) { available_[int(kind)] = [available] { return available; }; }

void FakeAds::setAvailableAfter(AdKind kind, double realSeconds) {
    const double from = Time::realtimeSinceStartup() + realSeconds;
    // Set at real time 10.0 with 0.35 seconds, this turns true from 10.35 on. The tiny margin
    // keeps rounding in the sum from making a query at exactly that moment answer false.
    available_[int(kind)] = [from] { return Time::realtimeSinceStartup() + 1e-9 >= from; };
}

void FakeAds::setAvailability(AdKind kind, std::function<bool()> available) {
    available_[int(kind)] = std::move(available);
}

// An empty function, which setAvailability() accepts, counts as not available. Nothing is recorded
// here, so showRewarded() can check without adding to the query counts.
bool FakeAds::available(AdKind kind) const { return available_[int(kind)] && available_[int(kind)](); }

void FakeAds::record(Call call) { calls_.push_back({call, Time::frameCount(), Time::time()}); }

int FakeAds::count(Call call) const {
    return int(std::count_if(calls_.begin(), calls_.end(), [call](const Record& r) { return r.call == call; }));
}

void FakeAds::start(std::function<void()> onStarted) {
    record(Call::Start);
    mainThreadOption_ = true;
    callbacks_.schedule(startLatency_, [onStarted = std::move(onStarted)] { if (onStarted) onStarted(); },
                        [this] { ++startsAnswered_; });
}

bool FakeAds::canShowAds() {
    record(Call::CanShowAds);
    return canShow_ && canShow_();
}

bool FakeAds::isAppOpenAvailable() {
    record(Call::IsAppOpenAvailable);
    return available(AdKind::AppOpen);
}

void FakeAds::showAppOpen() { record(Call::ShowAppOpen); }
void FakeAds::showInterstitial() { record(Call::ShowInterstitial); }

bool FakeAds::isRewardedAvailable() {
    record(Call::IsRewardedAvailable);
    return available(AdKind::Rewarded);
}

void FakeAds::showRewarded(std::function<void(bool watched)> onClosed) {
    record(Call::ShowRewarded);
    // The outcome is fixed when the video is shown; script changes made before it closes do not
    // alter it.
    const bool watched = available(AdKind::Rewarded) && rewardedWatched_;
    callbacks_.schedule(rewardedLatency_, [onClosed = std::move(onClosed), watched] {
        if (onClosed) onClosed(watched);
    });
}

}  // namespace eng
