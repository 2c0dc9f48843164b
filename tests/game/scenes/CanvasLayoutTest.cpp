// Every scene's screen layout at 16:9, 16:9 small and 4:3: panels that sit apart on the 1920x1080
// reference stay apart on other window shapes, every control stays on screen, and the pairs that the
// game shows together never overlap at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/scenes/drawer/CashDrawerScene.h"
#include "support/GamePlayTest.h"

namespace {

using eng::CanvasRect;
using eng::GameObject;

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kReference{1920, 1080};
constexpr ScreenSize kSizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}};

bool overlap(const CanvasRect& a, const CanvasRect& b) {
    // Touching edges and sub-pixel slivers do not count.
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > 1 &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > 1;
}

bool insideCanvas(const CanvasRect& r) {
    const eng::Vec2 c = eng::Canvas::canvasSize();
    return r.x >= -0.5f && r.y >= -0.5f && r.right() <= c.x + 0.5f && r.bottom() <= c.y + 0.5f;
}

bool isRootCanvas(const GameObject& o) { return o.getComponent<eng::Canvas>() && eng::Canvas::rootCanvasOf(o) == o.getComponent<eng::Canvas>(); }

bool drawsSomething(const GameObject& o) {
    return o.getComponent<eng::Panel>() || o.getComponent<eng::Text>() || o.getComponent<eng::Button>() ||
           o.getComponent<eng::Slider>() || o.getComponent<eng::UiRect>();
}

class CanvasLayoutTest : public testsupport::GamePlayTest {
protected:
    void TearDown() override {
        eng::Screen::setSize(kReference.width, kReference.height);
        GamePlayTest::TearDown();
    }

    void load(const char* scene) {
        eng::SceneManager::loadSceneImmediately(scene);
        engine().tick();
    }

    // The panels each canvas holds at its top, shown or not: its children, and in place of an overlay
    // that covers the whole canvas, the overlay's own children.
    std::vector<GameObject*> topLevelPanels() {
        std::vector<GameObject*> out;
        const auto addFrom = [&](auto& self, GameObject& parent) -> void {
            for (eng::Transform* t : parent.transform().children()) {
                GameObject& o = t->gameObject();
                if (o.getComponent<eng::Canvas>() || !drawsSomething(o)) continue;
                const CanvasRect r = eng::canvasRectOf(o);
                const eng::Vec2 c = eng::Canvas::canvasSize();
                if (r.width >= c.x - 1 && r.height >= c.y - 1) self(self, o);
                else out.push_back(&o);
            }
        };
        for (GameObject* o : engine().allObjects())
            if (isRootCanvas(*o)) addFrom(addFrom, *o);
        return out;
    }

    // Checks the scene's top-level panels and controls at every size against the reference.
    void checkLayout(const char* scene) {
        SCOPED_TRACE(scene);
        eng::Screen::setSize(kReference.width, kReference.height);
        const std::vector<GameObject*> panels = topLevelPanels();
        std::vector<std::vector<bool>> apartAtReference(panels.size(), std::vector<bool>(panels.size()));
        for (size_t i = 0; i < panels.size(); ++i)
            for (size_t j = i + 1; j < panels.size(); ++j)
                apartAtReference[i][j] = !overlap(eng::canvasRectOf(*panels[i]), eng::canvasRectOf(*panels[j]));

        for (ScreenSize size : kSizes) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            eng::Screen::setSize(size.width, size.height);
            for (size_t i = 0; i < panels.size(); ++i)
                for (size_t j = i + 1; j < panels.size(); ++j)
                    if (apartAtReference[i][j]) {
                        EXPECT_FALSE(overlap(eng::canvasRectOf(*panels[i]), eng::canvasRectOf(*panels[j])))
                            << panels[i]->name() << " and " << panels[j]->name();
                    }
            for (GameObject* o : engine().allObjects()) {
                if (!eng::Canvas::rootCanvasOf(*o)) continue;
                if (!o->getComponent<eng::Button>() && !o->getComponent<eng::Slider>()) continue;
                EXPECT_TRUE(insideCanvas(eng::canvasRectOf(*o))) << o->name() << " is off screen";
            }
        }
    }

    CanvasRect rectOf(const char* name) { return eng::canvasRectOf(object(name)); }

    // Checks a pair that the game shows at the same time at every size.
    void expectApart(const char* a, const char* b) {
        for (ScreenSize size : kSizes) {
            eng::Screen::setSize(size.width, size.height);
            EXPECT_FALSE(overlap(rectOf(a), rectOf(b))) << a << " and " << b << " at " << size.width << "x"
                                                        << size.height;
        }
    }
};

TEST_F(CanvasLayoutTest, FrontEndScenesKeepTheirLayoutOnEveryShape) {
    for (const char* scene : {"LoadingScene1", "LoadingScene2", "MainMenu", "LevelSelection"}) {
        load(scene);
        checkLayout(scene);
    }
}

TEST_F(CanvasLayoutTest, TheStoreKeepsItsLayoutAndItsPanelsShownTogetherApart) {
    loadGamePlay();
    checkLayout("GamePlay");
    // A start brings the welcome, and a saved level its level-up, at the same moment.
    expectApart("WelcomeGame", "LevelUpPanel");
    expectApart("LevelUpPanel", "toast");
    // The passing panels leave the aim point in the middle of the screen free.
    for (ScreenSize size : kSizes) {
        eng::Screen::setSize(size.width, size.height);
        const eng::Vec2 middle = eng::Canvas::canvasSize() * 0.5f;
        for (const char* passing : {"WelcomeGame", "LevelUpPanel", "toast", "task", "taskn"})
            EXPECT_FALSE(rectOf(passing).contains(middle)) << passing << " at " << size.width << "x" << size.height;
    }
    // The HUD's task lines and cash column stay readable over the laptop, which sits in the middle.
    for (const char* hud : {"task", "taskn", "CashPanel", "WatchAd", "Skip", "Pausebtns"})
        expectApart("LaptopScreen", hud);
    for (ScreenSize size : kSizes) {
        eng::Screen::setSize(size.width, size.height);
        const CanvasRect screen = rectOf("LaptopScreen");
        EXPECT_NEAR(screen.center().x, eng::Canvas::canvasSize().x / 2, 1) << size.width << "x" << size.height;
    }
}

TEST_F(CanvasLayoutTest, TheTutorialPointerLeavesTheFirstCardsWordsAndButtonFree) {
    loadGamePlay();
    GameObject& pointer = object("Pro1Anim");
    pointer.transform().setLocalScale({1.1f, 1.1f, 1});  // the top of its pulse
    GameObject* card = pointer.transform().parent() ? &pointer.transform().parent()->gameObject() : nullptr;
    ASSERT_NE(card, nullptr);
    const CanvasRect hand = eng::canvasRectOf(pointer);
    // While it shows, the card's lock hides all but the add button; the lock's words stay readable.
    std::vector<GameObject*> seen{&object("LockedPro0")};
    for (eng::Transform* t : object("LockedPro0").transform().children()) seen.push_back(&t->gameObject());
    for (eng::Transform* t : card->transform().children())
        if (t->gameObject().name() == "AddToCart") seen.push_back(&t->gameObject());
    ASSERT_EQ(seen.size(), 4u);
    for (size_t k = 1; k < seen.size(); ++k)
        EXPECT_FALSE(overlap(hand, eng::canvasRectOf(*seen[k]))) << "the pointer covers " << seen[k]->name();
    EXPECT_LE(hand.bottom(), eng::canvasRectOf(*seen[0]).bottom() + 0.5f) << "the pointer leaves its lock";
}

TEST_F(CanvasLayoutTest, TheCashDrawerShowsItsTableBesideItsPanelsOnEveryShape) {
    load(game::kCashDrawerSceneName);
    checkLayout(game::kCashDrawerSceneName);
    for (ScreenSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        eng::Screen::setSize(size.width, size.height);
        eng::Camera* camera = eng::Camera::current();
        ASSERT_NE(camera, nullptr);
        const CanvasRect info = rectOf("InfoPanel");
        // The table's corners and the customer's top lie on screen and clear of the instruction panel.
        for (eng::Vec3 world : {eng::Vec3{-4.8f, 1, 2.8f}, eng::Vec3{-4.8f, 1, -2.8f}, eng::Vec3{4.8f, 1, 2.8f},
                                eng::Vec3{0, 1.8f, object("Shopper").transform().position().z + 0.35f}}) {
            const eng::Vec3 s = camera->worldToScreenPoint(world);
            const eng::Vec2 p = eng::Canvas::screenToCanvas({s.x, s.y});
            EXPECT_TRUE(insideCanvas({p.x, p.y, 0, 0})) << world.x << ", " << world.z;
            EXPECT_FALSE(info.contains(p)) << world.x << ", " << world.z;
        }
    }
}

}  // namespace
