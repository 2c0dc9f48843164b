/*
 * Appends one event to a single list for each play, stop, volume, mute or release call, and
 * answers queries by copying the matching events out of it. Only plays carry a name, so add()
 * fills in the one from the source's latest recorded play.
 */
#include "engine/audio/RecordingMixer.h"

#include "engine/core/Time.h"

namespace eng {

// Searches from the newest event back, so the latest play decides. After clear() the name is empty
// until the source plays again.
std::string RecordingMixer::nameOf(ObjectId source) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->source == source && it->kind == Kind::Play) return it->sourceName;
    return {};
}

RecordingMixer::Event& RecordingMixer::add(Kind kind, ObjectId source) {
    Event e;
    e.kind = kind;
    e.frame = Time::frameCount();
    e.source = source;
    e.sourceName = nameOf(source);
    events_.push_back(std::move(e));
    return events_.back();
}

void RecordingMixer::play(const AudioPlayback& playback) {
    // The reference points into events_ and holds only until the next add(), which may move the
    // list.
    Event& e = add(Kind::Play, playback.source);
    e.sourceName = playback.sourceName;
    e.clip = playback.clip.name();
    e.volume = playback.volume;
    e.muted = playback.muted;
    e.loop = playback.loop;
}

void RecordingMixer::stop(ObjectId source) { add(Kind::Stop, source); }
void RecordingMixer::setVolume(ObjectId source, float volume) { add(Kind::Volume, source).volume = volume; }
void RecordingMixer::setMute(ObjectId source, bool muted) { add(Kind::Mute, source).muted = muted; }
void RecordingMixer::release(ObjectId source) { add(Kind::Release, source); }

std::vector<RecordingMixer::Event> RecordingMixer::plays(std::string_view sourceName) const {
    std::vector<Event> out;
    for (auto& e : events_)
        if (e.kind == Kind::Play && (sourceName.empty() || e.sourceName == sourceName)) out.push_back(e);
    return out;
}

std::vector<RecordingMixer::Event> RecordingMixer::heard() const {
    std::vector<Event> out;
    // A play is judged by its own values: one that began muted stays out even if an unmute
    // follows.
    for (auto& e : events_)
        if (e.audible()) out.push_back(e);
    return out;
}

std::vector<RecordingMixer::Event> RecordingMixer::heardInFrame(uint64_t frame) const {
    std::vector<Event> out;
    for (auto& e : events_)
        if (e.audible() && e.frame == frame) out.push_back(e);
    return out;
}

}  // namespace eng
