#pragma once
// The game's one audio service: the button click, thirteen one-shot effects, and the music and
// effect switches with their icons (persisted as "MusicOn" / "SoundOn").
//
// The first audio object created registers itself and survives scene loads; a later copy destroys
// itself at creation. Callers play effects through the live instance:
//
//   SoundManager::instance->soundclick();   // or SoundManager::soundclick()
//
// The effects are static: they always act on the live instance, whatever reference they are called
// through, and do nothing when no audio object exists (a scene run without one), so a caller never
// has to test `instance` first.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class SoundManager : public eng::BehaviourOf<SoundManager> {
public:
    // The live audio service (empty when none exists).
    static inline eng::Ref<SoundManager> instance;

    eng::Ref<eng::AudioSource> soundEffectAudioSource;   // the thirteen effects
    eng::Ref<eng::AudioSource> soundEffectAudioSource1;  // the button click
    eng::Ref<eng::AudioSource> LoseEffectAudioSource;    // unused
    eng::Ref<eng::AudioSource> ZombieEffectAudioSource;  // unused
    eng::Ref<eng::AudioSource> musicAudioSource;

    eng::Ref<eng::GameObject> MusicOn;   // icon while the music is on
    eng::Ref<eng::GameObject> MusicOff;  // icon while the music is off
    eng::Ref<eng::GameObject> SoundOn;   // icon while the effects are on
    eng::Ref<eng::GameObject> SoundOff;  // icon while the effects are off
    eng::Ref<eng::GameObject> SettingPanel;  // shown and hidden by the main menu
    eng::Ref<eng::GameObject> SettingClose;  // the panel's close button; bound by the main menu

    eng::AudioClip btnClick, Coin, Cash, CashOut, Door, Dustbin, PPCounter, TPCounter, PaperFold, Pick,
        Throw, CusBell, FridgeOpen, FridgeClose;

    bool musicOnbool = true;
    bool soundOnbool = true;

    void onCreate() override;
    void onStart() override;

    // Effects (no-ops without a live instance).
    static void soundclick();
    static void soundCoin();
    static void soundCash();
    static void soundCashOut();
    static void soundDoor();
    static void soundDustbin();
    static void soundPlaceProCounter();
    static void soundTouchProCounter();
    static void soundPaperFold();
    static void soundPick();
    static void soundThrow();
    static void soundCusBell();
    static void soundFridgeOpen();
    static void soundFridgeClose();

    // Bound to the settings panel's two switch buttons.
    void ToggleMusic();
    void ToggleSound();

    // True when the key reads 1 (default 1).
    bool LoadMusicState() const;
    bool LoadSoundState() const;
    // Writes the key as 1 or 0 and saves the store; the music one also plays the click.
    void SaveMusicState(bool on);
    void SaveSoundState(bool on);

private:
    // Puts `clip` on the live instance's source (the member pointer picks which) and plays it.
    static void playOn(eng::Ref<eng::AudioSource> SoundManager::*source, eng::AudioClip SoundManager::*clip);
    void showMusicState();
    void showSoundState();
};

}  // namespace game
