#pragma once
// The advert manager: switched on by the remote advert switch, it starts the advertising package
// and then makes one bounded attempt to show an app-open advert, holding the loading bar through
// GlobalValues::IsOpenAdAvailable until the attempt has ended:
//  - adverts showable, app-open not available: a check every 0.1 s of game time, at most 81;
//  - adverts not showable: up to 41 checks within one frame;
// both limits count the same `counter`. Switching the object off or destroying it mid-attempt ends
// the attempt and clears the flag.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class Ad_Manager : public eng::BehaviourOf<Ad_Manager> {
public:
    int counter = 0;

    void onCreate() override;
    void onDisable() override;
    void OnInitializationComplete();
    // One pass of the app-open attempt; a pass that goes on starts the next one.
    eng::Routine myAds();

protected:
    void onFreed() override;

private:
    void endAttempt();
    bool attempting_ = false;
};

}  // namespace game
