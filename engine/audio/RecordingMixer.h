#pragma once
// The headless mixer: records, frame by frame, what would be heard. Tests read it through
// eng::audio().recording().
//
//   auto& rec = *eng::audio().recording();
//   rec.heardInFrame(Time::frameCount())   // plays that sound this frame (not muted, volume > 0)
//   rec.plays()                            // every play delivered, muted ones included
//
// Since the audio service delivers at most one play per source and frame (the last), "two effects
// on one source in one frame" shows up here as one play, of the second clip.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace eng {

class RecordingMixer : public AudioMixer {
public:
    enum class Kind { Play, Stop, Volume, Mute, Release };
    struct Event {
        Kind kind = Kind::Play;
        uint64_t frame = 0;
        ObjectId source;
        std::string sourceName;  // the name the source had at its last play (empty before any)
        std::string clip;        // Play only
        float volume = 1;        // Play and Volume
        bool muted = false;      // Play and Mute
        bool loop = false;       // Play only
        // A play that makes sound: not muted and louder than 0.
        bool audible() const { return kind == Kind::Play && !muted && volume > 0; }
    };

    void play(const AudioPlayback& playback) override;
    void stop(ObjectId source) override;
    void setVolume(ObjectId source, float volume) override;
    void setMute(ObjectId source, bool muted) override;
    void release(ObjectId source) override;
    void endFrame(uint64_t frame) override { lastFrame_ = frame; }

    // Everything received, in order.
    const std::vector<Event>& events() const { return events_; }
    // Every play (muted ones included), optionally only those of the sources with that object name.
    std::vector<Event> plays(std::string_view sourceName = {}) const;
    // The audible plays.
    std::vector<Event> heard() const;
    std::vector<Event> heardInFrame(uint64_t frame) const;
    // The frame of the last delivery (0 before any frame ended).
    uint64_t lastFrame() const { return lastFrame_; }
    void clear() { events_.clear(); }

private:
    Event& add(Kind kind, ObjectId source);
    std::string nameOf(ObjectId source) const;
    std::vector<Event> events_;
    uint64_t lastFrame_ = 0;
};

}  // namespace eng
