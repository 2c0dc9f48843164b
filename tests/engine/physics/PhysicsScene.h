#pragma once
// Scene helpers for the physics tests: boxes, trigger volumes and a behaviour that records every
// trigger and pointer callback it gets, as "enter Name", "stay Name", "exit Name", "down", ...
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace testsupport {

struct EventLog : eng::BehaviourOf<EventLog> {
    std::vector<std::string> events;
    void onTriggerEnter(eng::Collider& c) override { events.push_back("enter " + c.gameObject().name()); }
    void onTriggerStay(eng::Collider& c) override { events.push_back("stay " + c.gameObject().name()); }
    void onTriggerExit(eng::Collider& c) override { events.push_back("exit " + c.gameObject().name()); }
    void onPointerDown() override { events.push_back("down"); }
    void onPointerDrag() override { events.push_back("drag"); }
    void onPointerUp() override { events.push_back("up"); }
    int count(const std::string& e) const {
        int n = 0;
        for (auto& x : events) n += x == e;
        return n;
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Physics::resetLayerMatrix();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Physics::resetLayerMatrix();
    }

    // A static box (no rigid body) of full extent `size` centred at `position`.
    eng::GameObject& box(const std::string& name, eng::Vec3 position, eng::Vec3 size, int layer = 0) {
        eng::GameObject& o = eng::createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(position);
        o.addComponent<eng::BoxCollider>(size);
        return o;
    }
    eng::GameObject& trigger(const std::string& name, eng::Vec3 position, eng::Vec3 size, int layer = 0) {
        eng::GameObject& o = box(name, position, size, layer);
        o.getComponent<eng::BoxCollider>()->setTrigger(true);
        return o;
    }
    // A kinematic sphere that tests move by hand.
    eng::GameObject& probe(const std::string& name, eng::Vec3 position, float radius = 0.2f, int layer = 0) {
        eng::GameObject& o = eng::createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(position);
        o.addComponent<eng::SphereCollider>(radius);
        o.addComponent<eng::Rigidbody>().setKinematic(true);
        return o;
    }
    EventLog& logOn(eng::GameObject& o) { return o.addComponent<EventLog>(); }
};

}  // namespace testsupport
