#pragma once
// A small stand-in for the store floor: the audio object, a hub with its panels and pointers, and a
// player rig with the player's targeting, its camera, hold point, release holder and action buttons.
// The player stands at the origin looking along +z; tests place targets in front of it and turn it.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Outline.h"
#include "engine/anim/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layers.h"
#include "game/common/SoundManager.h"
#include "game/scenes/AudioObject.h"
#include "game/scenes/SceneIndex.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/GroceryCounter.h"
#include "game/store/Tutorial.h"
#include "support/EngineTest.h"

namespace testsupport {

class StoreFloorRig : public EngineTest {
protected:
    static constexpr eng::Vec3 kPlayerRoot{0, 1.4f, 0};

    void SetUp() override {
        EngineTest::SetUp();
        game::GlobalValues::resetProcessFields();
        game::layers::configure();
    }

    // ---- building

    eng::GameObject& hiddenObject(const char* name, eng::Transform* parent = nullptr) {
        eng::GameObject& o = eng::createObject(name, parent);
        o.setActive(false);
        return o;
    }

    eng::Text& textOn(eng::GameObject& o) { return o.addComponent<eng::Text>(""); }

    eng::Ref<eng::Button> hiddenButton(const char* name) {
        eng::GameObject& o = hiddenObject(name);
        return o.addComponent<eng::Button>();
    }

    // The hub: every panel and pointer starts hidden.
    game::Tutorial& buildHub() {
        eng::GameObject& o = eng::createObject("Tutorial");
        game::Tutorial& t = o.addComponent<game::Tutorial>();
        t.task = &hiddenObject("task");
        t.Text1 = &textOn(eng::createObject("Text1", &t.task->transform()));
        t.taskn = &hiddenObject("taskn");
        t.Textn = &textOn(eng::createObject("Textn", &t.taskn->transform()));
        t.toast = &hiddenObject("toast");
        t.Text2 = &textOn(eng::createObject("Text2", &t.toast->transform()));
        t.Cash = &textOn(eng::createObject("Cash"));
        for (auto* field : {&t.storePartical, &t.storeArrow, &t.buyStore, &t.garbagePickTut, &t.garbageThroughTut,
                            &t.garbageBag, &t.WindowCleanTut, &t.newsWrap, &t.RackOrderTut, &t.PickProductTut,
                            &t.PlaceProductTut, &t.OpenStoreTut, &t.CounterTut, &t.SetPriceTut, &t.WallCenter,
                            &t.WelcomeGame, &t.LoadingAd})
            *field = &hiddenObject("pointer");
        t.garbageBagParent = &eng::createObject("garbageBagParent");
        return t;
    }

    game::Equip& buildPlayer() {
        eng::GameObject& player = eng::createObject("Player");
        player.setTag("Player");
        player.setLayer(game::layers::Player);
        player.transform().setLocalPosition(kPlayerRoot);
        player.addComponent<eng::CharacterController>(0.35f, 1.8f, eng::Vec3{0, -0.1f, 0});
        game::Equip& e = player.addComponent<game::Equip>();
        eng::GameObject& camera = eng::createObject("MainCamera", &player.transform());
        camera.transform().setLocalPosition({0, 0.6f, 0});
        e.Camera = &camera.addComponent<eng::Camera>();
        e.CameraTransform = &eng::createObject("HoldPoint", &camera.transform()).transform();
        e.PlayerTransform = &eng::createObject("PlayerTransform", &player.transform()).transform();
        e.SetPosPlayer = &player;
        e.layered = game::layers::mask(game::layers::Pickable);
        e.Newspaper = game::layers::mask(game::layers::WindowPaper);
        e.Laptop = game::layers::mask(game::layers::Laptop);
        e.StoreStatus = game::layers::mask(game::layers::StoreSign);
        e.Setproprice = game::layers::mask(game::layers::PriceSpot);
        e.Counterstand = game::layers::mask(game::layers::Counter);
        e.Pickbtn = hiddenButton("Pick");
        e.Placebtn = hiddenButton("Place");
        e.Cleanbtn = hiddenButton("Clean");
        e.Throwbtn = hiddenButton("Throw");
        e.Leavebtn = hiddenButton("Leave");
        e.Laptopbtn = hiddenButton("Laptop");
        e.Counterbtn = hiddenButton("Counter");
        e.Openbtn = hiddenButton("Open");
        e.Closebtn = hiddenButton("Close");
        e.Setpricebtn = hiddenButton("SetPrice");
        e.Stock = &hiddenObject("Stock");
        e.StockText = &textOn(eng::createObject("StockText", &e.Stock->transform()));
        e.Pickbtn->onClick.addPersistentListener(&e, &game::Equip::EquipObject);
        e.Throwbtn->onClick.addPersistentListener(&e, &game::Equip::UnequipObject);
        e.Cleanbtn->onClick.addPersistentListener(&e, &game::Equip::Cleanbtnfun);
        e.Leavebtn->onClick.addPersistentListener(&e, &game::Equip::LeaveCounter);
        return e;
    }

    // Audio, hub and player; then one frame so that every first-frame step has run.
    void buildRig() {
        game::SceneIndex index;
        game::buildAudioObject(index);
        hub = &buildHub();
        equip = &buildPlayer();
        frames(1);
    }

    // A box the view ray can strike, `forward` units ahead of the eyes and `right` to the side.
    eng::GameObject& target(const char* name, int layer, float right, float forward = 2.5f, const char* tag = nullptr,
                            bool highlight = true) {
        eng::GameObject& o = eng::createObject(name);
        o.setLayer(layer);
        if (tag) o.setTag(tag);
        o.transform().setPosition(eyes() + eng::Vec3{right, 0, forward});
        o.addComponent<eng::BoxCollider>(eng::Vec3{0.5f, 0.5f, 0.5f});
        if (highlight) o.addComponent<eng::Outline>().setEnabled(false);
        return o;
    }

    // A pickable the way the scene builds them: rigid body, collider and highlight on layer 6.
    eng::GameObject& pickable(const char* name, const char* tag, float right, float forward = 2.5f) {
        eng::GameObject& o = target(name, game::layers::Pickable, right, forward, tag);
        o.addComponent<eng::Rigidbody>().setUseGravity(false);
        return o;
    }

    // The laptop's object holding only the crates' parent (at the origin), as throws need it.
    eng::GameObject& buildCrateParent() {
        eng::GameObject& manager = eng::createObject("GameManager");
        eng::GameObject& grocery = eng::createObject("Grocery");
        manager.addComponent<game::GameManager>().Grocery = &grocery;
        return grocery;
    }

    // A crate under a crate parent, at sibling index `index`, with its record.
    eng::GameObject& crate(eng::GameObject& parent, int index, int items) {
        while (parent.transform().childCount() < index) eng::createObject("Other", &parent.transform());
        eng::GameObject& o = eng::createObject("Apple", &parent.transform());
        o.setTag("Crates");
        o.setLayer(game::layers::Pickable);
        o.transform().setPosition(eyes() + eng::Vec3{0, 0, 2.5f});
        o.addComponent<eng::MeshCollider>(eng::Vec3{0.5f, 0.5f, 0.5f});
        o.addComponent<eng::Rigidbody>().setUseGravity(false);
        o.addComponent<eng::Outline>().setEnabled(false);
        o.addComponent<game::GroceryCounter>().totalGrocery = items;
        return o;
    }

    // ---- driving

    eng::Vec3 eyes() const { return kPlayerRoot + eng::Vec3{0, 0.6f, 0}; }

    // Turns the player (yaw) and its camera (pitch), then runs a frame of the ray pass.
    void look(float yaw, float pitch = 0) {
        equip->gameObject().transform().setLocalEulerAngles({0, yaw, 0});
        equip->Camera->transform().setLocalEulerAngles({pitch, 0, 0});
        frames(1);
    }
    // Looks at a point by turning only.
    void lookAt(const eng::GameObject& o) {
        const eng::Vec3 d = o.transform().position() - eyes();
        look(glm::degrees(std::atan2(d.x, d.z)), 0);
    }
    void lookAway() { look(180, -80); }

    bool press(const eng::Ref<eng::Button>& button) {
        return button && eng::EventSystem::current().press(*button);
    }
    static bool shown(const eng::Ref<eng::Button>& button) { return button && button->gameObject().activeSelf(); }
    static bool shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    static bool highlighted(const eng::GameObject& o) {
        auto* outline = o.getComponent<eng::Outline>();
        return outline && outline->enabled();
    }
    std::string taskText() const { return hub->Text1->text(); }

    // Plays of a clip since the test began (any source).
    int played(std::string_view clip) const {
        int n = 0;
        for (const auto& e : eng::audio().recording()->plays())
            if (e.clip == clip) ++n;
        return n;
    }

    game::Tutorial* hub = nullptr;
    game::Equip* equip = nullptr;
};

}  // namespace testsupport
