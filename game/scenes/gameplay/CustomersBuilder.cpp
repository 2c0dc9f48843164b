// The customers and the checkout: the spawner with its customer models and template, the walk targets,
// the queue spots with their check points, the customers' trigger volumes (shelf areas, the way in and
// the way out), the payment panel with its note and coin buttons, the payment screens at the counter,
// the counter models and boxes, and the dollar animation.
//
// Customers come in through the gate, shop in area A at the west side of its aisle (areas B and C lie
// in the back room), queue south of the counter along the partition of the back room, pay standing
// east of the counter and leave through the exit door of the front wall. The queue spots stand apart
// from the way out, so leaving customers never stand in a queue spot, and only the customers' own
// area volumes lie on their way to their area.
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenVisualManager.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text3D.h"
#include "game/common/Layers.h"
#include "game/common/Layout.h"
#include "game/customers/AiCustomer.h"
#include "game/customers/AllCustomers.h"
#include "game/customers/CheckPoint.h"
#include "game/scenes/ChildOrder.h"
#include "game/scenes/data/Products.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/Props.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/UiKit.h"

namespace game::gameplay {

namespace {

namespace L = layout;
using eng::Color;
using eng::Vec3;

// ---- where things stand

// The customers' points stand 1 m above the floor, where a customer's root is.
constexpr float kRootLift = 1.0f;
constexpr float kPointY = L::kFloorY + kRootLift;

constexpr Vec3 kAreaAPoint{98.1f, kPointY, -57.5f};   // west side of area A's aisle
constexpr Vec3 kAreaBPoint{100.5f, kPointY, -45.7f};  // in front of the large rack
constexpr Vec3 kAreaCPoint{103.4f, kPointY, -44.5f};  // in front of the fridge
constexpr Vec3 kQueue3{92.8f, kPointY, -46.4f};
constexpr Vec3 kQueue2{92.8f, kPointY, -45.0f};

// The checkout counter's frame (as the store floor builds it): origin at the middle of its body, local
// +z towards the customers, local -z towards the cashier.
constexpr float kCounterYaw = L::kCounterEuler.y + 360;
constexpr float kCounterTopY = 0.53f;  // local y of the counter top
const Vec3 kCounterOrigin = L::kCounterCenter + Vec3{0, 0.5f, 0};

Vec3 counterPoint(Vec3 local) { return kCounterOrigin + eng::eulerToQuat({0, kCounterYaw, 0}) * local; }

// ---- looks

constexpr Color kScreenDark = Color::rgb(0x102027);
constexpr Color kScreenText = Color::rgb(0x7CFC9A);
constexpr Color kTray = Color::rgb(0xCFD8DC);
constexpr Color kSkin[] = {Color::rgb(0xF1C27D), Color::rgb(0xC68642), Color::rgb(0xE0AC69), Color::rgb(0x8D5524)};
constexpr Color kShirt[] = {Color::rgb(0x1E88E5), Color::rgb(0xE53935), Color::rgb(0x43A047), Color::rgb(0x8E24AA)};
constexpr Color kTrousers[] = {Color::rgb(0x37474F), Color::rgb(0x263238), Color::rgb(0x5D4037), Color::rgb(0x455A64)};
constexpr Color kCap[] = {Color::rgb(0xFDD835), Color::rgb(0x212121), Color::rgb(0xFF7043), Color::rgb(0x00ACC1)};
constexpr Color kNote = Color::rgb(0x2E7D32);
constexpr Color kCoin = Color::rgb(0xB8860B);
constexpr Color kDollar = Color::rgb(0x43A047);

// ---- customers

constexpr float kCustomerRadius = 0.3f;
constexpr float kCustomerHeight = 1.8f;

void part(eng::Transform& parent, const char* name, eng::ShapeKind kind, Vec3 at, Vec3 size, Color color) {
    props::shape(name, &parent, kind, at, size, color);
}

// A customer model: a simple figure whose root stands 1 m above its feet, with the walking agent, the
// animation parameters and the collider that the store's trigger volumes see.
eng::GameObject& customerModel(int look, eng::Transform& holder) {
    eng::GameObject& c = eng::createObject("Customer" + std::to_string(look + 1), &holder);
    c.setTag("Customer");
    c.setLayer(layers::Customer);
    eng::Transform& t = c.transform();
    part(t, "Legs", eng::ShapeKind::Capsule, {0, -0.58f, 0}, {0.36f, 0.84f, 0.36f}, kTrousers[look]);
    part(t, "Body", eng::ShapeKind::Capsule, {0, 0.05f, 0}, {0.5f, 0.78f, 0.5f}, kShirt[look]);
    part(t, "ArmLeft", eng::ShapeKind::Capsule, {-0.31f, 0.02f, 0}, {0.14f, 0.62f, 0.14f}, kShirt[look]);
    part(t, "ArmRight", eng::ShapeKind::Capsule, {0.31f, 0.02f, 0}, {0.14f, 0.62f, 0.14f}, kShirt[look]);
    part(t, "Head", eng::ShapeKind::Sphere, {0, 0.62f, 0}, {0.3f, 0.3f, 0.3f}, kSkin[look]);
    part(t, "Cap", eng::ShapeKind::Cylinder, {0, 0.75f, 0}, {0.31f, 0.08f, 0.31f}, kCap[look]);
    // The visor shows which way the customer faces.
    part(t, "Visor", eng::ShapeKind::Box, {0, 0.72f, 0.18f}, {0.22f, 0.03f, 0.14f}, kCap[look]);

    auto& agent = c.addComponent<eng::NavAgent>();
    agent.radius = kCustomerRadius;
    agent.height = kCustomerHeight;
    agent.baseOffset = kRootLift;
    agent.angularSpeed = 360;
    c.addComponent<eng::Animator>();
    c.addComponent<eng::CapsuleCollider>(kCustomerRadius, kCustomerHeight, Vec3{0, kCustomerHeight / 2 - kRootLift, 0});
    auto& body = c.addComponent<eng::Rigidbody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& customer = c.addComponent<AiCustomer>();
    customer.CashProducts = layers::mask(layers::CounterProduct);
    return c;
}

// ---- trigger volumes

eng::GameObject& volume(const char* name, eng::Transform* parent, Vec3 center, Vec3 size, const char* tag) {
    eng::GameObject& v = props::point(name, parent, center);
    if (tag) v.setTag(tag);
    v.addComponent<eng::BoxCollider>(size).setTrigger(true);
    return v;
}

// A queue spot (CheckPoint::Spot): the point customers walk to, with its check point volume.
eng::GameObject& queueSpot(SceneIndex& index, const char* name, eng::Transform& parent, Vec3 at, const char* tag) {
    eng::GameObject& spot = props::point(name, &parent, at);
    nextChildIs(spot.transform(), CheckPoint::Spot::Volume);
    eng::GameObject& v = volume("CheckPoint", &spot.transform(), {0, 0, 0}, {1.0f, 2.0f, 1.0f}, tag);
    v.addComponent<CheckPoint>();
    // A floor mark, so the player sees where customers line up.
    nextChildIs(spot.transform(), CheckPoint::Spot::Mark);
    props::shape("Mark", &spot.transform(), eng::ShapeKind::Box, {0, L::kFloorY - kPointY + 0.005f, 0},
                 {0.7f, 0.01f, 0.7f}, Color::rgb(0xFFB100, 0.8f));
    return index.add(spot);
}

void buildWalkTargets(SceneIndex& index) {
    eng::GameObject& root = eng::createObject("CustomerPaths");
    eng::Transform& r = root.transform();
    index.add(props::point("AreaAPoint", &r, kAreaAPoint));
    index.add(props::point("AreaBPoint", &r, kAreaBPoint));
    index.add(props::point("AreaCPoint", &r, kAreaCPoint));

    // The queue, counter spot first so that each spot can name the next one.
    eng::GameObject& counter = queueSpot(index, "CounterSpot", r, counterPoint({0, kPointY - kCounterOrigin.y, 1.0f}),
                                         "Counterenter1");
    eng::GameObject& q2 = queueSpot(index, "QueueSpot2", r, kQueue2, nullptr);
    eng::GameObject& q3 = queueSpot(index, "QueueSpot3", r, kQueue3, nullptr);
    auto checkPointOf = [](eng::GameObject& spot) {
        return spot.transform().child(CheckPoint::Spot::Volume)->gameObject().getComponent<CheckPoint>();
    };
    checkPointOf(q3)->nextPoint = checkPointOf(q2);
    checkPointOf(q2)->nextPoint = checkPointOf(counter);

    // What customers face in the queue and at the counter: the cashier's place.
    index.add(props::point("CustomerLookAt", &r, L::kCounterPosition));

    // Shelf areas: each customer's way to its own area crosses only that area's volume.
    index.add(volume("racksEnter1", &r, {kAreaAPoint.x + 0.1f, L::kFloorY + 1.2f, kAreaAPoint.z}, {2.0f, 2.4f, 3.0f},
                     "Rackenter"));
    index.add(volume("racksEnter2", &r, {kAreaBPoint.x, L::kFloorY + 1.2f, kAreaBPoint.z}, {2.4f, 2.4f, 1.6f},
                     "Rackenter"));
    index.add(volume("racksEnter3", &r, {kAreaCPoint.x - 0.1f, L::kFloorY + 1.2f, kAreaCPoint.z}, {1.6f, 2.4f, 3.4f},
                     "Rackenter"));

    // The footpath from the exit door's side of the plaza down to the pavement, so that the way out
    // through the exit door is the customers' shortest way to the exit point.
    const float pathX = L::kCustomerExit.x + 0.5f, pathNorth = -78.0f, pathSouth = -190.0f;
    props::block("ExitPath", &r, {pathX, L::kFloorY / 2, (pathNorth + pathSouth) / 2}, {4.0f, L::kFloorY, pathNorth - pathSouth},
                 Color::rgb(0xB9B4A8), props::Solidity::Walkable);

    // In through the gate, out through the exit door.
    const float gateX = (L::kGateMinX + L::kGateMaxX) / 2, exitX = (L::kExitDoorMinX + L::kExitDoorMaxX) / 2;
    index.add(volume("Storein", &r, {gateX, L::kFloorY + 1.2f, L::kStoreFrontZ + 1.2f},
                     {L::kGateMaxX - L::kGateMinX, 2.4f, 1.2f}, "Storein"));
    index.add(volume("Storeout", &r, {exitX, L::kFloorY + 1.2f, L::kStoreFrontZ + 1.2f},
                     {L::kExitDoorMaxX - L::kExitDoorMinX, 2.4f, 1.2f}, "Storeout"));
    index.add(root);
}

void buildCustomerModels(SceneIndex& index) {
    // The models and the template are never live themselves: their holder stays off.
    eng::GameObject& holder = eng::createObject("CustomerModels");
    holder.setActive(false);
    for (int look = 0; look < 4; ++look) index.add(customerModel(look, holder.transform()));
    index.add(holder);

    eng::GameObject& templ = eng::createObject("TemplateCustomer");
    templ.addComponent<AiCustomer>();
    templ.setActive(false);
    index.add(templ);

    eng::GameObject& spawner = eng::createObject("AllCustomers");
    spawner.addComponent<AllCustomers>();
    index.add(spawner);
}

// ---- the counter: boxes, counter models and payment screens

// What a counter model looks like: a larger copy of the product's item.
void counterItem(int product, eng::Transform& model) {
    const data::Product& p = data::kProducts[size_t(product)];
    eng::ShapeKind kind = eng::ShapeKind::Box;
    Vec3 size{0.13f, 0.2f, 0.09f};
    if (p.rack == 0) {
        kind = eng::ShapeKind::Sphere;
        size = {0.14f, 0.14f, 0.14f};
    } else if (p.rack == 3 || p.name == "Oil" || p.name == "Sauce") {
        kind = eng::ShapeKind::Cylinder;
        size = {0.1f, 0.22f, 0.1f};
    }
    nextChildIs(model, AiCustomer::CounterModel::Item);
    eng::GameObject& item = props::shape("Item", &model, kind, {0, size.y / 2, 0}, size, p.color);
    item.setActive(false);
    nextChildIs(model, AiCustomer::CounterModel::Name);
    eng::GameObject& name = eng::createObject("Name", &model);
    name.transform().setLocalPosition({0, size.y + 0.08f, 0});
    auto& text = name.addComponent<eng::Text3D>(std::string(p.name), 0.072f);
    // Dark: the counter top and the mat behind it are light.
    text.color = ui::theme::kTextDark;
    name.setActive(false);
}

void buildCounterProducts(SceneIndex& index) {
    // The models, named like the products (AiCustomer::CounterModel): their parts show once a copy is on
    // the counter; the tap lifts a copy a little, and the ray finds it on the counter-product layer.
    eng::GameObject& models = eng::createObject("CounterProducts");
    for (int i = 0; i < data::kProductCount; ++i) {
        eng::GameObject& m = eng::createObject(std::string(data::kProducts[size_t(i)].name), &models.transform());
        m.setLayer(layers::CounterProduct);
        counterItem(i, m.transform());
        m.addComponent<eng::BoxCollider>(Vec3{0.2f, 0.26f, 0.2f}, Vec3{0, 0.13f, 0});
        m.addComponent<eng::Tween>(
            eng::TweenSettings::position({0, 0, 0}, {0, 0.12f, 0}, 0.25f).withEase(eng::Ease::OutQuad));
    }
    models.setActive(false);
    index.add(models);

    // Two boxes on the counter top, one per basket position (AiCustomer::CounterBox); each holder takes
    // one copy.
    eng::GameObject& boxes = eng::createObject("CounterProductsBox");
    const float xs[] = {-0.2f, 0.2f};
    for (int j = 0; j < 2; ++j) {
        eng::GameObject& box = props::point("CounterBox" + std::to_string(j), &boxes.transform(),
                                            counterPoint({xs[j], kCounterTopY, 0.08f}), {0, kCounterYaw, 0});
        nextChildIs(box.transform(), AiCustomer::CounterBox::Holder);
        props::point("Holder", &box.transform(), {0, 0.012f, 0});
        nextChildIs(box.transform(), AiCustomer::CounterBox::Tray);
        props::shape("Tray", &box.transform(), eng::ShapeKind::Box, {0, 0.006f, 0}, {0.32f, 0.012f, 0.3f}, kTray);
        box.setActive(false);
        index.add(box);
    }
    index.add(boxes);
}

eng::Text3D& screenLine(eng::Transform& board, const char* name, Vec3 at, std::string text, eng::TextAlign align,
                        Color color, float size = 0.05f) {
    eng::GameObject& o = eng::createObject(name, &board);
    o.transform().setLocalPosition(at);
    auto& t = o.addComponent<eng::Text3D>(std::move(text), size);
    t.align = align;
    t.color = color;
    return t;
}

void buildPaymentScreens(SceneIndex& index) {
    eng::GameObject& root = eng::createObject("PaymentScreens");

    // The cashier's display at the left end of the counter, leaning back towards the counter view.
    // Sized so that its lines read from the counter view in a 1280x720 window.
    const Vec3 boardSize{0.84f, 0.6f, 0.03f};
    eng::GameObject& board = props::point("PaymentBoard", &root.transform(),
                                          counterPoint({-0.92f, kCounterTopY + 0.34f, 0.18f}), {25, kCounterYaw, 0});
    props::shape("Face", &board.transform(), eng::ShapeKind::Box, {0, 0, 0.02f}, boardSize, kScreenDark)
        .getComponent<eng::Shape>()
        ->unlit = true;
    props::shape("Stand", &board.transform(), eng::ShapeKind::Box, {0, -0.3f, 0.05f}, {0.06f, 0.2f, 0.06f},
                 Color::rgb(0x37474F));
    eng::Transform& b = board.transform();
    const float left = -boardSize.x / 2 + 0.04f, right = boardSize.x / 2 - 0.04f;
    const char* captions[] = {"BILL", "CASH RECEIVED", "CHANGE DUE", "CHANGE GIVEN"};
    const char* values[] = {"ScreenPrice1", "CashReceived", "ChangeReturn", "Giving"};
    const char* initial[] = {"$ 0", "$ 0", "0.00", "0.00"};
    for (int i = 0; i < 4; ++i) {
        const float y = 0.2f - float(i) * 0.133f;
        screenLine(b, captions[i], {left, y, 0}, captions[i], eng::TextAlign::Left, Color::rgb(0xB0BEC5), 0.07f);
        eng::Text3D& value = screenLine(b, values[i], {right, y, 0}, initial[i], eng::TextAlign::Right,
                                        i == 2 ? ui::theme::kAccent : kScreenText, 0.064f);
        index.add(value.gameObject());
    }

    // The till's screen shows the bare bill to the cashier, its back the bill to the customer.
    const Vec3 till = counterPoint({0.75f, 0.95f, 0});
    eng::GameObject& cal = props::point("CalScreen", &root.transform(), till, {0, kCounterYaw, 0});
    index.add(screenLine(cal.transform(), "CalScreenPrice", {0, 0, -0.075f}, "0.00", eng::TextAlign::Center,
                         kScreenText, 0.068f)
                  .gameObject());
    eng::GameObject& back = props::point("CustomerScreen", &root.transform(), till, {0, kCounterYaw + 180, 0});
    index.add(screenLine(back.transform(), "ScreenPrice2", {0, 0, -0.035f}, "$ 0", eng::TextAlign::Center,
                         kScreenText, 0.06f)
                  .gameObject());
    index.add(root);
}

// ---- the payment panel and the dollar animation (on the hub canvas: the player's canvas is off at
// the counter)

void buildPaymentPanel(SceneIndex& index) {
    using namespace ui;
    eng::GameObject* host = index.has("BillPaymentScreen") ? index.find("BillPaymentScreen") : index.find("HubCanvas");
    if (!host) return;

    // Right side of the screen, clear of the counter in the middle of the counter view and of the
    // toast line.
    eng::GameObject& p = panel("BillPaymentPanel", host->transform(), at({1, 1}, {-20, -20}, {520, 740}), theme::kPanel);
    eng::Transform& t = p.transform();
    label("Title", t, at({0.5f, 0}, {0, 14}, {480, 52}), "GIVE THE <color=#FFB100>CHANGE</color>", 40);
    label("NotesCaption", t, at({0, 0}, {30, 66}, {220, 34}), "NOTES", 28, Color::rgb(0xB0BEC5));
    label("CoinsCaption", t, at({0, 0}, {270, 66}, {220, 34}), "COINS", 28, Color::rgb(0xB0BEC5));
    const char* notes[] = {"N1", "N5", "N10", "N20", "N50"};
    const char* noteCaptions[] = {"1 $", "5 $", "10 $", "20 $", "50 $"};
    const char* coins[] = {"C1", "C5", "C10", "C25", "C50"};
    const char* coinCaptions[] = {"0.01 $", "0.05 $", "0.10 $", "0.25 $", "0.50 $"};
    for (int i = 0; i < 5; ++i) {
        const float y = 106 + float(i) * 98;
        index.add(button(notes[i], t, at({0, 0}, {30, y}, {220, 86}), noteCaptions[i], kNote, 38));
        eng::GameObject& coin = button(coins[i], t, at({0, 0}, {270, y}, {220, 86}), coinCaptions[i], kCoin, 36);
        if (auto* look = coin.getComponent<eng::Panel>()) look->cornerRadius = 43;
        index.add(coin);
    }
    index.add(button("Rebtn", t, at({0, 1}, {30, -24}, {220, 100}), "RESET", theme::kButtonRed, 40));
    index.add(button("OKbtn", t, at({1, 1}, {-30, -24}, {220, 100}), "OK", theme::kButton, 48));
    p.setActive(false);
    index.add(p);

    // The dollars that rise from the counter after a sale.
    eng::GameObject* hub = index.find("HubCanvas");
    if (!hub) return;
    eng::GameObject& dollar = group("DollarAnim", hub->transform(), filling(0));
    for (int i = 0; i < 6; ++i) {
        const float x = (float(i) - 2.5f) * 70;
        eng::GameObject& piece = label("Dollar" + std::to_string(i), dollar.transform(),
                                       at({0.5f, 0.5f}, {x, 120 - float(i % 2) * 40}, {90, 90}), "$", 84, kDollar);
        piece.addComponent<eng::Tween>(eng::TweenSettings::position({0, 0, 0}, {0, 300, 0}, 0.9f)
                                           .withDelay(float(i) * 0.04f)
                                           .withEase(eng::Ease::OutCubic));
        piece.addComponent<eng::TweenVisualManager>().setEnabled(false);
    }
    dollar.setActive(false);
    index.add(dollar);
}

// ---- wiring helpers

eng::Ref<eng::Transform> pointRef(SceneIndex& index, const char* key) {
    eng::GameObject* o = index.has(key) ? index.find(key) : nullptr;
    return eng::Ref<eng::Transform>(o ? &o->transform() : nullptr);
}

}  // namespace

void buildCustomers(SceneIndex& index) {
    buildWalkTargets(index);
    buildCustomerModels(index);
    buildCounterProducts(index);
    buildPaymentScreens(index);
    buildPaymentPanel(index);
}

void wireCustomers(SceneIndex& index) {
    AiCustomer& shared = *index.component<AiCustomer>("TemplateCustomer");
    shared.BillPaymentPanel = index.optionalRef("BillPaymentPanel");
    shared.CashReceived = index.optionalComponentRef<eng::Text3D>("CashReceived");
    shared.ChangeReturn = index.optionalComponentRef<eng::Text3D>("ChangeReturn");
    shared.Giving = index.optionalComponentRef<eng::Text3D>("Giving");
    shared.ScreenPrice1 = index.optionalComponentRef<eng::Text3D>("ScreenPrice1");
    shared.ScreenPrice2 = index.optionalComponentRef<eng::Text3D>("ScreenPrice2");
    shared.CalScreenPrice = index.optionalComponentRef<eng::Text3D>("CalScreenPrice");
    shared.OKbtn = index.optionalComponentRef<eng::Button>("OKbtn");
    shared.Rebtn = index.optionalComponentRef<eng::Button>("Rebtn");
    shared.N1 = index.optionalComponentRef<eng::Button>("N1");
    shared.N5 = index.optionalComponentRef<eng::Button>("N5");
    shared.N10 = index.optionalComponentRef<eng::Button>("N10");
    shared.N20 = index.optionalComponentRef<eng::Button>("N20");
    shared.N50 = index.optionalComponentRef<eng::Button>("N50");
    shared.C1 = index.optionalComponentRef<eng::Button>("C1");
    shared.C5 = index.optionalComponentRef<eng::Button>("C5");
    shared.C10 = index.optionalComponentRef<eng::Button>("C10");
    shared.C25 = index.optionalComponentRef<eng::Button>("C25");
    shared.C50 = index.optionalComponentRef<eng::Button>("C50");
    shared.lookAt = index.optionalRef("CustomerLookAt");
    shared.CounterProducts = index.optionalRef("CounterProducts");
    shared.Target[0] = pointRef(index, "AreaAPoint");
    shared.Target[1] = pointRef(index, "CustomerExitPoint");
    shared.Target[2] = pointRef(index, "CustomerSpawnPoint");
    shared.Target[3] = pointRef(index, "CustomerSpawnPoint");
    shared.Target[4] = pointRef(index, "QueueSpot3");
    shared.Target[5] = pointRef(index, "AreaBPoint");
    shared.Target[6] = pointRef(index, "AreaCPoint");
    shared.cam = index.optionalComponentRef<eng::Camera>("counterCamera");
    shared.DollarAnim = index.optionalRef("DollarAnim");

    AllCustomers& spawner = *index.component<AllCustomers>("AllCustomers");
    for (int look = 1; look <= 4; ++look) {
        const std::string name = "Customer" + std::to_string(look);
        spawner.Customers.push_back(index.optionalRef(name.c_str()));
    }
    spawner.spawnPoint = pointRef(index, "CustomerSpawnPoint");
    spawner.test = &shared;

}

}  // namespace game::gameplay
