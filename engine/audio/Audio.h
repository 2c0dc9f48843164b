#pragma once
// The audio service: owns the current sound output (AudioMixer) and hands it, at the end of every
// frame, what the audio sources did during the frame.
//
// Headless (the default) the output is a RecordingMixer, readable through recording(). The desktop
// host installs its own with setMixer() at start-up. Engine::reset() discards the service, so a test
// starts with a fresh, empty recording.
//
//   eng::audio().recording()->heardInFrame(eng::Time::frameCount());
//   eng::audio().setMixer(std::make_unique<HostMixer>());   // host
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Service.h"

namespace eng {

class AudioSource;

class Audio : public Service {
public:
    Audio();
    ~Audio() override;

    AudioMixer& mixer() { return *mixer_; }
    // Replaces the output; changes still pending for this frame go to the new one. Null restores a
    // fresh RecordingMixer.
    void setMixer(std::unique_ptr<AudioMixer> mixer);
    // The current output when it is a RecordingMixer, else nullptr.
    RecordingMixer* recording();

    int serviceOrder() const override { return service_order::Audio; }
    // Delivers the frame's changes (step 6 of the frame).
    void onEndOfFrame() override;
    // Delivers pending changes now (tests that play outside a frame).
    void flush();

private:
    // Internal: AudioSource alone reports its changes (game code plays through AudioSource).
    friend class AudioSource;
    void notePlay(AudioSource& source);
    void noteStop(AudioSource& source);
    void noteVolume(AudioSource& source);
    void noteMute(AudioSource& source);
    void noteReleased(AudioSource& source);

    struct Pending {
        ObjectId source;
        bool play = false;
        AudioPlayback playback;
        bool stop = false;
        bool volume = false;
        float volumeValue = 1;
        bool mute = false;
        bool muteValue = false;
        bool release = false;
    };
    Pending& pending(AudioSource& source);
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<Pending> pending_;  // in the order the sources first changed this frame
};

// The engine's audio service.
Audio& audio();

}  // namespace eng
