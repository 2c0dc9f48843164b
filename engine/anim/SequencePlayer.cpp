/*
 * Moves a clock along a timeline and writes the poses and on/off states it gives to the target
 * objects. AnimationService calls advance, which steps time_ and hands over to evaluate; setTime
 * and onLive reach evaluate too, but with force set, so on/off states are written again even if
 * unchanged. The key lists must stay sorted by time, as duration, sample and evaluate all rely on
 * it.
 */
#include "engine/anim/SequencePlayer.h"

#include <algorithm>

#include "engine/anim/AnimationService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

SequencePlayer::SequencePlayer(const SequencePlayer& other)
    : ComponentOf(other), poseTracks(other.poseTracks), activationTracks(other.activationTracks),
      time_(other.time_), duration_(other.duration_) {
    // A copy has written nothing yet, so its first evaluate must not skip a state that the
    // original had applied.
    for (auto& t : activationTracks) t.lastApplied = -1;
}

float SequencePlayer::duration() const {
    if (duration_ > 0) return duration_;
    float last = 0;
    for (auto& t : poseTracks)
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    for (auto& t : activationTracks)
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    return last;
}

void SequencePlayer::setTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, duration());
    if (isActiveAndEnabled()) evaluate(true);
}

PoseTrack& SequencePlayer::addPositionTrack(GameObject& target, std::vector<PoseKey> keys) {
    // A stable sort keeps keys with equal times in the order given, so the later one holds after
    // that time.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    poseTracks.push_back({Ref<GameObject>(target), PoseTrack::Channel::Position, std::move(keys)});
    // The reference points into the vector, so adding another track may leave it dangling.
    return poseTracks.back();
}

PoseTrack& SequencePlayer::addRotationTrack(GameObject& target, std::vector<PoseKey> keys) {
    PoseTrack& t = addPositionTrack(target, std::move(keys));
    t.channel = PoseTrack::Channel::Rotation;
    return t;
}

ActivationTrack& SequencePlayer::addActivationTrack(GameObject& target, std::vector<ActivationKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    activationTracks.push_back({Ref<GameObject>(target), std::move(keys), -1});
    return activationTracks.back();
}

namespace {
// Needs at least one key; evaluate skips empty tracks. The two early returns also ensure that next
// is neither the first key nor the end, so next - 1 is valid. With x = 10 at time 0 and x = 2 at
// time 4, t = 1 gives f = 0.25 and x = 8.
Vec3 sample(const std::vector<PoseKey>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const PoseKey& k) { return v < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0 ? (t - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}
}  // namespace

void SequencePlayer::evaluate(bool force) {
    for (auto& track : poseTracks) {
        GameObject* target = track.target.get();
        if (!target || target->isPendingDestroy() || track.keys.empty()) continue;
        const Vec3 v = sample(track.keys, time_);
        if (track.channel == PoseTrack::Channel::Position) target->transform().setLocalPosition(v);
        else target->transform().setLocalEulerAngles(v);
    }
    for (auto& track : activationTracks) {
        GameObject* target = track.target.get();
        if (!target || target->isPendingDestroy()) continue;
        int state = -1;
        for (auto& k : track.keys) {
            if (k.time > time_) break;
            state = k.active ? 1 : 0;
        }
        // With keys {0, true} and {9, false}, normal frames write once on reaching 0 and once on
        // reaching 9.
        if (state < 0 || (!force && state == track.lastApplied)) continue;
        track.lastApplied = state;
        target->setActive(state == 1);
    }
}

void SequencePlayer::advance(float dt) {
    if (!playing_.value) return;
    time_ = std::min(time_ + dt, duration());
    if (time_ >= duration()) playing_.value = false;
    evaluate(false);
}

void SequencePlayer::onAttached() { Engine::get().service<AnimationService>().add(*this); }

void SequencePlayer::onLive() {
    playing_.value = time_ < duration();
    evaluate(true);
}

void SequencePlayer::onNotLive() { playing_.value = false; }

void SequencePlayer::onFreed() {
    if (auto* s = Engine::get().findService<AnimationService>()) s->remove(*this);
}

}  // namespace eng
