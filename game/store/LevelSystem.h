#pragma once
// The level part of the gameplay HUD: level number, task line, progress slider with its number and
// goal labels, and a level-up panel shown for 2 seconds.
//
// Two regimes, both evaluated every frame, the tutorial table first: during the tutorial (steps 0 to
// 24) the HUD follows a fixed table keyed by the step and three counters, and the third customer
// served ends the tutorial (step 25). From step 25 on the HUD shows the persisted level, points and
// goal; reaching the goal raises the level, restarts the points, grows the goal by 50 and drops a
// fresh garbage bag in the store.
//
// Other behaviours reach it only through `instance` and only to hide or show `TaskPanel`.
#include <bitset>
#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class LevelSystem : public eng::BehaviourOf<LevelSystem> {
public:
    static inline eng::Ref<LevelSystem> instance;

    eng::Ref<eng::Slider> LevelSlider;
    eng::Ref<eng::GameObject> TaskPanel;   // holds the task line; others hide and show it
    eng::Ref<eng::GameObject> LevelPanel;  // unused by the code
    eng::Ref<eng::Text> LevelText;         // the scene gives it "0"
    eng::Ref<eng::Text> PointText;
    eng::Ref<eng::Text> Task1;
    eng::Ref<eng::Text> TotalPointText;
    eng::Ref<eng::GameObject> LevelUpPanel;
    eng::Ref<eng::Text> LevelNo;
    eng::Ref<eng::GameObject> Garbage1;    // garbage bag templates copied at a level-up
    eng::Ref<eng::GameObject> Garbage2;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // Delayed call: hides the level-up panel.
    void PanelShow();

    // The tutorial HUD: every row of the tutorial table that applies, in order.
    void LevelTutUpdate();
    void LevelUpdateAfterTut();

    static constexpr size_t kMaxTutorialRows = 64;

private:
    void setProgress(int value);  // "set v"
    void pop();                   // level-up panel with the current level label, 2 s
    void setText(const eng::Ref<eng::Text>& label, const char* text);

    int SliderValue = 0;
    // Per row of the tutorial table (LevelSystem.cpp), for this scene load: whether its progress
    // was set, whether its level-up panel was shown.
    std::bitset<kMaxTutorialRows> progressSet;
    std::bitset<kMaxTutorialRows> panelShown;
};

}  // namespace game
