#pragma once
// The advertising package of the desktop build. There is no advert network and no way to draw an
// advert over the game, so adverts are stand-ins: once started, every kind is available, and
// showing one writes a log line and puts a short notice on screen (Application::showNotice). A
// rewarded video "plays" for `rewardedSeconds` of real time and then reports that it was watched.
//
// Until start() has answered, nothing can be shown and nothing is available (so adverts never run
// before the start-up chain has started the package). Answers come on the main thread, start's at
// the next frame.
#include <functional>

#include "engine/packages/Ads.h"
#include "engine/packages/PackageCallbacks.h"

namespace eng {

class DesktopAds : public Ads {
public:
    explicit DesktopAds(double rewardedSeconds = 2.0) : rewardedSeconds_(rewardedSeconds) {}

    void start(std::function<void()> onStarted) override;
    bool canShowAds() override { return started_; }
    bool isAppOpenAvailable() override { return started_; }
    void showAppOpen() override;
    void showInterstitial() override;
    bool isRewardedAvailable() override { return started_; }
    void showRewarded(std::function<void(bool watched)> onClosed) override;
    bool raisesCallbacksOnMainThread() const override { return mainThreadOption_; }
    void update() override { callbacks_.pump(); }

    bool started() const { return started_; }

private:
    void show(const char* kind);
    double rewardedSeconds_;
    bool started_ = false;
    bool mainThreadOption_ = false;
    PackageCallbacks callbacks_;
};

}  // namespace eng
