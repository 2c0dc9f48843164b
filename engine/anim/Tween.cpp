/*
 * Runs a clock, elapsed_, over the tween's whole timeline and turns it into a property value.
 * Calls that move the clock, advance among them, finish with applyNow, which writes what value()
 * works out; play, playBackwards and pause change only flags. While the tween is not live,
 * applyNow just marks pendingApply_, and onLive does the write later. The tween is in
 * AnimationService's list from onAttached until onFreed.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationService.h"
#include "engine/anim/ColorTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Shape.h"

namespace eng {

namespace {
// Keeps value() from dividing by zero: a duration of 0 or less counts as this long, so such a
// tween ends almost at once.
constexpr float kMinDuration = 1e-6f;
Vec4 vec(Vec3 v) { return {v.x, v.y, v.z, 1}; }
}  // namespace

TweenSettings TweenSettings::position(Vec3 from, Vec3 to, float duration) {
    TweenSettings s;
    s.property = TweenProperty::Position;
    s.from = vec(from);
    s.to = vec(to);
    s.duration = duration;
    return s;
}

// Each Euler angle is interpolated on its own, with no search for the shortest way round: from 0
// to 350 turns through 350 degrees, not back by 10.
TweenSettings TweenSettings::rotation(Vec3 fromEuler, Vec3 toEuler, float duration) {
    TweenSettings s = position(fromEuler, toEuler, duration);
    s.property = TweenProperty::Rotation;
    return s;
}

TweenSettings TweenSettings::scale(Vec3 from, Vec3 to, float duration) {
    TweenSettings s = position(from, to, duration);
    s.property = TweenProperty::Scale;
    return s;
}

TweenSettings TweenSettings::color(Color from, Color to, float duration) {
    TweenSettings s;
    s.property = TweenProperty::Color;
    s.from = {from.r, from.g, from.b, from.a};
    s.to = {to.r, to.g, to.b, to.a};
    s.duration = duration;
    return s;
}

double Tween::total() const {
    // With an infinite length, the end test in advance never stops an endless tween. Below, a
    // loops value of 0 counts as one cycle.
    if (settings.loops < 0) return std::numeric_limits<double>::infinity();
    return double(std::max(settings.duration, kMinDuration)) * std::max(settings.loops, 1);
}

bool Tween::isComplete() const { return settings.loops >= 0 && elapsed_.value >= total(); }

Vec4 Tween::value() const {
    const double d = std::max(settings.duration, kMinDuration);
    const double e = elapsed_.value;
    double cycle, local;
    // The end needs its own case. For one cycle of 2 s at elapsed 2, the division below would give
    // cycle 1 and local 0, which is the start pose; here it is cycle 0 and local 2, so t = 1.
    if (isComplete()) {
        cycle = std::max(settings.loops, 1) - 1;
        local = d;
    } else {
        cycle = std::floor(e / d);
        local = e - cycle * d;
    }
    const float t = float(local / d);
    // Cycles count from 0. With Yoyo and a duration of 2, elapsed 2.5 is cycle 1 with t = 0.25, so
    // the curve is read at 0.75: the way back retraces the way out.
    const bool reversed = settings.loopType == TweenLoop::Yoyo && std::fmod(cycle, 2.0) == 1.0;
    const float p = reversed ? applyEase(settings.ease, 1 - t) : applyEase(settings.ease, t);
    return settings.from + (settings.to - settings.from) * p;
}

void Tween::play() {
    if (isComplete()) return;
    backwards_.value = false;
    playing_.value = true;
}

void Tween::playBackwards() {
    if (elapsed_.value <= 0) return;
    backwards_.value = true;
    playing_.value = true;
}

void Tween::jumpToStart(bool playing) {
    elapsed_.value = 0;
    delayWaited_.value = 0;
    delayDone_.value = false;
    backwards_.value = false;
    playing_.value = playing;
    applyNow();
}

void Tween::restart() { jumpToStart(true); }
void Tween::rewind() { jumpToStart(false); }

void Tween::pause() { playing_.value = false; }

void Tween::complete() {
    if (settings.loops < 0) return;
    // The end pose is not always `to`: with Yoyo and an even number of loops, the last cycle
    // finishes at `from`.
    elapsed_.value = total();
    playing_.value = false;
    applyNow();
}

int Tween::restartById(GameObject& object, std::string_view id) {
    int n = 0;
    for (Tween* t : object.getComponents<Tween>())
        if (t->settings.id == id) {
            t->restart();
            ++n;
        }
    return n;
}

void Tween::advance(float dt) {
    if (!playing_.value) return;
    double step = dt;
    if (backwards_.value) {
        elapsed_.value -= step;
        if (elapsed_.value <= 0) {
            elapsed_.value = 0;
            playing_.value = false;
        }
    } else {
        if (elapsed_.value <= 0 && !delayDone_.value && settings.delay > 0) {
            delayWaited_.value += dt;
            if (delayWaited_.value < settings.delay) return;
            // Only the time beyond the delay moves the clock, so the start does not depend on
            // frame length. With a delay of 0.5 and frames of 0.2, the third frame has waited 0.6
            // and moves the tween by 0.1.
            step = delayWaited_.value - settings.delay;
        }
        delayDone_.value = true;
        elapsed_.value += step;
        if (elapsed_.value >= total()) {
            elapsed_.value = total();
            playing_.value = false;
        }
    }
    applyNow();
}

void Tween::applyNow() {
    if (!isActiveAndEnabled()) {
        pendingApply_.value = true;
        return;
    }
    pendingApply_.value = false;
    const Vec4 v = value();
    Transform& t = transform();
    switch (settings.property) {
        case TweenProperty::Position: t.setLocalPosition(Vec3(v)); break;
        case TweenProperty::Rotation: t.setLocalEulerAngles(Vec3(v)); break;
        case TweenProperty::Scale: t.setLocalScale(Vec3(v)); break;
        case TweenProperty::Color: {
            const Color c{v.x, v.y, v.z, v.w};
            for (auto& comp : gameObject().components())
                if (auto* target = dynamic_cast<ColorTarget*>(comp.get())) target->setAnimatedColor(c);
            if (Shape* shape = gameObject().getComponent<Shape>()) shape->color = c;
            break;
        }
    }
}

void Tween::onAttached() { Engine::get().service<AnimationService>().add(*this); }

void Tween::onLive() {
    if (!wasLive_.value) {
        wasLive_.value = true;
        if (settings.autoPlay) play();
    }
    if (pendingApply_.value) applyNow();
}

void Tween::onFreed() {
    if (auto* s = Engine::get().findService<AnimationService>()) s->remove(*this);
}

}  // namespace eng
