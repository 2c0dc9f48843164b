#pragma once
// A tween prepared on an object: animates one property of its object (local position, local Euler
// rotation, local scale, or a colour) from `from` to `to`, in game time.
//
//   auto& door = fridgeDoor.addComponent<Tween>(
//       TweenSettings::rotation({0, 0, 0}, {0, -100, 0}, 0.6f).withEase(Ease::OutBack).withId("door"));
//   door.restart();         // from the start, playing
//   door.playBackwards();   // back towards the start from where it is now
//
// Playing state: a position on the tween's timeline (0 .. duration x loops), a direction and a
// playing flag, advanced every frame by the animation service in game time (after the behaviours'
// every-frame steps), so a tween stands still while the time scale is 0.
// - play(): forward from the current position. On a tween that already reached its end it does
//   nothing (the object stays at the end pose).
// - playBackwards(): towards the start from the current position; nothing at the start.
// - restart(): jumps to the start (pose applied at once), then plays forward, delay included.
// - rewind(): jumps to the start (pose applied at once) and stops.
// - pause(): stops where it is.
// - complete(): jumps to the end (pose applied at once) and stops.
// - restartById(object, id): restart() on every tween of that object whose id matches.
// A tween is never removed on completion: it can be replayed any number of times.
//
// The enabled flag gates it: while not live (disabled, or its object switched off) it neither
// advances nor writes its property; operations still change its state, and the resulting pose is
// written when it becomes live again. `delay` holds off a forward play that starts from the very
// start; backward plays have no delay. Loops: `loops` cycles (-1: forever), each one either starting
// over (Restart) or going back and forth (Yoyo, odd cycles run from `to` to `from`).
//
// Colour tweens hold the animated colour (currentColor()) and write it to every component of the
// object that implements ColorTarget, and to the object's Shape if it has one.
#include <string>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {

class GameObject;

enum class TweenProperty { Position, Rotation, Scale, Color };
enum class TweenLoop { Restart, Yoyo };

// What a tween animates and how; chainable for scene code.
struct TweenSettings {
    TweenProperty property = TweenProperty::Position;
    Vec4 from{0, 0, 0, 1};  // xyz for position, Euler degrees and scale; rgba for a colour
    Vec4 to{0, 0, 0, 1};
    float duration = 1;     // seconds of game time per cycle
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;          // cycles; -1 loops forever
    TweenLoop loopType = TweenLoop::Restart;
    std::string id;
    bool autoPlay = false;  // plays when the tween becomes live for the first time

    static TweenSettings position(Vec3 from, Vec3 to, float duration);
    static TweenSettings rotation(Vec3 fromEuler, Vec3 toEuler, float duration);
    static TweenSettings scale(Vec3 from, Vec3 to, float duration);
    static TweenSettings color(Color from, Color to, float duration);
    TweenSettings& withEase(Ease e) { ease = e; return *this; }
    TweenSettings& withDelay(float seconds) { delay = seconds; return *this; }
    TweenSettings& withLoops(int count, TweenLoop type = TweenLoop::Restart) { loops = count; loopType = type; return *this; }
    TweenSettings& withId(std::string value) { id = std::move(value); return *this; }
    TweenSettings& playingOnLoad() { autoPlay = true; return *this; }
};

class Tween : public ComponentOf<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenSettings s) : settings(std::move(s)) {}

    // The settings; changing them between plays is fine.
    TweenSettings settings;
    const std::string& id() const { return settings.id; }

    void play();
    void playBackwards();
    void restart();
    void rewind();
    void pause();
    void complete();
    // Restarts the tweens of `object` with that id; returns how many. Other tweens are untouched.
    static int restartById(GameObject& object, std::string_view id);

    bool isPlaying() const { return playing_.value; }
    bool isBackwards() const { return backwards_.value; }
    // At the end of the timeline (never for a tween that loops forever).
    bool isComplete() const;
    // Seconds into the timeline, delay not counted.
    double elapsed() const { return elapsed_.value; }
    // The property's value at the current position (xyz, or rgba for a colour).
    Vec4 value() const;
    Color currentColor() const { Vec4 v = value(); return {v.x, v.y, v.z, v.w}; }

protected:
    void onAttached() override;
    void onLive() override;
    void onFreed() override;

private:
    // Internal: one frame of `dt` game seconds; only the animation service advances it.
    friend class AnimationService;
    void advance(float dt);

    double total() const;
    void jumpToStart(bool playing);
    void applyNow();
    // Playing state is this component's own; a copy starts at the start, stopped.
    NoCopy<double> elapsed_;
    NoCopy<float> delayWaited_;
    NoCopy<bool> delayDone_;  // false: the delay still applies to a forward play from the start
    NoCopy<bool> playing_;
    NoCopy<bool> backwards_;
    NoCopy<bool> pendingApply_;
    NoCopy<bool> wasLive_;
};

}  // namespace eng
