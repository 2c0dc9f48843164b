#pragma once
// The advertising package: app-open adverts, interstitials and rewarded videos.
//
// Every callback runs on the main thread, once. start() also turns on the package's option to raise
// its events on the main thread (raisesCallbacksOnMainThread()). Game code reaches the installed
// package through eng::ads().
#include <functional>

namespace eng {

enum class AdKind { AppOpen, Interstitial, Rewarded };

class Ads {
public:
    virtual ~Ads() = default;

    // Starts the package; `onStarted` runs once when it has started (never, if it never starts).
    // Every call gets its own single answer.
    virtual void start(std::function<void()> onStarted) = 0;
    // Whether adverts may be shown at all (the package's own answer, e.g. consent given).
    virtual bool canShowAds() = 0;
    virtual bool isAppOpenAvailable() = 0;
    // Shows the app-open advert if one is loaded; no answer.
    virtual void showAppOpen() = 0;
    // Shows an interstitial if one is loaded; no answer, no availability check needed.
    virtual void showInterstitial() = 0;
    virtual bool isRewardedAvailable() = 0;
    // Shows the rewarded video; `onClosed(watched)` runs once when it closes, `watched` telling
    // whether it was seen to the end (false when no video was loaded).
    virtual void showRewarded(std::function<void(bool watched)> onClosed) = 0;
    virtual bool raisesCallbacksOnMainThread() const = 0;
    // Once per frame at the frame's start, main thread (deliver answers, run overlays).
    virtual void update() {}
};

}  // namespace eng
