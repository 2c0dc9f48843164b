// The player rig (the player root with its controller, camera, hold point and release holder), the
// view-ray action buttons with the stock panel, and their wiring to the player's targeting.
//
// The action buttons sit on PlayerCanvas, bottom right, each in a place of its own since several can
// show at once. Leave sits on HubCanvas: PlayerCanvas is off while the player stands at the counter.
#include "engine/core/Engine.h"
#include "engine/fpkit/PlayerRig.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Layers.h"
#include "game/common/Layout.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/UiKit.h"
#include "game/store/Equip.h"

namespace game::gameplay {

namespace {

namespace L = layout;
using eng::Color;

// The root stands 1 m above the feet; the eyes 0.6 m above the root.
constexpr float kEyeHeight = 0.6f;
// The eyes sit on the capsule's axis, so its radius keeps the view that far from walls and doors;
// the near plane's corners lie under 0.07 m from the eyes, well inside it.
constexpr float kCapsuleRadius = 0.35f;
constexpr float kNearClip = 0.05f;
constexpr float kCapsuleHeight = 1.8f;

// An action button: hidden until the player's targeting offers it.
eng::GameObject& actionButton(SceneIndex& index, eng::Transform& canvas, const char* name, const char* caption,
                              eng::Vec2 offsetFromBottomRight, Color color) {
    eng::GameObject& b = ui::button(name, canvas, ui::at({1, 1}, offsetFromBottomRight, {230, 120}), caption, color, 40);
    b.setActive(false);
    return index.add(b);
}

}  // namespace

void buildPlayer(SceneIndex& index) {
    eng::PlayerRigSettings settings;
    settings.name = "Player";
    settings.tag = "Player";
    settings.layer = layers::Player;
    settings.position = L::kPlayerStart;
    settings.radius = kCapsuleRadius;
    settings.height = kCapsuleHeight;
    settings.eyeHeight = kEyeHeight;
    settings.cameraName = "MainCamera";
    eng::PlayerRig rig = eng::createPlayerRig(settings);
    eng::GameObject& player = *rig.player;
    // The feet are 1 m below the root.
    rig.controller->setCenter({0, kCapsuleHeight / 2 - 1.0f, 0});
    rig.camera->nearClip = kNearClip;
    player.addComponent<Equip>();

    // The carried object becomes the hold point's child 0.
    eng::GameObject& hold = eng::createObject("HoldPoint", &rig.cameraObject->transform());
    // Thrown bags and papers pass through here to the scene root, so it must stay empty otherwise.
    eng::GameObject& release = eng::createObject("PlayerTransform", &player.transform());

    index.add(player);
    index.add(*rig.cameraObject);
    index.add(hold);
    index.add(release);
}

void buildActionButtons(SceneIndex& index) {
    using namespace ui;
    eng::GameObject* playerCanvas = index.find("PlayerCanvas");
    eng::GameObject* hubCanvas = index.find("HubCanvas");
    if (!playerCanvas || !hubCanvas) return;
    eng::Transform& pc = playerCanvas->transform();

    // Three columns from the right edge: hands, shelf and laptop, store and counter.
    constexpr float c0 = -40, c1 = -290, c2 = -540, r0 = -40, r1 = -180, r2 = -320;
    actionButton(index, pc, "Pickbtn", "PICK", {c0, r0}, theme::kButton);
    actionButton(index, pc, "Throwbtn", "THROW", {c0, r1}, Color::rgb(0xE65100));
    actionButton(index, pc, "Laptopbtn", "LAPTOP", {c0, r2}, theme::kButtonBlue);
    actionButton(index, pc, "Placebtn", "PLACE", {c1, r0}, theme::kButton);
    actionButton(index, pc, "Cleanbtn", "CLEAN", {c1, r1}, theme::kButtonBlue);
    actionButton(index, pc, "Setpricebtn", "SET PRICE", {c1, r2}, Color::rgb(0x6A1B9A));
    actionButton(index, pc, "Counterbtn", "COUNTER", {c2, r0}, theme::kButtonGrey);
    actionButton(index, pc, "Openbtn", "OPEN", {c2, r1}, theme::kButton);
    actionButton(index, pc, "Closebtn", "CLOSE", {c2, r2}, theme::kButtonRed);

    // The stock of the carried crate, above the hands' column.
    eng::GameObject& stock = panel("Stock", pc, at({1, 1}, {-40, -470}, {230, 130}), theme::kPanel, 18);
    label("Caption", stock.transform(), at({0.5f, 0}, {0, 8}, {210, 40}), "IN CRATE", 28, theme::kAccent);
    index.add(label("StockText", stock.transform(), at({0.5f, 0}, {0, 48}, {210, 72}), "0", 56));
    stock.setActive(false);
    index.add(stock);

    // Leave stays usable at the counter, where PlayerCanvas is off.
    eng::GameObject& leave = button("Leavebtn", hubCanvas->transform(), at({0, 1}, {40, -40}, {260, 120}), "LEAVE",
                                    theme::kButtonRed, 42);
    leave.setActive(false);
    index.add(leave);
}

void wirePlayer(SceneIndex& index) {
    Equip* equip = index.component<Equip>("Player");
    if (!equip) return;
    equip->PlayerTransform = &index.find("PlayerTransform")->transform();
    equip->CameraTransform = &index.find("HoldPoint")->transform();
    equip->Camera = index.componentRef<eng::Camera>("MainCamera");
    equip->SetPosPlayer = index.ref("Player");

    equip->layered = layers::mask(layers::Pickable);
    equip->Newspaper = layers::mask(layers::WindowPaper);
    equip->Laptop = layers::mask(layers::Laptop);
    equip->StoreStatus = layers::mask(layers::StoreSign);
    equip->Setproprice = layers::mask(layers::PriceSpot);
    equip->Counterstand = layers::mask(layers::Counter);

    if (index.has("CloseStore")) equip->CloseStore = index.ref("CloseStore");
    if (index.has("OpenStore")) equip->OpenStore = index.ref("OpenStore");

    equip->Pickbtn = index.componentRef<eng::Button>("Pickbtn");
    equip->Placebtn = index.componentRef<eng::Button>("Placebtn");
    equip->Cleanbtn = index.componentRef<eng::Button>("Cleanbtn");
    equip->Throwbtn = index.componentRef<eng::Button>("Throwbtn");
    equip->Leavebtn = index.componentRef<eng::Button>("Leavebtn");
    equip->Laptopbtn = index.componentRef<eng::Button>("Laptopbtn");
    equip->Counterbtn = index.componentRef<eng::Button>("Counterbtn");
    equip->Openbtn = index.componentRef<eng::Button>("Openbtn");
    equip->Closebtn = index.componentRef<eng::Button>("Closebtn");
    equip->Setpricebtn = index.componentRef<eng::Button>("Setpricebtn");
    equip->Stock = index.ref("Stock");
    equip->StockText = index.componentRef<eng::Text>("StockText");

    // Bound in the scene: their handlers play their own sounds.
    if (equip->Pickbtn) equip->Pickbtn->onClick.addPersistentListener(equip, &Equip::EquipObject);
    if (equip->Throwbtn) equip->Throwbtn->onClick.addPersistentListener(equip, &Equip::UnequipObject);
    if (equip->Cleanbtn) equip->Cleanbtn->onClick.addPersistentListener(equip, &Equip::Cleanbtnfun);
    if (equip->Leavebtn) equip->Leavebtn->onClick.addPersistentListener(equip, &Equip::LeaveCounter);
}

}  // namespace game::gameplay
