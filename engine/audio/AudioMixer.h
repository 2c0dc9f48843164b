#pragma once
// What the audio service hands to the sound output: per source, the plays, stops, volume and mute
// changes of one frame, delivered at the end of that frame (after destruction took effect).
//
// The desktop host implements this over its audio device; headless runs use RecordingMixer. Every
// call comes on the main thread. A source is named by its object id (stable while it lives) and
// carries its object's name for logs. Per source and frame the mixer receives at most one play: a
// source that was played twice in a frame reaches the mixer only with its last clip, so the first
// is never heard. A muted source still receives its plays (with `muted` set) and goes on "playing"
// silently, so unmuting lets the rest of the sound be heard.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

namespace eng {

struct AudioPlayback {
    ObjectId source;
    std::string sourceName;
    AudioClip clip;
    float volume = 1;  // 0..1
    bool muted = false;
    bool loop = false;
};

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // Start `playback.clip` from its beginning on that source, cutting whatever the source played.
    virtual void play(const AudioPlayback& playback) = 0;
    // Silence the source (nothing happens if it plays nothing).
    virtual void stop(ObjectId source) = 0;
    // Changes to a source that may be playing (also sent for a source that plays nothing).
    virtual void setVolume(ObjectId source, float volume) = 0;
    virtual void setMute(ObjectId source, bool muted) = 0;
    // The source's object or component is gone: forget it (after a stop, if it was playing).
    virtual void release(ObjectId source) {}
    // Called once per frame after that frame's changes, with the frame number (Time::frameCount()).
    virtual void endFrame(uint64_t frame) {}
};

}  // namespace eng
