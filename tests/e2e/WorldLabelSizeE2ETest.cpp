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

class WorldLabelSizeE2ETest : public testsupport::PlayerDriver {
protected:
    void TearDown() override {
        eng::Screen::setSize(1920, 1080);
        PlayerDriver::TearDown();
    }

    // Capital height on screen of a label seen head-on from `camera`'s place (looking at it from
    // an angle only shortens the depth, so this is the smaller figure).
    static float capPixels(const eng::Camera& camera, const eng::GameObject& label) {
        const eng::Text3D& t = *label.getComponent<eng::Text3D>();
        const eng::Transform& tr = label.transform();
        const float worldHeight = t.characterSize * kCapHeight * tr.lossyScale().y;
        const float distance = glm::distance(tr.position(), camera.transform().position());
        const float focal = float(eng::Screen::height()) / (2 * std::tan(glm::radians(camera.verticalFieldOfView()) / 2));
        return worldHeight * focal / distance;
    }

    void expectReadable(const eng::Camera& camera, const eng::GameObject& label) {
        EXPECT_GE(capPixels(camera, label), kReadablePixels) << label.name() << " from " << camera.transform().position().x
                                                             << ", " << camera.transform().position().z;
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
        expectReadable(eye, labelOf("ExitSignIn"));
    }
}

}  // namespace
