// The two HUD canvases, the tutorial hub with its panels and buttons, and the hub's pointer markers
// in the world.
//
// PlayerCanvas is switched off during the delivery cut-scene and while the player stands at the
// counter, so everything that must stay visible then (task and toast lines, the advert notice, the
// cash label) lives on HubCanvas, which is always on.
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtx/quaternion.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/common/Layout.h"
#include "game/common/SoundManager.h"
#include "game/scenes/data/Products.h"
#include "game/scenes/data/RackLayout.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/Props.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/UiKit.h"
#include "game/store/LevelSystem.h"
#include "game/store/PlaceProduct.h"
#include "game/store/Tutorial.h"

namespace game::gameplay {

namespace {

namespace L = layout;
using eng::Color;
using eng::Vec3;

constexpr Color kPointer = Color::rgb(0xFFB100);
constexpr Color kPointerPrice = Color::rgb(0x2ECC71);
constexpr Color kWall = Color::rgb(0xD9D2C5);

// How high above its target a pointer's tip floats.
constexpr float kPointerLift = 0.9f;
// The gate arrow floats over the circle at about chest height: from the start pose it stands in the
// middle of the view, below the task line, in front of the gate.
constexpr float kGateArrowTipY = 1.85f;

eng::Button& buttonOf(eng::GameObject& o) { return *o.getComponent<eng::Button>(); }

// ---- world pointers

// A bright arrow pointing down, bobbing; its tip is at the object's origin.
void addArrow(eng::Transform& parent, Vec3 tip, Color color, float size = 1) {
    eng::GameObject& arrow = eng::createObject("Arrow", &parent);
    arrow.transform().setLocalPosition(tip);
    eng::GameObject& bob = eng::createObject("Bob", &arrow.transform());
    bob.addComponent<eng::Tween>(eng::TweenSettings::position({0, 0.35f * size, 0}, {0, 0, 0}, 0.6f)
                                     .withEase(eng::Ease::InOutSine)
                                     .withLoops(-1, eng::TweenLoop::Yoyo)
                                     .playingOnLoad());
    auto unlit = [](eng::GameObject& o) { o.getComponent<eng::Shape>()->unlit = true; };
    unlit(props::shape("Shaft", &bob.transform(), eng::ShapeKind::Cylinder, {0, 0.75f * size, 0},
                       {0.14f * size, 0.6f * size, 0.14f * size}, color));
    // Two crossed diamonds make a head that reads from every side.
    for (float yaw : {0.0f, 90.0f}) {
        eng::GameObject& head = props::shape("Head", &bob.transform(), eng::ShapeKind::Box, {0, 0.3f * size, 0},
                                             {0.3f * size, 0.3f * size, 0.06f * size}, color);
        head.transform().setLocalEulerAngles({0, yaw, 45});
        unlit(head);
    }
}

// A pointer object (the hub's switchable marker) holding one arrow per tip.
eng::GameObject& pointer(eng::Transform& world, SceneIndex& index, const char* name, std::vector<Vec3> tips,
                         Color color = kPointer, float size = 1) {
    eng::GameObject& p = eng::createObject(name, &world);
    for (const Vec3& tip : tips) addArrow(p.transform(), tip, color, size);
    p.setActive(false);
    index.add(p);
    return p;
}

// Moves arrow `arrow` of a pointer above a target that another area built, when that area built it.
void aimAt(SceneIndex& index, const char* pointerKey, int arrow, std::string_view targetKey, float lift) {
    eng::GameObject* p = index.find(pointerKey);
    if (!p || !index.has(targetKey) || arrow >= p->transform().childCount()) return;
    p->transform().child(arrow)->setPosition(index.find(targetKey)->transform().position() + Vec3{0, lift, 0});
}

// The marker circle in front of the gate that the first task names.
void buildGateCircle(eng::Transform& world, SceneIndex& index) {
    const float gateX = (L::kGateMinX + L::kGateMaxX) / 2;
    eng::GameObject& circle = eng::createObject("storePartical", &world);
    circle.transform().setLocalPosition({gateX, L::kFloorY + 0.02f, L::kStoreFrontZ - 1.6f});
    eng::GameObject& ring = props::shape("Ring", &circle.transform(), eng::ShapeKind::Cylinder, {0, 0, 0},
                                         {2.2f, 0.03f, 2.2f}, Color::rgb(0xFFB100, 0.55f));
    ring.getComponent<eng::Shape>()->unlit = true;
    ring.addComponent<eng::Tween>(eng::TweenSettings::scale({0.85f, 1, 0.85f}, {1.05f, 1, 1.05f}, 0.8f)
                                      .withEase(eng::Ease::InOutSine)
                                      .withLoops(-1, eng::TweenLoop::Yoyo)
                                      .playingOnLoad());
    props::shape("Core", &circle.transform(), eng::ShapeKind::Cylinder, {0, 0.005f, 0}, {1.2f, 0.03f, 1.2f},
                 Color::rgb(0xFFE08A, 0.6f))
        .getComponent<eng::Shape>()
        ->unlit = true;
    circle.setActive(false);
    index.add(circle);
}

// The partition that closes off the back part of the store (areas B and C) until level 10: a wall
// along the front of those areas and one along their west side, with a notice on it.
void buildWallCenter(eng::Transform& world, SceneIndex& index) {
    eng::GameObject& wall = eng::createObject("WallCenter", &world);
    const float h = L::kWallTopY - L::kFloorY, y = (L::kWallTopY + L::kFloorY) / 2, t = 0.2f;
    const float x0 = L::kAreaBCMinX - 0.2f, x1 = L::kStoreMaxX - 0.3f, z0 = L::kCenterWallZ;
    const float z1 = L::kStoreBackZ;
    props::block("WallFront", &wall.transform(), {(x0 + x1) / 2, y, z0}, {x1 - x0, h, t}, kWall);
    props::block("WallSide", &wall.transform(), {x0, y, (z0 + z1) / 2}, {t, h, z1 - z0}, kWall);
    eng::GameObject& board = props::block("NoticeBoard", &wall.transform(), {(x0 + x1) / 2, 2.2f, z0 - t / 2 - 0.03f},
                                          {4.2f, 0.9f, 0.05f}, Color::rgb(0x37474F), props::Solidity::None);
    eng::GameObject& text = eng::createObject("NoticeText", &board.transform());
    text.transform().setLocalPosition({0, 0, -0.04f});
    auto& label = text.addComponent<eng::Text3D>("MORE RACKS AT LEVEL 10", 0.28f);
    label.color = Color::rgb(0xFFB100);
    wall.setActive(false);
    index.add(wall);
}

void buildPointers(eng::Transform& world, SceneIndex& index) {
    const float gateX = (L::kGateMinX + L::kGateMaxX) / 2;
    pointer(world, index, "storeArrow", {{gateX, kGateArrowTipY, L::kStoreFrontZ - 1.6f}}, kPointer, 0.6f);
    // The bag's own position is known only at wiring; until then above the store's front part.
    pointer(world, index, "garbagePickTut", {{96, 1.6f, -60}});
    pointer(world, index, "garbageThroughTut", {L::kDustbinCenter + Vec3{0, 1.5f, 0}});
    std::vector<Vec3> windows;
    for (float x : L::kWindowCenterX) windows.push_back({x, L::kWindowTopY + 0.35f, L::kStoreFrontZ + 0.45f});
    pointer(world, index, "WindowCleanTut", windows, kPointer, 0.8f);
    pointer(world, index, "RackOrderTut", {L::kLaptopDeskCenter + Vec3{0, 1.9f, 0}});
    // Over the crates where they come to rest on the bay (they are dropped from higher up).
    pointer(world, index, "PickProductTut",
            {{L::kDropPoint1.x, L::kFloorY + 1.0f, L::kDropPoint1.z}, {L::kDropPoint2.x, L::kFloorY + 1.0f, L::kDropPoint2.z}},
            kPointer, 1.3f);
    const Vec3 areaA{(L::kAreaAMinX + L::kAreaAMaxX) / 2, 0, (L::kAreaAMinZ + L::kAreaAMaxZ) / 2};
    pointer(world, index, "PlaceProductTut", {areaA + Vec3{-2.5f, 2.8f, 0}, areaA + Vec3{2.5f, 2.8f, 0}});
    pointer(world, index, "SetPriceTut", {areaA + Vec3{-2.5f, 2.8f, 0}, areaA + Vec3{2.5f, 2.8f, 0}},
            kPointerPrice, 0.6f);
    pointer(world, index, "OpenStoreTut", {L::kSignCenter + Vec3{0, 0.9f, 0.35f}}, kPointer, 0.8f);
    pointer(world, index, "CounterTut", {L::kCounterCenter + Vec3{0, 1.65f, 0}}, kPointer, 0.75f);
}

// ---- screen panels

// A centred dialog on a dimmed screen; returns the dialog box (the shade is its parent).
eng::GameObject& dialog(eng::Transform& canvas, SceneIndex& index, const char* name, const char* title,
                        eng::Vec2 size) {
    using namespace ui;
    eng::GameObject& shade = panel(name, canvas, filling(0), theme::kOverlay, 0);
    eng::GameObject& box = panel(std::string(name) + "Box", shade.transform(), at({0.5f, 0.5f}, {0, 0}, size));
    label("Title", box.transform(), at({0.5f, 0}, {0, 30}, {size.x - 160, 80}), title, 52, theme::kAccent);
    shade.setActive(false);
    index.add(shade);
    return box;
}

eng::GameObject& closeButton(eng::Transform& box, SceneIndex& index, const char* name) {
    using namespace ui;
    return index.add(button(name, box, at({1, 0}, {-20, 20}, {80, 80}), "X", theme::kButtonRed, 44));
}

void buildHubScreen(eng::Transform& hub, SceneIndex& index) {
    using namespace ui;

    // Cash, top right, with the reward and skip buttons below it.
    eng::GameObject& cashBox = panel("CashPanel", hub, at({1, 0}, {-150, 28}, {320, 84}), theme::kPanel, 42);
    index.add(label("Cash", cashBox.transform(), filling(10), "0.00 $", 44, theme::kAccent));
    index.add(button("WatchAd", hub, at({1, 0}, {-150, 126}, {320, 72}), "+50 $  FREE", theme::kButtonBlue, 34));
    eng::GameObject& skip = button("Skip", hub, at({1, 0}, {-150, 212}, {320, 72}), "SKIP TASK", theme::kButtonGrey, 34);
    skip.setActive(false);
    index.add(skip);

    // Task lines, top centre between the level HUD (to x 568) and the cash column (from x 1450); the
    // toast lower down.
    eng::GameObject& task = panel("task", hub, at({0.5f, 0}, {50, 28}, {840, 104}), theme::kPanelLight, 18);
    index.add(label("Text1", task.transform(), filling(14), "", 38, theme::kTextDark));
    task.setActive(false);
    index.add(task);
    eng::GameObject& taskn = panel("taskn", hub, at({0.5f, 0}, {50, 146}, {840, 90}), theme::kPanelLight, 18);
    index.add(label("Textn", taskn.transform(), filling(12), "", 36, theme::kTextDark));
    taskn.setActive(false);
    index.add(taskn);
    eng::GameObject& toast = panel("toast", hub, at({0.5f, 0.5f}, {0, 230}, {820, 92}),
                                   Color::rgb(0xB71C1C, 0.92f), 20);
    index.add(label("Text2", toast.transform(), filling(12), "", 40));
    toast.setActive(false);
    index.add(toast);

    // Welcome, shown for a moment at every start, above the middle, where the level-up panel that a
    // start can bring along leaves it free (y 260..480 on the 1080 reference).
    eng::GameObject& welcome = panel("WelcomeGame", hub, at({0.5f, 0.5f}, {0, -170}, {1000, 220}), theme::kPanel, 24);
    label("Title", welcome.transform(), at({0.5f, 0}, {0, 26}, {900, 90}), "WELCOME TO YOUR SUPER MARKET", 56,
          theme::kAccent);
    label("Line", welcome.transform(), at({0.5f, 0}, {0, 120}, {900, 70}), "Clean it, stock it, open it and serve your customers!",
          34);
    welcome.setActive(false);
    index.add(welcome);

    // Buy-store panel: its Buy button is bound by the gate's area.
    eng::GameObject& buy = dialog(hub, index, "buyStore", "BUY THIS SUPER MARKET", {900, 460});
    label("Price", buy.transform(), at({0.5f, 0}, {0, 150}, {800, 120}),
          "The store costs <color=#FFB100>2000 $</color>.\nBuy it to start your business.", 38);
    index.add(button("BuyStoreButton", buy.transform(), at({0.5f, 1}, {0, -40}, {360, 100}), "BUY", theme::kButton, 44));
    eng::GameObject& buyClose = closeButton(buy.transform(), index, "BuyStoreClose");
    buyClose.getComponent<eng::Button>()->onClick.addPersistentListener(
        index.find("buyStore"), [](eng::GameObject& panel) { panel.setActive(false); });

    // Reward panel.
    eng::GameObject& reward = dialog(hub, index, "RewardPanel", "FREE CASH", {860, 440});
    label("Offer", reward.transform(), at({0.5f, 0}, {0, 140}, {760, 110}),
          "Watch a short video and get <color=#FFB100>50 $</color>.", 40);
    index.add(button("WatchAd50", reward.transform(), at({0.5f, 1}, {0, -40}, {380, 100}), "WATCH", theme::kButton, 44));
    closeButton(reward.transform(), index, "Crossbtn2");

    // Skip panel: one of its two texts shows, by stage.
    eng::GameObject& skipBox = dialog(hub, index, "SkipPanel", "SKIP THIS TASK?", {900, 480});
    index.add(label("SkipPaneltext1", skipBox.transform(), at({0.5f, 0}, {0, 140}, {800, 100}),
                    "Skip cleaning the garbage?", 40));
    eng::GameObject& text2 = label("SkipPaneltext2", skipBox.transform(), at({0.5f, 0}, {0, 140}, {800, 100}),
                                   "Skip cleaning the windows?", 40);
    text2.setActive(false);
    index.add(text2);
    index.add(button("SkipConfirm", skipBox.transform(), at({0.5f, 1}, {-200, -40}, {360, 100}), "SKIP", theme::kButton,
                     44));
    index.add(button("WatchAdSkip", skipBox.transform(), at({0.5f, 1}, {200, -40}, {360, 100}), "WATCH AD",
                     theme::kButtonBlue, 40));
    closeButton(skipBox.transform(), index, "Crossbtn1");

    // Host of the payment screen's slide-in; the customers' area puts the screen under it.
    eng::GameObject& bill = group("BillPaymentScreen", hub, filling(0));
    auto& slide = bill.addComponent<eng::Tween>(
        eng::TweenSettings::position({0, 700, 0}, {0, 0, 0}, 0.35f).withEase(eng::Ease::OutCubic));
    slide.setEnabled(false);
    index.add(bill);
}

void buildNotice(SceneIndex& index) {
    using namespace ui;
    // Topmost: the advert notice covers everything, the pause menu included.
    eng::GameObject& top = canvas("NoticeCanvas", 100);
    eng::GameObject& notice = panel("LoadingAd", top.transform(), filling(0), Color::rgb(0x000000, 0.8f), 0);
    label("Text", notice.transform(), at({0.5f, 0.5f}, {0, 0}, {900, 120}), "Loading Ad...", 60);
    notice.setActive(false);
    index.add(notice);
    index.add(top);
}

}  // namespace

void buildHud(SceneIndex& index) {
    index.add(ui::canvas("PlayerCanvas", 5));
    eng::GameObject& hub = ui::canvas("HubCanvas", 10);
    index.add(hub);
    buildHubScreen(hub.transform(), index);
    buildNotice(index);

    eng::GameObject& world = eng::createObject("TutorialPointers");
    buildGateCircle(world.transform(), index);
    buildPointers(world.transform(), index);
    buildWallCenter(world.transform(), index);
    // The skip puts a carried bag or newspaper here, then hides it.
    index.add(eng::createObject("garbageBagParent", &world.transform()));

    eng::GameObject& tutorial = eng::createObject("Tutorial");
    tutorial.addComponent<Tutorial>();
    index.add(tutorial);
}

void wireHud(SceneIndex& index) {
    Tutorial& t = *index.component<Tutorial>("Tutorial");
    t.Cash = index.componentRef<eng::Text>("Cash");
    t.task = index.ref("task");
    t.taskn = index.ref("taskn");
    t.Text1 = index.componentRef<eng::Text>("Text1");
    t.Textn = index.componentRef<eng::Text>("Textn");
    t.storePartical = index.ref("storePartical");
    t.storeArrow = index.ref("storeArrow");
    t.buyStore = index.ref("buyStore");
    t.garbagePickTut = index.ref("garbagePickTut");
    t.garbageThroughTut = index.ref("garbageThroughTut");
    t.garbageBagParent = index.ref("garbageBagParent");
    t.WindowCleanTut = index.ref("WindowCleanTut");
    t.RackOrderTut = index.ref("RackOrderTut");
    t.PickProductTut = index.ref("PickProductTut");
    t.PlaceProductTut = index.ref("PlaceProductTut");
    t.OpenStoreTut = index.ref("OpenStoreTut");
    t.CounterTut = index.ref("CounterTut");
    t.SetPriceTut = index.ref("SetPriceTut");
    t.WallCenter = index.ref("WallCenter");
    t.toast = index.ref("toast");
    t.Text2 = index.componentRef<eng::Text>("Text2");
    t.WelcomeGame = index.ref("WelcomeGame");
    t.LoadingAd = index.ref("LoadingAd");
    t.WatchAd = index.componentRef<eng::Button>("WatchAd");
    t.Skip = index.componentRef<eng::Button>("Skip");
    t.RewardPanel = index.ref("RewardPanel");
    t.SkipPanel = index.ref("SkipPanel");
    t.Crossbtn1 = index.componentRef<eng::Button>("Crossbtn1");
    t.Crossbtn2 = index.componentRef<eng::Button>("Crossbtn2");
    t.SkipPaneltext1 = index.componentRef<eng::Text>("SkipPaneltext1");
    t.SkipPaneltext2 = index.componentRef<eng::Text>("SkipPaneltext2");
    t.WatchAd50 = index.componentRef<eng::Button>("WatchAd50");
    t.WatchAdSkip = index.componentRef<eng::Button>("WatchAdSkip");
    t.BillPaymentScreen = index.ref("BillPaymentScreen");

    // The store floor's objects the hub switches.
    if (index.has("garbageBag")) t.garbageBag = index.ref("garbageBag");
    if (index.has("newsWrap")) t.newsWrap = index.ref("newsWrap");

    // The skip confirm is bound in the scene, with its click.
    eng::Button& confirm = buttonOf(*index.find("SkipConfirm"));
    confirm.onClick.addPersistentListener(&t, &Tutorial::RewardWatchSkip);
    confirm.onClick.addPersistentListener([] { SoundManager::soundclick(); });

    // The buy-store panel's Buy button is bound to the gate by the store floor's wiring.

    // Pointers that aim at things other areas built.
    aimAt(index, "garbagePickTut", 0, "garbageBag", kPointerLift);
    aimAt(index, "garbageThroughTut", 0, "Dustbin", 1.5f);
    // Just over the till, under the CHECKOUT board that hangs above the counter.
    aimAt(index, "CounterTut", 0, "CheckoutCounter", 1.15f);
    aimAt(index, "RackOrderTut", 0, "Laptop", kPointerLift);
    for (int i = 0; i < 2; ++i) {
        aimAt(index, "PlaceProductTut", i, data::kRacks[size_t(i)].storeObject, 2.8f);
        // The price tags hang on the boards' front edges, under the rack's sign: point sideways, from
        // the aisle, at the tag of the rack's first product.
        const data::RackPlacement& rack = data::kRackPlacements[size_t(i)];
        eng::GameObject* p = index.find("SetPriceTut");
        eng::GameObject* shelves = index.has("ShelfProducts") ? index.find("ShelfProducts") : nullptr;
        if (!p || !shelves || i >= p->transform().childCount()) continue;
        eng::Transform* display = shelves->transform().child(rack.firstProduct);
        if (!display || display->childCount() <= PlaceProduct::Display::kPriceTag) continue;
        const Vec3 front = data::frontDirection(rack);
        eng::Transform& arrow = *p->transform().child(i);
        arrow.setPosition(display->child(PlaceProduct::Display::kPriceTag)->position() + front * 0.04f);
        arrow.setRotation(glm::rotation(Vec3{0, 1, 0}, front));
    }
    if (index.has("GateTrigger")) {
        const Vec3 gate = index.find("GateTrigger")->transform().position();
        index.find("storePartical")->transform().setPosition({gate.x, L::kFloorY + 0.02f, gate.z});
        index.find("storeArrow")->transform().child(0)->setPosition({gate.x, kGateArrowTipY, gate.z});
    }

    // The level HUD's garbage templates come from the store floor.
    if (LevelSystem* levels = index.component<LevelSystem>("LevelSystem")) {
        if (index.has("Garbage1")) levels->Garbage1 = index.ref("Garbage1");
        if (index.has("Garbage2")) levels->Garbage2 = index.ref("Garbage2");
    }
}

}  // namespace game::gameplay
