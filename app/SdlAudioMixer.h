#pragma once
// The engine's sound output over SDL2_mixer: the clips the game names are made by ClipSynth on a
// worker thread started when the device opens (the music first: it starts with the scene), so the
// first frame does not wait for them; a play of a clip not made yet waits for that clip alone. Made
// clips are kept in a cache file (ClipCache) that later starts read instead. Each audio source plays
// on a mixer channel of its own while it sounds.
//
// Without a sound device (open() fails, e.g. no card, or SDL_AUDIODRIVER=dummy with no output) the
// mixer stays closed and every call does nothing, so the game runs silently.
#include <SDL2/SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace host {

class SdlAudioMixer : public eng::AudioMixer {
public:
    SdlAudioMixer() = default;
    ~SdlAudioMixer() override;

    // Starts SDL audio and SDL_mixer and the making of every clip, read from `cacheFile` when it
    // holds them (none: always made). False (with the reason) when there is no usable device; the
    // mixer then stays silent.
    bool open(std::string& error, const std::filesystem::path& cacheFile = {});
    bool isOpen() const { return open_; }
    void close();

    void play(const eng::AudioPlayback& playback) override;
    void stop(eng::ObjectId source) override;
    void setVolume(eng::ObjectId source, float volume) override;
    void setMute(eng::ObjectId source, bool muted) override;
    void release(eng::ObjectId source) override;

    // Which clip name a play of `name` sounds: the clip itself when the host makes it; a name with
    // "music" in it (any case) gets the music loop; otherwise none (empty).
    static std::string resolveClipName(const std::string& name);

private:
    struct Clip {
        std::string name;
        std::vector<int16_t> samples;  // device format: interleaved 16-bit; written by the worker
        bool made = false;             // under clipsMutex_
        Mix_Chunk* chunk = nullptr;    // main thread only, on first use
    };
    struct Voice {
        int channel = -1;
        float volume = 1;
        bool muted = false;
    };
    void makeClips(std::stop_token stop, const std::filesystem::path& cacheFile);
    Clip* clip(const std::string& name);
    // The channel the source plays on, or -1 when it plays nothing (any more).
    int channelOf(uint64_t source) const;
    void applyVolume(const Voice& voice) const;

    bool open_ = false;
    bool startedAudio_ = false;
    int frequency_ = 44100;
    int channels_ = 2;
    std::vector<std::unique_ptr<Clip>> clips_;  // in the order they are made
    std::mutex clipsMutex_;
    std::condition_variable clipMade_;
    std::jthread maker_;
    std::map<uint64_t, Voice> voices_;
    std::vector<uint64_t> channelOwner_;  // source key per mixer channel
    std::set<std::string> warned_;
};

}  // namespace host
