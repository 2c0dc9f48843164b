// What the game sees of the engine: the bookkeeping that engine classes drive for each other stays out
// of reach (private, with the exact engine callers as friends). Checked when this file compiles; one
// member stands for each hidden block.
#include "engine/anim/SequencePlayer.h"
#include "engine/anim/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AndroidJava.h"
#include "engine/standins/AndroidStub.h"

namespace {

using namespace eng;

template <class E>
concept engineBookkeepingReachable = requires(E& e) { e.markLiveDirty(); };
template <class E>
concept clockWritable = requires(E& e) { e.clock().timeScale = 0; };
template <class T>
concept advancedFromOutside = requires(T& t) { t.advance(0.0f); };
template <class A>
concept audioNotesReachable = requires(A& a, AudioSource& s) { a.notePlay(s); };
template <class W>
concept physicsRecordsReachable = requires(W& w) { w.impl(); };
template <class O>
concept javaObjectsForgeable = requires { O::fromId(1); };
template <class S>
concept stubTableReachable = requires(S& s) { s.newObject("android.content.Intent"); };

static_assert(!engineBookkeepingReachable<Engine>);
static_assert(!clockWritable<Engine>);
static_assert(!advancedFromOutside<Tween>);
static_assert(!advancedFromOutside<SequencePlayer>);
static_assert(!audioNotesReachable<Audio>);
static_assert(!physicsRecordsReachable<PhysicsWorld>);
static_assert(!javaObjectsForgeable<AndroidJavaObject>);
static_assert(!stubTableReachable<AndroidStub>);

}  // namespace
