// The builders make every prefab's children in the order of the named layout its behaviour reads
// them by: loading each scene logs no layout drift.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "game/scenes/drawer/CashDrawerScene.h"
#include "support/GamePlayTest.h"

namespace {

class ChildOrderTest : public testsupport::GamePlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChildOrderTest, EveryPrefabIsBuiltInItsLayoutsOrder) {
    eng::SceneManager::loadSceneImmediately(GetParam());
    engine().tick();
    EXPECT_EQ(log.count("layout:"), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ChildOrderTest, ::testing::Values("GamePlay", game::kCashDrawerSceneName),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
