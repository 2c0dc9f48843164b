#pragma once
// A sound emitter on an object: holds one clip at a time, with volume, mute and loop settings.
//
//   source.setClip(clips.coin);
//   source.play();          // from the beginning; cuts what this source played, also in the same frame
//   source.setMute(true);   // still "plays" (isPlaying() stays true), silently
//
// - play(): starts the clip from its beginning. A source plays one clip at a time, so a new play cuts
//   the previous one; two plays in the same frame leave only the second to be heard. Without a clip,
//   or while the source is not live (disabled, or its object is switched off), nothing plays.
// - stop(): ends the play. Switching the object off, disabling the source or destroying it stops it.
// - isPlaying(): true from play() until stop(), until the clip's length has passed in real time
//   (sounds go on while the game is paused), or for good with loop set or a clip of unknown length.
//   Muting does not change it.
// - playOnLoad: the source plays its clip when it becomes live for the first time (music).
// - Changing the clip while playing stops the old one (play() again to hear the new one).
// The sound output learns of every change at the end of the frame (see AudioMixer). Main thread only.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip, float volume = 1, bool loop = false, bool playOnLoad = false)
        : clip_(std::move(clip)), volume_(volume), loop_(loop), playOnLoad_(playOnLoad) {}

    const AudioClip& clip() const { return clip_; }
    void setClip(AudioClip clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    // Takes effect at the next play.
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnLoad() const { return playOnLoad_; }
    void setPlayOnLoad(bool playOnLoad) { playOnLoad_ = playOnLoad; }

    void play();
    void stop();
    bool isPlaying() const;
    // Real seconds since the current play began (0 when not playing).
    float playbackTime() const;

protected:
    void onLive() override;
    void onNotLive() override;
    void onFreed() override;

private:
    AudioClip clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnLoad_ = false;
    // Playback state belongs to this component only; a copy starts silent.
    NoCopy<bool> playing_;
    NoCopy<double> startedAt_;
    NoCopy<bool> wasLive_;
};

}  // namespace eng
