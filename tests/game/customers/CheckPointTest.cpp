// The queue: customers advance spot by spot while the next spot is free, and the counter spot puts
// the products of the customer standing there down once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/customers/CustomerSceneTest.h"

namespace customertest {
namespace {

using Spot = game::CheckPoint::Spot;

class CheckPointTest : public CustomerSceneTest {
protected:
    void SetUp() override {
        CustomerSceneTest::SetUp();
        storeWithApples(25);
    }
    game::CheckPoint& checkPoint(const char* spot) {
        return *object(spot).transform().child(Spot::Volume)->gameObject().getComponent<game::CheckPoint>();
    }
    std::string queueTarget(const AiCustomer& c) {
        const auto& t = c.Target[AiCustomer::kTargetQueue];
        return t ? t->gameObject().name() : "";
    }
    // Moves `c` and runs two frames, so that the volumes it left and entered have seen it.
    void step(AiCustomer& c, Vec3 position) {
        teleport(c, position);
        frames(2);
    }
    // Serves `first`, then `second`, from the counter station, and fails if both ever stand at the
    // counter spot together or the counter spot is not held by the one being served.
    void servesInTurn(AiCustomer& first, AiCustomer& second) {
        const eng::Ref<AiCustomer> a(&first), b(&second);
        bool together = false;
        auto atCounter = [&](const eng::Ref<AiCustomer>& c) {
            return c && c->targetCheck &&
                   (c->firstcounter || eng::distance(c->transform().position(), at("CounterSpot")) < 0.9f);
        };
        for (const eng::Ref<AiCustomer>& c : {a, b}) {
            SCOPED_TRACE(c == a ? "first" : "second");
            ASSERT_TRUE(runUntil(40, [&] {
                together = together || (atCounter(a) && atCounter(b));
                return c && c->firstcounter && copyIn(int(c->PPList.size()) - 1) != nullptr;
            })) << "reaches the counter and has its products put down";
            EXPECT_EQ(checkPoint("CounterSpot").playerExist.get(), &c->gameObject());
            tapAll();
            frames(1);
            ASSERT_TRUE(panelShown());
            giveChange(cents(text(shared().ChangeReturn)));
            ASSERT_TRUE(press(shared().OKbtn));
            EXPECT_TRUE(c->okbtncheck) << "paid";
        }
        EXPECT_FALSE(together) << "two customers at the counter spot at once";
        EXPECT_TRUE(runUntil(60, [&] { return !a && !b; })) << "both walk out";
        EXPECT_EQ(GlobalValues::CustomerCount, 0);
    }
};

TEST_F(CheckPointTest, TheSpotsAreChainedToTheCounter) {
    EXPECT_EQ(checkPoint("QueueSpot3").nextPoint.get(), &checkPoint("QueueSpot2"));
    EXPECT_EQ(checkPoint("QueueSpot2").nextPoint.get(), &checkPoint("CounterSpot"));
    EXPECT_FALSE(checkPoint("CounterSpot").nextPoint);
    EXPECT_TRUE(object("CounterSpot").transform().child(Spot::Volume)->gameObject().compareTag("Counterenter1"));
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

// The first is sent on to the counter spot and the second steps into the spot before it while the
// first is still on its way: the counter spot is already the first's, so the second waits.
TEST_F(CheckPointTest, ACustomerSentOnHoldsTheNextSpotUntilItArrives) {
    takeCounter();
    AiCustomer& first = shopper(1);
    AiCustomer& second = shopper(1);
    ASSERT_TRUE(runUntil(5, [&] { return first.targetCheck && second.targetCheck; }));

    step(first, at("QueueSpot2"));
    ASSERT_EQ(queueTarget(first), "CounterSpot");
    EXPECT_TRUE(checkPoint("CounterSpot").awaits(first.gameObject()));
    // A step aside, in neither volume, still walking to the counter spot.
    step(first, at("QueueSpot2") + Vec3{-1.0f, 0, 0});
    ASSERT_FALSE(checkPoint("QueueSpot2").playerExist);
    step(second, at("QueueSpot2"));
    EXPECT_NE(queueTarget(second), "CounterSpot") << "not sent on to a spot already given to the first";
    EXPECT_EQ(checkPoint("CounterSpot").playerExist.get(), &first.gameObject());

    servesInTurn(first, second);
}

// A customer whose queue target is already the counter spot (it passed the spot before it on its way
// to the shelf) waits while another holds the counter spot, and walks in once it is free.
TEST_F(CheckPointTest, ACustomerHeadedForATakenCounterSpotWaitsWhereItIs) {
    takeCounter();
    AiCustomer& first = customerAtCounter(1);
    AiCustomer& second = shopper(1);
    second.Target[AiCustomer::kTargetQueue] = &object("CounterSpot").transform();
    ASSERT_TRUE(runUntil(5, [&] { return second.targetCheck; }));
    const Vec3 waiting = second.transform().position();
    engine().runSeconds(3);
    EXPECT_LT(eng::distance(second.transform().position(), waiting), 0.3f) << "stays where it is";
    EXPECT_EQ(checkPoint("CounterSpot").playerExist.get(), &first.gameObject());

    servesInTurn(first, second);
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
