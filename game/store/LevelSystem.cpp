/*
 * Drives the level display each frame, from a table of tutorial steps at first and from level
 * points once step 25 is reached. LevelTutUpdate walks the table in order and lets each row that
 * applies overwrite the label, task and bar, so later rows win. progressSet and panelShown
 * remember by row what has already been done. The row that ends the tutorial writes step 25, and
 * LevelUpdateAfterTut, which runs next in the same frame, takes over at once. Both show the same
 * level-up panel, which the delayed PanelShow hides.
 */
#include "game/store/LevelSystem.h"

#include <iterator>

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

// ---- the tutorial table

// The steps a row applies to; comparisons as the step is a saved float.
struct Steps {
    float low = 0, high = 0;
    bool lowIncluded = true, highIncluded = true;
    bool any = false;

    // The two flags decide whether each end belongs to the range. between(6, 12) leaves out 6 and
    // 12 but holds 7 to 11, while from(2, 4) holds 2 and 3 and leaves 4 to the row that starts
    // there.
    bool contains(float step) const {
        if (any) return true;
        const bool aboveLow = lowIncluded ? step >= low : step > low;
        const bool belowHigh = highIncluded ? step <= high : step < high;
        return aboveLow && belowHigh;
    }
};
// Both ends are included and equal, so only exactly this step matches.
constexpr Steps at(float step) { return {step, step}; }
constexpr Steps through(float first, float last) { return {first, last}; }  // [first, last]
constexpr Steps from(float first, float end) { return {first, end, true, false}; }  // [first, end)
constexpr Steps between(float low, float end) { return {low, end, false, false}; }  // (low, end)
constexpr Steps anyStep{0, 0, true, true, true};

// What a row needs besides its steps.
struct When {
    // The count matters only for Newspapers, Crates and Served; the other two kinds ignore it.
    enum Kind { Always, Newspapers, Crates, Served, FreshLevelLabel } kind = Always;
    int count = 0;
};
constexpr When newspapers(int n) { return {When::Newspapers, n}; }
constexpr When crates(int n) { return {When::Crates, n}; }
constexpr When served(int n) { return {When::Served, n}; }
// The level label still reads the scene's "0": once per scene load.
constexpr When freshLevelLabel{When::FreshLevelLabel};

// Lies outside the bar's 0 to 100, so that 0 stays usable as a real progress value.
constexpr int kKeep = -1;

// One row of the tutorial HUD: where it applies, then what it shows. Every row that applies does its
// part, in table order, each frame: level label, task line, progress, then the restart of a full bar
// and the level-up panel.
struct TutorialRow {
    Steps steps;
    When when{};
    const char* level = nullptr;   // nullptr: the label keeps its text
    const char* task = nullptr;
    int progress = kKeep;
    bool progressOnce = false;     // the progress is set only the first time the row applies
    bool restartWhenFull = false;  // a full bar (100) restarts at 0 ...
    bool endsTutorial = false;     // ... and that ends the tutorial (step 25)
    bool levelUpPanel = false;     // the level-up panel, once per scene load
};

// General rows stand before the special ones that refine them, so moving a row can change the
// result. At step 18 with a crate value of 1, the rows set the bar to 10, then 60, then 70, and
// the task from T5 to T6; the player sees 70 and T6.
constexpr TutorialRow kTutorialRows[] = {
    {.steps = through(0, 1), .task = T0},
    {.steps = at(1), .progress = 50},
    {.steps = at(2), .when = freshLevelLabel, .level = "1", .progress = 100, .restartWhenFull = true,
     .levelUpPanel = true},
    {.steps = at(2), .task = T1},
    {.steps = from(2, 4), .level = "1", .task = T1},
    {.steps = from(4, 5), .level = "1", .task = T2, .progress = 20},
    {.steps = at(5), .level = "1", .task = T2},
    {.steps = at(5), .when = newspapers(1), .progress = 35},
    {.steps = at(5), .when = newspapers(2), .progress = 50},
    {.steps = at(5), .when = newspapers(3), .progress = 70},
    {.steps = at(5), .when = newspapers(4), .progress = 85},
    {.steps = at(5), .when = newspapers(5), .level = "2", .progress = 100, .levelUpPanel = true},
    {.steps = at(6), .level = "2", .task = T3, .restartWhenFull = true},
    {.steps = between(6, 12), .level = "2", .task = T3},
    {.steps = at(7), .progress = 10},
    {.steps = at(8), .progress = 20},
    {.steps = at(9), .progress = 30},
    {.steps = at(10), .progress = 40},
    {.steps = at(11), .progress = 50},
    {.steps = from(12, 17), .level = "2", .task = T4},
    {.steps = at(12), .progress = 60},
    {.steps = at(13), .progress = 70},
    {.steps = at(14), .progress = 80},
    {.steps = at(15), .progress = 90},
    {.steps = at(16), .progress = 95},
    {.steps = at(17), .when = crates(0), .level = "3", .task = T5, .progress = 100, .restartWhenFull = true,
     .levelUpPanel = true},
    {.steps = from(17, 20), .level = "3", .task = T5},
    {.steps = from(17, 20), .when = crates(1), .progress = 10},
    {.steps = from(17, 20), .when = crates(2), .progress = 20},
    {.steps = from(17, 20), .when = crates(3), .progress = 30},
    {.steps = from(17, 20), .when = crates(4), .progress = 40},
    {.steps = from(17, 20), .when = crates(5), .progress = 50},
    {.steps = from(17, 20), .when = crates(6), .progress = 60},
    {.steps = at(18), .task = T6, .progress = 60},
    {.steps = at(18), .when = crates(1), .progress = 70},
    {.steps = at(19), .task = T7, .progress = 90},
    {.steps = at(20), .level = "4", .task = T8, .progress = 100, .progressOnce = true, .restartWhenFull = true,
     .levelUpPanel = true},
    {.steps = at(21), .level = "4", .task = T9, .progress = 30},
    // The served-customer rows do not look at the step.
    {.steps = anyStep, .when = served(1), .level = "4", .progress = 60},
    {.steps = anyStep, .when = served(2), .level = "4", .progress = 80},
    {.steps = anyStep, .when = served(3), .level = "5", .progress = 100, .progressOnce = true,
     .restartWhenFull = true, .endsTutorial = true, .levelUpPanel = true},
};
// The per-row flags are indexed by table row, so the table must not outgrow that limit.
static_assert(std::size(kTutorialRows) <= LevelSystem::kMaxTutorialRows);

constexpr float kLevelUpPanelSeconds = 2;
constexpr int kGoalGrowth = 50;

}  // namespace

// The first object becomes the shared instance. A later one destroys its whole game object, not
// just this component.
void LevelSystem::onCreate() {
    if (!instance || instance.get() == this) {
        instance = this;
        return;
    }
    eng::Engine::get().destroy(gameObject());
}

void LevelSystem::onStart() {
    const float step = GlobalValues::TutorialStart;
    // Uses the same upper limit, step 21, as the delivery does when it brings the panel back after
    // the cut-scene.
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

// SliderValue keeps the number for the full-bar test in LevelTutUpdate. The slider takes the value
// read back from the label, or the number itself if there is no label or its text does not parse.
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
    // Copies the text of the level label, so a row's label must be written before this is called.
    if (LevelNo && LevelText) LevelNo->setText(LevelText->text());
    invoke("PanelShow", kLevelUpPanelSeconds);
}

void LevelSystem::LevelTutUpdate() {
    // The values are read once before the loop, so a row that changes the step does not affect
    // which later rows apply in this frame.
    const float step = GlobalValues::TutorialStart;
    const float news = GlobalValues::NewspaperInBin;
    const float crate = GlobalValues::Crate;
    const int servedCount = GlobalValues::CusCountLvl;
    auto holds = [&](const When& when) {
        switch (when.kind) {
            case When::Always: return true;
            case When::Newspapers: return news == float(when.count);
            case When::Crates: return crate == float(when.count);
            case When::Served: return servedCount == when.count;
            // A row with this condition writes "1" into the label, so it no longer matches
            // afterwards. Without a label it never applies.
            case When::FreshLevelLabel: return LevelText && LevelText->text() == "0";
        }
        return false;
    };

    for (size_t r = 0; r < std::size(kTutorialRows); ++r) {
        const TutorialRow& row = kTutorialRows[r];
        if (!row.steps.contains(step) || !holds(row.when)) continue;
        if (row.level) setText(LevelText, row.level);
        if (row.task) setText(Task1, row.task);
        // A progressOnce row fills the bar a single time. Without that, the row for three served
        // customers would set 100 again each frame and so restart the bar and write step 25 again
        // each time.
        if (row.progress != kKeep && !(row.progressOnce && progressSet[r])) {
            setProgress(row.progress);
            progressSet[r] = true;
        }
        // Tests the bar and not the row's own progress, so the row for step 6, which sets none,
        // can still restart a bar left at 100 by step 5.
        if (row.restartWhenFull && SliderValue == 100) {
            setProgress(0);
            if (row.endsTutorial) GlobalValues::TutorialStart = 25;
        }
        // The flag belongs to the row, so a row that applies for many frames opens the panel just
        // once, while other rows can still open it.
        if (row.levelUpPanel && !panelShown[r]) {
            pop();
            panelShown[r] = true;
        }
    }
}

// Below the goal it only refreshes the display; on reaching the goal it performs one level-up. The
// steps before 25 are left to the table.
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

    // A saved flag makes this first display of level and goal happen once, after the tutorial
    // ends.
    if (GlobalValues::SetMaxforSlider == 0) {
        showLevel();
        showGoal(false);
        GlobalValues::SetMaxforSlider = 1;
    }

    const int points = GlobalValues::LevelPoints;
    if (points < GlobalValues::TotalLevelPoints) {
        showLevel();
        // The goal sets the slider's maximum, so it comes before the value that is measured
        // against it.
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
    // The counter goes up before showLevel and the panel read it, so both show the new level.
    GlobalValues::LevelCounter += 1;
    showLevel();
    // Points beyond the goal are not carried over: 105 points against a goal of 100 leave 0 points
    // and a next goal of 150.
    GlobalValues::LevelPoints = 0;
    GlobalValues::TotalLevelPoints += kGoalGrowth;
    if (LevelUpPanel) LevelUpPanel->setActive(true);
    // Takes the number from the saved counter, whereas pop copies the label's text.
    if (LevelNo) LevelNo->setText(eng::text::intText(GlobalValues::LevelCounter));
    invoke("PanelShow", kLevelUpPanelSeconds);
    showGoal(true);
}

}  // namespace game
