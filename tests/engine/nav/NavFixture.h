#pragma once
// A fresh engine with helpers to lay out floors, obstacles and agents.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavigationWorld.h"
#include "support/EngineTest.h"

namespace navtest {

class NavTest : public testsupport::EngineTest {
protected:
    eng::NavigationWorld& world() { return engine().service<eng::NavigationWorld>(); }

    eng::GameObject& box(eng::NavGeometryKind kind, const eng::Vec3& position, const eng::Vec3& size,
                         float yaw = 0) {
        eng::GameObject& o = eng::createObject(kind == eng::NavGeometryKind::Walkable ? "floor" : "obstacle");
        o.transform().setPosition(position);
        o.transform().setEulerAngles({0, yaw, 0});
        o.addComponent<eng::NavGeometry>(kind, size);
        return o;
    }
    // A floor whose top is at y = top.
    eng::GameObject& floor(float width = 20, float depth = 20, float top = 0) {
        return box(eng::NavGeometryKind::Walkable, {0, top - 0.1f, 0}, {width, 0.2f, depth});
    }
    // A shelf-sized obstacle standing on the floor: 4 m along x, 2 m high, 1 m along z.
    eng::GameObject& shelf(const eng::Vec3& at = {0, 0, 0}, float yaw = 0) {
        return box(eng::NavGeometryKind::Obstacle, at + eng::Vec3(0, 1, 0), {4, 2, 1}, yaw);
    }
    eng::NavAgent& agent(const eng::Vec3& at, const char* name = "agent") {
        eng::GameObject& o = eng::createObject(name);
        o.transform().setPosition(at);
        return o.addComponent<eng::NavAgent>();
    }
    bool walkable(const eng::Vec3& p, float within = 0.05f) {
        eng::Vec3 hit;
        return world().samplePosition(p, within, hit);
    }
    // Runs frames until `done` holds (checked after each frame) or `seconds` of frames have passed.
    bool runUntil(float seconds, const std::function<bool()>& done, const std::function<void()>& perFrame = {}) {
        const int frames = int(seconds / engine().frameDelta());
        for (int i = 0; i < frames; ++i) {
            engine().tick();
            if (perFrame) perFrame();
            if (done()) return true;
        }
        return false;
    }
};

inline float flatDistance(const eng::Vec3& a, const eng::Vec3& b) {
    return glm::length(eng::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace navtest
