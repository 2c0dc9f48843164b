// The queue: customers advance spot by spot while the next spot is free, and the counter spot puts
// the products of the customer standing there down once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/customers/CustomerSceneTest.h"

namespace customertest {
namespace {

class CheckPointTest : public CustomerSceneTest {
protected:
    void SetUp() override {
        CustomerSceneTest::SetUp();
        storeWithApples(25);
    }
    game::CheckPoint& checkPoint(const char* spot) {
        return *object(spot).transform().child(0)->gameObject().getComponent<game::CheckPoint>();
    }
    std::string queueTarget(const AiCustomer& c) {
        const auto& t = c.Target[AiCustomer::kTargetQueue];
        return t ? t->gameObject().name() : "";
    }
};

TEST_F(CheckPointTest, TheSpotsAreChainedToTheCounter) {
    EXPECT_EQ(checkPoint("QueueSpot3").nextPoint.get(), &checkPoint("QueueSpot2"));
    EXPECT_EQ(checkPoint("QueueSpot2").nextPoint.get(), &checkPoint("CounterSpot"));
    EXPECT_FALSE(checkPoint("CounterSpot").nextPoint);
    EXPECT_TRUE(object("CounterSpot").transform().child(0)->gameObject().compareTag("Counterenter1"));
}

TEST_F(CheckPointTest, CustomersAdvanceSpotBySpotAndWaitWhileTheNextIsTaken) {
    AiCustomer& first = shopper(1);
    engine().runSeconds(1);
    AiCustomer& second = shopper(1);
    const eng::Ref<AiCustomer> firstRef(&first);

    // The first walks the whole queue to the counter; its queue target moves spot by spot.
    std::vector<std::string> targets;
    ASSERT_TRUE(runUntil(30, [&] {
        if (targets.empty() || targets.back() != queueTarget(first)) targets.push_back(queueTarget(first));
        return first.firstcounter;
    }));
    EXPECT_EQ(targets, (std::vector<std::string>{"QueueSpot3", "QueueSpot2", "CounterSpot"}));
    EXPECT_EQ(checkPoint("CounterSpot").playerExist.get(), &first.gameObject());

    // The second gets as far as the spot before the counter and waits there.
    ASSERT_TRUE(runUntil(20, [&] { return queueTarget(second) == "QueueSpot2"; }));
    engine().runSeconds(5);
    EXPECT_EQ(queueTarget(second), "QueueSpot2");
    EXPECT_LT(eng::distance(second.transform().position(), at("QueueSpot2")), 0.9f);
    EXPECT_FALSE(second.firstcounter);

    // Once the first has paid and walked off, the second walks on to the counter.
    takeCounter();
    tapAll();
    frames(1);
    giveChange(cents(text(shared().ChangeReturn)));
    ASSERT_TRUE(press(shared().OKbtn));
    ASSERT_TRUE(runUntil(20, [&] { return second.firstcounter; }));
    EXPECT_EQ(checkPoint("CounterSpot").playerExist.get(), &second.gameObject());
    EXPECT_TRUE(runUntil(5, [&] { return copyIn(0) != nullptr; })) << "its products go down on the emptied counter";
    EXPECT_TRUE(firstRef) << "the first is still on its way out";
}

TEST_F(CheckPointTest, TheFirstCustomerAtTheCounterSpotIsServedOnceByBothCalls) {
    AiCustomer& c = customerAtCounter(1);
    engine().runSeconds(1);
    EXPECT_FALSE(checkPoint("CounterSpot").Once);
    EXPECT_EQ(log.count("tran s   Apple"), 1) << "placed once";
    EXPECT_EQ(holder(0).transform().childCount(), 1);
    EXPECT_EQ(c.lastPoint.get(), &checkPoint("CounterSpot"));
}

TEST_F(CheckPointTest, ASpotIsFreedWhenItsCustomerLeavesAndPlacesNothingWithoutOne) {
    game::CheckPoint& spot = checkPoint("QueueSpot3");
    AiCustomer& c = customerInStore();
    teleport(c, at("QueueSpot3"));
    frames(3);
    EXPECT_EQ(spot.playerExist.get(), &c.gameObject());
    teleport(c, at("QueueSpot3") + Vec3{0, 0, -3});
    frames(3);
    EXPECT_FALSE(spot.playerExist);
    checkPoint("CounterSpot").POC();
    EXPECT_EQ(copyIn(0), nullptr);
}

}  // namespace
}  // namespace customertest
