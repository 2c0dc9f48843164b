/*
 * Keeps one audio object alive across scenes, plays the effects through it and holds the music and
 * sound switches. At start the switches are loaded from the preferences and applied to icons and
 * mutes; a toggle flips the field, applies it, then persists it. Effects go through playOn, which
 * looks up the live instance on each call.
 */
#include "game/common/SoundManager.h"

#include "engine/core/Engine.h"
#include "game/common/FirstInstance.h"
#include "game/common/GlobalValues.h"

namespace game {

void SoundManager::onCreate() {
    // The first audio object owns the switches for the whole run; later scenes bring copies along.
    if (keepFirstInstance(instance, *this)) eng::dontDestroyOnLoad(gameObject());
}

void SoundManager::onStart() {
    // The field is loaded first because showMusicState reads it; the sound pair below follows the
    // same order.
    musicOnbool = LoadMusicState();
    showMusicState();
    soundOnbool = LoadSoundState();
    showSoundState();
}

// The two icons get opposite states, so one shows at a time. Each reference is tested separately,
// so a missing icon or source does not stop the rest.
void SoundManager::showMusicState() {
    if (MusicOn) MusicOn->setActive(musicOnbool);
    if (MusicOff) MusicOff->setActive(!musicOnbool);
    if (musicAudioSource) musicAudioSource->setMute(!musicOnbool);
}

void SoundManager::showSoundState() {
    if (SoundOn) SoundOn->setActive(soundOnbool);
    if (SoundOff) SoundOff->setActive(!soundOnbool);
    if (soundEffectAudioSource) soundEffectAudioSource->setMute(!soundOnbool);
    if (soundEffectAudioSource1) soundEffectAudioSource1->setMute(!soundOnbool);
}

// The member pointers are applied to the live instance, so a static effect uses that object's
// source and clip.
void SoundManager::playOn(eng::Ref<eng::AudioSource> SoundManager::*source, eng::AudioClip SoundManager::*clip) {
    SoundManager* live = instance.get();
    if (!live) return;
    eng::AudioSource* src = (live->*source).get();
    if (!src) return;
    // Effects that share a source share its clip slot: a door sound after a coin replaces the
    // coin's clip there.
    src->setClip(live->*clip);
    src->play();
}

void SoundManager::soundclick() { playOn(&SoundManager::soundEffectAudioSource1, &SoundManager::btnClick); }
void SoundManager::soundCoin() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::Coin); }
void SoundManager::soundCash() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::Cash); }
void SoundManager::soundCashOut() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::CashOut); }
void SoundManager::soundDoor() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::Door); }
void SoundManager::soundDustbin() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::Dustbin); }
void SoundManager::soundPlaceProCounter() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::PPCounter); }
void SoundManager::soundTouchProCounter() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::TPCounter); }
void SoundManager::soundPaperFold() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::PaperFold); }
void SoundManager::soundPick() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::Pick); }
void SoundManager::soundThrow() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::Throw); }
void SoundManager::soundCusBell() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::CusBell); }
void SoundManager::soundFridgeOpen() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::FridgeOpen); }
void SoundManager::soundFridgeClose() { playOn(&SoundManager::soundEffectAudioSource, &SoundManager::FridgeClose); }

void SoundManager::ToggleSound() {
    soundOnbool = !soundOnbool;
    showSoundState();
    SaveSoundState(soundOnbool);
    // Played after the mutes are updated: on the live instance, switching the sound off silences
    // this click and switching it on lets it be heard.
    soundclick();
}

void SoundManager::ToggleMusic() {
    musicOnbool = !musicOnbool;
    showMusicState();
    // Plays the click as well, so none is requested here.
    SaveMusicState(musicOnbool);
}

// A stored value other than 1 counts as off, not just 0.
bool SoundManager::LoadMusicState() const { return GlobalValues::MusicOn == 1; }
bool SoundManager::LoadSoundState() const { return GlobalValues::SoundOn == 1; }

// Both keys save the store in their setters.
void SoundManager::SaveMusicState(bool on) {
    GlobalValues::MusicOn = on ? 1 : 0;
    soundclick();
}

void SoundManager::SaveSoundState(bool on) { GlobalValues::SoundOn = on ? 1 : 0; }

}  // namespace game
