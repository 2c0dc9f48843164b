// The cash-drawer scene. Seen from "MoneyCamera" straight above the table: the drawer on the left
// with notes at the back (top of the screen) and coins at the front, the change tray on the right,
// the product and the customer's note beside it, and the customer beyond the table's far edge.
// Each load picks one sale, so the amount to give changes from customer to customer.
#include "game/scenes/drawer/CashDrawerScene.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/text/Cents.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text3D.h"
#include "game/common/Layers.h"
#include "game/customers/CashBoxes.h"
#include "game/customers/CashBoxesValue.h"
#include "game/customers/CurrentCustomer.h"
#include "game/customers/GameManag.h"
#include "game/customers/Money.h"
#include "game/customers/MoneyController.h"
#include "game/customers/ProductManager.h"
#include "game/customers/Target.h"
#include "game/scenes/ChildOrder.h"
#include "game/scenes/Props.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {

using eng::Color;
using eng::GameObject;
using eng::ShapeKind;
using eng::Vec2;
using eng::Vec3;
namespace theme = ui::theme;

// World height of the table's surface, from which most heights below are offset. kSlotFloor is a
// number of its own, 0.06 above it, so moving the table means changing both.
constexpr float kTableTop = 1.0f;
// Slot origins, where a filed piece comes to rest, just above the compartment floor.
constexpr float kSlotFloor = 1.06f;
// The pitch is 0.1 wider than a compartment, which leaves room for the 0.06 dividers between
// neighbours.
constexpr float kSlotPitch = 1.1f;    // compartments side by side along x
constexpr float kFirstSlotX = -3.4f;
constexpr float kNoteRowZ = 0.6f;     // the far row
constexpr float kCoinRowZ = -0.6f;    // the near row
// Width and depth of one compartment; y is not used, as the colliders set their own heights. With
// the rows at z 0.6 and -0.6, a depth of 1.1 leaves a 0.1 gap around z = 0 for the divider between
// them.
constexpr Vec3 kCompartment{1.0f, 0.0f, 1.1f};
constexpr Vec3 kTrayCenter{3.0f, kTableTop, 0.0f};
constexpr Vec3 kNoteSize{0.9f, 0.02f, 0.45f};
constexpr float kCoinThickness = 0.04f;

constexpr Color kFloor = Color::rgb(0x8D8579);
constexpr Color kTable = Color::rgb(0xA1887F);
constexpr Color kDrawerBody = Color::rgb(0x37474F);
constexpr Color kDivider = Color::rgb(0x263238);
constexpr Color kFelt = Color::rgb(0x2E5E4E);
constexpr Color kTray = Color::rgb(0x546E7A);
constexpr Color kTrayFelt = Color::rgb(0x3E6B8A);
constexpr Color kPrint = Color::rgb(0x1B1B1B);
constexpr Color kEngraving = Color::rgb(0xFFFFFF);
constexpr Color kAmountPlate = Color::rgb(0x212121);
constexpr Color kCustomer = Color::rgb(0x5C6BC0);

// One kind of note or coin. `field` is a pointer to the member of Money that holds the template
// piece, so a loop over the table can fill each member without naming it. coinDiameter is read for
// coins only, and notes leave it at 0.
struct Denomination {
    eng::Ref<GameObject> Money::*field;
    float value;  // dollars
    const char* tag;
    const char* caption;
    bool note;
    float coinDiameter;
    Color color;
};

// The order is the layout: entries 0 to 4 are notes and go in the far row, 5 to 9 are coins and go
// in the near row. slotPosition and the captions depend on that split, and the loops on there
// being ten entries. The tag is shared by the piece, its slot and its counter on the screen, so it
// has to stay unique.
const Denomination kDenominations[10] = {
    {&Money::_50Usd, 50.0f, "Cash_50", "$50", true, 0, Color::rgb(0xC48BB8)},
    {&Money::_20Usd, 20.0f, "Cash_20", "$20", true, 0, Color::rgb(0x7FB77E)},
    {&Money::_10Usd, 10.0f, "Cash_10", "$10", true, 0, Color::rgb(0xE8A85C)},
    {&Money::_5Usd, 5.0f, "Cash_5", "$5", true, 0, Color::rgb(0x6FA8DC)},
    {&Money::_1Usd, 1.0f, "Cash_1", "$1", true, 0, Color::rgb(0xB5C99A)},
    {&Money::_50c, 0.5f, "Cash_0.50", "50c", false, 0.46f, Color::rgb(0xE0E0E0)},
    {&Money::_25c, 0.25f, "Cash_0.25", "25c", false, 0.40f, Color::rgb(0xCFD8DC)},
    {&Money::_10c, 0.1f, "Cash_0.10", "10c", false, 0.30f, Color::rgb(0xB0BEC5)},
    {&Money::_5c, 0.05f, "Cash_0.05", "5c", false, 0.36f, Color::rgb(0x9E9E9E)},
    {&Money::_1c, 0.01f, "Cash_0.01", "1c", false, 0.32f, Color::rgb(0xC77C48)},
};

// One customer's purchase: the product, its price and the note it was paid with (a drawer value).
struct Sale {
    const char* product;
    float price;
    // Whole dollars, and equal to the value of one of the notes in kDenominations, since the
    // payment piece is looked up by it.
    int paid;
    Color color;
};
// In each row the note is worth more than the price, so there is change to give: 3.75 for the
// cereal, 1.01 for the milk.
const Sale kSales[] = {
    {"Cereal", 16.25f, 20, Color::rgb(0xF9A825)}, {"Coffee", 7.4f, 10, Color::rgb(0x6D4C41)},
    {"Milk", 3.99f, 5, Color::rgb(0xE3F2FD)},     {"Cheese", 12.85f, 20, Color::rgb(0xFFD54F)},
    {"Olive oil", 41.1f, 50, Color::rgb(0x9E9D24)}, {"Bread", 2.35f, 5, Color::rgb(0xD7A86E)},
};

// Finds the note of a whole dollar value, so 20 gives the second entry. Coins are left out because
// their values truncate to 0 as an int. A value that matches no note falls back to the first
// entry, the $50 note.
const Denomination& denominationOf(int dollars) {
    for (const Denomination& d : kDenominations)
        if (d.note && int(d.value) == dollars) return d;
    return kDenominations[0];
}

// A label lying face up on the table, read from above with the far side at the top.
GameObject& flatLabel(std::string name, eng::Transform* parent, Vec3 position, std::string text, float size,
                      Color color, eng::TextAlign align = eng::TextAlign::Center) {
    // A quarter turn about x lays the text flat, facing up towards the camera overhead.
    GameObject& o = props::point(std::move(name), parent, position, {90, 0, 0});
    eng::Text3D& t = o.addComponent<eng::Text3D>(std::move(text), size);
    t.color = color;
    t.align = align;
    return o;
}

// A money piece: collider, kinematic body and value on the piece; its look is a child.
GameObject& moneyPiece(const Denomination& d, eng::Transform* parent, Vec3 position) {
    GameObject& piece = props::point(d.caption, parent, position);
    piece.setTag(d.tag);
    // A coin is a cylinder, so its size reads diameter, thickness, diameter.
    const Vec3 size = d.note ? kNoteSize : Vec3(d.coinDiameter, kCoinThickness, d.coinDiameter);
    // The collider is at least 0.04 thick: a note is drawn 0.02 thick but collides as 0.04, the
    // same as a coin.
    piece.addComponent<eng::BoxCollider>(Vec3(size.x, std::max(size.y, 0.04f), size.z));
    // Kinematic, so gravity does not move the piece from the place it was given.
    piece.addComponent<eng::Rigidbody>().setKinematic(true);
    piece.addComponent<MoneyController>().myValue = d.value;
    // Has to come before the look is made, because it compares the number of children present with
    // the slot the look is about to take.
    nextChildIs(piece.transform(), CashBoxesValue::Slot::kPieceLook);
    GameObject& look =
        props::shape("Look", &piece.transform(), d.note ? ShapeKind::Box : ShapeKind::Cylinder, {0, 0, 0}, size, d.color);
    // The print hangs from the look and sits 0.004 above its top face, so the two surfaces do not
    // coincide: 0.014 above the centre of a note, 0.024 above that of a coin.
    flatLabel("Value", &look.transform(), {0, size.y / 2 + 0.004f, 0}, d.caption, d.note ? 0.17f : 0.11f, kPrint);
    return piece;
}

// Maps an entry of kDenominations to its slot origin. Index 7 is a coin in column 7 % 5 = 2, so x
// = -3.4 + 2 * 1.1 = -1.2 and z = -0.6.
Vec3 slotPosition(int index) {
    const bool noteRow = index < 5;
    return {kFirstSlotX + float(index % 5) * kSlotPitch, kSlotFloor, noteRow ? kNoteRowZ : kCoinRowZ};
}

void buildTable(GameObject& root) {
    // The centre is half the thickness below zero, which puts the floor's surface at y = 0.
    props::block("Floor", &root.transform(), {0, -0.05f, 0}, {40, 0.1f, 40}, kFloor, props::Solidity::Ground);
    GameObject& table =
        props::block("Table", &root.transform(), {0, kTableTop / 2, 0}, {9.6f, kTableTop, 5.6f}, kTable);
    // The table keeps block's default solidity, so it has a collider as well as a look, and loose
    // pieces can land on it.
    table.setTag("Table");
}

// The drawer body, its dividers and captions: drawn only, so the release ray meets the slots alone.
void buildDrawerBody(eng::Transform& parent) {
    // The edges lie half a pitch outside the outer slot centres: left is -3.95 and right is 1.55,
    // so the centre is -1.2 and the width 5.5.
    const float left = kFirstSlotX - kSlotPitch / 2, right = kFirstSlotX + 4.5f * kSlotPitch;
    const float centerX = (left + right) / 2, width = right - left;
    props::shape("DrawerBody", &parent, ShapeKind::Box, {centerX, kTableTop + 0.01f, 0}, {width + 0.1f, 0.02f, 2.8f},
                 kDrawerBody);
    // Five columns need six dividers, hence the inclusive bound; they stand at x = -3.95, -2.85
    // and so on up to 1.55.
    for (int i = 0; i <= 5; ++i) {
        const float x = left + float(i) * kSlotPitch;
        props::shape("Divider", &parent, ShapeKind::Box, {x, kTableTop + 0.08f, 0}, {0.06f, 0.14f, 2.5f}, kDivider);
    }
    props::shape("Divider", &parent, ShapeKind::Box, {centerX, kTableTop + 0.08f, 0}, {width, 0.14f, 0.08f}, kDivider);
    for (int i = 0; i < 10; ++i) {
        const Vec3 at = slotPosition(i);
        // The captions lie beyond the ends of the dividers at 1.25 and still on the drawer body,
        // which reaches 1.4.
        const float z = i < 5 ? 1.32f : -1.32f;
        flatLabel("Caption", &parent, {at.x, kTableTop + 0.03f, z}, kDenominations[i].caption, 0.13f, kEngraving);
    }
}

// Makes one template piece and one slot for each denomination and links the two. The template goes
// below `templates` and into manag.money, while the slot gets a handle to it with the same tag and
// value.
void buildSlots(GameObject& drawer, GameObject& templates, GameManag& manag) {
    buildDrawerBody(drawer.transform());
    GameObject& places = props::point("CashPlaces", &drawer.transform(), {0, 0, 0});
    // Tagged like the slots' pieces are, so the holder of the slots can be looked up by tag and
    // not only by its path.
    places.setTag("CashPlaces");
    for (int i = 0; i < 10; ++i) {
        const Denomination& d = kDenominations[i];
        GameObject& piece = moneyPiece(d, &templates.transform(), {0, 0, 0});
        // Writes through the pointer to member: for the $20 entry this sets manag.money._20Usd.
        manag.money.*d.field = piece;

        // The slot's origin is where a filed piece rests, so the collider and the base below are
        // placed relative to it.
        GameObject& slot = props::point(std::string("Slot ") + d.caption, &places.transform(), slotPosition(i));
        slot.setLayer(layers::IgnoreRaycast);
        // Tall enough to cover a full stack, so the release ray meets the slot before its pieces.
        slot.addComponent<eng::BoxCollider>(Vec3(kCompartment.x, 0.72f, kCompartment.z), Vec3(0, 0.3f, 0));
        auto& value = slot.addComponent<CashBoxesValue>();
        value.MoneyOfThisBox = piece;
        value.TagOfThisBox = d.tag;
        value.BoxValue = d.value;

        // The base has to be made at the index that the slot's behaviour names for it, so a new
        // child belongs after it, or the layout must change too.
        nextChildIs(slot.transform(), CashBoxesValue::Slot::kBase);
        // The base spans y 1.01 to 1.03. A piece at the slot origin, 1.06, has a collider from
        // 1.04 to 1.08 and so rests just clear of it.
        GameObject& base = props::point("Base", &slot.transform(), {0, -0.04f, 0});
        base.addComponent<eng::BoxCollider>(Vec3(kCompartment.x, 0.02f, kCompartment.z));
        props::shape("Felt", &base.transform(), ShapeKind::Box, {0, 0, 0}, {0.98f, 0.02f, 1.06f}, kFelt);
    }
}

void buildTray(GameObject& drawer) {
    // A deep collider under a thin top, so falling pieces cannot pass through it.
    GameObject& tray = props::point("ChangeTray", &drawer.transform(), {kTrayCenter.x, kTableTop - 0.05f, kTrayCenter.z});
    tray.setTag("Change Place");
    // Centred at y 0.95 and 0.3 deep, the collider runs from 0.80 to 1.10, and its top meets the
    // top of the felt drawn below.
    tray.addComponent<eng::BoxCollider>(Vec3(2.0f, 0.3f, 2.4f));
    props::shape("TrayFelt", &tray.transform(), ShapeKind::Box, {0, 0.1f, 0}, {2.0f, 0.1f, 2.4f}, kTrayFelt);
    // The rims are drawn only. They rise to 1.17, which is 0.07 above the felt, but they do not
    // hold a piece back.
    for (float x : {-1.03f, 1.03f})
        props::shape("Rim", &tray.transform(), ShapeKind::Box, {x, 0.16f, 0}, {0.06f, 0.12f, 2.46f}, kTray);
    for (float z : {-1.23f, 1.23f})
        props::shape("Rim", &tray.transform(), ShapeKind::Box, {0, 0.16f, z}, {2.12f, 0.12f, 0.06f}, kTray);
    flatLabel("TrayCaption", &drawer.transform(), {kTrayCenter.x, kTableTop + 0.02f, 1.42f}, "CHANGE TRAY", 0.16f,
              kEngraving);
}

// Lays one sale out on the table and passes its figures to manag. The change is worked out in
// whole cents and not in floats: 20 paid for 16.25 leaves 3.75.
void buildSale(GameObject& drawer, GameManag& manag, const Sale& sale) {
    // The amount still to give, in the world where the drawer reads it.
    const eng::Cents change = eng::Cents::fromUnits(sale.paid) - eng::Cents::fromFloat(sale.price);
    props::shape("AmountPlate", &drawer.transform(), ShapeKind::Box, {-1.2f, kTableTop + 0.005f, -2.05f},
                 {5.6f, 0.01f, 0.8f}, kAmountPlate);
    // The caption is right-aligned at x -1.0 and the amount left-aligned at -0.9, so they meet at
    // a fixed gap and a longer amount grows to the right.
    flatLabel("AmountCaption", &drawer.transform(), {-1.0f, kTableTop + 0.02f, -2.05f}, "LEFT TO GIVE  $", 0.3f,
              kEngraving, eng::TextAlign::Right);
    flatLabel("CAmount", &drawer.transform(), {-0.9f, kTableTop + 0.02f, -2.05f}, change.fixed2(), 0.42f,
              theme::kAccent, eng::TextAlign::Left);

    // The customer's note, not yet in the drawer.
    GameObject& paid = moneyPiece(denominationOf(sale.paid), &drawer.transform(),
                                  {kTrayCenter.x, kTableTop + 0.011f, -2.1f});
    // Replaces the denomination tag that moneyPiece set, so a search for the drawer's pieces by
    // tag does not take this note for one of them.
    paid.setTag("Payment");
    flatLabel("PaidCaption", &drawer.transform(), {kTrayCenter.x, kTableTop + 0.02f, -2.58f}, "CUSTOMER PAID", 0.14f,
              kEngraving);

    // The product, with its price tag on the screen.
    GameObject& product = props::block(sale.product, &drawer.transform(), {kTrayCenter.x, kTableTop + 0.2f, 2.1f},
                                       {0.7f, 0.4f, 0.5f}, sale.color, props::Solidity::None);
    // Added by hand because Solidity::None gives no collider, while Solid would also have made the
    // product a navigation obstacle.
    product.addComponent<eng::BoxCollider>(Vec3(0.7f, 0.4f, 0.5f));
    product.addComponent<ProductManager>().ProductPrice = sale.price;
    flatLabel("Name", &product.transform(), {0, 0.21f, 0}, sale.product, 0.12f, kPrint);
    GameObject& priceCanvas = ui::canvas("PriceCanvas", 1, &product.transform());
    // Anchored to the top right corner of the screen, 24 pixels in and 150 down. Only the caption
    // gets its words here; the price label starts empty.
    GameObject& tag = ui::panel("PriceTagPanel", priceCanvas.transform(), ui::at({1, 0}, {-24, 150}, {300, 150}),
                                theme::kPanelLight);
    ui::label("PriceTag", tag.transform(), ui::at({0.5f, 1}, {0, -18}, {280, 80}), "", 56, theme::kTextDark);
    ui::label("Caption", tag.transform(), ui::at({0.5f, 0}, {0, 14}, {280, 40}), std::string("Price of ") + sale.product,
              28, theme::kTextDark);

    // The opening state of the round for the first example sale: paymentIndex is 20, the note
    // handed over, while EarnedDay counts the price of 16.25 and not the note.
    manag.DayStart = true;
    manag.paymentIndex = sale.paid;
    manag.currentProduct = product;
    manag.EarnedDay = eng::Cents::fromFloat(sale.price);
}

void buildCustomer(GameObject& root, GameManag& manag) {
    // Beyond the table's far edge, and wholly in view from above.
    const Vec3 spot{0, 0.9f, 3.4f};
    // Half of the 1.8 height is the 0.9 of the spot, so the customer stands on the floor. The near
    // side is at z 3.05, past the table's edge at 2.8.
    GameObject& customer = props::shape("Shopper", &root.transform(), ShapeKind::Capsule, spot, {0.7f, 1.8f, 0.7f},
                                        kCustomer);
    customer.setTag("Customer");
    customer.addComponent<eng::CapsuleCollider>(0.35f, 1.8f);
    customer.addComponent<eng::Rigidbody>().setKinematic(true);

    GameObject& trigger = props::point("CustomerSpot", &root.transform(), spot);
    auto& volume = trigger.addComponent<eng::BoxCollider>(Vec3(1.6f, 2.0f, 1.2f));
    // The volume shares the customer's centre and is larger on each axis, so the customer is
    // inside it from the start. As a trigger it detects the overlap without pushing the body out.
    volume.setTrigger(true);
    manag.CustomerLast = &trigger.addComponent<CurrentCustomer>();
}

// Gives a button two listeners on manag: the shared reset, then the button's own action. The
// object must carry an eng::Button, as those made by ui::button do.
void bind(GameObject& button, GameManag& manag, void (GameManag::*call)()) {
    auto& click = button.getComponent<eng::Button>()->onClick;
    // Let the next round clear its given pieces again.
    click.addPersistentListener(&manag, &GameManag::myLastBoolOff);
    click.addPersistentListener(&manag, call);
}

void buildHud(GameObject& drawer, GameManag& manag) {
    GameObject& hud = ui::canvas("DrawerHud", 0, &drawer.transform());

    GameObject& info = ui::panel("InfoPanel", hud.transform(), ui::at({0, 0}, {20, 160}, {330, 640}));
    ui::label("Title", info.transform(), ui::at({0.5f, 0}, {0, 20}, {300, 50}), "CASH DRAWER", 40, theme::kAccent);
    GameObject& change = ui::label("ChangeText", info.transform(), ui::at({0.5f, 0}, {0, 90}, {310, 60}),
                                   "CHANGE: $0.00", 38);
    // Keeps the address of the label's Text component, so the line can be rewritten without a
    // search; the label has to live as long as manag uses it.
    manag.ChangeText = &ui::textOf(change);
    ui::label("Help", info.transform(), ui::at({0.5f, 0}, {0, 170}, {300, 450}),
              "Drag the customer's note into the drawer slot of its value.\n\n"
              "Then drag notes and coins from the drawer onto the change tray until nothing is left to give.\n\n"
              "A piece worth more than what is left goes back to its place.",
              26, theme::kTextLight, eng::TextAlign::Left, eng::TextVerticalAlign::Top);

    GameObject& menu = ui::group("MainMenu", hud.transform(), ui::at({1, 1}, {-24, -170}, {300, 200}));
    bind(ui::button("NextCustomer", menu.transform(), ui::at({0.5f, 0}, {0, 0}, {300, 86}), "Next customer"), manag,
         &GameManag::NextLevel);
    bind(ui::button("StartOver", menu.transform(), ui::at({0.5f, 1}, {0, 0}, {300, 86}), "Start over",
                    theme::kButtonGrey),
         manag, &GameManag::ReloadLevel);
    manag.MainMenu = menu;

    GameObject& done = ui::panel("LvlCompletedMenu", hud.transform(), ui::at({0.5f, 0.5f}, {0, 0}, {560, 300}));
    ui::label("Title", done.transform(), ui::at({0.5f, 0}, {0, 40}, {520, 80}), "Day complete!", 56, theme::kAccent);
    bind(ui::button("NextDay", done.transform(), ui::at({0.5f, 1}, {0, -40}, {320, 90}), "Next day"), manag,
         &GameManag::NextLevel);
    // Hidden until the day is complete; the handle stored next is how manag can reach the panel to
    // show it.
    done.setActive(false);
    manag.LvlCompletedMenu = done;

    // What is left in the drawer, one count per denomination.
    GameObject& strip = ui::group("DrawerCounts", hud.transform(), ui::at({0.5f, 1}, {0, -14}, {1220, 110}));
    // Ten cells at a pitch of 122 fill the strip's 1220 pixels. Each is 118 wide with 2 to spare
    // on either side, so the last one starts at 1100 and ends at 1218.
    for (int i = 0; i < 10; ++i) {
        const Denomination& d = kDenominations[i];
        GameObject& cell = ui::panel(std::string("Count ") + d.caption, strip.transform(),
                                     ui::at({0, 0}, {float(i) * 122 + 2, 0}, {118, 110}));
        ui::label("Caption", cell.transform(), ui::at({0.5f, 0}, {0, 6}, {110, 36}), d.caption, 30, theme::kAccent);
        GameObject& count = ui::label("Count", cell.transform(), ui::at({0.5f, 0}, {0, 42}, {110, 40}), "0", 34);
        GameObject& empty =
            ui::label("Empty", cell.transform(), ui::at({0.5f, 1}, {0, -4}, {110, 26}), "EMPTY", 22, theme::kButtonRed);
        auto& boxes = cell.addComponent<CashBoxes>();
        // The counter is tied to its denomination by tag alone and holds no handle to the slot, so
        // this tag must match the one on the pieces.
        boxes.MoneyInBoxTag = d.tag;
        boxes.TotalMoneyInBox = &ui::textOf(count);
        // Holds the EMPTY label's object, not a number.
        boxes.ValueIndex = empty;
    }
}

}  // namespace

void buildCashDrawerScene() {
    // The bound comes from the array's size, so a row added to kSales joins the draw without a
    // change here.
    const Sale& sale = kSales[eng::Random::range(0, int(std::size(kSales)))];

    GameObject& root = eng::createObject("CashCounter");
    buildTable(root);
    // The piece templates never act as pieces: they stay below a switched-off holder.
    GameObject& templates = props::point("PieceTemplates", &root.transform(), {0, -5, 0});

    // The drawer sits at the origin, so the positions given to its direct children are also world
    // positions. GameManag is added before the other parts because their builders write handles
    // and figures into it.
    GameObject& drawer = props::point("gameMg", &root.transform(), {0, 0, 0});
    GameManag& manag = drawer.addComponent<GameManag>();
    // Nine up and nine back with a 45 degree tilt, so the view is centred on the origin.
    GameObject& uiCam = props::point("UiCamera", &root.transform(), {0, 9, -9}, {45, 0, 0});
    auto& uiView = uiCam.addComponent<eng::Camera>();
    uiView.depth = 10;
    uiView.minAspect = props::kFramedAspect;
    manag.uiCam = uiCam;
    props::point("MoneyCamera", &drawer.transform(), {0, 8.5f, 0}, {90, 0, 0}).addComponent<eng::Camera>().minAspect =
        props::kFramedAspect;

    // Fills the template holder, so it has to run before the holder is switched off at the end.
    buildSlots(drawer, templates, manag);
    buildTray(drawer);
    buildSale(drawer, manag, sale);
    buildCustomer(root, manag);
    buildHud(drawer, manag);
    props::point("DropCounter", &root.transform(), {0, 0, 0}).addComponent<Target>();
    // Switching off the holder takes all ten templates out of play in one step; the slots and
    // manag keep their handles to them.
    templates.setActive(false);
}

// Hands over the builder without running it, so the objects are made when the scene is loaded.
void registerCashDrawerScene() {
    eng::SceneManager::registerScene(kCashDrawerSceneName, kCashDrawerBuildIndex, buildCashDrawerScene);
}

}  // namespace game
