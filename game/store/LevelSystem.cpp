#include "game/store/LevelSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Invoke.h"
#include "engine/core/Random.h"
#include "engine/text/NumberText.h"
#include "game/common/ExecutionOrderSetup.h"
#include "game/common/GlobalValues.h"

namespace game {

namespace {

const bool ordered = (eng::ExecutionOrder::set<LevelSystem>(order::LevelSystem), true);
const bool invokable = eng::registerInvokable<LevelSystem>({{"PanelShow", &LevelSystem::PanelShow}});

constexpr const char* T0 = "First Buy the <color=#FFB100>Super Maket.</color>";
constexpr const char* T1 = "Clean the Store <color=#FFB100>Garabge.</color>";
constexpr const char* T2 = "Clean the Store <color=#FFB100>Windows.</color>";
constexpr const char* T3 = "Order the <color=#FFB100>Racks.</color>";
constexpr const char* T4 = "Order the <color=#FFB100>Grocery.</color>";
constexpr const char* T5 = "Place the <color=#FFB100>Products</color> in Racks";
constexpr const char* T6 = "Set the Product <color=#FFB100>Price.</color>";
constexpr const char* T7 = "Open the <color=#FFB100>Store.</color>";
constexpr const char* T8 = "Stand at the <color=#FFB100>Counter.</color>";
constexpr const char* T9 = "Deal atleast <color=#FFB100> 3 Customers.</color>";

constexpr float kLevelUpPanelSeconds = 2;
constexpr int kGoalGrowth = 50;

}  // namespace

void LevelSystem::onCreate() {
    if (!instance || instance.get() == this) {
        instance = this;
        return;
    }
    eng::Engine::get().destroy(gameObject());
}

void LevelSystem::onStart() {
    const float step = GlobalValues::TutorialStart;
    if (step >= 0 && step <= 21 && TaskPanel) TaskPanel->setActive(true);
}

void LevelSystem::onUpdate() {
    LevelTutUpdate();
    LevelUpdateAfterTut();
}

void LevelSystem::PanelShow() {
    if (LevelUpPanel) LevelUpPanel->setActive(false);
}

void LevelSystem::setText(const eng::Ref<eng::Text>& label, const char* text) {
    if (label) label->setText(text);
}

void LevelSystem::setProgress(int value) {
    SliderValue = value;
    float shown = float(value);
    if (PointText) {
        PointText->setText(eng::text::intText(value));
        shown = eng::text::parseFloat(PointText->text()).value_or(shown);
    }
    if (LevelSlider) LevelSlider->setValue(shown);
}

void LevelSystem::pop() {
    if (LevelUpPanel) LevelUpPanel->setActive(true);
    if (LevelNo && LevelText) LevelNo->setText(LevelText->text());
    invoke("PanelShow", kLevelUpPanelSeconds);
}

void LevelSystem::popOnce(bool& shown) {
    if (shown) return;
    pop();
    shown = true;
}

void LevelSystem::LevelTutUpdate() {
    const float step = GlobalValues::TutorialStart;
    const float news = GlobalValues::NewspaperInBin;
    const float crate = GlobalValues::Crate;
    const int served = GlobalValues::CusCountLvl;

    if (step >= 0 && step <= 1) setText(Task1, T0);
    if (step == 1) setProgress(50);
    if (step == 2) {
        // The level-1 panel shows once per scene load, while the label still reads the scene's "0".
        if (LevelText && LevelText->text() == "0") {
            setProgress(100);
            setText(LevelText, "1");
            if (SliderValue == 100) {
                setProgress(0);
                popOnce(LvlPanShow1);
            }
        }
        setText(Task1, T1);
    }
    if (step >= 2 && step < 4) {
        setText(LevelText, "1");
        setText(Task1, T1);
    }
    if (step >= 4 && step < 5) {
        setText(LevelText, "1");
        setText(Task1, T2);
        setProgress(20);
    }
    if (step == 5) {
        setText(LevelText, "1");
        setText(Task1, T2);
        if (news == 1) setProgress(35);
        if (news == 2) setProgress(50);
        if (news == 3) setProgress(70);
        if (news == 4) setProgress(85);
        if (news == 5) {
            setProgress(100);
            setText(LevelText, "2");
            popOnce(LvlPanShow2);
        }
    }
    if (step == 6) {
        setText(LevelText, "2");
        setText(Task1, T3);
        if (SliderValue == 100) setProgress(0);
    }
    if (step > 6 && step < 12) {
        setText(LevelText, "2");
        setText(Task1, T3);
        if (step == 7) setProgress(10);
        if (step == 8) setProgress(20);
        if (step == 9) setProgress(30);
        if (step == 10) setProgress(40);
        if (step == 11) setProgress(50);
    }
    if (step >= 12 && step < 17) {
        setText(LevelText, "2");
        setText(Task1, T4);
        if (step == 12) setProgress(60);
        if (step == 13) setProgress(70);
        if (step == 14) setProgress(80);
        if (step == 15) setProgress(90);
        if (step == 16) setProgress(95);
    }
    if (step == 17 && crate == 0) {
        setText(LevelText, "3");
        setText(Task1, T5);
        setProgress(100);
        setProgress(0);
        popOnce(LvlPanShow3);
    }
    if (step >= 17 && step < 20) {
        setText(LevelText, "3");
        setText(Task1, T5);
        for (int c = 1; c <= 6; ++c)
            if (crate == float(c)) setProgress(c * 10);
        if (step == 18) {
            setText(Task1, T6);
            setProgress(60);
            if (crate == 1) setProgress(70);
        }
        if (step == 19) {
            setText(Task1, T7);
            setProgress(90);
        }
    }
    if (step == 20) {
        setText(LevelText, "4");
        setText(Task1, T8);
        if (once) {
            setProgress(100);
            once = false;
        }
        if (SliderValue == 100) setProgress(0);
        popOnce(LvlPanShow4);
    }
    if (step == 21) {
        setText(LevelText, "4");
        setText(Task1, T9);
        setProgress(30);
    }
    // The served-customer rules do not look at the step.
    if (served == 1) {
        setText(LevelText, "4");
        setProgress(60);
    }
    if (served == 2) {
        setText(LevelText, "4");
        setProgress(80);
    }
    if (served == 3) {
        setText(LevelText, "5");
        if (once1) {
            setProgress(100);
            once1 = false;
        }
        if (SliderValue == 100) {
            setProgress(0);
            GlobalValues::TutorialStart = 25;
        }
        popOnce(LvlPanShow5);
    }
}

void LevelSystem::LevelUpdateAfterTut() {
    if (GlobalValues::TutorialStart < 25) return;

    auto showGoal = [this](bool shortForm) {
        const int goal = GlobalValues::TotalLevelPoints;
        if (LevelSlider) LevelSlider->setMaxValue(float(goal));
        if (TotalPointText)
            TotalPointText->setText(shortForm ? eng::text::kText(goal) : eng::text::intText(goal));
    };
    auto showLevel = [this] {
        if (LevelText) LevelText->setText(eng::text::intText(GlobalValues::LevelCounter));
    };

    if (GlobalValues::SetMaxforSlider == 0) {
        showLevel();
        showGoal(false);
        GlobalValues::SetMaxforSlider = 1;
    }

    const int points = GlobalValues::LevelPoints;
    if (points < GlobalValues::TotalLevelPoints) {
        showLevel();
        showGoal(false);
        if (LevelSlider) LevelSlider->setValue(float(points));
        if (PointText) PointText->setText(eng::text::kText(points));
        return;
    }

    // Level-up: a fresh garbage bag for the player to bin, then the next goal.
    const eng::Ref<eng::GameObject>& bagTemplate = eng::Random::range(0, 2) == 0 ? Garbage1 : Garbage2;
    if (bagTemplate) {
        eng::Transform& t = bagTemplate->transform();
        eng::GameObject& bag = eng::Engine::get().instantiate(*bagTemplate, t.position(), t.rotation());
        bag.setActive(true);  // the templates may be kept switched off so that they never act as bags
    }
    GlobalValues::LevelCounter += 1;
    showLevel();
    GlobalValues::LevelPoints = 0;
    GlobalValues::TotalLevelPoints += kGoalGrowth;
    if (LevelUpPanel) LevelUpPanel->setActive(true);
    if (LevelNo) LevelNo->setText(eng::text::intText(GlobalValues::LevelCounter));
    invoke("PanelShow", kLevelUpPanelSeconds);
    showGoal(true);
}

}  // namespace game
