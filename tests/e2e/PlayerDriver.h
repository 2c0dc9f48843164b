#pragma once
// Plays the real store scene as a person would: the joystick walks, the look pad turns the view, and
// on-screen buttons are tapped where they are drawn. Fixture base for the store's end-to-end tests;
// the helpers only read game state, they never call into the game's classes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Math.h"
#include "engine/fpkit/FirstPersonController.h"
#include "engine/fpkit/FirstPersonLook.h"
#include "engine/input/Input.h"
#include "engine/packages/Packages.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"
#include "game/common/GlobalValues.h"
#include "game/common/Layout.h"
#include "game/store/Equip.h"
#include "game/store/LevelSystem.h"
#include "game/store/Tutorial.h"
#include "support/GamePlayTest.h"

namespace testsupport {

class PlayerDriver : public GamePlayTest {
protected:
    static constexpr float kEye = 0.6f;  // the camera above the player's root

    // ---- the player's body

    eng::GameObject& player() { return object("Player"); }
    game::Equip& equip() { return *game::Equip::instance; }
    game::Tutorial& hub() { return *game::Tutorial::instanceTut; }
    eng::Vec3 eyes() { return player().transform().position() + eng::Vec3{0, kEye, 0}; }
    eng::Vec3 feet() { return player().transform().position(); }
    float lookSpeed() { return player().getComponent<eng::FirstPersonLook>()->lookSpeed; }

    static float wrap180(float degrees) { return std::fmod(degrees + 540.0f, 360.0f) - 180.0f; }

    // Drags the look pad until the view points at `target`.
    void lookAt(eng::Vec3 target) {
        for (int i = 0; i < 3; ++i) {
            const eng::Vec3 d = target - eyes();
            const float yaw = glm::degrees(std::atan2(d.x, d.z));
            const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
            const float dYaw = wrap180(yaw - player().transform().eulerAngles().y);
            const float dPitch = pitch - player().getComponent<eng::FirstPersonLook>()->pitch();
            eng::Input::addLookDelta({dYaw / lookSpeed(), -dPitch / lookSpeed()});
            frames(1);
        }
    }
    void lookAt(const eng::GameObject& o) { lookAt(o.transform().position()); }

    // Walks with the joystick towards a floor point until within `stop` of it.
    void walkTo(float x, float z, float stop = 0.15f) {
        const eng::Vec3 start = feet();
        const float speed = player().getComponent<eng::FirstPersonController>()->walkSpeed;
        const float seconds = std::hypot(x - start.x, z - start.z) / speed * 1.5f + 5;
        const int limit = int(seconds / engine().frameDelta());
        for (int frame = 0; frame < limit; ++frame) {
            const eng::Vec3 p = feet();
            const float dx = x - p.x, dz = z - p.z;
            if (std::hypot(dx, dz) < stop) break;
            const float dYaw = wrap180(glm::degrees(std::atan2(dx, dz)) - player().transform().eulerAngles().y);
            eng::Input::addLookDelta({dYaw / lookSpeed(), 0});
            eng::Input::setMoveAxis({0, std::hypot(dx, dz) < 0.5f ? 0.3f : 1.0f});
            frames(1);
        }
        eng::Input::setMoveAxis({0, 0});
        frames(2);
        const eng::Vec3 p = feet();
        ASSERT_LT(std::hypot(x - p.x, z - p.z), stop + 0.1f) << "stuck at " << p.x << ", " << p.z;
    }
    void walkTo(eng::Vec2 floorPoint) { walkTo(floorPoint.x, floorPoint.y); }
    // Walks through floor points (x, z) in turn.
    void walkPath(std::initializer_list<eng::Vec2> points) {
        for (eng::Vec2 p : points) {
            walkTo(p.x, p.y, 0.3f);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    // Walks in from outside through the gate.
    void walkIntoTheStore() {
        walkTo(100.2f, -67.0f);
        engine().runSeconds(1.4f);  // the gate swings up
        walkTo(100.2f, -63.0f);
    }

    // ---- buttons

    // A tap in the middle of the button where it is drawn: it reaches the button only when the button
    // is shown and no panel lies over it, as for a person's finger.
    ::testing::AssertionResult press(eng::Button* button) {
        if (!button) return ::testing::AssertionFailure() << "no such button";
        const std::string name = button->gameObject().name();
        if (!button->isShown()) return ::testing::AssertionFailure() << name << " is not shown";
        const eng::UiHit hit = eng::uiHitTest(eng::canvasRectOf(button->gameObject()).center());
        if (hit.button != button)
            return ::testing::AssertionFailure()
                   << name << " is covered by " << (hit.object ? hit.object->name() : std::string("nothing"));
        if (!eng::EventSystem::current().press(*button))
            return ::testing::AssertionFailure() << name << " takes no press";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult press(const eng::Ref<eng::Button>& button) { return press(button.get()); }
    ::testing::AssertionResult press(const char* buttonObject) {
        return press(object(buttonObject).getComponent<eng::Button>());
    }

    static bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool shown(const eng::Ref<eng::Button>& b) { return b && b->isShown(); }

    // ---- what the player reads

    float step() { return game::GlobalValues::TutorialStart; }
    std::string task() { return shown(hub().task) ? hub().Text1->text() : ""; }
    std::string taskn() { return shown(hub().taskn) ? hub().Textn->text() : ""; }
    std::string toast() { return shown(hub().toast) ? hub().Text2->text() : ""; }
    std::string cash() { return hub().Cash->text(); }
    std::string levelTask() { return game::LevelSystem::instance->Task1->text(); }
    std::string levelText() { return game::LevelSystem::instance->LevelText->text(); }
    int interstitials() { return eng::packages().fakeAds().count(eng::FakeAds::Call::ShowInterstitial); }

    // ---- time

    float frameSeconds() { return engine().frameDelta(); }
    // Runs frames until `done` holds, for at most `seconds`; returns the seconds it took, or a
    // negative number when it never held.
    float runUntil(const std::function<bool()>& done, float seconds) {
        const int limit = int(seconds / frameSeconds());
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) return float(frame) * frameSeconds();
            frames(1);
        }
        return -1;
    }

    // ---- the store sign

    // Walks up to the store sign, looks at its closed face and presses Open (from step 19): the store
    // opens, the tutorial points to the counter, and the faces swap 0.2 s later.
    void openTheStoreWithItsSign() {
        const eng::Vec3 sign = object("CloseStore").transform().position();
        ASSERT_NO_FATAL_FAILURE(walkTo(sign.x, sign.z + 2.0f));
        lookAt(sign);
        ASSERT_TRUE(shown(equip().Openbtn));
        EXPECT_FALSE(shown(equip().Closebtn));
        ASSERT_TRUE(press(equip().Openbtn));
        EXPECT_EQ(step(), 20);
        EXPECT_TRUE(equip().StoreStatusCheck);
        EXPECT_EQ(task(), "Go to <color=#FFB100>Counter</color> & wait for Customers");
        EXPECT_TRUE(shown(hub().CounterTut));
        EXPECT_FALSE(shown(hub().OpenStoreTut));
        engine().runSeconds(0.3f);
        EXPECT_FALSE(object("CloseStore").activeSelf());
        EXPECT_TRUE(object("OpenStore").activeSelf());
    }

    // ---- the dustbin

    // The bin's centre, and where to stand to throw into it.
    static constexpr eng::Vec3 kBin = game::layout::kDustbinCenter + eng::Vec3{0, 0.6f, 0};
    // Throws what is held at `aim` from beside the bin and waits until it has gone in (the bin takes
    // binned bags and papers off the pickable layer, and hides binned crates).
    void throwIntoTheBin(float standBack = 1.3f, eng::Vec3 aim = kBin) {
        walkTo(kBin.x, kBin.z + standBack);
        lookAt(aim);
        ASSERT_TRUE(shown(equip().Throwbtn));
        eng::Ref<eng::GameObject> held = &equip().CameraTransform->child(0)->gameObject();
        const bool crate = held->compareTag("Crates");
        ASSERT_TRUE(press(equip().Throwbtn));
        const float took = runUntil([&] { return !held || (crate ? !held->activeSelf() : held->layer() == 0); }, 3);
        ASSERT_GE(took, 0) << "missed the bin";
    }
};

}  // namespace testsupport
