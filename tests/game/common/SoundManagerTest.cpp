/*
 * Checks the sound manager in scenes built with the game's own audio object and heard through a
 * recording mixer. A press on a settings button flips a flag, swaps the on and off icons, mutes or
 * unmutes sources and saves the preference. Effects are static calls that act on the one live
 * instance, and their plays reach the recorder with the next frame. That is why the tests run a
 * frame between an action and a look at what was played.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/common/GlobalValues.h"
#include "game/common/SoundManager.h"
#include "game/scenes/AudioObject.h"
#include "game/scenes/SceneIndex.h"
#include "support/EngineTest.h"

using game::SoundManager;

namespace {

// Two scenes that each hold an audio object, as the loading screen and a later scene do.
class SoundManagerTest : public testsupport::EngineTest {
protected:
    // The base set-up comes first, then both scene names are bound to the same builder. Loading B
    // after A therefore brings a second audio object while the first may still be alive.
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"AudioSceneA", "AudioSceneB"})
            eng::SceneManager::registerScene(name, 90, [] {
                game::SceneIndex index;
                game::buildAudioObject(index);
            });
    }

    void load(const char* scene) {
        // The frame after the load lets the new components start before a test looks at them.
        eng::SceneManager::loadSceneImmediately(scene);
        frames(1);
    }

    SoundManager& sm() { return *SoundManager::instance; }
    eng::RecordingMixer& rec() { return *eng::audio().recording(); }
    // The last play delivered to the source of that name.
    eng::RecordingMixer::Event lastPlay(std::string_view source) {
        // The failed expectation does not stop the test, so an empty event is returned instead of
        // calling back() on an empty list.
        auto plays = rec().plays(source);
        EXPECT_FALSE(plays.empty()) << source;
        return plays.empty() ? eng::RecordingMixer::Event{} : plays.back();
    }
    // The switches sit on the settings panel, which the main menu opens.
    void press(eng::GameObject& button) {
        // The panel starts hidden and a button under it can't be pressed until it is active.
        sm().SettingPanel->setActive(true);
        EXPECT_TRUE(eng::EventSystem::current().press(*button.getComponent<eng::Button>())) << button.name();
    }
    eng::GameObject& child(const char* name) {
        for (eng::GameObject* o : engine().allObjects())
            if (o->name() == name) return *o;
        // ADD_FAILURE reports the missing name but carries on. The first object is returned only
        // because the function must give back a valid reference.
        ADD_FAILURE() << name;
        return *engine().allObjects().front();
    }
};

TEST_F(SoundManagerTest, FirstRunStartsWithMusicAndEffectsOn) {
    load("AudioSceneA");
    ASSERT_TRUE(SoundManager::instance);
    EXPECT_TRUE(sm().musicOnbool);
    EXPECT_TRUE(sm().soundOnbool);
    EXPECT_TRUE(sm().MusicOn->activeSelf());
    EXPECT_FALSE(sm().MusicOff->activeSelf());
    EXPECT_TRUE(sm().SoundOn->activeSelf());
    EXPECT_FALSE(sm().SoundOff->activeSelf());
    EXPECT_FALSE(sm().musicAudioSource->mute());
    EXPECT_TRUE(sm().musicAudioSource->isPlaying());  // the music source plays by its own settings
    EXPECT_FALSE(sm().SettingPanel->activeSelf());
}

TEST_F(SoundManagerTest, SoundSwitchMutesBothEffectSourcesAndItsOwnClick) {
    load("AudioSceneA");
    press(child("SoundButton"));  // the scene binds it to ToggleSound
    // The click is delivered with this frame, after the switch has already changed the mute flags.
    frames(1);
    EXPECT_FALSE(sm().soundOnbool);
    EXPECT_TRUE(sm().SoundOff->activeSelf());
    EXPECT_FALSE(sm().SoundOn->activeSelf());
    EXPECT_TRUE(sm().soundEffectAudioSource->mute());
    EXPECT_TRUE(sm().soundEffectAudioSource1->mute());
    EXPECT_FALSE(sm().musicAudioSource->mute());
    EXPECT_EQ(eng::prefs().getInt("SoundOn", -1), 0);
    // Nothing unsaved means the switch wrote the store out itself, so the choice survives if the
    // game is closed right after.
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
    // The click of switching off plays on an already muted source.
    EXPECT_EQ(lastPlay("ClickSource").clip, "btnClick");
    EXPECT_TRUE(lastPlay("ClickSource").muted);

    press(child("SoundButton"));
    frames(1);
    EXPECT_TRUE(sm().soundOnbool);
    EXPECT_EQ(eng::prefs().getInt("SoundOn", -1), 1);
    // Switching on works the other way round: the source is unmuted by the time its click plays,
    // so the player hears it.
    EXPECT_TRUE(lastPlay("ClickSource").audible());
}

TEST_F(SoundManagerTest, MusicSwitchMutesTheMusicAndClicksAudibly) {
    load("AudioSceneA");
    press(child("MusicButton"));
    frames(1);
    EXPECT_FALSE(sm().musicOnbool);
    EXPECT_TRUE(sm().musicAudioSource->mute());
    EXPECT_TRUE(sm().MusicOff->activeSelf());
    EXPECT_FALSE(sm().MusicOn->activeSelf());
    EXPECT_EQ(eng::prefs().getInt("MusicOn", -1), 0);
    EXPECT_FALSE(eng::prefs().hasUnsavedChanges());
    // The music switch leaves the click source alone, so its click is heard in both directions.
    EXPECT_TRUE(lastPlay("ClickSource").audible());
}

TEST_F(SoundManagerTest, SwitchesSetOffStartOffAfterARestart) {
    // The preferences must be set before the scene loads, because the manager takes its starting
    // state from them.
    eng::prefs().setInt("MusicOn", 0);
    eng::prefs().setInt("SoundOn", 0);
    load("AudioSceneA");
    EXPECT_FALSE(sm().musicOnbool);
    EXPECT_FALSE(sm().soundOnbool);
    EXPECT_TRUE(sm().MusicOff->activeSelf());
    EXPECT_TRUE(sm().SoundOff->activeSelf());
    EXPECT_FALSE(sm().MusicOn->activeSelf());
    EXPECT_TRUE(sm().musicAudioSource->mute());
    EXPECT_TRUE(sm().soundEffectAudioSource->mute());
}

TEST_F(SoundManagerTest, AnEffectCutsTheOneBeforeItButNotTheClick) {
    load("AudioSceneA");
    // Forgets plays from loading the scene, so that only the three effects below are counted.
    rec().clear();
    SoundManager::soundCoin();
    SoundManager::soundclick();
    SoundManager::instance->soundPick();  // through any reference: acts on the live instance
    frames(1);
    // All three calls fall in one frame. Coin and Pick share the effect source, so the later Pick
    // replaces Coin, while the click has a source of its own. Two sounds remain, and they are
    // looked up by name since their order doesn't matter.
    auto heard = rec().heardInFrame(eng::Time::frameCount());
    ASSERT_EQ(heard.size(), 2u);
    std::vector<std::string> clips{heard[0].clip, heard[1].clip};
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Pick"), clips.end());
    EXPECT_NE(std::find(clips.begin(), clips.end(), "btnClick"), clips.end());
    EXPECT_EQ(std::find(clips.begin(), clips.end(), "Coin"), clips.end());
}

TEST_F(SoundManagerTest, EveryEffectPlaysItsClipOnItsSource) {
    load("AudioSceneA");
    // Plain function pointers can hold these effects because they are static members.
    const std::pair<void (*)(), const char*> effects[] = {
        {SoundManager::soundCoin, "Coin"},           {SoundManager::soundCash, "Cash"},
        {SoundManager::soundCashOut, "CashOut"},     {SoundManager::soundDoor, "Door"},
        {SoundManager::soundDustbin, "Dustbin"},     {SoundManager::soundPlaceProCounter, "PPCounter"},
        {SoundManager::soundTouchProCounter, "TPCounter"}, {SoundManager::soundPaperFold, "PaperFold"},
        {SoundManager::soundPick, "Pick"},           {SoundManager::soundThrow, "Throw"},
        {SoundManager::soundCusBell, "CusBell"},     {SoundManager::soundFridgeOpen, "FridgeOpen"},
        {SoundManager::soundFridgeClose, "FridgeClose"},
    };
    for (auto& [effect, clip] : effects) {
        effect();
        // Each effect gets a frame of its own, or the next one would cut it before it was
        // delivered.
        frames(1);
        EXPECT_EQ(lastPlay("EffectSource").clip, clip);
    }
    SoundManager::soundclick();
    frames(1);
    EXPECT_EQ(lastPlay("ClickSource").clip, "btnClick");
}

TEST_F(SoundManagerTest, ALaterCopyRemovesItselfAndTheFirstKeepsItsState) {
    load("AudioSceneA");
    press(child("MusicButton"));
    frames(1);
    // The references turn empty when their object is destroyed, so testing them after the second
    // load shows whether the first manager and its panel lived through the scene change.
    eng::Ref<SoundManager> first = SoundManager::instance;
    eng::Ref<eng::GameObject> panel = first->SettingPanel;

    load("AudioSceneB");
    // One more frame, so that the removal of the later copy is complete before the objects are
    // counted.
    frames(1);
    EXPECT_TRUE(first);
    EXPECT_EQ(SoundManager::instance.get(), first.get());
    // The music was switched off in the first scene. A copy taking over or starting again on the
    // same object could lose that state or its icons.
    EXPECT_FALSE(first->musicOnbool);
    EXPECT_TRUE(first->MusicOff->activeSelf());
    EXPECT_TRUE(panel);
    int audioObjects = 0;
    for (eng::GameObject* o : engine().allObjects())
        if (o->getComponent<SoundManager>()) ++audioObjects;
    EXPECT_EQ(audioObjects, 1);
}

TEST_F(SoundManagerTest, EffectsWithoutAnAudioObjectDoNothing) {
    // No scene was loaded, so there is no instance. Both ways of calling, by class name and
    // through the empty reference, must return quietly.
    ASSERT_FALSE(SoundManager::instance);
    SoundManager::soundclick();
    SoundManager::instance->soundCashOut();
    frames(1);
    EXPECT_TRUE(rec().plays().empty());
}

}  // namespace
