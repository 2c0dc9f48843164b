/*
 * Builds two scenes in code and registers their build functions with the engine's scene manager.
 * Small helpers create an object or a small group and return a reference, so the builder can go on
 * adding to it. In the test scene a behaviour on the canvas ties the parts together: the button's
 * click calls it, and its update drives the slider and the spinning box. The shelf scene is made
 * by nested loops and varied by a hash of a running counter.
 */
#include "app/HostScenes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Outline.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fpkit/FirstPersonController.h"
#include "engine/fpkit/FirstPersonLook.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/UiRect.h"

namespace host {
namespace {

using eng::Color;
using eng::GameObject;
using eng::ShapeKind;
using eng::Vec2;
using eng::Vec3;

// The test panel: counts button presses and fills the slider over and over.
class HostTestPanel : public eng::BehaviourOf<HostTestPanel> {
public:
    // buildHostTest fills these four links after it has made the objects. Each use checks get()
    // first, so a link with no target just skips its own step.
    eng::Ref<eng::Text> counter;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::AudioSource> click;
    eng::Ref<GameObject> spinner;
    int presses = 0;
    void pressed() {
        ++presses;
        if (eng::Text* t = counter.get()) t->setText("Presses: <color=#FFB100>" + std::to_string(presses) + "</color>");
        if (eng::AudioSource* a = click.get()) a->play();
    }
    void onUpdate() override {
        // Both motions come from the clock, not from a step per frame, so their speed doesn't
        // depend on the frame rate. The slider fills in 6 seconds: at t = 9, 9 / 6 = 1.5 leaves
        // 0.5. The box turns 40 degrees a second, a full turn in 9 seconds.
        const double t = eng::Time::realtimeSinceStartup();
        if (eng::Slider* s = slider.get()) s->setValue(float(std::fmod(t / 6.0, 1.0)));
        if (GameObject* g = spinner.get())
            g->transform().setLocalEulerAngles({0, float(std::fmod(t * 40.0, 360.0)), 0});
    }
};

// The size goes to the Shape and not to the transform's scale, so children placed under the object
// keep their own units. The position is local to the parent, if there is one.
GameObject& shape(const std::string& name, ShapeKind kind, Vec3 position, Vec3 size, Color color,
                  eng::Transform* parent = nullptr) {
    GameObject& o = eng::createObject(name, parent);
    o.transform().setLocalPosition(position);
    o.addComponent<eng::Shape>(kind, size, color);
    return o;
}

GameObject& uiElement(const std::string& name, eng::Transform& parent, const eng::UiRect& rect) {
    GameObject& o = eng::createObject(name, &parent);
    o.addComponent<eng::UiRect>(rect);
    return o;
}

eng::Text& label(GameObject& o, const std::string& text, float size, Color color,
                 eng::TextAlign align = eng::TextAlign::Left) {
    eng::Text& t = o.addComponent<eng::Text>(text, size);
    t.color = color;
    t.align = align;
    t.verticalAlign = eng::TextVerticalAlign::Middle;
    return t;
}

GameObject& priceTag(const std::string& text, Vec3 position, float yaw, eng::Transform* parent = nullptr) {
    // A white board with the price on its face (the face towards -z of the tag).
    GameObject& tag = eng::createObject("PriceTag", parent);
    tag.transform().setLocalPosition(position);
    tag.transform().setLocalEulerAngles({0, yaw, 0});
    tag.addComponent<eng::Shape>(ShapeKind::Box, Vec3(0.16f, 0.07f, 0.01f), Color::rgb(0xF4F1E8));
    GameObject& price = eng::createObject("Price", &tag.transform());
    // The board is 0.01 thick, so its front face lies at z = -0.005. The text sits 0.0001 in front
    // of it; on the same plane the two would compete for the same depth.
    price.transform().setLocalPosition({0, 0, -0.0051f});
    eng::Text3D& t = price.addComponent<eng::Text3D>(text, 0.045f);
    t.color = Color::rgb(0x1E2A38);
    return tag;
}

// A player that walks and looks with the host's controls: the first-person kit without a
// character controller (the host's scenes have no colliders), gliding at eye height.
GameObject& walker(Vec3 position, float yaw, float pitch) {
    GameObject& player = eng::createObject("Player");
    player.setTag("Player");
    player.transform().setLocalPosition(position);
    // Yaw turns the whole player and pitch tilts only the camera below it. The camera has no
    // offset of its own, so the player's position is the eye point, 1.6 above the floor in both
    // scenes.
    player.transform().setLocalEulerAngles({0, yaw, 0});
    player.addComponent<eng::FirstPersonController>().walkSpeed = 2.5f;
    player.addComponent<eng::FirstPersonLook>();
    GameObject& cam = eng::createObject("Main Camera", &player.transform());
    cam.setTag("MainCamera");
    cam.transform().setLocalEulerAngles({pitch, 0, 0});
    eng::Camera& c = cam.addComponent<eng::Camera>();
    c.fieldOfView = 60;
    c.farClip = 200;
    return player;
}

void buildHostTest() {
    walker({0, 1.6f, -3.2f}, 0, 12);
    // The floor's top is at y = 0: centre -0.05 plus half of 0.1. The crate, can, ball, bottle,
    // spinner and glass stand on it because their y is half their height, as with the crate, 0.8
    // high at 0.4.
    shape("Floor", ShapeKind::Box, {0, -0.05f, 3}, {14, 0.1f, 14}, Color::rgb(0xC9C2B4));
    shape("BackWall", ShapeKind::Box, {0, 1.75f, 6}, {14, 3.5f, 0.2f}, Color::rgb(0xE8E1D0));
    shape("Crate", ShapeKind::Box, {-1.6f, 0.4f, 1.2f}, {0.8f, 0.8f, 0.8f}, Color::rgb(0xD9534F));
    shape("Can", ShapeKind::Cylinder, {-0.45f, 0.45f, 1.5f}, {0.5f, 0.9f, 0.5f}, Color::rgb(0x3A7BD5));
    GameObject& ball = shape("Ball", ShapeKind::Sphere, {0.65f, 0.35f, 1.1f}, {0.7f, 0.7f, 0.7f}, Color::rgb(0x4CAF50));
    ball.addComponent<eng::Outline>();
    shape("Bottle", ShapeKind::Capsule, {1.7f, 0.6f, 1.4f}, {0.4f, 1.2f, 0.4f}, Color::rgb(0xF0A030));
    GameObject& sign = shape("Sign", ShapeKind::Quad, {0, 2.5f, 5.88f}, {3.2f, 0.8f, 1}, Color::rgb(0x2E4057));
    sign.getComponent<eng::Shape>()->unlit = true;
    GameObject& signText = eng::createObject("SignText", &sign.transform());
    signText.transform().setLocalPosition({0, 0, -0.01f});
    signText.addComponent<eng::Text3D>("OPEN <color=#FFB100>8-22</color>", 0.35f);
    GameObject& spinner =
        shape("Spinner", ShapeKind::Box, {2.9f, 0.3f, 2.6f}, {0.6f, 0.6f, 0.6f}, Color::rgb(0x8E6CC0));
    shape("Glass", ShapeKind::Box, {-2.8f, 0.75f, 2.4f}, {0.9f, 1.5f, 0.9f}, Color{0.6f, 0.85f, 1.0f, 0.35f});
    // A small shelf with a price tag at eye level, about 1.5 m from the camera.
    GameObject& shelf = eng::createObject("Shelf");
    shelf.transform().setLocalPosition({-0.75f, 0, -1.75f});
    shelf.transform().setLocalEulerAngles({0, 15, 0});
    eng::Transform* s = &shelf.transform();
    shape("Board", ShapeKind::Box, {0, 1.0f, 0}, {0.9f, 0.04f, 0.35f}, Color::rgb(0x8D6E63), s);
    shape("Leg", ShapeKind::Box, {0, 0.5f, 0.1f}, {0.08f, 1.0f, 0.08f}, Color::rgb(0x6D4C41), s);
    // The board's top is at 1.0 + 0.02 = 1.02, and each item's y is that plus half its height:
    // 1.02 + 0.11 = 1.13 for a jar.
    shape("Jar", ShapeKind::Cylinder, {-0.3f, 1.13f, 0.02f}, {0.14f, 0.22f, 0.14f}, Color::rgb(0xE57373), s);
    shape("Jar", ShapeKind::Cylinder, {-0.12f, 1.13f, 0.02f}, {0.14f, 0.22f, 0.14f}, Color::rgb(0xE57373), s);
    shape("Cereal", ShapeKind::Box, {0.12f, 1.15f, 0.02f}, {0.18f, 0.26f, 0.1f}, Color::rgb(0xFFD54F), s);
    shape("Milk", ShapeKind::Capsule, {0.32f, 1.14f, 0.02f}, {0.1f, 0.24f, 0.1f}, Color::rgb(0xF5F5F5), s);
    priceTag("2.50 $", {-0.2f, 0.96f, -0.18f}, 0, s);
    priceTag("<color=#C62828>1.99 $</color>", {0.22f, 0.96f, -0.18f}, 0, s);

    GameObject& audio = eng::createObject("HostAudio");
    audio.addComponent<eng::AudioSource>(eng::AudioClip("Music"), 0.35f, true, true);
    // This is the second AudioSource on one object. Keeping the returned reference tells it apart
    // from the music, which a lookup by type alone would not.
    eng::AudioSource& click = audio.addComponent<eng::AudioSource>(eng::AudioClip("btnClick", 0.06f));

    GameObject& canvasObject = eng::createObject("HostCanvas");
    canvasObject.addComponent<eng::Canvas>();
    eng::Transform& canvas = canvasObject.transform();
    // Rows inside the 620 by 330 panel: title 22 to 82, counter 92 to 142, buttons 160 to 244,
    // slider 268 to 298. A row starts at 30 and is 560 wide, which leaves 30 on the right; the two
    // buttons and their gap add up to the same, 260 + 30 + 270.
    GameObject& panel = uiElement("Panel", canvas, eng::UiRect({0, 0}, {40, 40}, {620, 330}));
    panel.addComponent<eng::Panel>(Color{0.08f, 0.1f, 0.14f, 0.82f}, 18);
    label(uiElement("Title", panel.transform(), eng::UiRect({0, 0}, {30, 22}, {560, 60})),
          "Brindlewick <color=#FFB100>host test</color>", 44, Color::rgb(0xFFFFFF));
    eng::Text& counter = label(uiElement("Counter", panel.transform(), eng::UiRect({0, 0}, {30, 92}, {560, 50})),
                               "Presses: <color=#FFB100>0</color>", 34, Color::rgb(0xDDE3EA));
    GameObject& button = uiElement("HostButton", panel.transform(), eng::UiRect({0, 0}, {30, 160}, {260, 84}));
    button.addComponent<eng::Panel>(Color::rgb(0x2E9E5B), 14);
    eng::Button& b = button.addComponent<eng::Button>();
    GameObject& caption = uiElement("Text", button.transform(), eng::UiRect().fill());
    label(caption, "Press me", 36, Color::rgb(0xFFFFFF), eng::TextAlign::Center);
    GameObject& off = uiElement("DisabledButton", panel.transform(), eng::UiRect({0, 0}, {320, 160}, {270, 84}));
    off.addComponent<eng::Panel>(Color::rgb(0x3A6EA5), 14);
    off.addComponent<eng::Button>().interactable = false;
    label(uiElement("Text", off.transform(), eng::UiRect().fill()), "Not now", 36, Color::rgb(0xFFFFFF),
          eng::TextAlign::Center);
    GameObject& bar = uiElement("Slider", panel.transform(), eng::UiRect({0, 0}, {30, 268}, {560, 30}));
    eng::Slider& slider = bar.addComponent<eng::Slider>(0.0f, 1.0f, 0.35f);
    slider.cornerRadius = 8;
    GameObject& cash = uiElement("Cash", canvas, eng::UiRect({1, 0}, {-40, 40}, {520, 90}));
    cash.addComponent<eng::Panel>(Color{0.08f, 0.1f, 0.14f, 0.82f}, 18);
    label(uiElement("Text", cash.transform(), eng::UiRect().fill(30)), "Cash <color=#FFB100>2500.00 $</color>", 44,
          Color::rgb(0xFFFFFF), eng::TextAlign::Right);
    label(uiElement("Hint", canvas, eng::UiRect({0.5f, 1}, {0, -30}, {1400, 50})),
          "W A S D walk  -  right mouse button looks  -  F1 help", 30, Color{1, 1, 1, 0.85f},
          eng::TextAlign::Center);

    // Added last because it needs the counter, slider, click and spinner made above. It sits on
    // the canvas object, the root of the button that calls it.
    HostTestPanel& logic = canvasObject.addComponent<HostTestPanel>();
    logic.counter = &counter;
    logic.slider = &slider;
    logic.click = &click;
    logic.spinner = &spinner;
    b.onClick.addPersistentListener(&logic, &HostTestPanel::pressed);
}

// Deterministic variety without touching the game's random numbers.
uint32_t hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352d;
    x ^= x >> 15;
    x *= 0x846ca68b;
    x ^= x >> 16;
    return x;
}

void buildHostShelves() {
    walker({0, 1.6f, -2}, 0, 8);
    shape("Floor", ShapeKind::Box, {0, -0.05f, 18}, {40, 0.1f, 44}, Color::rgb(0xBDB6A8));
    shape("Ceiling", ShapeKind::Box, {0, 4.05f, 18}, {40, 0.1f, 44}, Color::rgb(0xEEEEEE));
    for (float x : {-20.0f, 20.0f}) shape("Wall", ShapeKind::Box, {x, 2, 18}, {0.2f, 4, 44}, Color::rgb(0xE8E1D0));
    shape("Wall", ShapeKind::Box, {0, 2, 40}, {40, 4, 0.2f}, Color::rgb(0xE8E1D0));
    const Color palette[] = {Color::rgb(0xD9534F), Color::rgb(0x3A7BD5), Color::rgb(0x4CAF50), Color::rgb(0xF0A030),
                             Color::rgb(0x8E6CC0), Color::rgb(0xFFD54F), Color::rgb(0x26A69A), Color::rgb(0xEC407A)};
    const ShapeKind kinds[] = {ShapeKind::Box, ShapeKind::Cylinder, ShapeKind::Box, ShapeKind::Sphere,
                               ShapeKind::Capsule};
    uint32_t n = 0;
    // Rows of two-sided shelving units along z, aisles between them.
    for (int row = 0; row < 6; ++row) {
        // Rows stand at x = -15, -9, -3, 3, 9 and 15, so the player at x = 0 starts in the middle
        // of an aisle.
        const float x = -15.0f + float(row) * 6.0f;
        for (int unit = 0; unit < 8; ++unit) {
            GameObject& shelf = eng::createObject("Shelf");
            shelf.transform().setLocalPosition({x, 0, 3.0f + float(unit) * 4.2f});
            eng::Transform* s = &shelf.transform();
            shape("Back", ShapeKind::Box, {0, 1.0f, 0}, {0.08f, 2.0f, 4.0f}, Color::rgb(0x90A4AE), s);
            for (int level = 0; level < 4; ++level) {
                const float y = 0.15f + float(level) * 0.5f;
                for (int side : {-1, 1}) {
                    const float bx = float(side) * 0.3f;
                    shape("Board", ShapeKind::Box, {bx, y, 0}, {0.5f, 0.04f, 4.0f}, Color::rgb(0xB0BEC5), s);
                    for (int i = 0; i < 10; ++i) {
                        // n is never reset, so each product gets its own hash, the same on every
                        // run. Different bits of it choose the kind, width, height and colour.
                        const uint32_t h = hash(n++);
                        const ShapeKind k = kinds[h % 5];
                        // Widths run from 0.14 to 0.22 and heights from 0.16 to 0.36. That fits
                        // the 0.4 between products and the 0.5 between boards, so nothing
                        // overlaps.
                        const float w = 0.14f + float((h >> 8) % 5) * 0.02f;
                        const float ht = 0.16f + float((h >> 12) % 6) * 0.04f;
                        const Vec3 size = k == ShapeKind::Sphere ? Vec3(w) : Vec3(w, ht, w);
                        // Half the board's thickness plus half the product's height puts it on the
                        // board. A sphere uses w in place of ht, as its size is w each way.
                        const float py = y + 0.02f + (k == ShapeKind::Sphere ? w : ht) * 0.5f;
                        shape("Product", k, {bx, py, -1.8f + float(i) * 0.4f}, size, palette[(h >> 16) % 8], s);
                    }
                    char price[16];
                    // n has already moved past this board's ten products. After the first board it
                    // is 10, so the price is 1 + 1 = 2 and 70 % 100 = 70: "2.70 $". The longest
                    // text is 6 characters, well within the buffer.
                    std::snprintf(price, sizeof price, "%u.%02u $", 1 + (n % 9), (n * 7) % 100);
                    // The tag's centre is 0.56 from the unit's middle, just beyond the board's
                    // outer edge at 0.55. The yaw turns its face from -z to the aisle on that
                    // side.
                    priceTag(price, {bx + float(side) * 0.26f, y - 0.03f, 0}, side > 0 ? -90.0f : 90.0f, s);
                }
            }
        }
    }
    GameObject& canvasObject = eng::createObject("HostCanvas");
    canvasObject.addComponent<eng::Canvas>();
    GameObject& info = uiElement("Info", canvasObject.transform(), eng::UiRect({0, 0}, {40, 40}, {700, 80}));
    info.addComponent<eng::Panel>(Color{0.08f, 0.1f, 0.14f, 0.8f}, 16);
    label(uiElement("Text", info.transform(), eng::UiRect().fill(30)),
          "Shelves: <color=#FFB100>" + std::to_string(eng::Engine::get().objectCount()) + "</color> objects", 38,
          Color::rgb(0xFFFFFF));
}

}  // namespace

void registerHostScenes() {
    eng::SceneManager::registerScene("HostTest", kHostTestBuildIndex, buildHostTest);
    eng::SceneManager::registerScene("HostShelves", kHostShelvesBuildIndex, buildHostShelves);
}

}  // namespace host
