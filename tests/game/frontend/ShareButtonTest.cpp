// The share invitation through the Android stand-in, the no-internet notice and the stepped loader.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/standins/AndroidStub.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/Loader.h"
#include "game/frontend/ShareButton.h"
#include "tests/game/frontend/FrontEndTest.h"

using game::ShareButton;

namespace {

class ShareButtonTest : public testsupport::FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        load("MainMenu");
    }
    ShareButton& share() { return the<ShareButton>("ShareButton"); }
    const std::vector<eng::AndroidShare>& shares() { return eng::androidStub().shares(); }
};

TEST_F(ShareButtonTest, SendsThePlainTextInvitationThroughAChooser) {
    // No frame runs between this press and the checks, so the whole share, up to clearing
    // isProcessing, has to finish inside the press.
    ASSERT_TRUE(press("ShareButton"));
    ASSERT_EQ(1u, shares().size());
    const eng::AndroidShare& sent = shares()[0];
    EXPECT_EQ("android.intent.action.SEND", sent.action);
    EXPECT_EQ("text/plain", sent.type);
    EXPECT_EQ("Brindlewick", sent.subject);
    EXPECT_EQ("Hey, I'm playing an amazing Brindlewick. Join me in the game: "
              "https://store.example.com/store/apps/details?id=com.brindlewick.supermarket",
              sent.text);
    EXPECT_EQ("Share Via", sent.chooserTitle);
    EXPECT_FALSE(share().isProcessing);  // the stand-in hands the focus straight back
    EXPECT_EQ(1, button("ShareButton")->onClick.runtimeListenerCount());  // no click sound
}

TEST_F(ShareButtonTest, APressWhileSharingDoesNothingUntilTheFocusIsBack) {
    eng::androidStub().focusRoundTrip = false;  // the chooser stays up
    eng::app().setFocus(true);                  // a focus report from before the press
    ASSERT_TRUE(press("ShareButton"));
    EXPECT_TRUE(share().isProcessing);
    // The focus report from before the press must not count as the return from the chooser. If it
    // did, isProcessing would fall during these frames.
    frames(3);
    EXPECT_TRUE(share().isProcessing);
    // The result of the press is left unchecked on purpose: what matters is that no second share
    // is recorded while the first is still open.
    press("ShareButton");
    EXPECT_EQ(1u, shares().size());

    eng::app().setFocus(true);  // back from the chooser
    frames(1);
    EXPECT_FALSE(share().isProcessing);
    press("ShareButton");
    EXPECT_EQ(2u, shares().size());
}

TEST_F(ShareButtonTest, NoInternetNoticeFollowsTheConnectionWithinOneInterval) {
    eng::GameObject& notice = object("NoInternet");
    EXPECT_FALSE(notice.activeSelf());
    // The notice starts hidden and each entry flips it: shown, hidden, shown, hidden. Mobile data
    // and a local network both count as connected.
    for (auto reach : {eng::NetworkReachability::NotReachable, eng::NetworkReachability::ViaCarrierData,
                       eng::NetworkReachability::NotReachable, eng::NetworkReachability::ViaLocalAreaNetwork}) {
        eng::app().setInternetReachability(reach);
        engine().runSeconds(1.05f);
        EXPECT_EQ(reach == eng::NetworkReachability::NotReachable, notice.activeSelf());
    }
}

TEST_F(ShareButtonTest, NoticeIsCheckedAtStart) {
    // Set before the load and with no waiting after it, so the notice has to be right from the
    // scene's start and not only after the first interval.
    eng::app().setInternetReachability(eng::NetworkReachability::NotReachable);
    load("LevelSelection");
    EXPECT_TRUE(object("NoInternet").activeSelf());
}

// ---- stepped loader

class LoaderTest : public testsupport::EngineTest {
protected:
    // Registers the scene that the loader asks for by name, so that the load can succeed without
    // the real level.
    void SetUp() override {
        EngineTest::SetUp();
        eng::SceneManager::registerScene("GamePlay 1", 5, [] { eng::createObject("Loaded"); });
    }
    // The object's name is the only thing that differs between the loaders built here, and it
    // decides whether one starts a load or switches itself off when full. Bar and label are wired
    // before any frame runs, so the first step finds them.
    game::Loader& loader(const char* name) {
        eng::GameObject& o = eng::createObject(name);
        game::Loader& l = o.addComponent<game::Loader>();
        l.progressBar = &o.addComponent<eng::Slider>(0.0f, 1.0f);
        eng::GameObject& text = eng::createObject("Percent", &o.transform());
        l.progressText = &text.addComponent<eng::Text>("0%");
        return l;
    }
};

TEST_F(LoaderTest, Load0StartsTheLoadAtTheFortyFirstStepOnlyOnce) {
    game::Loader& l = loader("load0");
    frames(4);  // within the first 0.1 s
    EXPECT_EQ(0, l.progressBar->value());
    while (!l.once) frames(1);
    EXPECT_EQ(41, log.count("tat tat"));
    EXPECT_GE(l.loadingProgress, 0.2f);
    EXPECT_EQ("20%", l.progressText->text());  // 41 single-precision steps make just over 0.2
    // Leaves time for the load to finish and for further steps. A second load would show as a
    // second success line.
    engine().runSeconds(0.2f);
    EXPECT_EQ(1, log.count("Scene loaded successfully."));
    EXPECT_EQ("GamePlay 1", eng::SceneManager::activeSceneName());
}

TEST_F(LoaderTest, BarFillsToExactlyOneAtTheTwoHundredFirstStep) {
    struct Case {
        const char* name;
        bool offWhenFull;
    } cases[] = {{"load1", true}, {"loader", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Step lines add up in the log. Without this the second case would count 402 instead of
        // 201.
        log.clear();
        game::Loader& l = loader(c.name);
        while (l.loadingProgress < 1) frames(1);
        EXPECT_EQ(201, log.count("tat tat"));
        // The loop above ends once progress is at least 1, while the bar and the label must show
        // exactly 1 and 100%.
        EXPECT_EQ(1.0f, l.progressBar->value());
        EXPECT_EQ("100%", l.progressText->text());
        EXPECT_EQ(c.offWhenFull, !l.gameObject().activeSelf());
        // Another second adds no step lines, so a full loader has stopped stepping. The once flag
        // stays false because loaders with these names start no scene load.
        engine().runSeconds(1);
        EXPECT_EQ(201, log.count("tat tat"));
        EXPECT_FALSE(l.once);
        eng::destroy(l.gameObject());
    }
}

}  // namespace
