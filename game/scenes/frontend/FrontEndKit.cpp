/*
 * Builds the pieces that the loading scenes, the main menu and level selection share, and hands
 * back what their builders must wire up: the canvas, a text, or a dialog's two objects. A scene
 * calls backdrop first, because the badge, dialogs and notice need a canvas transform as parent.
 * The start-up chain and the analytics object have no canvas; they go into the SceneIndex, where a
 * builder can find them by name. Dialogs come back switched on, while the notice and the start-up
 * chain are already off.
 */
#include "game/scenes/frontend/FrontEndKit.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"
#include "game/frontend/CheckInternet.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/Ad_Manager.h"
#include "game/services/Consent_form.h"
#include "game/services/FireBaseSetup.h"
#include "game/services/FirebaseEvents.h"
#include "game/services/remoteConfigScript.h"

namespace game::frontend {

using namespace ui;

namespace {

// A decoration that lets clicks through to what lies beneath.
eng::GameObject& decor(std::string name, eng::Transform& parent, const eng::UiRect& rect, eng::Color color,
                       float radius = 0) {
    eng::GameObject& o = panel(std::move(name), parent, rect, color, radius);
    o.getComponent<eng::Panel>()->raycastTarget = false;
    return o;
}

// A rect spanning the fractions `from`..`to` of the parent's width, `top` pixels down, `height`
// high, `inset` pixels in from each side.
eng::UiRect band(float from, float to, float top, float height, float inset = 0) {
    // Both anchors sit on the parent's top edge, so the height is absolute while the width is
    // added to the anchored span. In a 1200 px wide parent, a twelfth with an inset of 8 is 100 -
    // 16 = 84 px wide.
    eng::UiRect r;
    r.anchorMin = {from, 0};
    r.anchorMax = {to, 0};
    r.pivot = {0, 0};
    r.offset = {inset, top};
    r.size = {-2 * inset, height};
    return r;
}

}  // namespace

eng::GameObject& backdrop(const std::string& screenName, bool showTitle) {
    eng::GameObject& cam = eng::createObject("Main Camera");
    cam.addComponent<eng::Camera>();

    eng::GameObject& root = canvas(screenName + "Canvas", 0);
    decor("Wall", root.transform(), filling(0), look::kBackdrop);
    // With zero size the anchors alone set the floor, so it follows the canvas height: 1080 px
    // high, it starts at about y 842.
    eng::UiRect floor;
    floor.anchorMin = {0, 0.78f};
    floor.anchorMax = {1, 1};
    floor.size = {0, 0};
    decor("Floor", root.transform(), floor, look::kBackdropLow);

    // The awning across the full width: alternating stripes with a scalloped edge of round tabs.
    constexpr int kStripes = 12;
    // The cast comes before the division, as integer division would put every edge at 0. A tab
    // runs from y 80 to 140 and its stripe ends at 110, so only the tab's lower, rounded half
    // hangs out.
    for (int i = 0; i < kStripes; ++i) {
        const eng::Color c = i % 2 ? look::kAwningWhite : look::kAwningRed;
        decor("Stripe", root.transform(), band(float(i) / kStripes, float(i + 1) / kStripes, 0, 110), c);
        decor("Tab", root.transform(), band(float(i) / kStripes, float(i + 1) / kStripes, 80, 60, 8), c, 30);
    }
    if (showTitle) {
        label("Title", root.transform(), at({0.5f, 0}, {0, 190}, {1400, 150}), "BRINDLEWICK", 128, theme::kAccent);
        label("Subtitle", root.transform(), at({0.5f, 0}, {0, 330}, {1000, 60}), "S U P E R M A R K E T", 44,
              theme::kTextLight);
    }
    return root;
}

eng::Text& cashBadge(eng::Transform& canvas) {
    // The text box takes x 96 to 396 of the 420 px and the coin ends at 84, so a long amount grows
    // leftwards without touching the coin until it fills 300 px.
    eng::GameObject& badge = panel("CashBadge", canvas, at({1, 0}, {-40, 170}, {420, 96}), theme::kPanel, 48);
    decor("Coin", badge.transform(), at({0, 0.5f}, {16, 0}, {68, 68}), theme::kAccent, 34);
    label("CoinMark", badge.transform(), at({0, 0.5f}, {16, 0}, {68, 68}), "$", 44, theme::kTextDark);
    eng::GameObject& coins = label("coins", badge.transform(), at({1, 0.5f}, {-24, 0}, {300, 80}), "0.00 $", 46,
                                   theme::kTextLight, eng::TextAlign::Right);
    return *coins.getComponent<eng::Text>();
}

Dialog dialog(const std::string& name, eng::Transform& canvas, eng::Vec2 size, const std::string& title) {
    // The box is a child of the overlay, so switching the overlay off hides the whole dialog.
    // Unlike the decor pieces, the overlay keeps its raycast target and catches presses meant for
    // what lies beneath.
    eng::GameObject& overlay = panel(name, canvas, filling(0), theme::kOverlay, 0);
    eng::GameObject& box = panel(name + "Box", overlay.transform(), at({0.5f, 0.5f}, {0, 0}, size), theme::kPanel, 28);
    label("Title", box.transform(), at({0.5f, 0}, {0, 36}, {size.x - 80, 90}), title, 64, theme::kAccent);
    return {&overlay, &box};
}

void noInternetNotice(eng::Transform& canvas) {
    eng::GameObject& notice =
        panel("NoInternet", canvas, at({0.5f, 1}, {0, -40}, {980, 100}), theme::kButtonRed, 20);
    notice.getComponent<eng::Panel>()->raycastTarget = false;
    label("Text", notice.transform(), filling(10), "No internet connection", 44);
    notice.setActive(false);
    // The checker has an object of its own, which stays active while the notice it controls is
    // off.
    eng::GameObject& checker = eng::createObject("CheckInternet");
    checker.addComponent<CheckInternet>().checkNet = notice;
}

void startupChain(SceneIndex& index) {
    eng::GameObject& consentObject = eng::createObject("ConsentObject");
    Consent_form& consent = consentObject.addComponent<Consent_form>();
    eng::GameObject& config = eng::createObject("FirebaseConfig");
    // Analytics start-up and the remote switch share one object, so a single setActive call turns
    // both on.
    config.addComponent<FireBaseSetup>();
    remoteConfigScript& remote = config.addComponent<remoteConfigScript>();
    eng::GameObject& adManager = eng::createObject("AdManager");
    adManager.addComponent<Ad_Manager>();

    // Consent points to the config object, and the remote switch on that object points to the
    // advert manager. Both also hold the consent object.
    consent.GDPR = consentObject;
    consent.Firebase_Config = config;
    remote.GDPR = consentObject;
    remote.Ad_Manger = adManager;

    consentObject.setActive(false);
    config.setActive(false);
    adManager.setActive(false);
    index.add(consentObject);
    index.add(config);
    index.add(adManager);
}

void analyticsEvents(SceneIndex& index) {
    eng::GameObject& events = eng::createObject("AnalyticsEvents");
    events.addComponent<FirebaseEvents>();
    index.add(events);
}

}  // namespace game::frontend
