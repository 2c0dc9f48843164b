// World labels are readable in a 1280x720 window from where the player reads them: the capitals of
// each label stand at least 12 pixels tall on screen.
#include <cmath>
#include <stdexcept>
#include <string>

#include "PlayerDriver.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text3D.h"

namespace {

constexpr float kCapHeight = 0.73f;  // of the line height, for the host's world font
constexpr float kReadablePixels = 12;
constexpr float kAisleDistance = 1.5f;  // from a shelf's front, where the player sets its prices

class WorldLabelSizeE2ETest : public testsupport::PlayerDriver {
protected:
    void TearDown() override {
        eng::Screen::setSize(1920, 1080);
        PlayerDriver::TearDown();
    }

    // Capital height on screen of a label seen from `eye` with `camera`'s lens, looking at it: its
    // upright shortens as the view meets it from above or below.
    static float capPixels(const eng::Camera& camera, eng::Vec3 eye, const eng::GameObject& label) {
        const eng::Text3D& t = *label.getComponent<eng::Text3D>();
        const eng::Transform& tr = label.transform();
        const float worldHeight = t.characterSize * kCapHeight * tr.lossyScale().y;
        const eng::Vec3 toLabel = tr.position() - eye;
        const float distance = glm::length(toLabel);
        const float along = glm::dot(toLabel / distance, tr.rotation() * eng::Vec3{0, 1, 0});
        const float focal = float(eng::Screen::height()) / (2 * std::tan(glm::radians(camera.verticalFieldOfView()) / 2));
        return worldHeight * std::sqrt(1 - along * along) * focal / distance;
    }

    void expectReadable(const eng::Camera& camera, const eng::GameObject& label) {
        expectReadableFrom(camera, camera.transform().position(), label);
    }
    void expectReadableFrom(const eng::Camera& camera, eng::Vec3 eye, const eng::GameObject& label) {
        EXPECT_GE(capPixels(camera, eye, label), kReadablePixels)
            << label.name() << " at " << label.transform().position().y << " from " << eye.x << ", " << eye.z;
    }
    void expectReadable(const eng::Camera& camera, const char* name) { expectReadable(camera, object(name)); }
    eng::GameObject& labelOf(const char* name) {
        for (eng::Transform* t : object(name).transform().children())
            if (t->gameObject().getComponent<eng::Text3D>()) return t->gameObject();
        throw std::runtime_error(std::string(name) + " has no label");
    }
};

TEST_F(WorldLabelSizeE2ETest, CounterScreenAndProductLabelsFromTheCounterView) {
    loadGamePlay();
    eng::Screen::setSize(1280, 720);
    eng::Camera& view = *object("counterCamera").getComponent<eng::Camera>();
    for (const char* label : {"BILL", "CASH RECEIVED", "CHANGE DUE", "CHANGE GIVEN", "ScreenPrice1", "CashReceived",
                              "ChangeReturn", "Giving", "CalScreenPrice"})
        expectReadable(view, label);
    // A product's name over its copy in the counter box.
    eng::GameObject& box = object("CounterBox0");
    eng::GameObject& model = object("CounterProducts").transform().child(0)->gameObject();
    object("CounterProducts").setActive(true);
    model.transform().setPosition(box.transform().position());
    for (eng::Transform* t : model.transform().children())
        if (t->gameObject().getComponent<eng::Text3D>()) expectReadable(view, t->gameObject());
}

TEST_F(WorldLabelSizeE2ETest, ExitSignFromTheStoreFloor) {
    loadGamePlay();
    eng::Screen::setSize(1280, 720);
    eng::Camera& eye = *object("MainCamera").getComponent<eng::Camera>();
    for (eng::Vec2 stand : {eng::Vec2{92, -56}, eng::Vec2{100, -62}}) {
        player().transform().setPosition({stand.x, 1.4f, stand.y});
        frames(1);
        expectReadableFrom(eye, eyes(), labelOf("ExitSignIn"));
    }
}

}  // namespace

namespace {

TEST_F(WorldLabelSizeE2ETest, ShelfPriceTagsFromTheAisle) {
    loadGamePlay();
    eng::Screen::setSize(1280, 720);
    const eng::Camera& eye = *object("MainCamera").getComponent<eng::Camera>();
    int tags = 0;
    for (eng::GameObject* o : engine().allObjects()) {
        if (o->name() != "PriceText" || !o->getComponent<eng::Text3D>()) continue;
        // A step back from the shelf's front, at the player's eye height.
        const eng::Transform& tag = o->transform();
        eng::Vec3 out = tag.rotation() * eng::Vec3{0, 0, -1};
        out.y = 0;
        eng::Vec3 stand = tag.position() + glm::normalize(out) * kAisleDistance;
        stand.y = game::layout::kFloorY + 1.0f + kEye;
        expectReadableFrom(eye, stand, *o);
        ++tags;
    }
    EXPECT_EQ(tags, 23);
}

}  // namespace
