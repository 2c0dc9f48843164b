#pragma once
// The real store scene set up for customers: saved state of a store that is bought, cleaned, has its
// first two racks and some stock, and helpers to spawn customers, move them, open the store, take the
// counter, tap the counter products through the counter camera and press the payment buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/common/GlobalValues.h"
#include "game/customers/AiCustomer.h"
#include "game/customers/AllCustomers.h"
#include "game/customers/CheckPoint.h"
#include "game/scenes/data/Products.h"
#include "game/store/Equip.h"
#include "game/store/GameManager.h"
#include "game/store/PlaceProduct.h"
#include "game/store/Tutorial.h"
#include "support/GamePlayTest.h"
#include "support/Records.h"

namespace customertest {

using game::AiCustomer;
using game::GlobalValues;
using eng::Vec3;

class CustomerSceneTest : public testsupport::GamePlayTest {
protected:
    // ---- saved state

    // A bought, cleaned store with racks 1 and 2 at tutorial step `step`.
    void seedStore(float step) {
        GlobalValues::TutorialStart = step;
        GlobalValues::IsBuyStore = 1;
        GlobalValues::NewspaperInBin = 5;
        GlobalValues::RackIndex = 0;
        GlobalValues::RackValue = "SoldR1";
        GlobalValues::RackIndex = 1;
        GlobalValues::RackValue = "SoldR2";
    }
    // `items` on the shelf slot of product `slot`, from a crate record with nothing left in crates.
    void stock(int slot, int items) {
        GlobalValues::GroceryIndex = slot;
        GlobalValues::GroceryValue =
            std::string(game::data::kProducts[size_t(slot)].name) + " 0 0 " + std::to_string(items - 1);
    }
    // A store with `items` apples on the shelf at step `step`, open, quiet, and with the player at the
    // counter when `atCounter`.
    void storeWithApples(float step, int items = 6, bool atCounter = false) {
        seedStore(step);
        stock(0, items);
        loadGamePlay();
        quietSpawner();
        openStore();
        if (atCounter) takeCounter();
    }
    std::string record(int slot) { return testsupport::groceryRecord(slot); }

    // ---- the scene

    game::Equip& equip() { return *game::Equip::instance; }
    game::Tutorial& hub() { return *game::Tutorial::instanceTut; }
    game::AllCustomers& spawner() { return *object("AllCustomers").getComponent<game::AllCustomers>(); }
    AiCustomer& shared() { return *object("TemplateCustomer").getComponent<AiCustomer>(); }
    game::PlaceProduct& zone(const char* name) { return *object(name).getComponent<game::PlaceProduct>(); }
    game::PlaceProduct& table() { return *game::GameManager::instance->plces; }
    int shelfCount(int slot) { return table().shelfproducts[size_t(slot)].Counter; }
    eng::GameObject& holder(int box) {
        return game::GameManager::instance->CounterProductsBox[size_t(box)]->transform().child(AiCustomer::CounterBox::Holder)->gameObject();
    }
    Vec3 at(const char* point) { return object(point).transform().position(); }

    // Customers alive in the scene (not the template, not being destroyed).
    std::vector<AiCustomer*> customers() {
        std::vector<AiCustomer*> out;
        for (eng::GameObject* o : engine().allObjects())
            if (o->activeInHierarchy())
                if (auto* c = o->getComponent<AiCustomer>()) out.push_back(c);
        return out;
    }

    // A new customer from the spawner, moved to `position` (it arrives there at the next physics step).
    AiCustomer& spawn(Vec3 position) {
        AiCustomer* c = spawner().Spawn();
        EXPECT_NE(c, nullptr);
        c->transform().setPosition(position);
        return *c;
    }
    AiCustomer& spawnAt(const char* point) { return spawn(at(point)); }
    void teleport(AiCustomer& c, Vec3 position) { c.transform().setPosition(position); }

    void openStore() {
        equip().CSfun();
        frames(1);
    }
    void closeStore() {
        equip().OSfun();
        frames(1);
    }
    // The player at the counter station, past its 2 s of camera move.
    void takeCounter() {
        equip().Counterbtnfun();
        engine().runSeconds(2.1f);
        ASSERT_TRUE(equip().CounterCheck);
    }

    // Runs frames until `done` holds (checked after each frame) or `seconds` of game time have passed.
    bool runUntil(float seconds, const std::function<bool()>& done) {
        const int limit = int(seconds / engine().frameDelta()) + 1;
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine().tick();
        }
        return done();
    }

    // No spawns of its own, so that the test's customers are the only ones and the random source
    // serves the test's draws only.
    void quietSpawner() { spawner().timer = 1e9f; }

    // A new customer standing in the store away from every volume.
    AiCustomer& customerInStore() {
        AiCustomer& c = spawn({95.0f, 1.4f, -62.5f});
        frames(1);
        return c;
    }
    // A customer that takes `wanted` products at area A (the first random draw of its purchase).
    AiCustomer& shopper(int wanted) {
        AiCustomer& c = customerInStore();
        seedWanted(wanted);
        teleport(c, at("AreaAPoint"));
        frames(1);
        EXPECT_TRUE(c.purchaseDone());
        return c;
    }
    // A shopper that has queued to the counter and put its products down.
    AiCustomer& customerAtCounter(int wanted) {
        AiCustomer& c = shopper(wanted);
        const int taken = int(c.PPList.size());
        EXPECT_TRUE(runUntil(40, [&] { return taken > 0 && copyIn(taken - 1) != nullptr; })) << "products put down";
        return c;
    }

    // ---- the player's input

    eng::Camera& counterCamera() { return *shared().cam; }
    // Touches the screen where the counter camera sees `object`, which must be in view.
    void tap(const eng::GameObject& object) {
        const Vec3 screen = counterCamera().worldToScreenPoint(object.transform().position() + Vec3{0, 0.1f, 0});
        ASSERT_GT(screen.z, 0);
        ASSERT_TRUE(screen.x > 0 && screen.x < eng::Input::screenWidth() && screen.y > 0 &&
                    screen.y < eng::Input::screenHeight())
            << "off screen";
        tap(eng::Vec2{screen.x, screen.y});
    }
    void tap(eng::Vec2 screen) {
        eng::Input::injectTouchDown(screen);
        frames(1);
        eng::Input::injectTouchUp();
        frames(2);
    }
    // The product copy in box `box` (nullptr when the box is empty).
    eng::GameObject* copyIn(int box) {
        eng::Transform* h = &holder(box).transform();
        return h->childCount() ? &h->child(0)->gameObject() : nullptr;
    }
    // Taps every product copy on the counter, each after the half-second lock of the one before.
    void tapAll() {
        for (int box = 0; box < 2; ++box)
            if (eng::GameObject* copy = copyIn(box); copy && copy->activeSelf()) {
                tap(*copy);
                engine().runSeconds(0.55f);
            }
    }
    bool press(const eng::Ref<eng::Button>& button) { return button && eng::EventSystem::current().press(*button); }
    // Composes `cents` with the fewest notes and coins.
    void giveChange(int cents) {
        const std::pair<int, eng::Ref<eng::Button> AiCustomer::*> pieces[] = {
            {5000, &AiCustomer::N50}, {2000, &AiCustomer::N20}, {1000, &AiCustomer::N10}, {500, &AiCustomer::N5},
            {100, &AiCustomer::N1},   {50, &AiCustomer::C50},   {25, &AiCustomer::C25},   {10, &AiCustomer::C10},
            {5, &AiCustomer::C5},     {1, &AiCustomer::C1}};
        for (auto [value, button] : pieces)
            while (cents >= value) {
                ASSERT_TRUE(press(shared().*button));
                cents -= value;
            }
    }
    static int cents(const std::string& twoDecimals) { return int(std::lround(std::stod(twoDecimals) * 100)); }

    // ---- reading

    static std::string text(const eng::Ref<eng::Text3D>& label) { return label ? label->text() : "<none>"; }
    std::string toast() { return hub().Text2->text(); }
    static bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool shown(const eng::Ref<eng::Button>& b) { return b && b->isShown(); }
    bool panelShown() { return shown(shared().BillPaymentPanel); }
    int played(std::string_view clip) {
        int n = 0;
        for (const auto& e : eng::audio().recording()->plays())
            if (e.clip == clip) ++n;
        return n;
    }

    // Seeds the random source so that `draws`, run first on it, returns true; the same draws then
    // happen in the code under test.
    static void seedSoThat(const std::function<bool()>& draws) {
        for (uint64_t seed = 1; seed < 10000; ++seed) {
            eng::Random::setSeed(seed);
            if (draws()) {
                eng::Random::setSeed(seed);
                return;
            }
        }
        FAIL() << "no seed found";
    }
    static void seedWanted(int wanted) {
        seedSoThat([wanted] { return eng::Random::range(1, 3) == wanted; });
    }
};

}  // namespace customertest
