/*
 * Pins down where UI elements are placed, in which order they are drawn and which one takes the
 * pointer. Rectangles are worked out from the parent's rectangle in canvas pixels, with y pointing
 * down. Drawing goes by canvas sortOrder and then by hierarchy, and hit testing picks the element
 * drawn last. A click queues a press on release, and the next frame delivers it to the button.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class LayoutTest : public testsupport::EngineTest {
protected:
    // The screen size is global, and the numbers expected in most of these tests rest on
    // 1920x1080, so a test that changes it must not pass its size on.
    void TearDown() override {
        Screen::setSize(1920, 1080);
        EngineTest::TearDown();
    }
    GameObject& canvas(int sortOrder = 0) {
        GameObject& c = createObject("canvas");
        c.addComponent<Canvas>().sortOrder = sortOrder;
        return c;
    }
    GameObject& element(const char* name, GameObject& parent, UiRect rect) {
        GameObject& o = createObject(name, &parent.transform());
        o.addComponent<UiRect>(rect);
        return o;
    }
    // Button with a panel, pinned at the canvas's top-left point `at`.
    Button& button(const char* name, GameObject& parent, Vec2 at, Vec2 size) {
        // With anchor and pivot both at the top left, the offset is simply the top-left corner of
        // the button.
        GameObject& o = element(name, parent, UiRect({0, 0}, at, size));
        o.addComponent<Panel>();
        return o.addComponent<Button>();
    }
};

TEST_F(LayoutTest, AnchorsPivotOffsetAndSizePlaceElements) {
    GameObject& c = canvas();
    struct Case {
        const char* what;
        UiRect rect;
        CanvasRect expected;
    };
    UiRect stretchedWithMargin;
    // Stretches over the parent and leaves 10 pixels free on each side: 1920 - 20 = 1900 wide and
    // 1080 - 20 = 1060 high.
    stretchedWithMargin.fill(10);
    UiRect bottomBar;  // full width, 100 high, along the bottom edge
    bottomBar.anchorMin = {0, 1};
    bottomBar.anchorMax = {1, 1};
    bottomBar.pivot = {0.5f, 1};
    // Size is added to the span between the anchors. In x they span the full width, so 0 gives
    // 1920; in y they coincide, so 100 is the height. Pivot y 1 puts the bottom edge on the
    // anchor, which leaves the top at 980.
    bottomBar.size = {0, 100};
    // The three-argument UiRect uses its first point as both anchor and pivot. In the bottom-right
    // case the right edge is therefore at 1920 - 20 = 1900 and the left at 1700, the bottom at
    // 1080 - 30 = 1050 and the top at 970.
    const Case cases[] = {
        {"default: centred 100x100", UiRect(), {910, 490, 100, 100}},
        {"top-left pinned", UiRect({0, 0}, {20, 30}, {200, 80}), {20, 30, 200, 80}},
        {"bottom-right pinned, offset inwards", UiRect({1, 1}, {-20, -30}, {200, 80}), {1700, 970, 200, 80}},
        {"stretched with margin", stretchedWithMargin, {10, 10, 1900, 1060}},
        {"bottom bar", bottomBar, {0, 980, 1920, 100}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(element("e", c, k.rect).getComponent<UiRect>()->canvasRect(), k.expected);
    }
}

TEST_F(LayoutTest, ChildrenAreLaidOutInTheirParentsRectAndMoveWithTransform) {
    GameObject& c = canvas();
    GameObject& panel = element("panel", c, UiRect({0.5f, 0.5f}, {0, 0}, {800, 600}));  // (560, 240)
    // Counts from the panel's top-right corner at (1360, 240): the right edge is at 1350, the left
    // at 1250 and the top at 250.
    UiRect topRight({1, 0}, {-10, 10}, {100, 50});
    GameObject& close = element("close", panel, topRight);
    GameObject& caption = createObject("caption", &close.transform());  // no UiRect: the parent's rect
    caption.addComponent<Text>("x");
    EXPECT_EQ(canvasRectOf(close), (CanvasRect{1250, 250, 100, 50}));
    EXPECT_EQ(canvasRectOf(caption), canvasRectOf(close));

    // Transform y points up; a tween moving the panel up moves the whole subtree up.
    panel.transform().setLocalPosition({0, 100, 0});
    EXPECT_EQ(canvasRectOf(close), (CanvasRect{1250, 150, 100, 50}));
    // Scaling the panel about its pivot (its centre) scales children with it.
    panel.transform().setLocalPosition({0, 0, 0});
    // Distances from the panel's centre (960, 540) are halved. The close button's corner was 290
    // to the right and 290 above, now 145 each, which gives (1105, 395).
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(canvasRectOf(panel), (CanvasRect{760, 390, 400, 300}));
    EXPECT_EQ(canvasRectOf(close), (CanvasRect{1105, 395, 50, 25}));
    EXPECT_EQ(close.getComponent<UiRect>()->canvasScale(), Vec2(0.5f, 0.5f));
}

TEST_F(LayoutTest, WiderScreenWidensTheCanvasAndEdgesFollow) {
    Screen::setSize(2560, 1080);
    GameObject& c = canvas();
    GameObject& right = element("right", c, UiRect({1, 0.5f}, {0, 0}, {100, 100}));
    EXPECT_EQ(Canvas::canvasSize(), Vec2(2560, 1080));
    EXPECT_EQ(canvasRectOf(right).right(), 2560);

    Screen::setSize(960, 720);  // 4:3 at half size: canvas 1920x1440, half a screen pixel per canvas pixel
    // The scale is the smaller of width / 1920 and height / 1080: here 0.5 against 0.67, so the
    // canvas keeps its width and grows in height. At 2560x1080 the height decides, and the canvas
    // grows in width.
    EXPECT_EQ(Canvas::canvasSize(), Vec2(1920, 1440));
    EXPECT_FLOAT_EQ(Canvas::scaleFactor(), 0.5f);
    // Screen y counts up from the bottom and canvas y down from the top, so the screen origin is
    // the bottom-left corner of the canvas.
    EXPECT_EQ(Canvas::screenToCanvas({0, 0}), Vec2(0, 1440));
    EXPECT_EQ(Canvas::canvasToScreen({1920, 0}), Vec2(960, 720));
}

TEST_F(LayoutTest, DrawListFollowsSortOrderThenHierarchy) {
    // Created first but with the higher sortOrder, so its content has to come last in the list.
    GameObject& top = canvas(5);
    GameObject& base = canvas(0);
    base.addComponent<Panel>();
    GameObject& a = element("a", base, UiRect());
    a.addComponent<Panel>();
    GameObject& a1 = element("a1", a, UiRect());
    a1.addComponent<Text>("t");
    GameObject& b = element("b", base, UiRect());
    b.addComponent<Panel>();
    GameObject& hidden = element("hidden", base, UiRect());
    hidden.addComponent<Panel>();
    hidden.setActive(false);
    GameObject& disabledPanel = element("disabled", base, UiRect());
    disabledPanel.addComponent<Panel>().setEnabled(false);
    GameObject& t = element("t", top, UiRect());
    t.addComponent<Panel>();

    std::vector<GameObject*> order;
    for (const UiDrawItem& item : collectUiDrawList()) order.push_back(item.object);
    // Depth first, with a parent before its children: a1 follows a and comes before its uncle b.
    // The top canvas has nothing to draw itself and is missing, as are the inactive object and the
    // disabled panel.
    EXPECT_EQ(order, (std::vector<GameObject*>{&base, &a, &a1, &b, &t}));

    top.getComponent<Canvas>()->setEnabled(false);
    // Disabling the Canvas component takes out everything beneath it: t goes and four items stay.
    EXPECT_EQ(collectUiDrawList().size(), 4u);
}

TEST_F(LayoutTest, HitTestPicksTheTopmostElement) {
    GameObject& c = canvas();
    Button& under = button("under", c, {100, 100}, {200, 100});
    // Covers x 150 to 350 and y 120 to 220, so (200, 150) lies in both buttons while (120, 110)
    // lies in the lower one only.
    Button& over = button("over", c, {150, 120}, {200, 100});  // later sibling: drawn above
    EventSystem& es = EventSystem::current();
    EXPECT_EQ(es.buttonAt({120, 110}), &under);
    EXPECT_EQ(es.buttonAt({200, 150}), &over);
    EXPECT_EQ(es.buttonAt({10, 10}), nullptr);
    EXPECT_FALSE(es.isOverUi({10, 10}));

    // A non-interactable button still takes the hit (and the press does nothing).
    over.interactable = false;
    EXPECT_EQ(es.buttonAt({200, 150}), &over);
    // A hidden one does not.
    over.gameObject().setActive(false);
    EXPECT_EQ(es.buttonAt({200, 150}), &under);

    // A caption over the button passes clicks on; a modal panel above swallows them.
    GameObject& caption = createObject("caption", &under.transform());
    caption.addComponent<Text>("Buy");
    // With raycastTarget on, the caption itself takes the hit, and the button is then found among
    // its parents. The modal panel below has no button above it in the hierarchy, so the answer
    // there is null.
    caption.getComponent<Text>()->raycastTarget = true;
    EXPECT_EQ(es.buttonAt({120, 110}), &under);
    GameObject& modal = element("modal", c, UiRect().fill());
    modal.addComponent<Panel>(Color{0, 0, 0, 0.5f});
    EXPECT_EQ(es.buttonAt({120, 110}), nullptr);
    EXPECT_TRUE(es.isOverUi({120, 110}));
    // A higher canvas is above a lower one, whatever the creation order.
    GameObject& popup = canvas(10);
    Button& ok = button("ok", popup, {100, 100}, {50, 50});
    // Created last, but its sortOrder of -1 keeps it under the popup.
    GameObject& behind = canvas(-1);
    button("behind", behind, {100, 100}, {50, 50});
    EXPECT_EQ(es.buttonAt({120, 110}), &ok);
}

TEST_F(LayoutTest, PointerClickPressesOnReleaseOverTheSameButton) {
    GameObject& c = canvas();
    Button& b = button("b", c, {0, 0}, {200, 100});
    int presses = 0;
    b.onClick.addListener([&] { ++presses; });
    EventSystem& es = EventSystem::current();
    // Pointer calls take screen points. Canvas (50, 50) is (50, 1030) on the 1920x1080 screen, so
    // passing canvas points unconverted would miss the button.
    const Vec2 on = Canvas::canvasToScreen({50, 50});
    const Vec2 off = Canvas::canvasToScreen({500, 500});

    EXPECT_TRUE(es.pointerDown(on));
    EXPECT_EQ(b.visualState(), ButtonState::Pressed);
    EXPECT_TRUE(es.pointerUp(on));
    EXPECT_EQ(b.visualState(), ButtonState::Highlighted);
    EXPECT_EQ(presses, 0);  // dispatched in the next frame
    frames(1);
    EXPECT_EQ(presses, 1);

    es.pointerDown(on);
    // Leaving the button with the pointer down ends the pressed look, and the release outside it
    // queues no press.
    es.pointerMove(off);
    EXPECT_EQ(b.visualState(), ButtonState::Normal);
    EXPECT_FALSE(es.pointerUp(off));
    frames(1);
    EXPECT_EQ(presses, 1);

    // Hidden between the click and the dispatch: no press.
    es.pointerDown(on);
    es.pointerUp(on);
    b.gameObject().setActive(false);
    // Whether the button can be pressed is decided again at dispatch, so the click that was valid
    // on release no longer counts.
    frames(1);
    EXPECT_EQ(presses, 1);
}

}  // namespace
