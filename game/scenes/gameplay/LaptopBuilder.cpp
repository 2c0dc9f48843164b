// The laptop: its desk in the store, the laptop screen on HubCanvas (main menu, grocery catalogue,
// racks, cart and the tutorial's overlays and highlights), the four rack models that purchases set up,
// the cash drawer's stubs, and the delivery cut-scene (truck, wheels, cameras and their sequence).
//
// The catalogue shows its 23 cards on three pages of eight; the pages are plain objects switched by
// the page buttons, and opening the grocery screen always starts at the first page, where the
// tutorial's product is.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Outline.h"
#include "engine/anim/SequencePlayer.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenVisualManager.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/common/Layers.h"
#include "game/common/Layout.h"
#include "game/scenes/ChildOrder.h"
#include "game/scenes/data/Products.h"
#include "game/scenes/data/RackLayout.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/Props.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/UiKit.h"
#include "game/store/CutScene1.h"
#include "game/store/GameManager.h"
#include "game/store/PlaceProduct.h"

namespace game::gameplay {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
using props::Solidity;
namespace L = layout;
namespace theme = ui::theme;

constexpr Color kDesk = Color::rgb(0x8D6E63);
constexpr Color kLaptopBody = Color::rgb(0x37474F);
constexpr Color kLaptopScreen = Color::rgb(0x64B5F6);
constexpr Color kRackFrame = Color::rgb(0xCFD8DC);
constexpr Color kRackBoard = Color::rgb(0xF5F5F5);
constexpr Color kRackPlinth = Color::rgb(0x78909C);
constexpr Color kFridgeBody = Color::rgb(0xECEFF1);
constexpr Color kGlass = Color::rgb(0xB3E5FC, 0.35f);
constexpr Color kCard = Color::rgb(0xFFFFFF);
// Locks and covers hide what is under them: a caption over see-through text would read as a jumble.
constexpr Color kLock = Color::rgb(0x37474F);
// See-through, unlike the lock colour above: it is the default of blocker, which the captionless
// tutorial covers use, so the button or card beneath stays readable while it is covered.
constexpr Color kBlocker = Color::rgb(0x263238, 0.55f);
constexpr Color kUnavailable = Color::rgb(0x607D8B);
constexpr Color kSold = Color::rgb(0xC62828, 0.92f);

// `c` mixed with white: the rack's own colour on its back panel, light enough for the goods to stand
// out in front of it.
constexpr Color pastel(Color c, float white = 0.65f) {
    // Moves each channel the same fraction of its distance to 1, so nothing can overshoot: with
    // the default 0.65 a channel of 0.2 becomes 0.2 + 0.8 * 0.65 = 0.72. White 0 gives the colour
    // back unchanged and 1 gives pure white; alpha passes through as it is.
    return {c.r + (1 - c.r) * white, c.g + (1 - c.g) * white, c.b + (1 - c.b) * white, c.a};
}

// Each rack's colour in the store and on its card, and its sign.
struct RackLook {
    const char* title;
    const char* info;
    Color color;
};
// Indexed by the same rack number as data::kRackPlacements and data::kRacks, so the order has to
// match theirs. Entry 3 must stay the fridge, because rackModel tests for r == 3, and entries 2
// and 3 are the ones buildRacksScreen puts behind a lock.
constexpr RackLook kRackLooks[4] = {
    {"FRUITS", "Fruit rack - 4 products", Color::rgb(0x43A047)},
    {"SNACKS", "Snack rack - 3 products", Color::rgb(0x1E88E5)},
    {"GROCERY", "Large rack - 12 products", Color::rgb(0x8E24AA)},
    {"FRIDGE", "Fridge - 4 products", Color::rgb(0x00ACC1)},
};

// The catalogue grid: pages of 4 x 2 cards.
constexpr int kColumns = 4, kRows = 2, kPerPage = kColumns * kRows;
// Division rounded up: 23 products plus one card make 24, and (24 + 7) / 8 = 3 pages. One more
// product would give (25 + 7) / 8 = 4, the last page holding a single card.
constexpr int kPages = (data::kProductCount + 1 + kPerPage - 1) / kPerPage;  // + the "more soon" card
// Four columns with three gaps take 4 * 330 + 3 * 16 = 1368 of the 1380 wide products group, and
// two rows take 2 * 235 + 16 = 486 of its 560, which leaves room for the 56 high page buttons
// below. Larger cards have to keep within both sums.
constexpr Vec2 kCardSize{330, 235};
constexpr float kGap = 16;
// Centred across the canvas and below the HUD's top band (task lines, to y 236) and right column
// (cash, reward, skip, to y 284), which stay readable over it.
constexpr Vec2 kScreenSize{1400, 780};
// The middle of the reference canvas is at 540, so the centre falls at 682 and half of the 780
// height reaches up to 292, just under the HUD's lowest button. A change of height moves both
// edges, so this offset has to be worked out again with it.
constexpr float kScreenCenterBelowMiddle = 142;  // y 292..1072 on the 1080 reference


// For objects made by ui::button; the reference is to the component, which is what GameManager's
// button fields hold.
eng::Ref<eng::Button> buttonRef(eng::GameObject& o) { return eng::Ref<eng::Button>(o.getComponent<eng::Button>()); }
eng::Ref<eng::Text> textRef(eng::GameObject& o) { return eng::Ref<eng::Text>(&ui::textOf(o)); }

// A panel that catches no clicks (frames and marks that must not block what is under them).
eng::GameObject& passivePanel(std::string name, eng::Transform& parent, const eng::UiRect& rect, Color color,
                              float radius = 12) {
    // The name is moved into the panel, so it must not be read after this line.
    eng::GameObject& p = ui::panel(std::move(name), parent, rect, color, radius);
    p.getComponent<eng::Panel>()->raycastTarget = false;
    return p;
}

// An input-blocking cover with a short caption.
eng::GameObject& blocker(std::string name, eng::Transform& parent, const eng::UiRect& rect, std::string caption,
                         Color color = kBlocker, float fontSize = 30) {
    // The panel's raycastTarget is left as ui::panel sets it, in contrast to passivePanel. An
    // empty caption creates no label child at all, which lets namedLock add its own two.
    eng::GameObject& b = ui::panel(std::move(name), parent, rect, color, 14);
    if (!caption.empty()) ui::label("Text", b.transform(), ui::filling(6), std::move(caption), fontSize);
    return b;
}

// A lock over a card: it names what it hides and why, in its middle.
eng::GameObject& namedLock(std::string name, eng::Transform& card, const eng::UiRect& rect, float width,
                           const std::string& what, const std::string& reason, float fontSize = 34) {
    // Painted in the opaque lock colour, since its own words would otherwise mix with the card's.
    // It is returned switched on; a caller that wants it hidden at the start has to switch it off.
    eng::GameObject& lock = blocker(std::move(name), card, rect, "", kLock);
    // Both lines are placed from the centre by 0.75 of the font size, so they scale together. At
    // size 34 they sit 25.5 above and below the middle, 51 apart, while each is 44.2 high, so they
    // do not touch.
    ui::label("Name", lock.transform(), ui::at({0.5f, 0.5f}, {0, -fontSize * 0.75f}, {width - 20, fontSize * 1.3f}),
              what, fontSize, Color::rgb(0xECEFF1));
    ui::label("Text", lock.transform(), ui::at({0.5f, 0.5f}, {0, fontSize * 0.75f}, {width - 20, fontSize * 1.3f}),
              reason, fontSize * 0.9f, theme::kAccent);
    return lock;
}

// A pulsing tween driven by a visual manager, both switched off until the tutorial plays them.
void addPulse(eng::GameObject& o, Vec3 from, Vec3 to, float seconds, eng::Ease ease = eng::Ease::InOutSine) {
    // The loop count of -1 repeats without end and Yoyo runs back from `to` to `from`, so the
    // object swells and shrinks without a jump.
    auto& tween = o.addComponent<eng::Tween>(eng::TweenSettings::scale(from, to, seconds)
                                                 .withEase(ease)
                                                 .withLoops(-1, eng::TweenLoop::Yoyo));
    // The tween and its manager are switched off separately; if either were left on here, the
    // object could start to move before the tutorial reaches its step.
    tween.setEnabled(false);
    o.addComponent<eng::TweenVisualManager>().setEnabled(false);
}

// A tutorial pointer: an arrow with a caption that grows in and out while its tween plays, and is
// invisible (scale 0) while stopped.
eng::GameObject& pointer(std::string name, eng::Transform& parent, const eng::UiRect& rect, std::string caption) {
    eng::GameObject& p = passivePanel(std::move(name), parent, rect, theme::kAccent, 20);
    ui::label("Text", p.transform(), ui::filling(4), std::move(caption), 30, theme::kTextDark);
    // Scale zero in x and y hides the arrow although its object is active, so no separate
    // setActive is needed to show or hide it. It equals the pulse's start value below; the two
    // have to stay the same.
    p.transform().setLocalScale({0, 0, 1});
    // From scale 0, so that the rewind at its stop hides it again; the fast-out curve keeps it near
    // full size most of the time.
    addPulse(p, {0, 0, 1}, {1.1f, 1.1f, 1}, 0.55f, eng::Ease::OutCubic);
    return p;
}

// ---- the desk and the laptop in the store

void buildDesk(eng::Transform& world, SceneIndex& index) {
    // The desk's origin is on the floor at the layout's desk centre, and the parts below are
    // placed relative to it, so moving the desk takes the laptop along.
    const Vec3 c = L::kLaptopDeskCenter;
    eng::GameObject& desk = eng::createObject("LaptopDesk", &world);
    desk.transform().setLocalPosition(c);
    // Centred at 0.73 and 0.06 thick, the top's surface lies at 0.76, which is exactly the height
    // the laptop is set down at. Change the two together or the laptop floats or sinks.
    props::block("DeskTop", &desk.transform(), {0, 0.73f, 0}, {0.9f, 0.06f, 1.6f}, kDesk);
    for (float dz : {-0.7f, 0.7f})
        props::block("DeskLeg", &desk.transform(), {0, 0.35f, dz}, {0.8f, 0.7f, 0.08f}, Color::rgb(0x6D4C41));

    // The laptop faces into the store (+x); the view ray finds it on its own layer.
    eng::GameObject& laptop = eng::createObject("Laptop", &desk.transform());
    laptop.transform().setLocalPosition({0.05f, 0.76f, 0});
    // The laptop is modelled with its screen toward local -z, and this quarter turn brings that
    // side round to world +x.
    laptop.transform().setLocalEulerAngles({0, -90, 0});
    laptop.setLayer(layers::Laptop);
    // Larger than the visible base (0.6 by 0.5 against 0.5 by 0.34) and tall enough to take in the
    // lid, so the view ray hits it without precise aim. It sits on the laptop object because that
    // is the one given the laptop layer.
    laptop.addComponent<eng::BoxCollider>(Vec3{0.6f, 0.45f, 0.5f}, Vec3{0, 0.22f, 0});
    laptop.addComponent<eng::Outline>().setEnabled(false);
    props::shape("Base", &laptop.transform(), eng::ShapeKind::Box, {0, 0.015f, -0.05f}, {0.5f, 0.03f, 0.34f},
                 kLaptopBody);
    eng::GameObject& lid = eng::createObject("Lid", &laptop.transform());
    lid.transform().setLocalPosition({0, 0.03f, 0.12f});
    // The lid's origin is its hinge: the back panel is 0.34 high and centred at 0.17, so its lower
    // edge lies on the axis and the tilt leaves it attached to the base.
    lid.transform().setLocalEulerAngles({-15, 0, 0});
    props::shape("Back", &lid.transform(), eng::ShapeKind::Box, {0, 0.17f, 0.01f}, {0.5f, 0.34f, 0.02f}, kLaptopBody);
    eng::GameObject& screen =
        props::shape("Screen", &lid.transform(), eng::ShapeKind::Quad, {0, 0.17f, -0.002f}, {0.46f, 0.3f, 1}, kLaptopScreen);
    screen.getComponent<eng::Shape>()->unlit = true;
    eng::GameObject& caption = eng::createObject("ScreenText", &screen.transform());
    // Small steps toward the viewer keep the layers from flickering into each other: the back
    // panel's front face is at z 0, the screen quad at -0.002, and the caption another 0.003 in
    // front of that.
    caption.transform().setLocalPosition({0, 0, -0.003f});
    auto& t = caption.addComponent<eng::Text3D>("ORDER\nSTOCK", 0.06f);
    t.color = Color::rgb(0x0D47A1);

    index.add(desk);
    index.add(laptop);
}

// ---- the rack models

eng::GameObject& rackModel(eng::Transform& world, int r, SceneIndex& index) {
    // Models the rack with its origin on the floor in the middle of the footprint, its back toward
    // local +z and its front toward -z; the placement's yaw then turns the whole. The object name
    // comes from the placement data and is also the key wireLaptop looks the rack up by.
    const data::RackPlacement& p = data::kRackPlacements[r];
    const RackLook& look = kRackLooks[r];
    eng::GameObject& rack = eng::createObject(p.objectName, &world);
    rack.transform().setLocalPosition(p.center);
    rack.transform().setLocalEulerAngles({0, p.yawDegrees, 0});
    // One collider for the whole rack: the player and the customers walk around it.
    rack.addComponent<eng::BoxCollider>(Vec3{p.width, p.height, p.depth}, Vec3{0, p.height / 2, 0});
    // The obstacle has the same size and centre as the collider above. If they drift apart,
    // customers would plan routes through a rack that blocks them, or keep away from floor that is
    // free.
    rack.addComponent<eng::NavGeometry>(eng::NavGeometryKind::Obstacle, Vec3{p.width, p.height, p.depth},
                                        Vec3{0, p.height / 2, 0});
    eng::Transform& t = rack.transform();
    const bool fridge = r == 3;
    const Color frame = fridge ? kFridgeBody : kRackFrame;
    const float w = p.width, h = p.height, d = p.depth;
    // Half of the 0.06 thickness is taken off d / 2, so the panel's outer face ends flush with the
    // footprint and the collider; the sides below do the same in x.
    props::shape("Back", &t, eng::ShapeKind::Box, {0, h / 2, d / 2 - 0.03f}, {w, h, 0.06f},
                 fridge ? frame : pastel(look.color));
    for (float sx : {-1.0f, 1.0f})
        props::shape("Side", &t, eng::ShapeKind::Box, {sx * (w / 2 - 0.03f), h / 2, 0}, {0.06f, h, d}, frame);
    props::shape("Plinth", &t, eng::ShapeKind::Box, {0, 0.06f, 0}, {w, 0.12f, d}, fridge ? Color::rgb(0xB0BEC5) : kRackPlinth);
    if (fridge) props::shape("Top", &t, eng::ShapeKind::Box, {0, h - 0.04f, 0}, {w, 0.08f, d}, frame);
    for (int k = 0; k < p.boards; ++k) {
        // shelfTops holds the height of the surface goods stand on. The 0.04 thick board is
        // centred 0.02 lower, so for a top of 1.0 it fills 0.96 to 1.00, and the coloured strip
        // runs from 0.93 to 0.99, staying just below the goods.
        const float top = p.shelfTops[k];
        props::shape("Board", &t, eng::ShapeKind::Box, {0, top - 0.02f, 0}, {w - 0.1f, 0.04f, d - 0.08f},
                     fridge ? Color::rgb(0xCFD8DC) : kRackBoard);
        // A coloured strip along each board's front edge.
        props::shape("Edge", &t, eng::ShapeKind::Box, {0, top - 0.04f, -d / 2 + 0.02f}, {w - 0.1f, 0.06f, 0.03f},
                     look.color);
    }
    // The sign above the front.
    eng::GameObject& sign = props::shape("Sign", &t, eng::ShapeKind::Box, {0, h + 0.25f, -d / 2 + 0.1f},
                                         {std::min(w, 2.4f), 0.4f, 0.05f}, look.color);
    // A child of the sign, 0.035 in front of its centre; the sign is 0.05 thick, so the text
    // clears the face by 0.01. The sign's width was capped at 2.4, which keeps it from spanning a
    // wide rack.
    eng::GameObject& signText = eng::createObject("SignText", &sign.transform());
    signText.transform().setLocalPosition({0, 0, -0.035f});
    signText.addComponent<eng::Text3D>(look.title, 0.26f);
    if (fridge) {
        // The glass door, hinged at the fridge's left front edge; its tween swings it open.
        eng::GameObject& door = eng::createObject("FridgeDoor", &t);
        // The door's origin is the hinge rather than the middle of the glass, because a rotation
        // turns an object about its own origin. The glass and handle are therefore shifted along
        // +x, the glass by half the width.
        door.transform().setLocalPosition({-w / 2, 0, -d / 2 - 0.02f});
        props::shape("Glass", &door.transform(), eng::ShapeKind::Box, {w / 2, h / 2 + 0.06f, 0},
                     {w - 0.04f, h - 0.2f, 0.03f}, kGlass);
        props::shape("Handle", &door.transform(), eng::ShapeKind::Box, {w - 0.15f, h / 2, -0.04f},
                     {0.04f, 0.5f, 0.04f}, Color::rgb(0x90A4AE));
        // Describes the swing from the closed to the open yaw. The angles and the duration come
        // from the shared rack data, so other code using those constants agrees with what the door
        // does.
        door.addComponent<eng::Tween>(
            eng::TweenSettings::rotation({0, data::kFridgeDoorClosedYaw, 0}, {0, data::kFridgeDoorOpenYaw, 0},
                                         data::kFridgeDoorSeconds)
                .withEase(eng::Ease::OutCubic));
        index.add(door);
    }
    // A rack starts switched off, with its collider and nav obstacle on the same object, so its
    // place is free floor until it is set up.
    rack.setActive(false);
    return rack;
}

// A free-standing board on a rack's footprint: "buy it on the laptop".
eng::GameObject& standingBoard(eng::Transform& world, const char* name, const data::RackPlacement& p,
                               const char* line) {
    // Takes the centre and yaw of the rack it advertises, so board and rack occupy the same spot
    // and must not be shown at the same time. Both start switched off, which leaves the choice to
    // the code that switches them.
    eng::GameObject& board = eng::createObject(name, &world);
    board.transform().setLocalPosition(p.center);
    board.transform().setLocalEulerAngles({0, p.yawDegrees, 0});
    for (float sx : {-0.9f, 0.9f})
        props::shape("Post", &board.transform(), eng::ShapeKind::Box, {sx, 0.7f, 0}, {0.08f, 1.4f, 0.08f},
                     kRackFrame);
    eng::GameObject& face = props::shape("Face", &board.transform(), eng::ShapeKind::Box, {0, 1.35f, 0},
                                         {2.0f, 0.9f, 0.06f}, Color::rgb(0xFFF8E1));
    eng::GameObject& txt = eng::createObject("Text", &face.transform());
    txt.transform().setLocalPosition({0, 0, -0.04f});
    auto& t = txt.addComponent<eng::Text3D>(line, 0.16f);
    t.color = Color::rgb(0x37474F);
    board.setActive(false);
    return board;
}

void buildRacks(eng::Transform& world, SceneIndex& index) {
    eng::GameObject& holder = eng::createObject("Racks", &world);
    // Each model is indexed under its placement's object name. These names have to include the
    // four rack keys that wireLaptop asks for.
    for (int r = 0; r < 4; ++r) index.add(rackModel(holder.transform(), r, index));
    const auto& large = data::kRackPlacements[2];
    const auto& fridge = data::kRackPlacements[3];
    index.add(standingBoard(holder.transform(), "BBRacks", large, "BUY THE LARGE RACK\nON THE LAPTOP"));
    index.add(standingBoard(holder.transform(), "BBFridge", fridge, "BUY THE FRIDGE\nON THE LAPTOP"));

    // The aisle board hanging from the ceiling over the aisle in front of the large rack once it is
    // owned (clear of the rack's own sign, which it would otherwise sit on).
    eng::GameObject& board = eng::createObject("RackBoard", &holder.transform());
    // toWorld turns an offset in the rack's frame, 3.0 up and 1.8 out of its front, into a world
    // position. Passing it as a local position works because neither the holder nor the area
    // object above it is moved; offsetting either would displace this board.
    board.transform().setLocalPosition(data::toWorld(large, {0, 3.0f, -1.8f}));
    board.transform().setLocalEulerAngles({0, large.yawDegrees, 0});
    props::shape("Face", &board.transform(), eng::ShapeKind::Box, {0, 0, 0}, {3.0f, 0.5f, 0.06f},
                 kRackLooks[2].color);
    // The face is 0.5 high, so its upper edge is at 0.25; a rod centred at 0.4 and 0.3 long starts
    // exactly there and ends at 0.55.
    for (float sx : {-1.2f, 1.2f})
        props::shape("Rod", &board.transform(), eng::ShapeKind::Box, {sx, 0.4f, 0}, {0.03f, 0.3f, 0.03f},
                     Color::rgb(0x90A4AE));
    eng::GameObject& txt = eng::createObject("Text", &board.transform());
    txt.transform().setLocalPosition({0, 0, -0.04f});
    txt.addComponent<eng::Text3D>("GROCERY AISLE", 0.28f);
    board.setActive(false);
    index.add(board);
    index.add(holder);
}

// ---- the laptop screen

struct LaptopScreen {
    eng::GameObject* manager = nullptr;
    eng::GameObject* screen = nullptr;
};

// Builds the card for catalogue index i in place `slot` of its page. For a real product it appends
// one inventory line and one lock, so gm.inventory[i] and locks[i] belong to the same card; the
// cards must therefore be built in rising order of i, without gaps.
eng::GameObject& catalogueCard(SceneIndex& index, eng::Transform& page, int i, int slot, GameManager& gm,
                               std::vector<eng::Ref<eng::GameObject>>& locks) {
    const int col = slot % kColumns, row = slot / kColumns;
    // Slots fill a row from left to right before the next row begins. Product 13 is slot 5 of the
    // second page: column 1, row 1, offset (346, 251).
    const Vec2 offset{float(col) * (kCardSize.x + kGap), float(row) * (kCardSize.y + kGap)};
    eng::GameObject& card = ui::panel("Card" + std::to_string(i), page, ui::at({0, 0}, offset, kCardSize), kCard, 16);
    eng::Transform& c = card.transform();
    // This has to come before the lookup in kProducts, since index kProductCount is one past its
    // last entry. The card gets a lock but no inventory line, so the lock list ends up one longer
    // than the inventory.
    if (i >= data::kProductCount) {
        // The last grid place: a locked "more soon" card carrying the extra lock overlay.
        eng::GameObject& lock =
            namedLock("LockedPro" + std::to_string(i), c, ui::filling(0), kCardSize.x, "More products", "COMING SOON");
        locks.push_back(lock);
        return card;
    }
    const data::Product& p = data::kProducts[i];
    passivePanel("Crate", c, ui::at({0, 0}, {14, 12}, {60, 60}), p.color, 10);
    ui::label("Name", c, ui::at({0, 0}, {86, 8}, {232, 40}), std::string(p.name), 34, theme::kTextDark,
              eng::TextAlign::Left);
    // The unit price and the total start as empty labels. Only their references are handed on, in
    // the inventory line below, so the code holding that line has to fill them in.
    eng::GameObject& unit = ui::label("UnitPrice", c, ui::at({0, 0}, {86, 46}, {232, 30}), "", 26,
                                      theme::kTextDark, eng::TextAlign::Left);
    ui::label("PerCrate", c, ui::at({0, 0}, {14, 78}, {304, 26}), "one crate = 6 items", 22, Color::rgb(0x607D8B),
              eng::TextAlign::Left);
    eng::GameObject& minus = ui::button("Minus", c, ui::at({0, 0}, {14, 108}, {56, 56}), "-", theme::kButtonGrey, 44);
    eng::GameObject& count = ui::label("Count", c, ui::at({0, 0}, {74, 108}, {60, 56}), "1", 38, theme::kTextDark);
    eng::GameObject& plus = ui::button("Plus", c, ui::at({0, 0}, {138, 108}, {56, 56}), "+", theme::kButtonGrey, 44);
    eng::GameObject& total = ui::label("Total", c, ui::at({0, 0}, {200, 108}, {116, 56}), "", 32, theme::kTextDark,
                                       eng::TextAlign::Right);
    eng::GameObject& add = ui::button("AddToCart", c, ui::at({0.5f, 1}, {0, -10}, {302, 56}), "ADD TO CART",
                                      theme::kButton, 30);

    // Links the card's widgets to its product for GameManager. The starting values agree with each
    // other and with the label reading 1: a count of one and a total equal to the unit price. A
    // different starting count needs all three changed.
    GameManager::Inventory line;
    line.name = std::string(p.name);
    line.unitPriceText = textRef(unit);
    line.unitPrice = p.unitPrice;
    line.CounterText = textRef(count);
    line.Counter = 1;
    line.minus = buttonRef(minus);
    line.plus = buttonRef(plus);
    line.totalPriceText = textRef(total);
    line.totalPrice = p.unitPrice;
    line.addtoCart = buttonRef(add);
    gm.inventory.push_back(line);

    // The add button takes up 169 to 225 of the 235 high card. The lock on this card is therefore
    // only 166 high, where the locks on the other cards fill the card.
    if (i == 0) {
        // The tutorial's product: every lock is on while it is to be added, so its lock leaves the add
        // button free; its own pointer and, once added, its cover.
        eng::GameObject& lock = namedLock("LockedPro0", c, ui::at({0.5f, 0}, {0, 0}, {kCardSize.x, 166}), kCardSize.x,
                                          std::string(p.name), "ADD 1 CRATE", 28);
        lock.setActive(false);
        // Pushed although it starts switched off, because the position in the list is the
        // product's index; leaving it out would shift the locks of all later products by one.
        locks.push_back(lock);
        // In the strip between its lock's words and the add button it points to; it pulses about its
        // bottom edge so that it grows away from the button.
        eng::UiRect handRect = ui::at({0.5f, 0}, {0, 164}, {200, 36});
        // With the pivot at the bottom, the arrow's lower edge stays at y 164 and it fills 128 to
        // 164. At its largest scale of 1.1 it reaches up to about 124, still below the lock's
        // second line, which ends near 122.
        handRect.pivot = {0.5f, 1};
        eng::GameObject& hand = pointer("Pro1Anim", c, handRect, "TAP ADD");
        index.add(hand);
        // Made after the lock and the arrow, so it lies over both, and it fills the card, so it
        // also takes in the add button that the lock leaves free.
        eng::GameObject& cover = blocker("AppleProductOverlay", c, ui::filling(0), "");
        cover.setActive(false);
        index.add(cover);
    } else {
        eng::GameObject& lock = namedLock("LockedPro" + std::to_string(i), c, ui::filling(0), kCardSize.x,
                                          std::string(p.name), i < 8 ? "LOCKED" : "LEVEL 10");
        // Products 0 to 7, the first page, start unlocked; from index 8 on the lock starts on.
        // This test and the caption above use the same limit and have to change together, as does
        // the page size if that page is to remain the unlocked one.
        lock.setActive(i >= 8);
        locks.push_back(lock);
    }
    return card;
}

// Builds the pages and their switching, and hands the product group and the locks to GameManager.
// It expects buildMainMenu to have run, since the listener at the end is attached only if
// gm.mainProductsbtn is set.
void buildGroceryScreen(SceneIndex& index, eng::Transform& screen, GameManager& gm) {
    eng::GameObject& products = ui::group("mainProducts", screen, ui::at({0.5f, 0}, {0, 88}, {1380, 560}));
    const float gridWidth = kColumns * kCardSize.x + (kColumns - 1) * kGap;
    std::vector<eng::Ref<eng::GameObject>> pages;
    std::vector<eng::Ref<eng::GameObject>> locks;
    for (int pg = 0; pg < kPages; ++pg) {
        eng::GameObject& page = ui::group("Page" + std::to_string(pg + 1), products.transform(),
                                          ui::at({0.5f, 0}, {0, 0}, {gridWidth, kRows * kCardSize.y + kGap}));
        for (int slot = 0; slot < kPerPage; ++slot) {
            const int i = pg * kPerPage + slot;
            // The comparison is > rather than >= so that index kProductCount, the extra card, is
            // still built. With 23 products the last page holds 16 to 23 and is exactly full; with
            // 24 the fourth page would stop after one card.
            if (i > data::kProductCount) break;
            catalogueCard(index, page.transform(), i, slot, gm, locks);
        }
        page.setActive(pg == 0);
        pages.push_back(page);
    }
    // Assigned after the loop because the vector is still growing inside it; a copy taken earlier
    // would lack the later cards.
    gm.LockedPro = locks;

    // Page switching: plain objects switched on and off.
    eng::GameObject& pageLabel = ui::label("PageLabel", products.transform(), ui::at({0.5f, 1}, {0, 0}, {300, 56}),
                                           "Page 1 / " + std::to_string(kPages), 32, theme::kTextDark);
    eng::Ref<eng::Text> pageText = textRef(pageLabel);
    // Pages and label are captured by value, since the click listeners run long after this
    // function has returned and its locals are gone. No page number is stored: the current page is
    // read from the objects' own active flags, so it cannot disagree with what is switched on.
    auto turn = [pages, pageText](int by) {
        int current = 0;
        for (int k = 0; k < int(pages.size()); ++k)
            if (pages[k] && pages[k]->activeSelf()) current = k;
        // The remainder in C++ takes the sign of the left operand, so the page count is added and
        // the remainder taken again. Going back from the first of three pages: (0 - 1) % 3 = -1, +
        // 3 = 2, % 3 = 2, the last page.
        const int next = ((current + by) % int(pages.size()) + int(pages.size())) % int(pages.size());
        for (int k = 0; k < int(pages.size()); ++k)
            if (pages[k]) pages[k]->setActive(k == next);
        // Repeats the format of the label's first text; indices start at 0 while the shown number
        // starts at 1.
        if (pageText) pageText->setText("Page " + std::to_string(next + 1) + " / " + std::to_string(pages.size()));
    };
    eng::GameObject& prev = ui::button("PrevPage", products.transform(), ui::at({0.5f, 1}, {-260, 0}, {200, 56}),
                                       "< PREV", theme::kButtonBlue, 30);
    eng::GameObject& next = ui::button("NextPage", products.transform(), ui::at({0.5f, 1}, {260, 0}, {200, 56}),
                                       "NEXT >", theme::kButtonBlue, 30);
    prev.getComponent<eng::Button>()->onClick.addPersistentListener([turn] { turn(-1); });
    next.getComponent<eng::Button>()->onClick.addPersistentListener([turn] { turn(1); });
    index.add(products);
    index.add(pageLabel);
    index.add(prev);
    index.add(next);
    for (auto& page : pages) index.add(*page);
    products.setActive(false);

    // Opening the grocery screen starts at the first page.
    if (gm.mainProductsbtn)
        gm.mainProductsbtn->onClick.addPersistentListener([turn, pages] {
            // Looks for an active page other than the first and steps back by its index, so from
            // the third page turn(-2) lands on 0. Going through turn updates the label as well. If
            // the first page is already showing, nothing happens.
            for (int k = 0; k < int(pages.size()); ++k)
                if (pages[k] && pages[k]->activeSelf() && k != 0) return turn(-k);
        });
    gm.mainProducts = products;
}

// Fills one slot with a rack's offer. GameManager::RackCard names the card's children by position,
// so the creation order here is part of the interface: a child inserted in between would shift the
// later ones onto the wrong names. Extra children belong after Added, as buildRacksScreen does
// with its arrows and cover.
eng::GameObject& rackCard(SceneIndex& index, eng::Transform& slot, int r, GameManager& gm) {
    const RackLook& look = kRackLooks[r];
    const data::Rack& rack = data::kRacks[r];
    eng::GameObject& card = ui::panel("RackCard" + std::to_string(r), slot, ui::filling(0), kCard, 18);
    eng::Transform& c = card.transform();
    using Card = GameManager::RackCard;
    // A little rack drawing.
    nextChildIs(c, Card::Art);
    eng::GameObject& art = passivePanel("Art", c, ui::at({0.5f, 0}, {0, 16}, {290, 200}), look.color, 14);
    for (int k = 0; k < 3; ++k)
        passivePanel("Shelf", art.transform(), ui::at({0.5f, 0}, {0, 45.0f + k * 55.0f}, {240, 14}),
                     Color::rgb(0xFFFFFF, 0.85f), 4);
    nextChildIs(c, Card::AddButton);
    eng::GameObject& add = ui::button("AddToCart", c, ui::at({0.5f, 1}, {0, -16}, {290, 76}), "ADD TO CART",
                                      theme::kButton, 32);
    nextChildIs(c, Card::Price);
    eng::GameObject& price = ui::label("Price", c, ui::at({0.5f, 0}, {0, 284}, {300, 60}), "", 44, theme::kTextDark);
    nextChildIs(c, Card::Name);
    ui::label("Name", c, ui::at({0.5f, 0}, {0, 226}, {310, 56}), look.title, 40, theme::kTextDark);
    nextChildIs(c, Card::SoldOrInfo);
    // Both branches create exactly one child, which keeps Added at the same position on the four
    // cards. The first two racks show SOLD on the card itself; the other two have a separate sold
    // panel, so this place holds an info line instead.
    if (r < 2) {
        eng::GameObject& sold = blocker(r == 0 ? "Sold1" : "Sold2", c, ui::at({0.5f, 0}, {0, 70}, {270, 90}), "SOLD",
                                        kSold, 48);
        sold.setActive(false);
        index.add(sold);
    } else {
        ui::label("Info", c, ui::at({0.5f, 0}, {0, 348}, {310, 40}), look.info, 24, Color::rgb(0x607D8B));
    }
    nextChildIs(c, Card::Added);
    // In the same place as the SOLD cover, over the rack drawing, and passive, so it takes no
    // clicks.
    eng::GameObject& added = passivePanel("Added", c, ui::at({0.5f, 0}, {0, 70}, {270, 90}), theme::kAccent, 14);
    ui::label("Text", added.transform(), ui::filling(4), "ADDED", 44, theme::kTextDark);
    added.setActive(false);

    // Offers are appended in the order the cards are built, so gm.racks[r] is the rack with index
    // r in the data tables.
    GameManager::Racks offer;
    offer.name = std::string(rack.name);
    offer.priceText = textRef(price);
    offer.price = rack.price;
    offer.addtoCartracks = buttonRef(add);
    gm.racks.push_back(offer);
    return card;
}

// Lays out four slots side by side and puts a rack card in each. Slots start at 0, 346, 692 and
// 1038, and the last ends at 1368, inside the group's 1380. The slot, and not the card, is the
// common parent, so that a sold panel and a lock can lie over a card as siblings.
void buildRacksScreen(SceneIndex& index, eng::Transform& screen, GameManager& gm) {
    eng::GameObject& racks = ui::group("mainRacks", screen, ui::at({0.5f, 0}, {0, 96}, {1380, 550}));
    const Vec2 slotSize{330, 550};
    for (int r = 0; r < 4; ++r) {
        eng::GameObject& slot = ui::group("RackSlot" + std::to_string(r), racks.transform(),
                                          ui::at({0, 0}, {float(r) * (slotSize.x + kGap), 0}, slotSize));
        eng::GameObject& card = rackCard(index, slot.transform(), r, gm);
        index.add(card);
        if (r == 0) {
            // The add button reaches from 16 to 92 above the card's bottom edge, so an arrow
            // starting at 100 stands just above it.
            eng::GameObject& hand = pointer("Rack1Anim", card.transform(), ui::at({0.5f, 1}, {0, -100}, {220, 56}), "TAP ADD");
            index.add(hand);
        }
        if (r == 1) {
            eng::GameObject& hand = pointer("Rack2Anim", card.transform(), ui::at({0.5f, 1}, {0, -100}, {220, 56}), "TAP ADD");
            index.add(hand);
            // Added after the arrow and filling the card, so while it is on it covers the second
            // rack's add button too.
            eng::GameObject& cover = blocker("Rack2Overlay", card.transform(), ui::filling(0), "");
            cover.setActive(false);
            index.add(cover);
        }
        if (r >= 2) {
            // The card is the offer panel; the mark replaces it once added or owned, the lock covers it
            // below level 10.
            const std::string n = std::to_string(r + 1);
            // The name is the index key, so the renamed card has to be added once more. For r = 2
            // the number is 3, giving Rack3Panel, Rack3Sold and Rack3level10; wireLaptop spells
            // these names out, so changing a prefix or suffix here needs the same change there.
            card.setName("Rack" + n + "Panel");
            index.add(card);
            // Created between the card and the lock, which puts it above the first and below the
            // second. It is opaque and fills the slot, so the offer is hidden completely while it
            // shows.
            eng::GameObject& sold = ui::panel("Rack" + n + "Sold", slot.transform(), ui::filling(0), kCard, 18);
            ui::label("Name", sold.transform(), ui::at({0.5f, 0}, {0, 226}, {310, 56}), kRackLooks[r].title, 40,
                      theme::kTextDark);
            eng::GameObject& mark = passivePanel("Mark", sold.transform(), ui::at({0.5f, 0}, {0, 70}, {270, 90}), kSold, 14);
            ui::label("Text", mark.transform(), ui::filling(4), "SOLD", 48);
            sold.setActive(false);
            index.add(sold);
            eng::GameObject& lock = namedLock("Rack" + n + "level10", slot.transform(), ui::filling(0), slotSize.x,
                                              kRackLooks[r].title, "UNLOCKS AT LEVEL 10", 34);
            // The lock is opaque and hides the card's own price label, so the price is repeated on
            // it, below the two lines of namedLock. The lock itself is left on at the start.
            ui::label("Price", lock.transform(), ui::at({0.5f, 0.5f}, {0, 90}, {300, 50}),
                      eng::text::numberText(data::kRacks[r].price) + " $", 34, Color::rgb(0xB0BEC5));
            index.add(lock);
        }
    }
    racks.setActive(false);
    index.add(racks);
    gm.mainRacks = racks;
}

// Builds the two entries of the laptop's start page and stores their buttons in GameManager.
// buildGroceryScreen needs one of those buttons, so this runs first.
void buildMainMenu(SceneIndex& index, eng::Transform& screen, GameManager& gm) {
    eng::GameObject& menu = ui::group("MainMenu", screen, ui::at({0.5f, 0}, {0, 110}, {1200, 520}));
    auto entry = [&](const char* name, const char* caption, const char* hint, float x, const char* hl, const char* dis,
                     Color color) -> eng::GameObject& {
        // The creation order makes the layers: highlight frame at the bottom, then the button,
        // then the cover. The frame is 540 by 380 against the button's 500 by 340, so a border of
        // 20 shows around it.
        eng::GameObject& frame = passivePanel(hl, menu.transform(), ui::at({0.5f, 0.5f}, {x, 0}, {540, 380}),
                                              theme::kAccent, 30);
        frame.setActive(false);
        index.add(frame);
        eng::GameObject& b = ui::button(name, menu.transform(), ui::at({0.5f, 0.5f}, {x, 0}, {500, 340}), caption, color, 64);
        ui::label("Hint", b.transform(), ui::at({0.5f, 1}, {0, -30}, {480, 50}), hint, 30);
        // The largest scale still fits in the highlight frame: 500 * 1.06 = 530 of 540 wide and
        // about 360 of 380 high.
        addPulse(b, {1, 1, 1}, {1.06f, 1.06f, 1}, 0.5f);
        // Covers the button whole; it still says what is behind it.
        eng::GameObject& cover = namedLock(dis, menu.transform(), ui::at({0.5f, 0.5f}, {x, 0}, {500, 340}), 500,
                                           caption, "NOT YET", 56);
        // Replaces the lock colour that namedLock has just set, so a closed menu entry looks
        // different from a locked card.
        cover.getComponent<eng::Panel>()->color = kUnavailable;
        cover.setActive(false);
        index.add(cover);
        index.add(b);
        return b;
    };
    eng::GameObject& grocery = entry("mainProductsbtn", "GROCERY", "order crates of products", -300, "HLGrocery",
                                     "DisGrocery", theme::kButton);
    eng::GameObject& racks = entry("mainRacksbtn", "RACKS", "buy shelf racks", 300, "HLRacks", "DisRacks",
                                   theme::kButtonBlue);
    gm.mainProductsbtn = buttonRef(grocery);
    gm.mainRacksbtn = buttonRef(racks);
    gm.MainMenu = menu;
    index.add(menu);
}

// Builds the whole laptop screen under one Manager panel and fills GameManager's fields along the
// way. Widgets are stored directly in gm here; many others are only added to the index and picked
// up later by wireLaptop.
void buildLaptopScreen(SceneIndex& index, GameManager& gm) {
    // buildHud creates and indexes HubCanvas, so it has to run before this for the laptop to land
    // on that canvas. Otherwise a plain object of the same name becomes the parent.
    eng::GameObject* hub = index.find("HubCanvas");
    eng::GameObject& manager = ui::panel("Manager", hub ? hub->transform() : eng::createObject("HubCanvas").transform(),
                                         ui::filling(0), theme::kOverlay, 0);
    eng::GameObject& screen = ui::panel("LaptopScreen", manager.transform(), ui::at({0.5f, 0.5f}, {0, kScreenCenterBelowMiddle}, kScreenSize),
                                        Color::rgb(0xECEFF1), 24);
    eng::Transform& s = screen.transform();
    passivePanel("TopBar", s, ui::at({0.5f, 0}, {0, 0}, {kScreenSize.x, 80}), Color::rgb(0x263238), 24);

    // The three titles share one rectangle, so at most one should be shown at a time; at the start
    // that is the main menu's.
    auto title = [&](const char* name, const char* caption, bool shown) {
        eng::GameObject& t = ui::label(name, s, ui::at({0.5f, 0}, {0, 8}, {800, 64}), caption, 50, theme::kAccent);
        t.setActive(shown);
        index.add(t);
        return eng::Ref<eng::GameObject>(t);
    };
    gm.MainMenuText = title("MainMenuText", "STORE LAPTOP", true);
    gm.ProductsText = title("ProductsText", "GROCERY", false);
    gm.RacksText = title("RacksText", "RACKS", false);

    auto screenButton = [&](const char* name, const eng::UiRect& rect, const char* caption, Color color, bool shown,
                            float size = 36) {
        eng::GameObject& b = ui::button(name, s, rect, caption, color, size);
        b.setActive(shown);
        index.add(b);
        return buttonRef(b);
    };
    gm.backAllbtn = screenButton("backAllbtn", ui::at({1, 0}, {-14, 8}, {200, 64}), "CLOSE", theme::kButtonRed, true);
    // The two back buttons lie in the same place, one for the grocery screen and one for the
    // racks, and both start hidden. Showing both would leave the one created later on top.
    gm.backbtn = screenButton("backbtn", ui::at({0, 0}, {14, 8}, {200, 64}), "< BACK", theme::kButtonGrey, false);
    gm.backrackbtn = screenButton("backrackbtn", ui::at({0, 0}, {14, 8}, {200, 64}), "< BACK", theme::kButtonGrey, false);

    // The order matters: this call sets gm.mainProductsbtn, which buildGroceryScreen uses to
    // return to the first page on opening.
    buildMainMenu(index, s, gm);
    buildGroceryScreen(index, s, gm);
    buildRacksScreen(index, s, gm);

    // The cart and its buttons along the bottom.
    eng::GameObject& cart = ui::panel("cart", s, ui::at({0, 1}, {20, -10}, {600, 116}), Color::rgb(0x263238), 16);
    ui::label("CartTitle", cart.transform(), ui::at({0, 0}, {20, 8}, {200, 48}), "CART TOTAL", 28, theme::kTextLight,
              eng::TextAlign::Left);
    eng::GameObject& cash = ui::label("cartCashText", cart.transform(), ui::at({0, 0}, {20, 52}, {360, 60}), "0 $", 50,
                                      theme::kAccent, eng::TextAlign::Left);
    ui::label("CountTitle", cart.transform(), ui::at({1, 0}, {-20, 8}, {220, 48}), "ADDS", 28, theme::kTextLight,
              eng::TextAlign::Right);
    eng::GameObject& counter = ui::label("cartCounterText", cart.transform(), ui::at({1, 0}, {-20, 52}, {220, 60}), "0",
                                         50, theme::kTextLight, eng::TextAlign::Right);
    cart.setActive(false);
    index.add(cart);
    index.add(cash);
    index.add(counter);
    gm.cart = cart;
    gm.cartCashText = textRef(cash);
    gm.cartCounterText = textRef(counter);
    // Named so that a button and its cover use the same rectangle. The two buy buttons share
    // buyRect, and backRect repeats the place of the back buttons made above.
    const eng::UiRect clearRect = ui::at({0.5f, 1}, {160, -24}, {240, 96});
    const eng::UiRect buyRect = ui::at({1, 1}, {-20, -24}, {320, 96});
    const eng::UiRect backRect = ui::at({0, 0}, {14, 8}, {200, 64});
    gm.clearbtn = screenButton("clearbtn", clearRect, "CLEAR", theme::kButtonGrey, false, 40);
    gm.buyprobtn = screenButton("buyprobtn", buyRect, "BUY", theme::kButton, false, 48);
    gm.buyrackbtn = screenButton("buyrackbtn", buyRect, "BUY", theme::kButton, false, 48);
    // Runs after the two references have been set, as it reaches the button objects through them.
    for (auto* b : {&gm.buyprobtn, &gm.buyrackbtn}) addPulse((*b)->gameObject(), {1, 1, 1}, {1.08f, 1.08f, 1}, 0.45f);

    // The tutorial's covers, above everything else on the screen.
    auto cover = [&](const char* name, const eng::UiRect& rect) {
        // Made after the buttons so that they lie over them; an empty caption leaves a bare
        // see-through cover, off until it is needed.
        eng::GameObject& c = blocker(name, s, rect, "");
        c.setActive(false);
        index.add(c);
        return eng::Ref<eng::GameObject>(c);
    };
    gm.ClearbtnOverlay = cover("ClearbtnOverlay", clearRect);
    gm.BackbtnOverlay = cover("BackbtnOverlay", backRect);
    gm.BuyRackOverlay = cover("BuyRackOverlay", buyRect);

    // First on the hub: the task lines, toasts and cash of the HUD stay readable over the laptop.
    manager.transform().setSiblingIndex(0);
    // Closes the whole laptop at the start; parts below it that are marked active appear only once
    // this panel is switched on.
    manager.setActive(false);
    index.add(manager);
    index.add(screen);
}

// The drawer stubs the laptop watches every frame: no code switches the drawer on in this scene.
void buildDrawerStubs(eng::Transform& world, SceneIndex& index) {
    // The three parts are added to the index because wireLaptop looks them up by name. The
    // amount's own flag stays on, but it is hidden with the drawer that holds it.
    eng::GameObject& drawer = eng::createObject("gameMg", &world);
    drawer.transform().setLocalPosition(L::kCounterCenter + Vec3{0, 1.2f, 0});
    eng::GameObject& amount = eng::createObject("cAmount", &drawer.transform());
    amount.addComponent<eng::Text3D>("0.00", 0.1f);
    eng::GameObject& ok = eng::createObject("myOkBtn", &drawer.transform());
    ok.setActive(false);
    drawer.setActive(false);
    index.add(drawer);
    index.add(amount);
    index.add(ok);
}

// ---- the delivery cut-scene

// Yaw and pitch (degrees) of a look from `from` toward `to`, yaw in [0, 360) so that looks toward the
// south interpolate without wrapping.
Vec3 lookEuler(Vec3 from, Vec3 to) {
    // Yaw is measured from +z toward +x, which is why x comes first in atan2. The looks used below
    // show the need for the shift: the first has a yaw of about 133, the second about -137, which
    // becomes 223, so the camera turns 90 degrees instead of 270 the other way.
    const Vec3 d = to - from;
    float yaw = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
    if (yaw < 0) yaw += 360;
    // The sign is turned so that a positive pitch looks down: from 3.6 high to a point 0.8 high
    // and about 11.7 away this gives roughly 13.5 degrees. For a target straight above or below,
    // the yaw comes out as 0.
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180.0f / 3.14159265f;
    return {pitch, yaw, 0};
}

// Returns the vehicle and appends its four wheel objects to `tyres`, which buildDelivery passes on
// to CutScene1. Later code moves only the vehicle object, so the parts are children of it.
eng::GameObject& truck(eng::Transform& world, std::vector<eng::Ref<eng::GameObject>>& tyres) {
    // Local frame: forward +z, wheels on the ground at y = 0.
    eng::GameObject& vehicle = eng::createObject("Vehicle", &world);
    eng::Transform& v = vehicle.transform();
    const Color cargo = Color::rgb(0xFAFAFA), cab = Color::rgb(0xD32F2F);
    props::shape("Chassis", &v, eng::ShapeKind::Box, {0, 0.62f, 0.1f}, {2.0f, 0.3f, 6.2f}, Color::rgb(0x424242));
    eng::GameObject& box = props::shape("Cargo", &v, eng::ShapeKind::Box, {0, 1.95f, -0.9f}, {2.4f, 2.4f, 4.3f}, cargo);
    props::shape("Cab", &v, eng::ShapeKind::Box, {0, 1.55f, 2.15f}, {2.3f, 1.8f, 1.6f}, cab);
    props::shape("Windshield", &v, eng::ShapeKind::Box, {0, 1.9f, 2.96f}, {2.0f, 0.7f, 0.04f}, Color::rgb(0x90CAF9));
    for (float sx : {-0.8f, 0.8f})
        props::shape("Lamp", &v, eng::ShapeKind::Box, {sx, 0.95f, 2.97f}, {0.3f, 0.18f, 0.03f}, Color::rgb(0xFFF59D));
    // The texts in this scene are read from their -z side, so a yaw of -90 turns the right-hand
    // one toward +x and +90 the left-hand one toward -x. At 1.22 they stand 0.02 outside the cargo
    // box, which is 1.2 to each side.
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject& logo = eng::createObject("Logo", &box.transform());
        logo.transform().setLocalPosition({side * 1.22f, 0.2f, 0});
        logo.transform().setLocalEulerAngles({0, side * -90.0f, 0});
        auto& t = logo.addComponent<eng::Text3D>("BRINDLEWICK\nFRESH FOODS", 0.4f);
        t.color = Color::rgb(0x2E7D32);
    }
    // The height 0.45 is half of the 0.9 wheel diameter, so the wheels touch the ground at y = 0.
    const Vec3 wheelAt[4] = {{-1.05f, 0.45f, 2.0f}, {1.05f, 0.45f, 2.0f}, {-1.05f, 0.45f, -2.0f}, {1.05f, 0.45f, -2.0f}};
    for (int k = 0; k < 4; ++k) {
        eng::GameObject& tyre = eng::createObject("Tyre" + std::to_string(k), &v);
        tyre.transform().setLocalPosition(wheelAt[k]);
        eng::GameObject& rim = props::shape("Wheel", &tyre.transform(), eng::ShapeKind::Cylinder, {0, 0, 0},
                                            {0.9f, 0.35f, 0.9f}, Color::rgb(0x212121));
        // Lays the cylinder's axis along x, the axle. The turn is on this child and not on the
        // tyre object, whose own rotation is overwritten by the spin tween.
        rim.transform().setLocalEulerAngles({0, 0, 90});
        // Sits off the axle on purpose of the spin: a plain round wheel looks the same at any
        // angle, while this block can be seen going round.
        props::shape("Hub", &tyre.transform(), eng::ShapeKind::Box, {0, 0.2f, 0}, {0.38f, 0.22f, 0.1f},
                     Color::rgb(0xBDBDBD));
        // A full turn ends in the pose it began with, so the endless loop shows no jump, and the
        // linear ease keeps the speed even. It stays disabled until the cut-scene needs it.
        tyre.addComponent<eng::Tween>(eng::TweenSettings::rotation({0, 0, 0}, {360, 0, 0}, 0.45f)
                                          .withEase(eng::Ease::Linear)
                                          .withLoops(-1))
            .setEnabled(false);
        tyres.push_back(tyre);
    }
    return vehicle;
}

}  // namespace

// Builds the desk, racks, drawer and laptop screen. References to objects by name are left to
// wireLaptop, which has to run after the other areas are built, as it also looks for things they
// own.
void buildLaptop(SceneIndex& index) {
    eng::GameObject& world = eng::createObject("LaptopArea");
    buildDesk(world.transform(), index);
    buildRacks(world.transform(), index);
    buildDrawerStubs(world.transform(), index);

    eng::GameObject& owner = eng::createObject("GameManager");
    // The component lives on an object of its own outside the Manager panel, so it stays active
    // while the laptop screen is closed.
    GameManager& gm = owner.addComponent<GameManager>();
    buildLaptopScreen(index, gm);
    index.add(owner);
    index.add(world);
}

// Builds the truck, its camera and the timed sequence, and links them to CutScene1. Vehicle,
// camera parent and sequence start switched off, so nothing moves or renders until the cut-scene
// is started.
void buildDelivery(SceneIndex& index) {
    eng::GameObject& world = eng::createObject("Delivery");
    std::vector<eng::Ref<eng::GameObject>> tyres;
    eng::GameObject& vehicle = truck(world.transform(), tyres);
    vehicle.setActive(false);

    // The cut-scene cameras, driven by the laptop's BrainCamera switch.
    eng::GameObject& brain = eng::createObject("BrainCamera", &world.transform());
    // A child of the brain object, so the single switch on BrainCamera turns the camera on and off
    // with it.
    eng::GameObject& cam = eng::createObject("CutSceneCamera", &brain.transform());
    auto& camera = cam.addComponent<eng::Camera>();
    camera.depth = 10;
    camera.fieldOfView = 55;
    camera.minAspect = props::kFramedAspect;
    brain.setActive(false);

    // The sequence: the truck comes along the road, turns into the bay and stands from 4 s with its
    // cargo box beside the drop points, where the crates come off; then it pulls out and leaves before
    // 9.9 s. The camera follows it from the path.
    eng::GameObject& timeline = eng::createObject("Timeline", &world.transform());
    auto& seq = timeline.addComponent<eng::SequencePlayer>();
    // Slightly longer than the last keys, the truck's at 9.8 s and the camera's at 9.9 s, so both
    // moves finish before the sequence ends.
    seq.setDuration(10.0f);
    const float roadY = 0.06f, bayY = L::kFloorY;
    // The keys at 4.0 and 6.2 hold the same position, which makes the truck stand still for 2.2 s.
    // The height changes between road and bay floor while it turns in and out, so it does not step
    // at the kerb.
    seq.addPositionTrack(vehicle, {{0.0f, {160, roadY, -203.5f}},
                                   {2.4f, {114, roadY, -203.5f}},
                                   {3.3f, {103, bayY, -196.5f}},
                                   {4.0f, {94.6f, bayY, -193.2f}},
                                   {6.2f, {94.6f, bayY, -193.2f}},
                                   {7.2f, {90, bayY, -197}},
                                   {8.1f, {82, roadY, -203.5f}},
                                   {9.8f, {40, roadY, -203.5f}}});
    // A yaw of -90 points the truck toward -x, its way along the road. The key times match those
    // of the position track up to 8.1 s; if the stop is moved, both tracks and the camera's keys
    // at 4.0 and 6.2 have to move together.
    seq.addRotationTrack(vehicle, {{0.0f, {0, -90, 0}},
                                   {2.4f, {0, -90, 0}},
                                   {3.3f, {0, -60, 0}},
                                   {4.0f, {0, -90, 0}},
                                   {6.2f, {0, -90, 0}},
                                   {7.2f, {0, -105, 0}},
                                   {8.1f, {0, -125, 0}},
                                   {9.0f, {0, -90, 0}}});
    // Close enough at the stop to see the crates come off beside the truck.
    const Vec3 c0{112, 6.5f, -182}, c1{103.5f, 3.6f, -183.2f}, c2{99, 5.5f, -182};
    // A point just beside the standing truck, which is at x 94.6, z -193.2. Both camera looks
    // during the stop aim here, so with the equal positions at 4.0 and 6.2 the picture holds
    // still.
    const Vec3 bay{95.6f, 0.8f, -191.8f};
    seq.addPositionTrack(cam, {{0.0f, c0}, {4.0f, c1}, {6.2f, c1}, {9.9f, c2}});
    seq.addRotationTrack(cam, {{0.0f, lookEuler(c0, {135, 1, -203.5f})},
                               {4.0f, lookEuler(c1, bay)},
                               {6.2f, lookEuler(c1, bay)},
                               {9.9f, lookEuler(c2, {60, 1, -203.5f})}});
    seq.setEnabled(false);

    eng::GameObject& holder = eng::createObject("CutScene1", &world.transform());
    // The holder stays active, unlike the objects it is given, so the component can switch them
    // on. The wheels are in the order truck made them.
    CutScene1& cut = holder.addComponent<CutScene1>();
    cut.Timeline = timeline;
    cut.Vehicle = vehicle;
    cut.Tyres = tyres;

    index.add(vehicle);
    index.add(brain);
    index.add(cam);
    index.add(timeline);
    index.add(holder);
    index.add(world);
}

// Fills the fields that the build step could not, by looking objects up under the names they were
// built with. Names from this area are taken directly; those owned by other areas are checked or
// fetched as optional first, so the laptop can be wired without them.
void wireLaptop(SceneIndex& index) {
    GameManager* gm = index.component<GameManager>("GameManager");
    // Leaves the whole function, so without a GameManager the cut-scene's canvas and camera are
    // not linked either.
    if (!gm) return;
    gm->Manager = index.ref("Manager");
    // The names of the four racks are not written out in this area's building code but come from
    // data::kRackPlacements, so renaming one there has to be followed here.
    gm->FruitsRack = index.ref("FruitsRack");
    gm->DairyRack = index.ref("DairyRack");
    gm->LargeRack = index.ref("LargeRack");
    gm->FreezerRack = index.ref("FreezerRack");
    gm->FridgeDoor = index.ref("FridgeDoor");
    gm->RackBoard = index.ref("RackBoard");
    gm->BBRacks = index.ref("BBRacks");
    gm->BBFridge = index.ref("BBFridge");
    gm->Rack1Anim = index.ref("Rack1Anim");
    gm->Rack2Anim = index.ref("Rack2Anim");
    gm->Pro1Anim = index.ref("Pro1Anim");
    gm->HLGrocery = index.ref("HLGrocery");
    gm->HLRacks = index.ref("HLRacks");
    gm->DisGrocery = index.ref("DisGrocery");
    gm->DisRacks = index.ref("DisRacks");
    gm->AppleProductOverlay = index.ref("AppleProductOverlay");
    gm->Rack2Overlay = index.ref("Rack2Overlay");
    gm->Sold1 = index.ref("Sold1");
    gm->Sold2 = index.ref("Sold2");
    gm->Rack3Panel = index.ref("Rack3Panel");
    gm->Rack4Panel = index.ref("Rack4Panel");
    gm->Rack3level10 = index.ref("Rack3level10");
    gm->Rack4level10 = index.ref("Rack4level10");
    gm->Rack3Sold = index.ref("Rack3Sold");
    gm->Rack4Sold = index.ref("Rack4Sold");
    gm->BrainCamera = index.ref("BrainCamera");
    gm->gameMg = index.ref("gameMg");
    gm->myOkBtn = index.ref("myOkBtn");
    gm->cAmount = eng::Ref<eng::Text3D>(index.component<eng::Text3D>("cAmount"));

    // The store's stock table is area A's zone: customers shop there below level 10.
    if (index.has("ShelEnter")) gm->plces = eng::Ref<PlaceProduct>(index.component<PlaceProduct>("ShelEnter"));
    // The three stock fields take the zones ShelEnter, ShelEnter1 and ShelEnter2 in turn; a zone
    // that is not in the index leaves its field as it was.
    if (index.has("ShelEnter1")) gm->plces2 = eng::Ref<PlaceProduct>(index.component<PlaceProduct>("ShelEnter1"));
    if (index.has("ShelEnter2")) gm->plces3 = eng::Ref<PlaceProduct>(index.component<PlaceProduct>("ShelEnter2"));
    gm->Grocery = index.optionalRef("Grocery");
    // The counter boxes are the children of "CounterProductsBox", where the checkout builds them.
    if (eng::GameObject* boxes = index.has("CounterProductsBox") ? index.find("CounterProductsBox") : nullptr) {
        // Appends the boxes in child order, so their index in the list is their position under the
        // parent. The list is not cleared first: wiring the same scene twice would enter each box
        // twice.
        for (eng::Transform* box : boxes->transform().children())
            gm->CounterProductsBox.push_back(eng::Ref<eng::GameObject>(&box->gameObject()));
    }

    // Both objects come from outside the delivery area and are fetched as optional references,
    // because buildDelivery does not depend on either.
    if (CutScene1* cut = index.component<CutScene1>("CutScene1")) {
        cut->playerCanvas = index.optionalRef("PlayerCanvas");
        cut->MainCamera = index.optionalRef("MainCamera");
    }
}

}  // namespace game::gameplay
