// One customer served from start to end in the real store scene, played as a person would: the player
// walks in, opens the store with its sign, takes the counter, taps the customer's products on the
// screen and gives the exact change with the note and coin buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/fpkit/FirstPersonLook.h"
#include "engine/input/Input.h"
#include "engine/text/NumberText.h"
#include "game/customers/CustomerSceneTest.h"

using game::AiCustomer;
using game::GlobalValues;
using eng::Input;
using eng::Vec3;

namespace {

constexpr float kEye = 0.6f;
constexpr int kApple = 0;

class CustomersE2ETest : public customertest::CustomerSceneTest {
protected:
    eng::GameObject& player() { return object("Player"); }
    Vec3 eyes() { return player().transform().position() + Vec3{0, kEye, 0}; }
    float lookSpeed() { return player().getComponent<eng::FirstPersonLook>()->lookSpeed; }
    static float wrap180(float degrees) { return std::fmod(degrees + 540.0f, 360.0f) - 180.0f; }

    void lookAt(Vec3 target) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 d = target - eyes();
            const float yaw = glm::degrees(std::atan2(d.x, d.z));
            const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
            const float dYaw = wrap180(yaw - player().transform().eulerAngles().y);
            const float dPitch = pitch - player().getComponent<eng::FirstPersonLook>()->pitch();
            Input::addLookDelta({dYaw / lookSpeed(), -dPitch / lookSpeed()});
            frames(1);
        }
    }
    void walkTo(float x, float z, float stop = 0.15f) {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            const Vec3 p = player().transform().position();
            const float dx = x - p.x, dz = z - p.z;
            if (std::hypot(dx, dz) < stop) break;
            const float dYaw = wrap180(glm::degrees(std::atan2(dx, dz)) - player().transform().eulerAngles().y);
            Input::addLookDelta({dYaw / lookSpeed(), 0});
            Input::setMoveAxis({0, std::hypot(dx, dz) < 0.5f ? 0.3f : 1.0f});
            frames(1);
        }
        Input::setMoveAxis({0, 0});
        frames(2);
        const Vec3 p = player().transform().position();
        ASSERT_LT(std::hypot(x - p.x, z - p.z), stop + 0.1f) << "stuck at " << p.x << ", " << p.z;
    }
};

TEST_F(CustomersE2ETest, OneCustomerIsServedFromTheSpawnPointToTheExit) {
    eng::Random::setSeed(7);
    seedStore(20);
    stock(kApple, 6);
    GlobalValues::PriceIndex = kApple;
    GlobalValues::PriceValue = "1.5";
    loadGamePlay();
    game::PlaceProduct& shelf = *game::GameManager::instance->plces;
    ASSERT_EQ(shelf.shelfproducts[kApple].Counter, 6);
    const float cashBefore = GlobalValues::TotalCash;

    // Into the store and open it at its sign.
    walkTo(100.2f, -67.0f);
    engine().runSeconds(1.4f);
    walkTo(100.2f, -63.0f);
    const Vec3 sign = object("CloseStore").transform().position();
    walkTo(sign.x, sign.z + 2.0f);
    lookAt(sign);
    ASSERT_TRUE(press(equip().Openbtn));
    ASSERT_TRUE(equip().StoreStatusCheck);

    // The first customer comes from the spawn point 16 s after the start and walks in through the gate.
    ASSERT_TRUE(runUntil(20, [&] { return !customers().empty(); }));
    AiCustomer* first = customers().front();
    const eng::Ref<AiCustomer> customer(first);
    const Vec3 spawn = object("CustomerSpawnPoint").transform().position();
    EXPECT_LT(glm::length(first->transform().position() - spawn), 0.5f);
    ASSERT_TRUE(runUntil(70, [&] { return customer->NotBack; })) << "never came in";
    EXPECT_EQ(played("CusBell"), 1);

    // With the first customer inside, the player closes the store (customers still outside turn
    // back) and takes the counter.
    lookAt(sign + Vec3{0, 0, 6});
    lookAt(sign);
    ASSERT_TRUE(press(equip().Closebtn));
    const Vec3 counter = object("CheckoutCounter").transform().position();
    walkTo(counter.x - 2.2f, counter.z - 1.6f);
    lookAt(counter);
    ASSERT_TRUE(press(equip().Counterbtn));
    EXPECT_EQ(float(GlobalValues::TutorialStart), 21);

    // It takes apples at area A, is counted there, queues and puts its basket on the counter.
    ASSERT_TRUE(runUntil(20, [&] { return customer->SCin; })) << "never reached its shelf";
    EXPECT_EQ(GlobalValues::CustomerCount, 1);
    const int taken = customer->tempcount;
    ASSERT_GE(taken, 1);
    EXPECT_EQ(shelf.shelfproducts[kApple].Counter, 6 - taken);
    ASSERT_TRUE(runUntil(40, [&] { return copyIn(taken - 1) != nullptr; })) << "products never put down";
    EXPECT_TRUE(customer->firstcounter);
    EXPECT_EQ(float(GlobalValues::TutorialStart), 23);
    EXPECT_EQ(hub().Text1->text(), "Tap the <color=#FFB100>Products</color> placed on Counter");
    const std::string bill = eng::text::fixed2(1.5f * float(taken));
    EXPECT_EQ(shared().ScreenPrice1->text(), "$ " + bill);

    // The player taps each product, then gives the change shown on the screen.
    ASSERT_TRUE(equip().CounterCheck);
    for (int box = 0; box < taken; ++box) {
        eng::GameObject& product = *copyIn(box);
        tap(product);
        engine().runSeconds(0.6f);
        EXPECT_FALSE(product.activeSelf()) << "a tapped product hides";
    }
    frames(1);
    ASSERT_TRUE(shown(shared().BillPaymentPanel));
    EXPECT_FALSE(shown(equip().Leavebtn));
    giveChange(cents(shared().ChangeReturn->text()));
    EXPECT_EQ(shared().Giving->text(), shared().ChangeReturn->text());
    ASSERT_TRUE(press(shared().OKbtn));
    frames(1);

    // The sale.
    EXPECT_FALSE(shown(shared().BillPaymentPanel));
    EXPECT_TRUE(shown(equip().Leavebtn));
    EXPECT_FLOAT_EQ(GlobalValues::TotalCash, cashBefore + 1.5f * float(taken));
    EXPECT_EQ(hub().Cash->text(), eng::text::moneyText(GlobalValues::TotalCash));
    GlobalValues::GroceryIndex = kApple;
    EXPECT_EQ(std::string(GlobalValues::GroceryValue), "Apple 0 0 " + std::to_string(5 - taken));
    EXPECT_EQ(float(GlobalValues::TutorialStart), 24);
    EXPECT_EQ(int(GlobalValues::LevelPoints), 10);
    EXPECT_EQ(int(GlobalValues::CusCountLvl), 1);
    EXPECT_EQ(played("CashOut"), 1);

    // It walks out through the exit door, comes off the count there, and is gone at the exit point.
    ASSERT_TRUE(runUntil(20, [&] { return customer->NotReturn; })) << "never left through the exit door";
    EXPECT_EQ(GlobalValues::CustomerCount, 0);
    ASSERT_TRUE(runUntil(60, [&] { return !customer; })) << "never reached the exit point";
    EXPECT_TRUE(runUntil(60, [&] { return customers().empty(); })) << "the customers that turned back are gone too";
    EXPECT_EQ(GlobalValues::CustomerCount, 0);
}

}  // namespace
