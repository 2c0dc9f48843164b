#pragma once
// A cut-scene player: a timeline of keyframe tracks, authored as data, played in game time.
//
//   auto& seq = timeline.addComponent<SequencePlayer>();
//   seq.setDuration(9.9f);
//   seq.addPositionTrack(truck, {{0, {10, 0, -40}}, {4, {2, 0, -40}}});
//   seq.addRotationTrack(camera, {{0, {10, 0, 0}}, {4, {10, 90, 0}}});
//   seq.addActivationTrack(truck, {{0, true}, {9, false}});
//   timeline.setActive(false) ... seq.setTime(0); seq.setEnabled(true);
//
// - Becoming live (the component enabled and its object active) plays from the current time: where
//   it was left, 0 at first. It stops when it stops being live, keeping its time.
// - Reaching the duration it stops there (it stays enabled; isFinished() is true) and holds the last
//   pose. setTime(0) rewinds; a later enable plays again from 0.
// - setTime() (clamped to 0..duration) shows the pose at that time at once when live.
// - Advanced in game time after the behaviours' every-frame steps: stands still at time scale 0.
//
// Tracks act on their target object's local pose. Position and rotation tracks (local position,
// local Euler angles in degrees) interpolate linearly between keys and hold the first/last key's
// value outside them. An activation track sets its target active as its last key at or before the
// current time says (before the first key it leaves the object alone); it writes only when that
// state changes, at an enable and at setTime, so game code may switch the object in between.
// A target that has been destroyed is skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

struct PoseKey {
    float time;
    Vec3 value;
};

struct PoseTrack {
    enum class Channel { Position, Rotation };
    Ref<GameObject> target;
    Channel channel = Channel::Position;
    std::vector<PoseKey> keys;  // by time
};

struct ActivationKey {
    float time;
    bool active;
};

struct ActivationTrack {
    Ref<GameObject> target;
    std::vector<ActivationKey> keys;  // by time
    int lastApplied = -1;              // -1 nothing written yet, else 0/1
};

class SequencePlayer : public ComponentOf<SequencePlayer> {
public:
    SequencePlayer() = default;
    SequencePlayer(const SequencePlayer& other);

    float time() const { return time_; }
    void setTime(float seconds);
    // The set duration, or the last key's time when none was set (<= 0).
    float duration() const;
    void setDuration(float seconds) { duration_ = seconds; }
    bool isPlaying() const { return playing_.value; }
    bool isFinished() const { return time_ >= duration(); }

    // Keys are sorted by time here.
    PoseTrack& addPositionTrack(GameObject& target, std::vector<PoseKey> keys);
    PoseTrack& addRotationTrack(GameObject& target, std::vector<PoseKey> keys);
    ActivationTrack& addActivationTrack(GameObject& target, std::vector<ActivationKey> keys);
    std::vector<PoseTrack> poseTracks;
    std::vector<ActivationTrack> activationTracks;

protected:
    void onAttached() override;
    void onLive() override;
    void onNotLive() override;
    void onFreed() override;

private:
    // Internal: one frame of `dt` game seconds; only the animation service advances it.
    friend class AnimationService;
    void advance(float dt);

    void evaluate(bool force);
    float time_ = 0;
    float duration_ = 0;
    NoCopy<bool> playing_;
};

}  // namespace eng
