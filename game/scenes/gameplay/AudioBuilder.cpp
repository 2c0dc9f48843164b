#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/common/SoundManager.h"
#include "game/scenes/AudioObject.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {

// The sources sit on children of their own so each can be told apart in the sound output.
eng::AudioSource& source(eng::GameObject& parent, std::string name, eng::AudioClip clip = {}, bool music = false) {
    eng::GameObject& o = eng::createObject(std::move(name), &parent.transform());
    return o.addComponent<eng::AudioSource>(std::move(clip), 1.0f, music, music);
}

// A switch row of the settings panel: a caption and a button whose face shows the on or off icon.
eng::Button& switchRow(eng::Transform& box, float y, const char* caption, const char* name,
                       eng::Ref<eng::GameObject>& onIcon, eng::Ref<eng::GameObject>& offIcon) {
    using namespace ui;
    label(std::string(name) + "Label", box, at({0.5f, 0}, {-150, y}, {300, 90}), caption, 44, theme::kTextLight,
          eng::TextAlign::Left);
    eng::GameObject& b = button(name, box, at({0.5f, 0}, {170, y}, {200, 90}), "", theme::kButtonGrey);
    eng::GameObject& on = panel(std::string(name) + "On", b.transform(), filling(0), theme::kButton, 16);
    label("Text", on.transform(), filling(4), "ON", 40);
    eng::GameObject& off = panel(std::string(name) + "Off", b.transform(), filling(0), theme::kButtonRed, 16);
    label("Text", off.transform(), filling(4), "OFF", 40);
    onIcon = on;
    offIcon = off;
    return *b.getComponent<eng::Button>();
}

}  // namespace

eng::GameObject& buildAudioObject(SceneIndex& index) {
    using namespace ui;
    eng::GameObject& root = eng::createObject("AudioManager");
    SoundManager& sm = root.addComponent<SoundManager>();

    sm.soundEffectAudioSource = source(root, "EffectSource");
    sm.soundEffectAudioSource1 = source(root, "ClickSource");
    sm.musicAudioSource = source(root, "MusicSource", eng::AudioClip("Music"), true);

    // Clip names are the sounds the host makes; lengths in seconds.
    sm.btnClick = eng::AudioClip("btnClick", 0.06f);
    sm.Coin = eng::AudioClip("Coin", 0.6f);
    sm.Cash = eng::AudioClip("Cash", 0.35f);
    sm.CashOut = eng::AudioClip("CashOut", 1.1f);
    sm.Door = eng::AudioClip("Door", 1.0f);
    sm.Dustbin = eng::AudioClip("Dustbin", 0.7f);
    sm.PPCounter = eng::AudioClip("PPCounter", 0.55f);
    sm.TPCounter = eng::AudioClip("TPCounter", 0.18f);
    sm.PaperFold = eng::AudioClip("PaperFold", 0.65f);
    sm.Pick = eng::AudioClip("Pick", 0.2f);
    sm.Throw = eng::AudioClip("Throw", 0.45f);
    sm.CusBell = eng::AudioClip("CusBell", 1.6f);
    sm.FridgeOpen = eng::AudioClip("FridgeOpen", 0.8f);
    sm.FridgeClose = eng::AudioClip("FridgeClose", 0.55f);

    // The settings panel lives under the audio object so it survives with it.
    eng::GameObject& canvasObject = canvas("SettingsCanvas", 60, &root.transform());
    eng::GameObject& dim = group("SettingPanel", canvasObject.transform(), filling(0));
    panel("Shade", dim.transform(), filling(0), theme::kOverlay, 0);
    eng::GameObject& box = panel("SettingBox", dim.transform(), at({0.5f, 0.5f}, {0, 0}, {760, 560}));
    label("Title", box.transform(), at({0.5f, 0}, {0, 40}, {600, 80}), "SETTINGS", 56, theme::kAccent);

    eng::Button& music = switchRow(box.transform(), 170, "Music", "MusicButton", sm.MusicOn, sm.MusicOff);
    music.onClick.addPersistentListener(&sm, &SoundManager::ToggleMusic);
    eng::Button& sound = switchRow(box.transform(), 290, "Sound", "SoundButton", sm.SoundOn, sm.SoundOff);
    sound.onClick.addPersistentListener(&sm, &SoundManager::ToggleSound);

    eng::GameObject& close = button("SettingClose", box.transform(), at({0.5f, 1}, {0, -50}, {320, 90}), "CLOSE",
                                    theme::kButtonBlue);
    sm.SettingPanel = dim;
    sm.SettingClose = close;
    dim.setActive(false);

    index.add(root);
    index.add(dim);
    index.add(close);
    return root;
}

namespace gameplay {

// A copy for standalone runs; it removes itself when the audio object of an earlier scene lives on.
void buildAudio(SceneIndex& index) { buildAudioObject(index); }

}  // namespace gameplay

}  // namespace game
