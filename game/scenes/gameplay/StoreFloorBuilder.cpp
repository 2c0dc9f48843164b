// The store floor: the gate with its trigger, the tutorial's garbage bag, the papered windows, the
// dustbin with its lid, the level-up garbage templates, the store sign and the checkout counter with
// its station (cameras and the counter sequence).
#include <string>

#include "engine/anim/Outline.h"
#include "engine/anim/SequencePlayer.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text3D.h"
#include "game/common/Layers.h"
#include "game/common/Layout.h"
#include "game/common/SoundManager.h"
#include "game/scenes/ChildOrder.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/Props.h"
#include "game/scenes/SceneIndex.h"
#include "game/store/Equip.h"
#include "game/store/Garbagebin.h"
#include "game/store/TLCounter.h"
#include "game/store/TriggerBinOpen.h"
#include "game/store/triggeropengate.h"

namespace game::gameplay {

namespace {

namespace L = layout;
using eng::Color;
using eng::Vec3;
using props::block;
using props::Solidity;

constexpr Color kGateFrame = Color::rgb(0x455A64);
constexpr Color kGateGlass = Color::rgb(0x90CAF9, 0.55f);
constexpr Color kBagColor = Color::rgb(0x2B3A33);
constexpr Color kBagTie = Color::rgb(0x3D5046);
constexpr Color kPaper = Color::rgb(0xE8E1CF);
constexpr Color kPaperInk = Color::rgb(0x5D5A52);
constexpr Color kGlass = Color::rgb(0xB3E5FC, 0.35f);
constexpr Color kBin = Color::rgb(0x2E7D4F);
constexpr Color kBinLid = Color::rgb(0x1B5E20);
constexpr Color kCounterWood = Color::rgb(0x8D6E63);
constexpr Color kCounterTop = Color::rgb(0xECEFF1);
constexpr Color kStand = Color::rgb(0x6D4C41);

// The inside face of the front wall (the wall is 0.3 thick).
constexpr float kFrontInsideZ = L::kStoreFrontZ + 0.3f;
// The counter faces the player standing at the counter pose.
constexpr float kCounterYaw = L::kCounterEuler.y + 360;

// A trigger volume: on the default layer, so the view ray never meets it.
eng::GameObject& triggerVolume(std::string name, eng::Transform* parent, Vec3 center, Vec3 size) {
    eng::GameObject& o = props::point(std::move(name), parent, center);
    o.addComponent<eng::BoxCollider>(size).setTrigger(true);
    return o;
}

// A pickable thing the dustbin accepts: pickable layer, rigid body, box collider and highlight.
void makePickable(eng::GameObject& o, const char* tag, Vec3 colliderSize, float mass) {
    o.setTag(tag);
    o.setLayer(layers::Pickable);
    o.addComponent<eng::BoxCollider>(colliderSize);
    o.addComponent<eng::Rigidbody>().setMass(mass);
    o.addComponent<eng::Outline>().setEnabled(false);
}

// A garbage sack at its thrown size (scale 0.4), lying on its side: the body, and towards local -z
// the gathered top with its neck and two tied ears. Held, the pick turns local -z up, so the tied top
// is what shows at the bottom of the view (the body itself sits below the view's edge there).
eng::GameObject& garbageSack(std::string name, eng::Transform* parent, Vec3 position) {
    eng::GameObject& bag = props::shape(std::move(name), parent, eng::ShapeKind::Sphere, position, {1.5f, 1.3f, 1.5f},
                                        kBagColor);
    bag.transform().setLocalScale({0.4f, 0.4f, 0.4f});
    eng::Transform& b = bag.transform();
    props::shape("Top", &b, eng::ShapeKind::Sphere, {0, -0.1f, -0.6f}, {1.15f, 1.1f, 1.2f}, kBagColor);
    eng::GameObject& neck = props::shape("Neck", &b, eng::ShapeKind::Cylinder, {0, -0.05f, -1.2f}, {0.32f, 0.45f, 0.32f},
                                         kBagTie);
    neck.transform().setLocalEulerAngles({90, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject& ear = props::shape("Ear", &b, eng::ShapeKind::Box, {side * 0.18f, -0.05f, -1.47f},
                                            {0.32f, 0.07f, 0.26f}, kBagTie);
        ear.transform().setLocalEulerAngles({0, side * 35.0f, 0});
    }
    makePickable(bag, "Garbage", {1.4f, 1.4f, 1.4f}, 1.0f);
    return bag;
}

// A label in the world that reads from inside the store (looking towards the front wall).
void signText(eng::Transform& parent, const char* text, float size, float z) {
    eng::GameObject& t = eng::createObject("Text", &parent);
    t.transform().setLocalPosition({0, 0, z});
    t.transform().setLocalEulerAngles({0, 180, 0});
    t.addComponent<eng::Text3D>(text, size).color = Color::rgb(0xFFFFFF);
}

eng::Tween& addTween(eng::GameObject& o, eng::TweenSettings settings) {
    eng::Tween& tween = o.addComponent<eng::Tween>(std::move(settings));
    tween.setEnabled(false);
    return tween;
}

// ---- the windows

// One window (Equip::Window): the cleaned state, then the papered state. The glass itself stays when
// the windows' papers are gone.
void buildWindow(eng::Transform& wrap, int number, float centerX) {
    const float y = (L::kWindowBottomY + L::kWindowTopY) / 2;
    const float height = L::kWindowTopY - L::kWindowBottomY;
    eng::GameObject& window = props::point("Window" + std::to_string(number), &wrap,
                                           {centerX, y, L::kStoreFrontZ + 0.15f});

    nextChildIs(window.transform(), Equip::Window::Cleaned);
    eng::GameObject& cleaned = eng::createObject("Cleaned", &window.transform());
    // Torn off, the paper lies crumpled on the sill inside, within reach.
    eng::GameObject& paper = props::shape("Icosphere", &cleaned.transform(), eng::ShapeKind::Sphere,
                                          {0, L::kWindowBottomY - y + 0.25f, 0.5f}, {0.34f, 0.3f, 0.34f}, kPaper);
    makePickable(paper, "News", {0.32f, 0.3f, 0.32f}, 1.0f);
    cleaned.setActive(false);

    nextChildIs(window.transform(), Equip::Window::Papered);
    eng::GameObject& papered = props::shape("Papered", &window.transform(), eng::ShapeKind::Box, {0, 0, 0},
                                            {L::kWindowWidth, height, 0.03f}, kPaper);
    papered.setLayer(layers::WindowPaper);
    papered.addComponent<eng::BoxCollider>(Vec3{L::kWindowWidth, height, 0.03f});
    papered.addComponent<eng::Outline>().setEnabled(false);
    // Columns of print on both sides, so it reads as newspaper from inside and out.
    for (float side : {-0.02f, 0.02f}) {
        props::shape("Headline", &papered.transform(), eng::ShapeKind::Box, {0, height / 2 - 0.2f, side},
                     {L::kWindowWidth - 0.3f, 0.14f, 0.005f}, kPaperInk);
        for (int row = 0; row < 6; ++row)
            for (float col : {-0.45f, 0.0f, 0.45f})
                props::shape("Print", &papered.transform(), eng::ShapeKind::Box,
                             {col, height / 2 - 0.5f - float(row) * 0.2f, side}, {0.36f, 0.05f, 0.005f}, kPaperInk);
    }
    // Clean tears it away before the window changes over.
    addTween(papered, eng::TweenSettings::scale({1, 1, 1}, {0.15f, 0.15f, 1}, 0.4f).withEase(eng::Ease::InCubic));
}

// ---- the dustbin

void buildDustbin(SceneIndex& index) {
    eng::GameObject& bin = props::point("Dustbin", nullptr, L::kDustbinCenter);
    eng::Transform& b = bin.transform();
    constexpr float w = 1.0f, h = 1.05f, t = 0.06f;
    block("Bottom", &b, {0, t / 2, 0}, {w, t, w}, kBin);
    block("WallFront", &b, {0, h / 2, -(w - t) / 2}, {w, h, t}, kBin);
    block("WallBack", &b, {0, h / 2, (w - t) / 2}, {w, h, t}, kBin);
    block("WallLeft", &b, {-(w - t) / 2, h / 2, 0}, {t, h, w - 2 * t}, kBin);
    block("WallRight", &b, {(w - t) / 2, h / 2, 0}, {t, h, w - 2 * t}, kBin);
    props::shape("Rim", &b, eng::ShapeKind::Box, {0, h, -(w - t) / 2}, {w + 0.04f, 0.05f, t + 0.04f}, kBinLid);

    // The lid hinges on the side towards the front wall and lifts towards the store.
    eng::GameObject& lid = props::point("Bincap", &b, {0, h, -w / 2});
    props::shape("Lid", &lid.transform(), eng::ShapeKind::Box, {0, 0.03f, w / 2}, {w + 0.04f, 0.06f, w}, kBinLid);
    props::shape("Handle", &lid.transform(), eng::ShapeKind::Box, {0, 0.08f, w - 0.08f}, {0.3f, 0.05f, 0.06f},
                 Color::rgb(0xCFD8DC));
    // Left enabled: the lid's code restarts and reverses it without switching it on.
    lid.addComponent<eng::Tween>(eng::TweenSettings::rotation({0, 0, 0}, {-105, 0, 0}, 0.35f).withEase(eng::Ease::OutQuad));
    index.add(lid);

    eng::GameObject& inner = triggerVolume("DustbinInner", &b, {0, (h + t) / 2, 0}, {w - 2 * t, h - t, w - 2 * t});
    inner.addComponent<Garbagebin>();
    index.add(inner);

    eng::GameObject& approach = triggerVolume("BinApproach", &b, {0, 1.0f, 0}, {3.2f, 2.0f, 3.2f});
    approach.addComponent<TriggerBinOpen>();
    index.add(approach);
    index.add(bin);
}

// ---- the counter station

void buildStation(SceneIndex& index) {
    // The counter view, from behind the till, looking down at the counter top.
    const Vec3 viewPosition = L::kCounterPosition + Vec3{-0.3f, 0.75f, 0.15f};
    const Vec3 viewEuler{32, kCounterYaw, 0};
    eng::GameObject& counterCamera = props::point("counterCamera", nullptr, viewPosition, viewEuler);
    auto& counterView = counterCamera.addComponent<eng::Camera>();
    counterView.depth = 2;
    counterView.minAspect = props::kFramedAspect;
    counterCamera.setActive(false);

    // On only while the view moves over to the counter.
    const Vec3 fromPosition = L::kCounterPosition + Vec3{-2.6f, 1.6f, -4.6f};
    const Vec3 fromEuler{38, 35, 0};
    eng::GameObject& cameraCopy = props::point("cameraCopy", nullptr, fromPosition, fromEuler);
    auto& moving = cameraCopy.addComponent<eng::Camera>();
    moving.depth = 3;
    moving.minAspect = props::kFramedAspect;
    cameraCopy.setActive(false);

    eng::GameObject& brain = eng::createObject("CameraBrain");
    brain.setActive(false);

    eng::GameObject& timeline = eng::createObject("Timeline2");
    auto& sequence = timeline.addComponent<eng::SequencePlayer>();
    sequence.setDuration(2);
    sequence.addPositionTrack(cameraCopy, {{0, fromPosition}, {2, viewPosition}});
    sequence.addRotationTrack(cameraCopy, {{0, fromEuler}, {2, viewEuler}});
    sequence.setEnabled(false);

    eng::GameObject& station = eng::createObject("TLCounter");
    station.addComponent<TLCounter>();

    index.add(counterCamera);
    index.add(cameraCopy);
    index.add(brain);
    index.add(timeline);
    index.add(station);
}

}  // namespace

void buildGate(SceneIndex& index) {
    const float gateX = (L::kGateMinX + L::kGateMaxX) / 2;
    const float width = L::kGateMaxX - L::kGateMinX, height = L::kDoorTopY - L::kFloorY;

    // A roller gate hinged under the lintel; it swings up and into the store, over everyone's head.
    eng::GameObject& gate = props::point("Rightgate", nullptr, {gateX, L::kDoorTopY, L::kStoreFrontZ + 0.15f});
    eng::GameObject& leaf = block("GateLeaf", &gate.transform(), {0, -height / 2, 0}, {width, height, 0.08f},
                                  kGateGlass, Solidity::None);
    // The closed gate stops the player well before its glass, so that up close its rails do not lie
    // across the view; open, the pad is up under the lintel, above everyone's head.
    constexpr float kGatePad = 0.3f;
    leaf.addComponent<eng::BoxCollider>(Vec3{width, height, 0.08f + kGatePad}, Vec3{0, 0, -kGatePad / 2});
    for (float x : {-width / 2 + 0.05f, width / 2 - 0.05f})
        props::shape("Frame", &leaf.transform(), eng::ShapeKind::Box, {x, 0, 0}, {0.1f, height, 0.1f}, kGateFrame);
    // The cross rail at waist height: at eye height it would lie across the view of anyone at the gate.
    for (float y : {-height / 2 + 0.05f, -height / 6, height / 2 - 0.05f})
        props::shape("Rail", &leaf.transform(), eng::ShapeKind::Box, {0, y, 0}, {width, 0.1f, 0.1f}, kGateFrame);
    addTween(gate, eng::TweenSettings::rotation({0, 0, 0}, {-88, 0, 0}, 1.2f).withEase(eng::Ease::InOutSine));
    index.add(gate);

    // The volume in front of the gate, around the marker circle.
    eng::GameObject& trigger =
        triggerVolume("GateTrigger", nullptr, {gateX, L::kFloorY + 1.2f, L::kStoreFrontZ - 1.4f}, {3.6f, 2.4f, 2.2f});
    trigger.addComponent<triggeropengate>();
    index.add(trigger);
}

void buildGarbage(SceneIndex& index) {
    // The tutorial's bag, in the front part of the store; the tutorial shows it.
    eng::GameObject& bag = garbageSack("garbageBag", nullptr, {93.0f, L::kFloorY + 0.3f, -60.5f});
    // Its tied top turned towards the gate, where the player first sees it from.
    bag.transform().setLocalEulerAngles({0, -120, 0});
    bag.setActive(false);
    index.add(bag);

    // Panes in the window openings, outside the papers; they keep thrown things inside.
    eng::GameObject& panes = eng::createObject("WindowPanes");
    for (float x : L::kWindowCenterX) {
        const float height = L::kWindowTopY - L::kWindowBottomY;
        block("WindowGlass", &panes.transform(), {x, (L::kWindowBottomY + L::kWindowTopY) / 2, L::kStoreFrontZ + 0.05f},
              {L::kWindowWidth, height, 0.02f}, kGlass, Solidity::None)
            .addComponent<eng::BoxCollider>(Vec3{L::kWindowWidth, height, 0.02f});
    }

    eng::GameObject& wrap = eng::createObject("newsWrap");
    int number = 1;
    for (float x : L::kWindowCenterX) buildWindow(wrap.transform(), number++, x);
    wrap.setActive(false);
    index.add(wrap);

    buildDustbin(index);

    // Copied at a level-up where they stand; kept off so that they never act as bags themselves.
    eng::GameObject& templates = eng::createObject("GarbageTemplates");
    eng::GameObject& bag1 = garbageSack("Garbage1", &templates.transform(), {92.0f, L::kFloorY + 0.5f, -56.0f});
    bag1.transform().setLocalEulerAngles({0, -100, 0});
    eng::GameObject& bag2 = garbageSack("Garbage2", &templates.transform(), {88.8f, L::kFloorY + 0.5f, -53.0f});
    bag2.transform().setLocalEulerAngles({0, 150, 0});
    index.add(bag1).setActive(false);
    index.add(bag2).setActive(false);
}

void buildCounter(SceneIndex& index) {
    // The store sign, on the inside of the front wall by the gate: closed face shown, open face hidden.
    eng::GameObject& sign = props::point("StoreSign", nullptr, {L::kSignCenter.x, L::kSignCenter.y, kFrontInsideZ + 0.1f});
    props::shape("Mount", &sign.transform(), eng::ShapeKind::Box, {0, 0, -0.06f}, {1.5f, 0.8f, 0.04f},
                 Color::rgb(0x37474F));
    struct Face {
        const char* name;
        const char* text;
        Color color;
        const char* shownId;   // played when the face comes up
        const char* hiddenId;  // played when it turns away
    };
    for (const Face& f : {Face{"CloseStore", "CLOSED", Color::rgb(0xC62828), "C2", "C1"},
                          Face{"OpenStore", "OPEN", Color::rgb(0x2E7D32), "O1", "O2"}}) {
        eng::GameObject& face = props::shape(f.name, &sign.transform(), eng::ShapeKind::Box, {0, 0, 0},
                                             {1.3f, 0.6f, 0.05f}, f.color);
        face.setTag(f.name);
        face.setLayer(layers::StoreSign);
        face.addComponent<eng::BoxCollider>(Vec3{1.3f, 0.6f, 0.05f});
        face.addComponent<eng::Outline>().setEnabled(false);
        signText(face.transform(), f.text, 0.3f, 0.03f);
        // The faces flip: one turns edge-on, then the other turns in from edge-on.
        addTween(face, eng::TweenSettings::rotation({0, 0, 0}, {0, 90, 0}, 0.2f).withId(f.hiddenId));
        addTween(face, eng::TweenSettings::rotation({0, 90, 0}, {0, 0, 0}, 0.2f).withId(f.shownId));
        index.add(face);
    }
    index.find("OpenStore")->setActive(false);

    // The checkout counter, with the till, in front of the counter pose.
    eng::GameObject& counter = block("CheckoutCounter", nullptr, L::kCounterCenter + Vec3{0, 0.5f, 0}, {2.4f, 1.0f, 0.8f},
                                     kCounterWood);
    counter.transform().setLocalEulerAngles({0, kCounterYaw, 0});
    counter.setLayer(layers::Counter);
    counter.addComponent<eng::Outline>().setEnabled(false);
    props::shape("Top", &counter.transform(), eng::ShapeKind::Box, {0, 0.51f, 0}, {2.5f, 0.04f, 0.9f}, kCounterTop);
    props::shape("Till", &counter.transform(), eng::ShapeKind::Box, {0.75f, 0.68f, -0.15f}, {0.5f, 0.3f, 0.4f},
                 Color::rgb(0x37474F));
    props::shape("TillScreen", &counter.transform(), eng::ShapeKind::Box, {0.75f, 0.95f, -0.05f}, {0.4f, 0.25f, 0.04f},
                 Color::rgb(0x4FC3F7));
    index.add(counter);

    // A CHECKOUT board hanging over the counter, turned to be read from the gate.
    eng::GameObject& checkout = props::shape("CheckoutSign", nullptr, eng::ShapeKind::Box,
                                             L::kCounterCenter + Vec3{0, 3.0f, 0}, {2.2f, 0.5f, 0.06f},
                                             Color::rgb(0xC62828));
    checkout.transform().setLocalEulerAngles({0, -23, 0});
    eng::GameObject& checkoutText = eng::createObject("Text", &checkout.transform());
    checkoutText.transform().setLocalPosition({0, 0, -0.035f});
    checkoutText.addComponent<eng::Text3D>("CHECKOUT", 0.3f).color = Color::rgb(0xFFFFFF);
    for (float sx : {-0.9f, 0.9f})
        props::shape("Rod", &checkout.transform(), eng::ShapeKind::Box, {sx, 0.4f, 0}, {0.03f, 0.3f, 0.03f},
                     Color::rgb(0x90A4AE));

    // The cashier's stand behind the counter, at the height of the counter pose, with a step.
    const Vec3 p = L::kCounterPosition;
    const float standTop = p.y - 1.0f;
    block("CashierStand", nullptr, {p.x, (L::kFloorY + standTop) / 2, p.z}, {1.5f, standTop - L::kFloorY, 1.5f}, kStand);
    block("CashierStep", nullptr, {p.x - 1.25f, L::kFloorY + 0.15f, p.z}, {1.0f, 0.3f, 1.5f}, kStand);

    buildStation(index);
}

void wireStoreFloor(SceneIndex& index) {
    if (auto* gate = index.component<triggeropengate>("GateTrigger")) {
        gate->Rightgate = index.find("Rightgate");
        if (eng::Button* buy = index.has("BuyStoreButton") ? index.component<eng::Button>("BuyStoreButton") : nullptr) {
            buy->onClick.addPersistentListener(gate, &triggeropengate::BuyStore);
            buy->onClick.addPersistentListener([] { SoundManager::soundclick(); });
        }
    }
    if (auto* lid = index.component<TriggerBinOpen>("BinApproach")) lid->Bincap = index.find("Bincap");

    if (auto* station = index.component<TLCounter>("TLCounter")) {
        station->Timeline2 = index.find("Timeline2");
        station->playerCanvas = index.find("PlayerCanvas");
        station->counterCamera = index.find("counterCamera");
        station->mainCamera = index.find("MainCamera");
        station->cameraCopy = index.find("cameraCopy");
        station->Player = index.find("Player");
        station->CameraBrain = index.find("CameraBrain");
    }
}

}  // namespace game::gameplay
