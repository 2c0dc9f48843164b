/*
 * Plays clips through AudioSource components and checks what the recording mixer noted: which
 * plays were started, which could be heard in a frame, and when a source stops. Two sources under
 * one parent serve the effect and click cases, while the music case builds its own. Events are
 * matched by source name, so the object names given in SetUp are part of the checks.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class AudioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& o = createObject("Sound");
        effects = &createObject("Effects", &o.transform()).addComponent<AudioSource>();
        click = &createObject("Click", &o.transform()).addComponent<AudioSource>();
    }
    // Needs audio() to have a recording mixer, as the pointer is used without a check.
    RecordingMixer& rec() { return *audio().recording(); }
    // Joins source and clip as "Click:btnClick", so one comparison covers who played, what, and in
    // which order.
    std::vector<std::string> heardClips(uint64_t frame) {
        std::vector<std::string> out;
        for (auto& e : rec().heardInFrame(frame)) out.push_back(e.sourceName + ":" + e.clip);
        return out;
    }
    AudioSource* effects = nullptr;
    AudioSource* click = nullptr;
};

// Runs the stored action once, from inside a frame's update, so that several play() calls land in
// the same frame as they would in game code.
struct Caller : BehaviourOf<Caller> {
    std::function<void()> action;
    void onUpdate() override {
        if (action) action();
        action = nullptr;
    }
};

TEST_F(AudioTest, SecondEffectInAFrameCutsTheFirstButNotTheOtherSource) {
    auto& caller = createObject("caller").addComponent<Caller>();
    caller.action = [&] {
        effects->setClip(AudioClip("Pick", 0.3f));
        effects->play();
        click->setClip(AudioClip("btnClick", 0.1f));
        click->play();
        effects->setClip(AudioClip("Throw", 0.3f));
        effects->play();
    };
    frames(1);
    const uint64_t frame = Time::frameCount();
    // Pick is missing because Throw replaced it on the same source within the frame. Effects is
    // listed first although Throw was started after btnClick, so the reported order is checked
    // too.
    EXPECT_EQ(heardClips(frame), (std::vector<std::string>{"Effects:Throw", "Click:btnClick"}));
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_EQ(effects->clip().name(), "Throw");
}

TEST_F(AudioTest, MutedSourceStillPlaysSilentlyAndEndsAfterItsLengthAlsoWhilePaused) {
    click->setClip(AudioClip("btnClick", 0.1f));
    click->setMute(true);
    click->play();
    frames(1);
    // ASSERT rather than EXPECT, since the next line indexes the first element.
    ASSERT_EQ(rec().plays("Click").size(), 1u);
    EXPECT_TRUE(rec().plays("Click")[0].muted);
    // plays() includes muted plays, heard() leaves them out.
    EXPECT_TRUE(rec().heard().empty());
    EXPECT_TRUE(click->isPlaying());

    Time::setTimeScale(0);  // sounds run in real time
    // The 0.1 s clip lasts five frames. Four have run here, so it is still playing; two more take
    // it past its end although game time stands still.
    frames(3);
    EXPECT_TRUE(click->isPlaying());
    frames(2);
    EXPECT_FALSE(click->isPlaying());

    click->setMute(false);
    click->play();
    frames(1);
    EXPECT_EQ(heardClips(Time::frameCount()), (std::vector<std::string>{"Click:btnClick"}));
}

TEST_F(AudioTest, MusicPlaysOnLoadOnceLoopsAndStopsWithItsObject) {
    GameObject& music = createObject("Music");
    // Inactive while the source is added, so play-on-load has to wait for the first activation.
    // The two true arguments turn on looping and play-on-load.
    music.setActive(false);
    auto& source = music.addComponent<AudioSource>(AudioClip("Music", 2), 0.2f, true, true);
    frames(1);
    EXPECT_TRUE(rec().plays().empty());
    music.setActive(true);
    frames(1);
    ASSERT_EQ(rec().plays("Music").size(), 1u);
    EXPECT_FLOAT_EQ(rec().plays("Music")[0].volume, 0.2f);
    EXPECT_TRUE(rec().plays("Music")[0].loop);
    // Three seconds outlast the 2 s clip, so a source still playing must have looped.
    engine().runSeconds(3);
    EXPECT_TRUE(source.isPlaying());

    music.setActive(false);
    frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(rec().events().back().kind, RecordingMixer::Kind::Stop);
    music.setActive(true);  // play-on-load is for the first time only
    frames(1);
    EXPECT_EQ(rec().plays("Music").size(), 1u);
}

}  // namespace
