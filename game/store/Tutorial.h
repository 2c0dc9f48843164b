#pragma once
// The gameplay HUD hub and the tutorial's own behaviour.
//
// The hub (`Tutorial::instanceTut`) holds the task line, a second task line, the toast line, the cash
// label, the advert notice, the payment screen's tween host and the pointer objects the tutorial
// switches on and off; every gameplay behaviour reaches them through it.
//
// Shared routines for every hint owner. A timed hint is a routine on the OWNER's object that switches
// its start objects, shows a text for some seconds of game time, hides the panel and runs its end
// actions. Owners write it with the hub's helper, so the pattern lives in one place:
//
//   eng::Routine Equip::GotoCounter() {
//       Tutorial::instanceTut->CounterTut->setActive(true);                  // start objects
//       co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Go to ...", 4, true);
//       /* end actions */
//   }
//   startRoutine(GotoCounter());
//
// The advert-after-notice routines (`Adswait` copies) likewise await the shared notice and then end as
// their owner's copy says:
//
//   eng::Routine GameManager::Adswait() {
//       co_await Tutorial::AdNotice();      // LoadingAd on, 2 s of real time, off
//       eng::ads().showInterstitial();
//   }
//
// Scene-start order: the dustbin's first-frame step runs before this one, and this one before the
// player's targeting (see ExecutionOrderSetup.h).
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Switches.h"

namespace game {

class Tutorial : public eng::BehaviourOf<Tutorial> {
public:
    // The live hub (empty when none exists).
    static inline eng::Ref<Tutorial> instanceTut;

    // ---- hub fields, set by the scene
    eng::Ref<eng::Text> Cash;            // cash label: money text of TotalCash
    eng::Ref<eng::GameObject> task;      // task panel, line Text1
    eng::Ref<eng::GameObject> taskn;     // second task panel, line Textn
    eng::Ref<eng::Text> Text1;
    eng::Ref<eng::Text> Textn;
    eng::Ref<eng::GameObject> storePartical;     // marker at the gate
    eng::Ref<eng::GameObject> storeArrow;        // arrow toward the gate
    eng::Ref<eng::GameObject> buyStore;          // buy-store panel
    eng::Ref<eng::GameObject> garbagePickTut;    // pointer: the garbage bag
    eng::Ref<eng::GameObject> garbageThroughTut; // pointer: the dustbin
    eng::Ref<eng::GameObject> garbageBag;        // the bag lying in the store
    eng::Ref<eng::GameObject> garbageBagParent;  // holder the skip puts a carried bag or paper under
    eng::Ref<eng::GameObject> WindowCleanTut;    // pointer: the papered windows
    eng::Ref<eng::GameObject> newsWrap;          // the newspapers on the windows
    eng::Ref<eng::GameObject> RackOrderTut;      // pointer: the laptop
    eng::Ref<eng::GameObject> PickProductTut;    // pointer: the delivered crates
    eng::Ref<eng::GameObject> PlaceProductTut;   // pointer: the racks
    eng::Ref<eng::GameObject> OpenStoreTut;      // pointer: the store sign
    eng::Ref<eng::GameObject> CounterTut;        // pointer: the checkout counter
    eng::Ref<eng::GameObject> SetPriceTut;       // pointer: the racks' price points
    eng::Ref<eng::GameObject> WallCenter;        // closes off areas B and C below level 10
    eng::Ref<eng::GameObject> toast;             // toast panel, line Text2
    eng::Ref<eng::Text> Text2;
    eng::Ref<eng::GameObject> WelcomeGame;       // welcome panel, 3 s at every scene start
    eng::Ref<eng::GameObject> LoadingAd;         // advert notice overlay
    eng::Ref<eng::Button> WatchAd;               // opens the reward panel
    eng::Ref<eng::Button> Skip;                  // opens the skip panel
    eng::Ref<eng::GameObject> RewardPanel;
    eng::Ref<eng::GameObject> SkipPanel;
    eng::Ref<eng::Button> Crossbtn1;             // closes the skip panel
    eng::Ref<eng::Button> Crossbtn2;             // closes the reward panel
    eng::Ref<eng::Text> SkipPaneltext1;          // skip text for the garbage stage
    eng::Ref<eng::Text> SkipPaneltext2;          // skip text for the window stage
    eng::Ref<eng::Button> WatchAd50;             // rewarded video for 50 dollars
    eng::Ref<eng::Button> WatchAdSkip;           // logs a line only
    eng::Ref<eng::GameObject> BillPaymentScreen; // carries the payment screen's slide tween
    bool ch = true;  // the skip button has not been offered yet in this scene

    // ---- lifecycle
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // ---- button handlers (wired at scene start, each followed by the click)
    void SkipTut();
    void WatchSkip();
    void RewardPanelFun();
    void WatchAd50btn();
    void Cross1Fun();
    void Cross2Fun();
    // The skip confirm, bound by the scene to the skip panel's confirming button. Skips one stage.
    void RewardWatchSkip();
    // Completion callback of the rewarded video: pays 50 when completed.
    void Add50Dollar(bool completed);

    // ---- the tutorial's own timed routines (run on this object)
    eng::Routine wait();
    eng::Routine OpenStore();
    eng::Routine OrderRacks1();
    eng::Routine OrderRacks();
    eng::Routine WelcomeGames();

    // Starts this hub's advert-after-notice run: the notice, then a rewarded video if available.
    void Adswait();

    // ---- shared helpers for every hint and advert owner
    // Shows or hides the object a handle names (the object itself, or a component's object); an
    // empty handle is skipped: Tutorial::Show(hub->task, true), Tutorial::Show(equip->Throwbtn, false).
    template <class T>
    static void Show(const eng::Ref<T>& ref, bool shown) {
        switches::setShown(ref, shown);
    }
    enum class HintPanel { Task, Taskn, Toast };
    // The timed hint's body, to be awaited inside the owner's routine: shows the panel (when
    // `showPanel`), writes `text` into its line, waits `seconds` of game time, then hides the panel
    // whatever was written into it meanwhile. Without a hub it only waits.
    static eng::Routine TimedHint(HintPanel panel, std::string text, float seconds, bool showPanel);
    // The advert notice: `LoadingAd` on, 2 seconds of real time, `LoadingAd` off.
    static eng::Routine AdNotice();
    // Moves `player` to a local pose (rotation as Euler angles in degrees) as a teleport. The player
    // stays switched on, so the routines running on its behaviours (the player's timed hints) live
    // on; the character controller, if any, is moved along with it.
    static void TeleportPlayer(eng::GameObject& player, const eng::Vec3& localPosition,
                               const eng::Vec3& localEulerDegrees);

private:
    eng::Routine AdswaitRoutine();
    // The skip's hand-over: a carried object with `tag` goes under garbageBagParent; Throw is hidden
    // whenever anything is carried.
    void stowCarried(const char* tag);
    void wireButton(const eng::Ref<eng::Button>& button, void (Tutorial::*handler)());
};

}  // namespace game
