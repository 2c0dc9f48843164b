/*
 * Turns objects that fall into the trigger into tutorial progress, level points and clean-up.
 * onTriggerEnter filters by layer and then branches by tag: bags and newspapers go to
 * garbageDestroy, while a crate is kept in tempcrate for the delayed CrateSetFalse. Progress lives
 * in GlobalValues, from which onStart resumes a hint and onUpdate times the window reminder. The
 * step checks read values that the lines above them may just have written, so their order matters.
 */
#include "game/store/Garbagebin.h"

#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/packages/Packages.h"
#include "engine/physics/Collider.h"
#include "game/common/ExecutionOrderSetup.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layers.h"
#include "game/common/Layout.h"
#include "game/common/Switches.h"
#include "game/store/Tutorial.h"

namespace game {

namespace {

const bool ordered = (eng::ExecutionOrder::set<Garbagebin>(order::Garbagebin), true);
// Ties the name to the method; the invoke call in onTriggerEnter must use the same string.
const bool registered = eng::registerInvokable<Garbagebin>({{"CrateSetFalse", &Garbagebin::CrateSetFalse}});

// The products the delivery sends to the first drop point; the others go to the second.
constexpr std::array<std::string_view, 13> kFirstPointProducts = {
    "Apple", "Mango", "Avocado", "Orange", "Chips", "Pops", "Slanty", "Cake", "Biscuit", "Spices", "Oil", "Tea", "Coffee"};
constexpr int kPointsPerBinned = 10;
constexpr float kPointsFromStep = 24;

bool sendsToFirstPoint(std::string_view name) {
    for (std::string_view product : kFirstPointProducts)
        if (product == name) return true;
    return false;
}

}  // namespace

using switches::setShown;

void Garbagebin::onStart() {
    // GVTS4 is set when the bin reaches step 4, so a scene loaded again at that step shows the
    // window hint once more.
    if (GlobalValues::TutorialStart == 4 && GlobalValues::GVTS4 == 1) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) {
            setShown(hub->task, true);
            setShown(hub->WindowCleanTut, true);
        }
        startRoutine(OpenStore());
    }
    // A scene loaded at step 5 counts from zero, so the next newspaper is again the first one and
    // can move the step to 6.
    if (GlobalValues::TutorialStart == 5) GlobalValues::NewspaperInBin = 0;
}

void Garbagebin::onUpdate() {
    const float binned = GlobalValues::NewspaperInBin;
    // The reminder runs only with one to four newspapers binned. Outside that range the timer
    // keeps what it has gathered.
    if (binned < 1 || binned >= 5) return;
    timer += eng::Time::deltaTime();
    if (timer >= interval) {
        startRoutine(AllNewsPaper());
        timer = 0;
    }
}

void Garbagebin::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& object = other.gameObject();
    if (object.layer() != layers::Pickable) return;
    Tutorial* hub = Tutorial::instanceTut.get();

    if (object.compareTag("Garbage")) startRoutine(garbageDestroy(&object.transform()));
    ++garbageCounter;
    // Step 3 becomes 4 first, so the block below runs in the same entry. A later entry that still
    // finds step 4 shows the hint again.
    if (GlobalValues::TutorialStart == 3) GlobalValues::TutorialStart = 4;
    if (GlobalValues::TutorialStart == 4) {
        if (hub) {
            setShown(hub->garbageThroughTut, false);
            setShown(hub->task, true);
            setShown(hub->WindowCleanTut, true);
        }
        startRoutine(OpenStore());
        GlobalValues::GVTS4 = 1;
    }
    if (object.compareTag("News")) {
        GlobalValues::NewspaperInBin += 1;
        // Only the first newspaper gets here. Step 5 turns into 6 and the next check then shows
        // the rack order at once; a step that is already 6 passes it too.
        if (GlobalValues::NewspaperInBin == 1) {
            if (GlobalValues::TutorialStart == 5) GlobalValues::TutorialStart = 6;
            if (GlobalValues::TutorialStart == 6) {
                if (hub) {
                    setShown(hub->WallCenter, true);
                    setShown(hub->task, true);
                }
                startRoutine(OrderRacks());
            }
        }
        startRoutine(garbageDestroy(&object.transform()));
    }
    if (object.compareTag("Crates")) {
        // Crates are binned whatever they still hold; they are hidden and parked, not destroyed.
        tempcrate = &object;
        // CrateBin lets the price hint start for the first binned crate only.
        if (GlobalValues::CrateBin == 0) {
            if (hub) setShown(hub->task, true);
            startRoutine(SetPricenow());
            GlobalValues::CrateBin = 1;
        }
        // Crates earn their points on entry, bags and newspapers only when they are destroyed.
        if (GlobalValues::TutorialStart >= kPointsFromStep) GlobalValues::LevelPoints += kPointsPerBinned;
        invoke("CrateSetFalse", 2);
    }
}

eng::Routine Garbagebin::garbageDestroy(eng::Ref<eng::Transform> Gar) {
    // Off the bin's layer at once, so that it is not counted again.
    if (Gar) Gar->gameObject().setLayer(layers::Default);
    co_await eng::WaitSeconds{2};
    // The object may have been destroyed elsewhere during the two seconds, so the reference is
    // checked again before use.
    if (!Gar) co_return;
    eng::GameObject& object = Gar->gameObject();
    if (GlobalValues::TutorialStart >= kPointsFromStep) GlobalValues::LevelPoints += kPointsPerBinned;
    eng::log::info("Binned " + object.name());
    if (!object.compareTag("News")) {
        if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->garbageBag, false);
        // The routine runs on the bin and not on the binned object, so destroying that object
        // below does not end it.
        startRoutine(Adswait());
    }
    eng::Engine::get().destroy(object);
}

void Garbagebin::CrateSetFalse() {
    if (!tempcrate) return;
    eng::GameObject& crate = *tempcrate;
    crate.setActive(false);
    // The drop points' x and z, local to the crates' parent (which sits at the origin).
    const eng::Vec3 point = sendsToFirstPoint(crate.name()) ? layout::kDropPoint1 : layout::kDropPoint2;
    // Parked at the plain drop height without a stack offset; TruckOffLoad sets the position anew
    // and shows the crate when the product is ordered again.
    crate.transform().setLocalPosition(point);
    crate.transform().setLocalEulerAngles({0, layout::kCrateDropYaw, 0});
}

// ---- timed hints and the advert notice

eng::Routine Garbagebin::OpenStore() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Clean the <color=#FFB100>Store</color> Windows", 4, false);
}

eng::Routine Garbagebin::OrderRacks() {
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->RackOrderTut, true);
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task, "Order <color=#FFB100> Racks </color> for the store", 4,
                                 false);
    // The newspaper wrap goes only after the hint has run its time, and the advert notice follows
    // it.
    if (Tutorial* hub = Tutorial::instanceTut.get()) setShown(hub->newsWrap, false);
    startRoutine(Adswait());
}

eng::Routine Garbagebin::SetPricenow() {
    if (Tutorial* hub = Tutorial::instanceTut.get()) {
        setShown(hub->garbageThroughTut, false);
        setShown(hub->SetPriceTut, true);
    }
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Task,
                                 "Go to Racks & <color=#FFB100>Set Price</color> to Earn Profit", 3, false);
}

eng::Routine Garbagebin::AllNewsPaper() {
    co_await Tutorial::TimedHint(Tutorial::HintPanel::Toast, "Clean All Windows", 5, true);
}

eng::Routine Garbagebin::Adswait() {
    co_await Tutorial::AdNotice();
    eng::ads().showInterstitial();
}

}  // namespace game
