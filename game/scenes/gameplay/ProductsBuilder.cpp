// The products: the 23 crates that deliveries bring, the shelf display objects with their price tags,
// the three shelf zones and their count copier, and the price panel.
#include <algorithm>
#include <string>

#include "engine/anim/Outline.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Button.h"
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
#include "game/store/GroceryCounter.h"
#include "game/store/PlaceProduct.h"
#include "game/store/SameValues.h"
#include "game/store/SetPrice.h"

namespace game::gameplay {

namespace {

using eng::Color;
using eng::Vec3;
using data::Area;
using data::kProductCount;
using data::kProducts;
using data::Product;
namespace L = layout;

constexpr Color kCrateWood = Color::rgb(0xA8743F);
constexpr Color kCrateSlat = Color::rgb(0x7A5230);
constexpr Color kTagFace = Color::rgb(0xFFF8E1);
constexpr Color kTagText = Color::rgb(0x1B1B1B);

// ---- item models

// What one item of a product looks like: fruit are round, bottles and tubs upright cylinders, the
// rest packets.
struct ItemLook {
    eng::ShapeKind kind;
    Vec3 size;
};

// Sizes are a little larger than life, so that a row of six reads from across the aisle.
ItemLook itemLook(int product) {
    const Product& p = kProducts[product];
    switch (p.rack) {
        case 0: return {eng::ShapeKind::Sphere, {0.13f, 0.13f, 0.13f}};
        case 1: return {eng::ShapeKind::Box, {0.13f, 0.2f, 0.07f}};
        case 3:
            if (p.name == "Cheese") return {eng::ShapeKind::Box, {0.14f, 0.08f, 0.12f}};
            return {eng::ShapeKind::Cylinder, {0.1f, 0.22f, 0.1f}};
        default:
            if (p.name == "Oil" || p.name == "Sauce") return {eng::ShapeKind::Cylinder, {0.09f, 0.25f, 0.09f}};
            return {eng::ShapeKind::Box, {0.13f, 0.21f, 0.09f}};
    }
}

eng::GameObject& itemModel(int product, eng::Transform& parent, int index, Vec3 position, float scale) {
    const ItemLook look = itemLook(product);
    return props::shape(std::string(kProducts[product].name) + "Item" + std::to_string(index), &parent, look.kind,
                        position, look.size * scale, kProducts[product].color);
}

// ---- crates

constexpr Vec3 kCrateSize{0.5f, 0.28f, 0.38f};

// A crate: tag "Crates", pickable layer, a body the player can carry and throw, six item models
// inside (GroceryCounter::Crate), the crate record. Inactive until a delivery or the restore shows it.
eng::GameObject& crate(int product, eng::Transform& grocery) {
    const Product& p = kProducts[product];
    const Vec3 drop = p.dropPoint == 1 ? L::kDropPoint1 : L::kDropPoint2;
    eng::GameObject& c = eng::createObject(std::string(p.name), &grocery);
    c.setTag("Crates");
    c.setLayer(layers::Pickable);
    c.transform().setLocalPosition(drop);
    c.transform().setLocalEulerAngles({0, L::kCrateDropYaw, 0});

    // Items first: two rows of three, their tops showing.
    const ItemLook look = itemLook(product);
    const float itemScale = 0.9f;
    const float itemY = -kCrateSize.y / 2 + 0.03f + look.size.y * itemScale / 2;
    nextChildIs(c.transform(), GroceryCounter::Crate::kFirstItem);
    for (int i = 0; i < GroceryCounter::Crate::kItems; ++i) {
        const float x = (float(i % 3) - 1) * 0.14f, z = (i < 3 ? -1 : 1) * 0.08f;
        itemModel(product, c.transform(), i, {x, itemY, z}, itemScale);
    }
    // The crate itself: a base, four low walls and a label board with the product's name.
    const float wall = 0.025f, h = kCrateSize.y * 0.6f, baseY = -kCrateSize.y / 2;
    props::shape("Base", &c.transform(), eng::ShapeKind::Box, {0, baseY + 0.015f, 0}, {kCrateSize.x, 0.03f, kCrateSize.z},
                 kCrateSlat);
    props::shape("WallFront", &c.transform(), eng::ShapeKind::Box, {0, baseY + h / 2, -kCrateSize.z / 2 + wall / 2},
                 {kCrateSize.x, h, wall}, kCrateWood);
    props::shape("WallBack", &c.transform(), eng::ShapeKind::Box, {0, baseY + h / 2, kCrateSize.z / 2 - wall / 2},
                 {kCrateSize.x, h, wall}, kCrateWood);
    props::shape("WallLeft", &c.transform(), eng::ShapeKind::Box, {-kCrateSize.x / 2 + wall / 2, baseY + h / 2, 0},
                 {wall, h, kCrateSize.z}, kCrateWood);
    props::shape("WallRight", &c.transform(), eng::ShapeKind::Box, {kCrateSize.x / 2 - wall / 2, baseY + h / 2, 0},
                 {wall, h, kCrateSize.z}, kCrateWood);
    eng::GameObject& name = eng::createObject("Label", &c.transform());
    name.transform().setLocalPosition({0, baseY + h / 2, -kCrateSize.z / 2 - 0.002f});
    auto& text = name.addComponent<eng::Text3D>(std::string(p.name), 0.06f);
    text.color = Color::rgb(0xFFF3D6);

    c.addComponent<eng::Rigidbody>().setMass(3);
    c.addComponent<eng::MeshCollider>(kCrateSize);
    c.addComponent<eng::Outline>().setEnabled(false);
    auto& record = c.addComponent<GroceryCounter>();
    record.crateSelfName = std::string(data::zoneName(p.area));
    record.Price = p.unitPrice;
    c.setActive(false);
    return c;
}

// ---- shelf display objects

// Where a product's slot sits: the point on the shelf board under the middle of the row of items,
// and the rack's yaw, which turns the slot's local +z from the aisle into the shelf.
struct SlotPlace {
    Vec3 position;
    float yaw;
};

const data::RackPlacement& rackOf(int product) {
    for (const data::RackPlacement& rack : data::kRackPlacements)
        if (product >= rack.firstProduct && product < rack.firstProduct + rack.productCount) return rack;
    return data::kRackPlacements[kProducts[product].rack];
}

// A rack's products fill its upper boards from the top, left to right as the player sees them: two
// per board on the small racks, four on the large one.
SlotPlace slotPlace(int product) {
    const data::RackPlacement& rack = rackOf(product);
    const int perBoard = rack.productCount <= 4 ? 2 : 4;
    const int j = product - rack.firstProduct;
    const int board = rack.boards - 1 - j / perBoard;
    const float pitch = rack.width / float(perBoard);
    const float x = (float(j % perBoard) + 0.5f) * pitch - rack.width / 2;
    const Vec3 local{x, rack.shelfTops[std::max(board, 0)], -rack.depth / 2 + 0.2f};
    return {data::toWorld(rack, local), rack.yawDegrees};
}

constexpr float kItemPitch = 0.18f;
constexpr Vec3 kTagSize{0.34f, 0.12f, 0.02f};
// The display object stands 0.2 m behind the board's front edge; the tag hangs just in front of it.
constexpr float kTagZ = -0.2f - kTagSize.z / 2 - 0.005f;

// A display object (PlaceProduct::Display): the items standing in a row along local x, then the price
// tag on the shelf's front edge facing the aisle, with its label. Items and tag start hidden.
eng::GameObject& displayObject(int product, eng::Transform& parent) {
    const Product& p = kProducts[product];
    const SlotPlace place = slotPlace(product);
    eng::GameObject& d = eng::createObject(std::string(p.name), &parent);
    d.transform().setLocalPosition(place.position);
    d.transform().setLocalEulerAngles({0, place.yaw, 0});

    const ItemLook look = itemLook(product);
    nextChildIs(d.transform(), PlaceProduct::Display::kFirstItem);
    for (int i = 0; i < PlaceProduct::kItemsPerSlot; ++i) {
        eng::GameObject& item =
            itemModel(product, d.transform(), i, {(float(i) - 2.5f) * kItemPitch, look.size.y / 2, 0.02f}, 1.0f);
        item.setActive(false);
    }

    // The price tag is also the price spot the view ray finds.
    nextChildIs(d.transform(), PlaceProduct::Display::kPriceTag);
    eng::GameObject& tag = props::shape("PriceTag", &d.transform(), eng::ShapeKind::Box,
                                        {0, -kTagSize.y / 2 + 0.01f, kTagZ}, kTagSize, kTagFace);
    tag.setTag("Setprice");
    tag.setLayer(layers::PriceSpot);
    tag.addComponent<eng::BoxCollider>(kTagSize);
    tag.addComponent<eng::Outline>().setEnabled(false);
    nextChildIs(tag.transform(), PlaceProduct::Display::kTagLabel);
    eng::GameObject& label = eng::createObject("PriceText", &tag.transform());
    label.transform().setLocalPosition({0, 0, -kTagSize.z / 2 - 0.002f});
    auto& text = label.addComponent<eng::Text3D>(eng::text::moneyText(p.unitPrice / 6), 0.085f);
    text.color = kTagText;
    tag.setActive(false);
    return d;
}

// ---- shelf zones

struct ZoneBox {
    Vec3 min, max;
    void include(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

constexpr float kZoneHeight = 3.0f;

// The floor in front of an area's racks, as far as a player stands to fill them: each rack's
// footprint swept `reach` metres toward its front, kept inside the area.
ZoneBox frontOf(Area area, float reach) {
    ZoneBox box{Vec3{1e9f}, Vec3{-1e9f}};
    for (int r = 0; r < int(data::kRackPlacements.size()); ++r) {
        const data::RackPlacement& rack = data::kRackPlacements[r];
        if (kProducts[rack.firstProduct].area != area) continue;
        for (float sx : {-0.5f, 0.5f})
            for (float z : {-rack.depth / 2 - reach, rack.depth / 2})
                box.include(data::toWorld(rack, {sx * rack.width, 0, z}));
    }
    const bool front = area == Area::A;
    box.min.x = std::max(box.min.x, front ? L::kAreaAMinX : L::kAreaBCMinX);
    box.max.x = std::min(box.max.x, front ? L::kAreaAMaxX : L::kAreaBCMaxX);
    box.min.z = std::max(box.min.z, front ? L::kAreaAMinZ : L::kAreaBCMinZ);
    box.max.z = std::min(box.max.z, front ? L::kAreaAMaxZ : L::kAreaBCMaxZ);
    box.min.y = L::kFloorY;
    box.max.y = L::kFloorY + kZoneHeight;
    return box;
}

// Area A's racks face each other, so its zone spans the aisle between them. Areas B and C share the
// back room: the large rack's zone stops short of the fridge's, since leaving any zone takes the
// Place button away.
ZoneBox zoneBox(Area area) {
    if (area == Area::A) return frontOf(Area::A, 3.5f);
    const ZoneBox fridge = frontOf(Area::C, 2.5f);
    if (area == Area::C) return fridge;
    ZoneBox large = frontOf(Area::B, 3.0f);
    large.max.x = std::min(large.max.x, fridge.min.x - 0.2f);
    return large;
}

eng::GameObject& shelfZone(Area area, eng::Transform& parent, eng::Transform& displays) {
    const ZoneBox box = zoneBox(area);
    eng::GameObject& z = eng::createObject(std::string(data::zoneName(area)), &parent);
    z.setLayer(layers::PlayerZone);
    z.transform().setLocalPosition((box.min + box.max) * 0.5f);
    z.addComponent<eng::BoxCollider>(box.max - box.min).setTrigger(true);
    auto& zone = z.addComponent<PlaceProduct>();
    zone.shelfproducts.resize(kProductCount);
    for (int i = 0; i < kProductCount; ++i) zone.shelfproducts[i].product = &displays.child(i)->gameObject();
    return z;
}

// ---- price panel

eng::GameObject& box(const char* name, eng::Transform& parent, const eng::UiRect& rect, const char* caption,
                     Color valueColor) {
    using namespace ui;
    eng::GameObject& b = panel(name, parent, rect, theme::kPanelLight, 14);
    // The value the panel writes, then the caption.
    nextChildIs(b.transform(), SetPrice::Panel::kBoxLabel);
    label("Value", b.transform(), filling(8), "0.00 $", 48, valueColor);
    label("Caption", b.transform(), at({0.5f, 0}, {0, -44}, {rect.size.x, 40}), caption, 28, theme::kTextLight);
    return b;
}

}  // namespace

void buildProducts(SceneIndex& index) {
    eng::GameObject& grocery = eng::createObject("Grocery");
    for (int i = 0; i < kProductCount; ++i) crate(i, grocery.transform());
    index.add(grocery);

    eng::GameObject& displays = eng::createObject("ShelfProducts");
    for (int i = 0; i < kProductCount; ++i) displayObject(i, displays.transform());
    index.add(displays);

    eng::GameObject& zones = eng::createObject("ShelfZones");
    auto& a = index.add(shelfZone(Area::A, zones.transform(), displays.transform()));
    auto& b = index.add(shelfZone(Area::B, zones.transform(), displays.transform()));
    auto& c = index.add(shelfZone(Area::C, zones.transform(), displays.transform()));

    eng::GameObject& copier = eng::createObject("SameValues");
    auto& same = copier.addComponent<SameValues>();
    same.S1 = a.getComponent<PlaceProduct>();
    same.S2 = b.getComponent<PlaceProduct>();
    same.S3 = c.getComponent<PlaceProduct>();
    index.add(copier);
}

void buildPricePanel(SceneIndex& index) {
    using namespace ui;
    eng::GameObject* hub = index.find("HubCanvas");
    if (!hub) return;

    eng::GameObject& owner = eng::createObject("SetPrice");
    auto& setPrice = owner.addComponent<SetPrice>();
    index.add(owner);

    // A dimmed screen under the panel keeps the HUD's buttons from taking presses while it is open.
    eng::GameObject& root = panel("setPricePanel", hub->transform(), filling(0), theme::kOverlay, 0);
    // Opaque, so that the shelf behind does not show through the numbers.
    nextChildIs(root.transform(), SetPrice::Panel::kContent);
    eng::GameObject& content =
        panel("Content", root.transform(), at({0.5f, 0.5f}, {0, 30}, {1040, 640}), Color::rgb(0x1F2933));
    eng::Transform& c = content.transform();

    nextChildIs(c, SetPrice::Panel::Title);
    label("Title", c, at({0.5f, 0}, {0, 14}, {900, 70}), "SET PRICE", 56, theme::kAccent);
    nextChildIs(c, SetPrice::Panel::Pictures);
    eng::GameObject& pictures = group("ProductPictures", c, at({0, 0}, {60, 120}, {260, 260}));
    for (int i = 0; i < kProductCount; ++i) {
        eng::GameObject& pic = panel(std::string(kProducts[i].name), pictures.transform(), filling(0),
                                     kProducts[i].color, 24);
        label("Initial", pic.transform(), filling(0), std::string(1, kProducts[i].name[0]), 150, theme::kTextDark);
        pic.setActive(false);
    }
    nextChildIs(c, SetPrice::Panel::CostBox);
    box("CostBox", c, at({0, 0}, {500, 130}, {360, 90}), "COST PER ITEM", theme::kTextDark);
    box("PriceBox", c, at({0, 0}, {500, 270}, {360, 90}), "SELLING PRICE", Color::rgb(0x1565C0));
    nextChildIs(c, SetPrice::Panel::Names);
    eng::GameObject& names = group("ProductNames", c, at({0, 0}, {60, 400}, {260, 70}));
    for (int i = 0; i < kProductCount; ++i)
        label(std::string(kProducts[i].name), names.transform(), filling(0), std::string(kProducts[i].name), 44)
            .setActive(false);
    nextChildIs(c, SetPrice::Panel::ProfitBox);
    eng::GameObject& profit = box("ProfitBox", c, at({0, 0}, {500, 410}, {360, 90}), "PROFIT PER ITEM",
                                  Color::rgb(0x2E7D32));
    auto& pulse = profit.addComponent<eng::Tween>(eng::TweenSettings::scale({1, 1, 1}, {1.08f, 1.08f, 1}, 0.5f)
                                                      .withEase(eng::Ease::InOutSine)
                                                      .withLoops(-1, eng::TweenLoop::Yoyo));
    pulse.setEnabled(false);
    // Plus, minus and OK, bound here; the handlers play the click themselves.
    nextChildIs(c, SetPrice::Panel::Plus);
    eng::GameObject& plusBtn = button("Plus", c, at({0, 0}, {880, 270}, {100, 90}), "+", theme::kButton, 64);
    eng::GameObject& minusBtn = button("Minus", c, at({0, 0}, {380, 270}, {100, 90}), "-", theme::kButtonRed, 64);
    eng::GameObject& okBtn = button("OK", c, at({0.5f, 1}, {0, -28}, {320, 84}), "OK", theme::kButton, 44);
    plusBtn.getComponent<eng::Button>()->onClick.addPersistentListener(&setPrice, &SetPrice::plus);
    minusBtn.getComponent<eng::Button>()->onClick.addPersistentListener(&setPrice, &SetPrice::minus);
    okBtn.getComponent<eng::Button>()->onClick.addPersistentListener(&setPrice, &SetPrice::okaybtn);

    root.setActive(false);
    setPrice.setPricePanel = root;
    index.add(root);
}

void wireProducts(SceneIndex& index) {}

}  // namespace game::gameplay
