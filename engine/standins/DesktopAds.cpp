/*
 * Turns each advert into a log line and an on-screen notice, and queues callbacks on callbacks_
 * until update() pumps it. The start answer sets started_, which each show method checks first.
 */
#include "engine/standins/DesktopAds.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace eng {

void DesktopAds::start(std::function<void()> onStarted) {
    // Set at the call rather than with the answer, so raisesCallbacksOnMainThread() is already
    // true while the start is pending.
    mainThreadOption_ = true;
    callbacks_.schedule(
        Latency::frames(0), [onStarted = std::move(onStarted)] { if (onStarted) onStarted(); },
        [this] {
            if (!started_) log::info("Adverts: started (desktop stand-in, no advert network)");
            started_ = true;
        });
}

void DesktopAds::show(const char* kind) {
    log::info(std::string("Adverts: ") + kind + " shown");
    app().showNotice(std::string(kind) + " (advert stand-in)");
}

void DesktopAds::showAppOpen() {
    if (started_) show("App-open advert");
}

void DesktopAds::showInterstitial() {
    if (started_) show("Interstitial advert");
}

void DesktopAds::showRewarded(std::function<void(bool watched)> onClosed) {
    if (!started_) {
        // A refused video still gets its answer, false, and through the queue, so a caller waiting
        // on onClosed is not left hanging.
        callbacks_.schedule(Latency::frames(0), [onClosed = std::move(onClosed)] { if (onClosed) onClosed(false); });
        return;
    }
    show("Rewarded video");
    callbacks_.schedule(
        Latency::seconds(rewardedSeconds_), [onClosed = std::move(onClosed)] { if (onClosed) onClosed(true); },
        [] { log::info("Adverts: rewarded video watched to the end"); });
}

}  // namespace eng
