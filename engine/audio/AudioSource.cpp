/*
 * Turns calls on a source into notes for the audio service, which delivers them at the end of the
 * frame. Nothing reports back when a sound runs out, so isPlaying() works that out from real time,
 * and playing_ can still be true after the clip's end.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

void AudioSource::setClip(AudioClip clip) {
    if (clip == clip_) return;
    if (playing_.value) stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // Clamping comes before the comparison, so asking for 1.5 on a source at 1 counts as no
    // change.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    if (isActiveAndEnabled()) audio().noteVolume(*this);
}

void AudioSource::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (isActiveAndEnabled()) audio().noteMute(*this);
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    playing_.value = true;
    startedAt_.value = Time::realtimeSinceStartup();
    audio().notePlay(*this);
}

void AudioSource::stop() {
    if (!playing_.value) return;
    playing_.value = false;
    audio().noteStop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_.value) return false;
    if (loop_ || clip_.length() <= 0) return true;
    // The tiny slack ends the play when rounding leaves the elapsed time just short of the length.
    return Time::realtimeSinceStartup() - startedAt_.value < double(clip_.length()) - 1e-9;
}

float AudioSource::playbackTime() const {
    return isPlaying() ? float(Time::realtimeSinceStartup() - startedAt_.value) : 0.0f;
}

void AudioSource::onLive() {
    // Settings changed while not live reach the output now.
    audio().noteVolume(*this);
    audio().noteMute(*this);
    if (!wasLive_.value) {
        wasLive_.value = true;
        if (playOnLoad_) play();
    }
}

void AudioSource::onNotLive() { stop(); }

void AudioSource::onFreed() {
    playing_.value = false;
    // Without an audio service there is nobody to tell, and the lookup gives null.
    if (Audio* a = Engine::get().findService<Audio>()) a->noteReleased(*this);
}

}  // namespace eng
