/*
 * Drives the tutorial from the step stored in TutorialStart: onStart picks the objects and the
 * hint that fit it, onUpdate offers or hides Skip, and RewardWatchSkip moves the step on. Hints
 * are routines that switch their pointers and then await TimedHint, which finds its panel through
 * instanceTut. The reward path runs from WatchAd50btn through Adswait and AdNotice to the video,
 * whose callback reaches Add50Dollar. onCreate has to set instanceTut before a hint or notice
 * starts, since without it they find no panel.
 */
#include "game/store/Tutorial.h"

#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/packages/Packages.h"
#include "game/common/CashLabel.h"
#include "game/common/ExecutionOrderSetup.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/common/SoundManager.h"
#include "game/store/Equip.h"
#include "game/store/TLCounter.h"

namespace game {

namespace {

const bool ordered = (eng::ExecutionOrder::set<Tutorial>(order::Tutorial), true);

}  // namespace

void Tutorial::onCreate() {
    // A second hub destroys its own object and leaves the handle with the first.
    if (instanceTut && instanceTut.get() != this) {
        eng::Engine::get().destroy(gameObject());
        return;
    }
    instanceTut = this;
}

void Tutorial::wireButton(const eng::Ref<eng::Button>& button, void (Tutorial::*handler)()) {
    if (!button) return;
    button->onClick.addListener([this, handler] { (this->*handler)(); }, eng::Ref<eng::Object>(this));
    button->onClick.addListener([] { SoundManager::soundclick(); }, eng::Ref<eng::Object>(this));
}

void Tutorial::onStart() {
    // Steps that cannot be resumed go back to the last one that can.
    if (GlobalValues::TutorialStart == 5) GlobalValues::TutorialStart = 4;
    // Runs after the reset above, so a game saved at step 5 gets the window hint of step 4.
    if (GlobalValues::TutorialStart == 4) startRoutine(OpenStore());
    if (GlobalValues::TutorialStart == 6) startRoutine(OrderRacks1());

    wireButton(Skip, &Tutorial::SkipTut);
    wireButton(WatchAdSkip, &Tutorial::WatchSkip);
    wireButton(WatchAd, &Tutorial::RewardPanelFun);
    wireButton(WatchAd50, &Tutorial::WatchAd50btn);
    wireButton(Crossbtn1, &Tutorial::Cross1Fun);
    wireButton(Crossbtn2, &Tutorial::Cross2Fun);

    Show(WelcomeGame, true);
    startRoutine(WelcomeGames());

    // Step 4 shows the newspapers but not the bag, while steps up to 3 show both.
    const float step = GlobalValues::TutorialStart;
    if (step <= 3) Show(garbageBag, true);
    if (step <= 5) Show(newsWrap, true);
    Show(storePartical, true);
    showCash(Cash);

    if (GlobalValues::TutorialStart == 0) {
        Show(task, true);
        Show(storeArrow, true);
        startRoutine(wait());
    }
}

void Tutorial::onUpdate() {
    const float step = GlobalValues::TutorialStart;
    if (step > 5) Show(Skip, false);
    // ch limits this to one offer per scene, so SkipTut can hide the button without the next
    // update bringing it back.
    if (step > 1 && step <= 5 && ch) {
        Show(Skip, true);
        ch = false;
    }
}

// ---- shared helpers

eng::Routine Tutorial::TimedHint(HintPanel which, std::string text, float seconds, bool showPanel) {
    // The handles are taken before the wait, so the panel that was opened is the one closed, even
    // if the hub has changed by then.
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Text> line;
    if (Tutorial* hub = instanceTut.get()) {
        switch (which) {
        case HintPanel::Task: panel = hub->task; line = hub->Text1; break;
        case HintPanel::Taskn: panel = hub->taskn; line = hub->Textn; break;
        case HintPanel::Toast: panel = hub->toast; line = hub->Text2; break;
        }
    }
    if (showPanel) Show(panel, true);
    if (line) line->setText(std::move(text));
    // Hints on one panel overlap: a 6 s hint started at 0 hides the panel at 6 s, even if a 4 s
    // hint began on it at 3 s.
    co_await eng::WaitSeconds{seconds};
    Show(panel, false);
}

eng::Routine Tutorial::AdNotice() {
    eng::Ref<eng::GameObject> notice;
    if (Tutorial* hub = instanceTut.get()) notice = hub->LoadingAd;
    Show(notice, true);
    // Real time lets the notice end while game time is stopped.
    co_await eng::WaitRealSeconds{2};
    Show(notice, false);
}

void Tutorial::TeleportPlayer(eng::GameObject& player, const eng::Vec3& localPosition,
                              const eng::Vec3& localEulerDegrees) {
    player.transform().setLocalPosition(localPosition);
    player.transform().setLocalEulerAngles(localEulerDegrees);
}

// ---- timed hints

eng::Routine Tutorial::wait() {
    // onStart has already shown the task panel, hence the false.
    co_await TimedHint(HintPanel::Task, "Go to the <color=#FFB100>Circle</color> to buy Super Market", 6, false);
}

eng::Routine Tutorial::OpenStore() {
    Show(WindowCleanTut, true);
    co_await TimedHint(HintPanel::Task, "Clean the <color=#FFB100>Store</color> Windows", 6, true);
}

// The scene-start form of OrderRacks: nothing has opened the task panel yet, so this one shows it
// itself.
eng::Routine Tutorial::OrderRacks1() {
    Show(WindowCleanTut, false);
    Show(newsWrap, false);
    Show(RackOrderTut, true);
    co_await TimedHint(HintPanel::Task, "Order <color=#FFB100> Racks </color> for the store", 6, true);
}

eng::Routine Tutorial::OrderRacks() {
    Show(WindowCleanTut, false);
    Show(newsWrap, false);
    Show(RackOrderTut, true);
    co_await TimedHint(HintPanel::Task, "Order <color=#FFB100> Racks </color> for the store", 4, false);
}

eng::Routine Tutorial::WelcomeGames() {
    co_await eng::WaitSeconds{3};
    if (Equip* equip = Equip::instance.get(); equip && equip->SetPosPlayer) {
        eng::Transform& player = equip->SetPosPlayer->transform();
        // A player who has dropped below the limit by now is put back at the start position; the
        // rotation is left alone.
        if (player.localPosition().y < layout::kFallenBelowY) player.setLocalPosition(layout::kPlayerStart);
    }
    Show(WelcomeGame, false);
}

// ---- buttons

void Tutorial::SkipTut() {
    Show(SkipPanel, true);
    Show(Skip, false);
    if (Equip* equip = Equip::instance.get()) {
        Show(equip->Throwbtn, false);
        Show(equip->Cleanbtn, false);
        Show(equip->Pickbtn, false);
        equip->CrateCheck = true;
    }
    if (GlobalValues::TutorialStart >= 4) {
        Show(SkipPaneltext1, false);
        Show(SkipPaneltext2, true);
    }
}

void Tutorial::WatchSkip() { eng::log::info("Not in Watchskip Tutorial"); }

void Tutorial::RewardPanelFun() { Show(RewardPanel, true); }

void Tutorial::WatchAd50btn() { Adswait(); }

void Tutorial::Cross1Fun() {
    Show(SkipPanel, false);
    Show(Skip, true);
}

void Tutorial::Cross2Fun() { Show(RewardPanel, false); }

void Tutorial::stowCarried(const char* tag) {
    Equip* equip = Equip::instance.get();
    if (!equip || !equip->CameraTransform || equip->CameraTransform->childCount() == 0) return;
    eng::Transform* carried = equip->CameraTransform->child(0);
    if (carried->gameObject().compareTag(tag) && garbageBagParent)
        carried->setParent(&garbageBagParent->transform(), true);
    Show(equip->Throwbtn, false);
}

void Tutorial::RewardWatchSkip() {
    // Moving 4 to 4.1 lets a press at step 4 pass the "step > 4" test further down. A press at
    // steps 1 to 3 arrives there with exactly 4 and fails it, so one press skips one stage.
    if (GlobalValues::TutorialStart == 4) GlobalValues::TutorialStart = 4.1f;

    float step = GlobalValues::TutorialStart;
    if (step >= 1 && step < 4) {
        GlobalValues::TutorialStart = 3;
        if (GlobalValues::TutorialStart == 3) {
            GlobalValues::TutorialStart = 4;
            startRoutine(OpenStore());
        }
        // The carried bag goes under garbageBagParent, which the next call switches off.
        stowCarried("Garbage");
        Show(garbageBagParent, false);
        Show(garbagePickTut, false);
        Show(garbageThroughTut, false);
        Show(Skip, true);
    }

    // Read again because the block above may have changed it. Starting from 2, the step is now 4
    // and this stage is passed over; starting from 4, it is 4.1 and ends at 6.
    step = GlobalValues::TutorialStart;
    if (step > 4 && step < 6) {
        GlobalValues::TutorialStart = 5;
        if (GlobalValues::TutorialStart == 5) {
            GlobalValues::NewspaperInBin = 5;
            GlobalValues::TutorialStart = 6;
            Show(WallCenter, true);
            // OrderRacks does not open the task panel itself, so it has to be shown before the
            // routine starts.
            Show(task, true);
            startRoutine(OrderRacks());
        }
        eng::log::info("Skip: window stage skipped, moving the player");
        if (TLCounter* counter = TLCounter::instance.get(); counter && counter->Player)
            TeleportPlayer(*counter->Player, layout::kSkipWindowsPosition, layout::kSkipWindowsEuler);
        eng::log::info("Skip: player moved");
        stowCarried("News");
        if (Equip* equip = Equip::instance.get()) equip->CheckNews = true;
        Show(garbageBagParent, false);
        Show(garbagePickTut, false);
        Show(garbageThroughTut, false);
    }

    Show(SkipPanel, false);
}

// ---- reward

void Tutorial::Adswait() { startRoutine(AdswaitRoutine()); }

eng::Routine Tutorial::AdswaitRoutine() {
    co_await AdNotice();
    // Availability is asked after the notice has gone; with no video ready the run ends here and
    // nothing is paid.
    if (!eng::ads().isRewardedAvailable()) co_return;
    // The video closes later; pay only if this hub still exists then.
    eng::ads().showRewarded([hub = eng::Ref<Tutorial>(this)](bool watched) {
        if (hub) hub->Add50Dollar(watched);
    });
}

void Tutorial::Add50Dollar(bool completed) {
    // A video that was not completed leaves the cash unchanged and the reward panel open.
    if (!completed) return;
    SoundManager::soundCashOut();
    // Added before the label is written, so 120 in cash is shown as 170.
    GlobalValues::TotalCash += 50;
    showCash(Cash);
    Show(RewardPanel, false);
}

}  // namespace game
