/*
 * Gathers what audio sources ask for during a frame and sends it to the mixer in one go. The note
 * methods merge requests into one Pending entry per source, so only the net result is sent;
 * onEndOfFrame calls flush, which plays the batch out. Values are copied when noted, so flush
 * never needs the source object again.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

Audio::Audio() : mixer_(std::make_unique<RecordingMixer>()) {}
Audio::~Audio() = default;

Audio& audio() { return Engine::get().service<Audio>(); }

void Audio::setMixer(std::unique_ptr<AudioMixer> mixer) {
    mixer_ = mixer ? std::move(mixer) : std::make_unique<RecordingMixer>();
}

RecordingMixer* Audio::recording() { return dynamic_cast<RecordingMixer*>(mixer_.get()); }

// The reference lasts only until another source's first request grows the vector.
Audio::Pending& Audio::pending(AudioSource& source) {
    for (auto& p : pending_)
        if (p.source == source.id()) return p;
    pending_.push_back({});
    pending_.back().source = source.id();
    return pending_.back();
}

void Audio::notePlay(AudioSource& source) {
    Pending& p = pending(source);
    p.play = true;
    p.stop = false;
    p.playback = {source.id(), source.gameObject().name(), source.clip(), source.volume(), source.mute(), source.loop()};
}

void Audio::noteStop(AudioSource& source) {
    Pending& p = pending(source);
    // A play cut in the frame it was asked for never sounds.
    p.play = false;
    // The stop is still sent, since a sound from an earlier frame may be playing.
    p.stop = true;
}

void Audio::noteVolume(AudioSource& source) {
    Pending& p = pending(source);
    p.volume = true;
    p.volumeValue = source.volume();
}

void Audio::noteMute(AudioSource& source) {
    Pending& p = pending(source);
    p.mute = true;
    p.muteValue = source.mute();
}

void Audio::noteReleased(AudioSource& source) {
    Pending& p = pending(source);
    // A dropped play becomes a stop, because notePlay may have cleared an earlier one.
    if (p.play) p.stop = true;
    p.play = false;
    p.volume = p.mute = false;
    p.release = true;
}

void Audio::onEndOfFrame() { flush(); }

void Audio::flush() {
    // The list is emptied before the mixer is called, so a request made during the loop would join
    // the next batch.
    auto batch = std::move(pending_);
    pending_.clear();
    for (Pending& p : batch) {
        if (p.play) {
            // Changes made later in the same frame are part of what is first heard.
            if (p.volume) p.playback.volume = p.volumeValue;
            if (p.mute) p.playback.muted = p.muteValue;
            mixer_->play(p.playback);
        } else {
            if (p.stop) mixer_->stop(p.source);
            if (p.volume) mixer_->setVolume(p.source, p.volumeValue);
            if (p.mute) mixer_->setMute(p.source, p.muteValue);
        }
        // Release comes last, after any stop for the same source.
        if (p.release) mixer_->release(p.source);
    }
    mixer_->endFrame(Time::frameCount());
}

}  // namespace eng
