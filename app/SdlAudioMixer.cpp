/*
 * Turns play requests into SDL_mixer channels, with the samples prepared by a worker thread.
 * open() settles the device format, fills the clip list and starts makeClips(); play() finds a
 * clip, waits for it if need be, and notes which source took which channel. Later calls for a
 * source go through channelOf(), which checks that note, because channels are reused once a sound
 * ends. Samples are handed over under clipsMutex_, while voices_ and channelOwner_ have no lock,
 * so the playback calls belong on one thread.
 */
#include "app/SdlAudioMixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "app/ClipCache.h"
#include "app/ClipSynth.h"
#include "engine/core/Log.h"

namespace host {
namespace {
constexpr int kChannels = 32;
}

SdlAudioMixer::~SdlAudioMixer() { close(); }

bool SdlAudioMixer::open(std::string& error, const std::filesystem::path& cacheFile) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // Set before the device is opened, so that close() on the failure paths below also shuts the
    // subsystem down.
    startedAudio_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        close();
        return false;
    }
    Uint16 format = 0;
    // The device's actual rate and channel count replace the defaults here, and the worker makes
    // the clips to fit them.
    if (!Mix_QuerySpec(&frequency_, &format, &channels_) || format != AUDIO_S16SYS || channels_ < 1) {
        error = "the audio device does not take 16-bit samples";
        close();
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
    clips_.clear();
    auto add = [&](const std::string& name) {
        clips_.push_back(std::make_unique<Clip>());
        clips_.back()->name = name;
    };
    // The list is complete before the worker starts and keeps its size until close() has joined
    // it, so both threads may walk it without the lock.
    add(std::string(kMusicClip));
    for (const std::string& name : synthClipNames())
        if (name != kMusicClip) add(name);
    maker_ = std::jthread([this, cacheFile](std::stop_token stop) { makeClips(stop, cacheFile); });
    return true;
}

void SdlAudioMixer::makeClips(std::stop_token stop, const std::filesystem::path& cacheFile) {
    const std::string& version = programBuildId();
    const bool useCache = !cacheFile.empty() && !version.empty();
    ClipSamples kept;
    const bool cached = useCache && readClipCache(cacheFile, version, frequency_, synthClipNames(), kept);
    ClipSamples made;
    for (auto& c : clips_) {
        // Leaving here also skips the cache write at the end, so a partial set of clips is not
        // saved.
        if (stop.stop_requested()) return;
        std::vector<int16_t> mono;
        if (cached) {
            mono = std::move(kept[c->name]);
        } else {
            mono = synthesizeClip(c->name, frequency_).samples;
            if (useCache) made[c->name] = mono;
        }
        // Each mono sample is repeated for every channel: in stereo, sample 5 lands at 10 and 11.
        std::vector<int16_t> samples(mono.size() * size_t(channels_));
        for (size_t i = 0; i < mono.size(); ++i)
            for (int ch = 0; ch < channels_; ++ch) samples[i * size_t(channels_) + size_t(ch)] = mono[i];
        {
            // Samples and flag change together under the lock, so a waiter that sees made also
            // sees the finished samples.
            std::lock_guard lock(clipsMutex_);
            c->samples = std::move(samples);
            c->made = true;
        }
        clipMade_.notify_all();
    }
    if (useCache && !cached) writeClipCache(cacheFile, version, frequency_, made);
}

// The order matters: the worker is joined before clips_ goes, and the channels are halted before
// their chunks are freed. Each step checks its own flag, so a second call, or one after a
// half-finished open(), does no harm.
void SdlAudioMixer::close() {
    if (maker_.joinable()) {
        maker_.request_stop();
        maker_.join();
    }
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& c : clips_)
            if (c->chunk) Mix_FreeChunk(c->chunk);
        clips_.clear();
        Mix_CloseAudio();
    }
    open_ = false;
    voices_.clear();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio_ = false;
}

// An exact name wins. Otherwise "BossMusic", say, is lowered to "bossmusic", contains "music" and
// yields the music clip.
std::string SdlAudioMixer::resolveClipName(const std::string& name) {
    const auto& names = synthClipNames();
    if (std::find(names.begin(), names.end(), name) != names.end()) return name;
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find("music") != std::string::npos) return std::string(kMusicClip);
    return {};
}

SdlAudioMixer::Clip* SdlAudioMixer::clip(const std::string& name) {
    const std::string resolved = resolveClipName(name);
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const auto& c) { return c->name == resolved; });
    Clip* c = it == clips_.end() ? nullptr : it->get();
    if (c && !c->chunk) {
        std::unique_lock lock(clipsMutex_);
        // The predicate is tested before sleeping, so a clip made earlier returns at once.
        clipMade_.wait(lock, [c] { return c->made; });
        // The chunk points into c->samples without copying, so that vector must stay unchanged
        // until the chunk is freed.
        c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->samples.data()),
                                     Uint32(c->samples.size() * sizeof(int16_t)));
    }
    if (c && c->chunk) return c;
    // The set lets each missing name be logged once, however often it is played.
    if (warned_.insert(name).second) eng::log::warning("No sound is made for the clip \"" + name + "\"");
    return nullptr;
}

int SdlAudioMixer::channelOf(uint64_t source) const {
    auto it = voices_.find(source);
    if (it == voices_.end() || it->second.channel < 0) return -1;
    const int ch = it->second.channel;
    // The channel may have finished and been handed to another source since.
    if (channelOwner_[size_t(ch)] != source || !Mix_Playing(ch)) return -1;
    return ch;
}

void SdlAudioMixer::applyVolume(const Voice& v) const {
    // Muting leaves v.volume alone, so unmuting brings the old level back; 0.5 becomes 64 of
    // SDL_mixer's 128.
    if (v.channel >= 0) Mix_Volume(v.channel, v.muted ? 0 : int(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioMixer::play(const eng::AudioPlayback& playback) {
    if (!open_) return;
    const uint64_t key = playback.source.key();
    if (int ch = channelOf(key); ch >= 0) Mix_HaltChannel(ch);
    Voice& v = voices_[key];
    // Cleared before the early returns below, so a play that fails leaves no stale channel behind.
    v.channel = -1;
    v.volume = playback.volume;
    v.muted = playback.muted;
    Clip* c = clip(playback.clip.name());
    if (!c) return;
    // Muted sources still play, silently, so unmuting lets the rest be heard.
    const int ch = Mix_PlayChannel(-1, c->chunk, playback.loop ? -1 : 0);
    if (ch < 0) return;  // every channel busy: this sound is dropped
    channelOwner_[size_t(ch)] = key;
    v.channel = ch;
    applyVolume(v);
}

void SdlAudioMixer::stop(eng::ObjectId source) {
    if (!open_) return;
    if (int ch = channelOf(source.key()); ch >= 0) Mix_HaltChannel(ch);
    auto it = voices_.find(source.key());
    if (it != voices_.end()) it->second.channel = -1;
}

void SdlAudioMixer::setVolume(eng::ObjectId source, float volume) {
    if (!open_) return;
    // Creates an entry for a source not heard yet; its next play() overwrites the volume and the
    // mute flag.
    Voice& v = voices_[source.key()];
    v.volume = volume;
    v.channel = channelOf(source.key());
    applyVolume(v);
}

void SdlAudioMixer::setMute(eng::ObjectId source, bool muted) {
    if (!open_) return;
    Voice& v = voices_[source.key()];
    v.muted = muted;
    v.channel = channelOf(source.key());
    applyVolume(v);
}

void SdlAudioMixer::release(eng::ObjectId source) {
    // Must come before the erase, since stop() finds the channel through the voice entry.
    stop(source);
    voices_.erase(source.key());
}

}  // namespace host
