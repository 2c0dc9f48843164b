/*
 * Pins down how a press travels from the EventSystem to the listeners of a button's onClick. It
 * runs at once through press or pressButton, or in the next frame through queuePress. A button
 * that is hidden or not interactable refuses it; otherwise the button becomes the selected object
 * and its listeners run. Listeners mostly write names into one shared list, whose order the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// A component with a method to bind as a listener. The name tells which instance ran, and a null
// log records nothing.
struct Handler : BehaviourOf<Handler> {
    std::vector<std::string>* log = nullptr;
    std::string name = "h";
    void handle() {
        if (log) log->push_back(name);
    }
};

class ButtonTest : public testsupport::EngineTest {
protected:
    EventSystem& events() { return EventSystem::current(); }
    // Each call builds a canvas of its own, so switching off a parent or canvas touches just this
    // button.
    Button& makeButton(const char* name = "button") {
        GameObject& canvas = createObject("canvas");
        canvas.addComponent<Canvas>();
        return createObject(name, &canvas.transform()).addComponent<Button>();
    }
    // The text is copied into the closure, but the list is reached through the fixture, so the
    // closure must not run after the fixture is gone.
    std::function<void()> note(std::string text) {
        return [this, text] { calls.push_back(text); };
    }
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, SceneBoundListenersRunFirstThenRunTimeOnesInAddOrder) {
    Button& b = makeButton();
    Handler& h = createObject("h").addComponent<Handler>();
    h.log = &calls;
    h.name = "scene-method";
    // The two kinds are added in turn, so add order alone would give run-1 first. Persistent
    // listeners go ahead of run-time ones, and within each kind the add order holds.
    b.onClick.addListener(note("run-1"));
    b.onClick.addPersistentListener(&h, &Handler::handle);
    b.onClick.addListener(note("run-2"), &h);
    b.onClick.addPersistentListener(note("scene-closure"));
    EXPECT_TRUE(events().press(b));
    EXPECT_EQ(calls, (std::vector<std::string>{"scene-method", "scene-closure", "run-1", "run-2"}));

    calls.clear();
    // Despite its name this clears run-time listeners only; the persistent ones still answer the
    // next press.
    b.onClick.removeAllListeners();
    EXPECT_EQ(b.onClick.runtimeListenerCount(), 0);
    events().press(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene-method", "scene-closure"}));
}

TEST_F(ButtonTest, PressRunsASnapshotOfTheList) {
    Button& b = makeButton();
    // Changes the list while it is being run. The press works from a copy taken at its start, so
    // "second" still runs although it was removed, and the listener added here waits for the next
    // press.
    b.onClick.addListener([&] {
        calls.push_back("first");
        b.onClick.removeAllListeners();
        b.onClick.addListener(note("added-during-press"));
    });
    b.onClick.addListener(note("second"));
    events().press(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    events().press(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"added-during-press"}));
}

TEST_F(ButtonTest, HiddenOrNonInteractableButtonTakesNoPress) {
    struct Case {
        const char* what;
        std::function<void(Button&, GameObject& canvas)> hide;
    };
    const std::vector<Case> cases = {
        {"object off", [](Button& b, GameObject&) { b.gameObject().setActive(false); }},
        {"parent off", [](Button&, GameObject& canvas) { canvas.setActive(false); }},
        {"component disabled", [](Button& b, GameObject&) { b.setEnabled(false); }},
        {"canvas disabled", [](Button&, GameObject& canvas) { canvas.getComponent<Canvas>()->setEnabled(false); }},
        {"not interactable", [](Button& b, GameObject&) { b.interactable = false; }},
        {"being destroyed", [](Button& b, GameObject&) { destroy(b.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button& b = makeButton();
        GameObject& canvas = b.transform().parent()->gameObject();
        int presses = 0;
        b.onClick.addListener([&] { ++presses; });
        GameObject& before = createObject("before");
        // Something else is selected first, which shows that a refused press leaves the selection
        // alone.
        events().setSelected(&before);
        c.hide(b, canvas);
        EXPECT_FALSE(events().press(b));
        // The queued way in has to refuse the button as well, at the latest when the frame
        // dispatches it.
        events().queuePress(&b);
        frames(1);
        EXPECT_EQ(presses, 0);
        EXPECT_EQ(events().currentSelected(), &before);
    }
}

TEST_F(ButtonTest, ListenerOfDestroyedOwnerIsSkippedAndPruned) {
    Button& b = makeButton();
    GameObject& owner = createObject("owner");
    Handler& h = owner.addComponent<Handler>();
    // The second argument names an owner, and the listener counts only as long as that owner
    // lives. The one added without an owner is not affected.
    b.onClick.addListener(note("owned"), &h);
    b.onClick.addListener(note("free"));
    destroy(owner);
    // Skipped at once, before the handle even reads empty.
    events().press(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
    EXPECT_EQ(b.onClick.runtimeListenerCount(), 1);
}

TEST_F(ButtonTest, OwnerDestroyedByAnEarlierListenerInTheSamePressIsSkipped) {
    // The settings-close case: the first listener tears down the owner of a later one.
    Button& b = makeButton();
    // The Ref reads empty once the menu is gone, so the close listener does not destroy it again
    // on the second press.
    Ref<GameObject> menu = &createObject("menu");
    b.onClick.addListener([&] {
        calls.push_back("close");
        if (menu) destroy(*menu);
    });
    // This listener is already in the press's copy of the list when the menu is destroyed. Its
    // owner therefore has to be checked just before the call; a check at the start of the press
    // would let it run.
    b.onClick.addListener(note("stale"), menu);
    events().press(b);
    frames(1);
    events().press(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "close"}));
}

TEST_F(ButtonTest, SelectedObjectIsThePressedButtonDuringAndAfterItsHandler) {
    Button& a = makeButton("a");
    Button& b = makeButton("b");
    std::vector<GameObject*> seen;
    // Reads the selection from inside the handler, so it must be set before the listeners run;
    // otherwise b's handler would still see a.
    auto record = [&] { seen.push_back(events().currentSelected()); };
    a.onClick.addListener(record);
    b.onClick.addListener(record);
    events().press(a);
    EXPECT_EQ(events().currentSelected(), &a.gameObject());
    events().pressButton(&b);
    EXPECT_EQ(seen, (std::vector<GameObject*>{&a.gameObject(), &b.gameObject()}));
    EXPECT_EQ(events().currentSelected(), &b.gameObject());
    destroy(b.gameObject());
    // After this frame the destroyed selection reads as null instead of pointing at an object that
    // is gone.
    frames(1);
    EXPECT_EQ(events().currentSelected(), nullptr);
}

TEST_F(ButtonTest, QueuedPressRunsAtTheNextFrameBeforeUpdates) {
    struct Watcher : BehaviourOf<Watcher> {
        std::vector<std::string>* log = nullptr;
        void onUpdate() override { log->push_back("update"); }
    };
    Button& b = makeButton();
    createObject("w").addComponent<Watcher>().log = &calls;
    frames(1);
    // Drops what the watcher wrote in the first frame, so only the frames under test are counted.
    calls.clear();
    b.onClick.addListener(note("click"));
    events().queuePress(&b);
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "update"}));
    frames(1);
    // The third entry is one more update: a queued press runs once and is then forgotten.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ButtonTest, ThrowingListenerIsLoggedAndThePressGoesOn) {
    Button& b = makeButton();
    // The exception is caught around the single listener, so the ones after it still run, and its
    // text goes to the log as an error.
    b.onClick.addListener([] { throw std::runtime_error("boom"); });
    b.onClick.addListener(note("after"));
    events().press(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.contains("boom", LogLevel::Error));
}

TEST_F(ButtonTest, InstantiateCopiesSceneBoundListenersRetargetedAndDropsRunTimeOnes) {
    GameObject& panel = createObject("panel");
    Button& b = createObject("button", &panel.transform()).addComponent<Button>();
    Handler& h = panel.addComponent<Handler>();
    h.log = &calls;
    h.name = "original";
    // The target sits on the panel that is copied below, so the copied button has to call the
    // copied Handler, not this one.
    b.onClick.addPersistentListener(&h, &Handler::handle);
    b.onClick.addListener(note("runtime"));

    GameObject& copy = instantiate(panel);
    // The copy keeps the same log pointer, so both handlers write to one list and only the name
    // tells them apart.
    copy.getComponent<Handler>()->name = "copy";
    Button& copied = *copy.transform().child(0)->gameObject().getComponent<Button>();
    EXPECT_EQ(copied.onClick.runtimeListenerCount(), 0);
    events().press(copied);
    EXPECT_EQ(calls, (std::vector<std::string>{"copy"}));
}

TEST_F(ButtonTest, VisualStateFollowsPointerAndInteractable) {
    Button& b = makeButton();
    EXPECT_EQ(b.visualState(), ButtonState::Normal);
    b.setHovered(true);
    EXPECT_EQ(b.visualState(), ButtonState::Highlighted);
    // The hover is still set while the button is held. Disabled wins over Pressed, and Pressed
    // over Highlighted.
    b.setHeld(true);
    EXPECT_EQ(b.visualState(), ButtonState::Pressed);
    b.interactable = false;
    EXPECT_EQ(b.visualState(), ButtonState::Disabled);
    EXPECT_EQ(b.stateColor(), b.colors.disabled);
}

}  // namespace
