// When the player's own view is on screen (the host's aim point and keys line follow it), and when
// its ray rests on something to act on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/PlayerDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"
#include "game/store/Pausebtn.h"
#include "game/store/GameManager.h"
#include "game/store/PlayerView.h"

namespace {

using game::GlobalValues;

// The view as the host sees it this frame, from the same list of shown UI it draws.
game::PlayerView viewNow() { return game::playerView(eng::collectUiDrawList()); }

class PlayerViewTest : public testsupport::PlayerDriver {
protected:
    // A bought, cleaned store with its first rack, inside the gate, the counter in reach.
    void loadStore() {
        GlobalValues::TutorialStart = 24;
        GlobalValues::IsBuyStore = 1;
        GlobalValues::NewspaperInBin = 5;
        GlobalValues::RackIndex = 0;
        GlobalValues::RackValue = "SoldR1";
        loadGamePlay();
        frames(2);
    }

public:
    // For the table's steps.
    game::Equip& equipment() { return equip(); }
    game::Pausebtn& pause() { return *game::Pausebtn::instance; }
    void run(float seconds) { engine().runSeconds(seconds); }
};

struct CoverCase {
    const char* name;
    std::function<void(PlayerViewTest&)> open;
    float openSeconds;  // how long it stays covered
    std::function<void(PlayerViewTest&)> close;
    friend void PrintTo(const CoverCase& k, std::ostream* os) { *os << k.name; }
};

class PlayerViewCoverTest : public PlayerViewTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(PlayerViewCoverTest, HiddenWhileAnotherViewOrAFullScreenPanelIsShown) {
    const CoverCase& k = GetParam();
    loadStore();
    ASSERT_TRUE(viewNow().firstPerson);
    k.open(*this);
    frames(1);
    EXPECT_FALSE(viewNow().firstPerson) << "at once";
    engine().runSeconds(k.openSeconds);
    EXPECT_FALSE(viewNow().firstPerson) << "throughout";
    k.close(*this);
    // The advert notice that may follow covers the view for its 2 s.
    EXPECT_GE(runUntil([] { return viewNow().firstPerson; }, 3), 0) << "back in the player's view";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerViewCoverTest,
    ::testing::Values(
        CoverCase{"AtTheCounter", [](PlayerViewTest& t) { t.equipment().Counterbtnfun(); }, 2.5f,
                  [](PlayerViewTest& t) { t.equipment().LeaveCounter(); }},
        // The truck's run ends by itself after 9.9 s.
        CoverCase{"InTheDeliveryCutScene", [](PlayerViewTest&) {
                      game::GameManager& gm = *game::GameManager::instance;
                      gm.Manager->setActive(true);
                      gm.AddtoCart(0);
                      gm.buypro();
                  }, 9.5f,
                  [](PlayerViewTest& t) { t.run(0.5f); }},
        CoverCase{"InThePauseMenu", [](PlayerViewTest& t) { t.pause().PauseFun(); }, 1.0f,
                  [](PlayerViewTest& t) { t.pause().ResumeFun(); }},
        CoverCase{"WithTheLaptopOpen", [](PlayerViewTest& t) { t.equipment().Laptopbtnfun(); }, 0.5f,
                  [](PlayerViewTest&) { game::GameManager::instance->Manager->setActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerViewTest, ACardOverTheCentreLeavesTheAimPointOn) {
    loadStore();
    eng::GameObject& card = object("LevelUpPanel");
    card.getComponent<eng::UiRect>()->offset = {0, 0};  // moved over the centre
    card.setActive(true);
    frames(1);
    ASSERT_TRUE(eng::uiHitTest(eng::Canvas::canvasSize() * 0.5f).object) << "the card takes the centre's clicks";
    EXPECT_TRUE(viewNow().firstPerson) << "only full-screen panels hide the aim point";
}

TEST_F(PlayerViewTest, OnTargetWhileTheRayRestsOnTheCounter) {
    loadStore();
    const eng::Vec3 counter = object("CheckoutCounter").transform().position();
    walkTo(counter.x - 2.2f, counter.z - 1.6f);
    lookAt(counter);
    EXPECT_TRUE(viewNow().firstPerson);
    EXPECT_TRUE(viewNow().onTarget);
    lookAt(counter + eng::Vec3{0, 8, 0});
    EXPECT_FALSE(viewNow().onTarget) << "looking up at the ceiling";
}

TEST_F(PlayerViewTest, ANewGameIsOneWhoseStoreIsNotBoughtYet) {
    loadGamePlay();
    frames(2);
    EXPECT_TRUE(viewNow().newGame);
    EXPECT_TRUE(viewNow().firstPerson) << "at the gate";
    GlobalValues::IsBuyStore = 1;
    EXPECT_FALSE(viewNow().newGame);
}

}  // namespace
