/*
 * Runs coroutines and delayed calls on Host components and checks in which frame, and in which
 * order, they continue. A routine runs up to its first wait inside startRoutine(), and the
 * scheduler resumes it during later frames until it ends or its owner is switched off or
 * destroyed. The routines push names into a trace or a shared vector, which the tests compare as a
 * whole. Posting work from another thread to the main one is covered at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineInternals.h"
#include "engine/core/Invoke.h"
#include "engine/core/Scheduler.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <thread>

using namespace eng;

namespace {

struct Host : BehaviourOf<Host> {
    std::vector<std::string> trace;
    int fired = 0;
    void Fire() { ++fired; }

    // The name is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference to the caller's temporary would dangle by then.
    Routine timed(std::string name, float seconds) {
        trace.push_back(name + " begin");
        co_await WaitSeconds{seconds};
        trace.push_back(name + " end");
    }
    Routine real(float seconds) {
        trace.push_back("real begin");
        co_await WaitRealSeconds{seconds};
        trace.push_back("real end");
    }
    Routine outer() {
        trace.push_back("outer begin");
        // Awaiting a routine starts it right here and continues once it has ended, so "inner
        // begin" directly follows "outer begin".
        co_await timed("inner", 0.1f);
        trace.push_back("outer end");
    }
    // The flag is read again on later frames, so it has to outlive the routine.
    Routine until(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        trace.push_back("until done");
    }
    // Writes to a shared trace, so routines of several owners show their order.
    Routine step(std::vector<std::string>* out, std::string name, int frames) {
        // With frames = 2 this writes name0 at the start, name1 one frame later and the end line
        // two frames after the start.
        for (int i = 0; i < frames; ++i) {
            out->push_back(name + std::to_string(i));
            co_await NextFrame{};
        }
        out->push_back(name + " end");
    }
    Routine waitThen(std::vector<std::string>* out, std::string name, float seconds, bool real) {
        if (real) co_await WaitRealSeconds{seconds};
        else co_await WaitSeconds{seconds};
        out->push_back(name);
    }
    Routine untilThen(std::vector<std::string>* out, std::string name, const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        out->push_back(name);
    }
    // Started in frame 0 it writes inner0, then inner1 in frame 1, "inner end" and "outer"
    // together in frame 2, and "outer end" in frame 3.
    Routine nested(std::vector<std::string>* out) {
        co_await step(out, "inner", 2);
        out->push_back("outer");
        co_await NextFrame{};
        out->push_back("outer end");
    }
    // Switches its own owner off (at once or a frame later), then waits as if it went on.
    Routine switchSelfOff(std::vector<std::string>* out, bool later) {
        if (later) co_await NextFrame{};
        out->push_back("off");
        // Ends this routine while it is still running: the segment carries on to its next wait and
        // is not resumed, so "resumed" must not appear in any expected list.
        gameObject().setActive(false);
        co_await NextFrame{};
        out->push_back("resumed");
    }
    // Starts a routine of its own, then switches `other` off, ending its routines mid-frame.
    Routine spawnAndSwitchOff(std::vector<std::string>* out, Host* other) {
        co_await NextFrame{};
        out->push_back("spawner");
        // Starting comes before the switch-off, so the new routine's first line is written ahead
        // of anything the switch-off causes.
        startRoutine(step(out, "spawned", 1));
        other->gameObject().setActive(false);
        co_await NextFrame{};
        out->push_back("spawner end");
    }
};
// Initialised before the tests run, so that invoke() can find Fire by its name.
const bool registered = registerInvokable<Host>({{"Fire", &Host::Fire}});

class RoutineTest : public testsupport::EngineTest {
protected:
    Host& host() {
        // Made on first use. The plain pointer is not reset, so host() can't be called again once
        // a test has destroyed the host and run a frame.
        if (!host_) host_ = &createObject("host").addComponent<Host>();
        return *host_;
    }
    Host* host_ = nullptr;
};

TEST_F(RoutineTest, FirstSegmentRunsInsideStartAndTwoRunsEndOnTheirOwnWaits) {
    Host& h = host();
    h.startRoutine(h.timed("a", 0.1f));
    EXPECT_EQ(h.trace, (std::vector<std::string>{"a begin"}));
    frames(2);
    h.startRoutine(h.timed("b", 0.1f));
    // Five frames after its start a has waited its 0.1 s. The second run began at frame 2 and
    // therefore ends at frame 7.
    frames(3);  // a: 0.1 s after its start
    EXPECT_EQ(h.trace, (std::vector<std::string>{"a begin", "b begin", "a end"}));
    frames(2);
    EXPECT_EQ(h.trace.back(), "b end");
}

TEST_F(RoutineTest, GameTimeStandsStillWhilePausedButRealTimeGoesOn) {
    Host& h = host();
    h.startRoutine(h.timed("game", 0.5f));
    h.startRoutine(h.real(0.5f));
    Time::setTimeScale(0);
    // Forty frames are 0.8 s of real time, enough for the 0.5 s real wait, while the game clock
    // doesn't move.
    frames(40);
    EXPECT_EQ(h.trace, (std::vector<std::string>{"game begin", "real begin", "real end"}));
    Time::setTimeScale(1);
    // 0.5 s of game time takes 25 frames; one is spare.
    frames(26);
    EXPECT_EQ(h.trace.back(), "game end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndAndConditionThatHoldsDoesNotWait) {
    Host& h = host();
    h.startRoutine(h.outer());
    EXPECT_EQ(h.trace, (std::vector<std::string>{"outer begin", "inner begin"}));
    frames(6);
    EXPECT_EQ(h.trace, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
    bool flag = true;
    h.startRoutine(h.until(&flag));
    // The condition already holds, so the routine ends inside startRoutine() without a frame.
    EXPECT_EQ(h.trace.back(), "until done");
    flag = false;
    h.startRoutine(h.until(&flag));
    frames(3);
    // Four lines from the nested run plus one "until done"; the second wait has added nothing yet.
    EXPECT_EQ(h.trace.size(), 5u);
    flag = true;
    frames(1);
    EXPECT_EQ(h.trace.size(), 6u);
}

// Due routines of all kinds resume by due time, then by scheduling order; one started mid-frame runs its
// first segment at once and waits for the next frame; one switched off mid-frame does not resume.
TEST_F(RoutineTest, MixedWaitsResumeByDueTimeThenSchedulingOrder) {
    Host& a = host();
    Host& b = createObject("other").addComponent<Host>();
    std::vector<std::string> out;
    bool flag = false;
    a.startRoutine(a.step(&out, "a", 3));
    b.startRoutine(b.waitThen(&out, "b-real", 0, true));
    a.startRoutine(a.untilThen(&out, "a-until", &flag));
    b.startRoutine(b.step(&out, "b", 3));
    a.startRoutine(a.waitThen(&out, "a-game", 0, false));
    a.startRoutine(a.spawnAndSwitchOff(&out, &b));
    // Due at 0.001 s of game time, thus after a-game, which is due at 0, but still within the
    // first frame.
    b.startRoutine(b.waitThen(&out, "b-game", 0.001f, false));
    flag = true;
    frames(4);
    // The starts write a0 and b0. Frame 1 first resumes the two game-time waits by due time, then
    // the others in the order they were started: a, b-real, a-until, b and the spawner. The
    // spawner then switches b's owner off, so b2 never comes. Frame 2 gives a2, "spawned end" and
    // "spawner end", and frame 3 "a end".
    EXPECT_EQ(out, (std::vector<std::string>{"a0", "b0", "a-game", "b-game", "a1", "b-real", "a-until", "b1",
                                             "spawner", "spawned0", "a2", "spawned end", "spawner end", "a end"}));
}

// Frames in which only next-frame waits are due: a routine started mid-frame keeps its place among the
// others, one switched off before its turn does not resume, and a new run (on a freed record) resumes once.
TEST_F(RoutineTest, NextFrameWaitsKeepSchedulingOrderAsSegmentsStartAndEndRoutines) {
    Host& a = host();
    Host& b = createObject("other").addComponent<Host>();
    std::vector<std::string> out;
    a.startRoutine(a.step(&out, "a", 3));
    a.startRoutine(a.nested(&out));
    a.startRoutine(a.spawnAndSwitchOff(&out, &b));
    RoutineHandle late = b.startRoutine(b.step(&out, "b", 3));
    frames(1);
    // b waited behind the spawner in the queue, so it was ended before its turn and b1 is missing
    // from the list.
    EXPECT_FALSE(late.running());
    frames(1);
    // Started between frames 2 and 3: c0 is written at once, and "c end" comes last in frame 3,
    // behind the routines that were already waiting.
    a.startRoutine(a.step(&out, "c", 1));
    frames(2);
    EXPECT_EQ(out, (std::vector<std::string>{"a0", "inner0", "b0", "a1", "inner1", "spawner", "spawned0", "a2",
                                             "inner end", "outer", "spawned end", "spawner end", "c0", "a end",
                                             "outer end", "c end"}));
    // Neither ended nor cancelled routines may leave a record behind in the scheduler.
    EXPECT_EQ(eng::detail::EngineInternals::scheduler().routineCount(), 0u);
}

// A routine that switches its own owner off ends there, whether in its first segment or in a frame's.
TEST_F(RoutineTest, RoutineSwitchingItsOwnerOffNeverResumes) {
    Host& h = host();
    Host& other = createObject("other").addComponent<Host>();
    std::vector<std::string> out;
    for (bool later : {false, true}) {
        // The previous pass left the host switched off, and an inactive owner can't start
        // routines.
        h.gameObject().setActive(true);
        other.startRoutine(other.step(&out, "o", 2));
        RoutineHandle r = h.startRoutine(h.switchSelfOff(&out, later));
        frames(3);
        EXPECT_FALSE(r.running());
        EXPECT_EQ(eng::detail::EngineInternals::scheduler().routineCount(), 0u);
    }
    // In the first pass "off" is written during the start, before any frame. In the second it
    // comes in frame 1, after o1, because the other routine was started first.
    EXPECT_EQ(out, (std::vector<std::string>{"o0", "off", "o1", "o end", "o0", "o1", "off", "o end"}));
}

TEST_F(RoutineTest, OwnerDestroyedOrSwitchedOffEndsRoutines) {
    Host& h = host();
    RoutineHandle r = h.startRoutine(h.timed("x", 0.1f));
    h.invoke("Fire", 0.1f);
    EXPECT_TRUE(r.running());
    h.gameObject().setActive(false);
    EXPECT_FALSE(r.running());
    frames(10);
    EXPECT_EQ(h.fired, 1) << "a delayed call still fires on a switched-off owner";
    h.gameObject().setActive(true);
    h.invoke("Fire", 0.1f);
    r = h.startRoutine(h.timed("y", 0.1f));
    // The host is freed at the end of the coming frame, so from then on the test may only look at
    // this handle and not at h.
    Ref<Host> ref = h;
    destroy(h.gameObject());
    EXPECT_FALSE(r.running());
    frames(10);
    EXPECT_FALSE(ref);
    // fired can no longer be read, so the scheduler's count shows that the pending call was
    // dropped along with its owner.
    EXPECT_EQ(eng::detail::EngineInternals::scheduler().pendingCallCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveOwnerIsRefused) {
    Host& h = host();
    h.gameObject().setActive(false);
    RoutineHandle r = h.startRoutine(h.timed("no", 0.1f));
    EXPECT_FALSE(r.running());
    // Calling timed() only creates the routine; its body runs when it is started, so a refused
    // start leaves no trace.
    EXPECT_TRUE(h.trace.empty());
    EXPECT_TRUE(log.contains("inactive", LogLevel::Error));
}

TEST_F(RoutineTest, DelayedCallsByNameInGameTimeAndUnknownNameLogged) {
    Host& h = host();
    h.invoke("Fire", 0.1f);
    h.invoke("Fire", 0.1f);
    h.invoke("Nope", 0.1f);
    // The unknown name is reported by invoke() itself, not when the delay is over.
    EXPECT_TRUE(log.contains("Nope", LogLevel::Error));
    Time::setTimeScale(0);
    frames(20);
    EXPECT_EQ(h.fired, 0);
    Time::setTimeScale(1);
    // Four frames give 0.08 s of the 0.1 s delay, and the fifth completes it. The twenty paused
    // frames before count for nothing.
    frames(4);
    EXPECT_EQ(h.fired, 0);
    frames(1);
    EXPECT_EQ(h.fired, 2) << "pending calls of the same name all fire";
}

TEST_F(RoutineTest, MainThreadQueueRunsPostsInOrderAtNextFrame) {
    std::vector<int> got;
    std::thread t([&] {
        // i is captured by value because the callback runs after the loop has ended. The vector
        // can be captured by reference since only the main thread touches it, inside frames().
        for (int i = 0; i < 5; ++i) postToMainThread([&got, i] { got.push_back(i); });
    });
    t.join();
    EXPECT_TRUE(got.empty());
    frames(1);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
