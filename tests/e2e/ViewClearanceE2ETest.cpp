// The first-person view never shows the inside of a wall or door: pushing into what blocks the player,
// at a steady and at a halting frame rate, the camera's near plane stays outside every solid box.
#include <algorithm>
#include <array>
#include <string>

#include "PlayerDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"

namespace {

using eng::Vec3;

class ViewClearanceE2ETest : public testsupport::PlayerDriver {
protected:
    // The corners and centre of the camera's near rectangle, in world space.
    std::array<Vec3, 5> nearPlane() {
        eng::Camera& cam = *eng::Camera::current();
        const float h = cam.nearClip * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
        const float w = h * cam.aspect();
        const eng::Transform& t = cam.transform();
        std::array<Vec3, 5> out;
        const Vec3 local[5] = {{-w, -h, cam.nearClip}, {w, -h, cam.nearClip}, {-w, h, cam.nearClip},
                               {w, h, cam.nearClip}, {0, 0, cam.nearClip}};
        for (int i = 0; i < 5; ++i) out[i] = t.position() + t.rotation() * local[i];
        return out;
    }

    // The drawn box (of an object with a solid collider on it or an ancestor) that holds a near-plane
    // point, or an empty name.
    std::string boxAroundTheView() {
        const auto corners = nearPlane();
        for (eng::GameObject* o : engine().allObjects()) {
            if (!o->activeInHierarchy()) continue;
            const eng::Shape* s = o->getComponent<eng::Shape>();
            if (!s || s->kind != eng::ShapeKind::Box) continue;
            bool solid = false;
            for (const eng::Transform* t = &o->transform(); t && !solid; t = t->parent())
                for (eng::Collider* c : t->gameObject().getComponents<eng::Collider>())
                    if (c->enabled() && !c->isTrigger()) solid = true;
            if (!solid) continue;
            for (const Vec3& p : corners) {
                const Vec3 l = o->transform().inverseTransformPoint(p) - s->offset;
                if (std::abs(l.x) < s->size.x / 2 && std::abs(l.y) < s->size.y / 2 && std::abs(l.z) < s->size.z / 2)
                    return o->name();
            }
        }
        return "";
    }

    // Pushes forward into whatever is ahead for a while, looking along `yaw`, checking every frame.
    void pushInto(float yawDegrees, float pitchDegrees, float seconds = 1.5f) {
        const float dYaw = wrap180(yawDegrees - player().transform().eulerAngles().y);
        const float dPitch = pitchDegrees - player().getComponent<eng::FirstPersonLook>()->pitch();
        eng::Input::addLookDelta({dYaw / lookSpeed(), -dPitch / lookSpeed()});
        frames(1);
        const int n = int(seconds / engine().frameDelta());
        for (int i = 0; i < n; ++i) {
            eng::Input::setMoveAxis({0, 1});
            frames(1);
            const std::string inside = boxAroundTheView();
            ASSERT_EQ(inside, "") << "the view is inside " << inside << " at " << eyes().x << ", " << eyes().y
                                  << ", " << eyes().z;
        }
        eng::Input::setMoveAxis({0, 0});
        frames(1);
    }
};

TEST_F(ViewClearanceE2ETest, PushingIntoTheClosedGateAndItsJambsKeepsTheViewOutsideAndBack) {
    loadGamePlay();
    const Vec3 gate = object("GateLeaf").transform().position();
    for (float delta : {1.0f / 60, 0.1f}) {
        engine().setFrameDelta(delta);
        // Straight on, and at a slant that slides the player along the gate into its jambs.
        for (float yaw : {0.0f, 40.0f, -40.0f}) {
            for (float pitch : {0.0f, 40.0f, -40.0f}) {
                walkTo(100.2f, -67.0f);
                pushInto(yaw, pitch, 1.0f);
                if (HasFatalFailure()) return;
                // Up close the gate's rails would lie across the whole view.
                if (std::abs(eyes().x - gate.x) < 1.5f) {
                    EXPECT_LT(eyes().z, gate.z - 0.5f) << eyes().x;
                }
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(ViewClearanceE2ETest, PushingIntoTheStoresWallsKeepsTheViewOutside) {
    game::GlobalValues::TutorialStart = 6;
    game::GlobalValues::IsBuyStore = 1;
    loadGamePlay();
    walkIntoTheStore();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        eng::Vec2 from;
        float yaw;  // 0 looks along +z, 90 along +x
    } walls[] = {
        {{92, -62}, 180},   // the front wall, between the windows
        {{104, -60}, 90},   // the east wall
        {{89, -56}, -90},   // the west wall, at the poster
        {{97, -52.5f}, 0},  // the centre wall that closes off the back
        {{92.5f, -45}, 0},  // the checkout counter from the shop floor
    };
    for (const auto& w : walls) {
        for (float pitch : {0.0f, 40.0f, -40.0f}) {
            walkTo(w.from);
            pushInto(w.yaw, pitch, 1.0f);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
