// The site of the store: ground, the store's shell with its doors and window openings, the plaza and
// the path south to the delivery bay, the road, and the customers' spawn and exit points.
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text3D.h"
#include "game/scenes/Props.h"
#include "game/scenes/SceneIndex.h"
#include "game/scenes/data/Layout.h"
#include "game/scenes/gameplay/GamePlayScene.h"

namespace game::gameplay {

namespace {

using eng::Color;
using eng::Vec3;
using props::block;
using props::Solidity;
namespace L = layout;

constexpr Color kGrass = Color::rgb(0x6A9A4B);
constexpr Color kPaving = Color::rgb(0xB9B4A8);
constexpr Color kConcrete = Color::rgb(0x9E9E9E);
constexpr Color kAsphalt = Color::rgb(0x3A3D42);
constexpr Color kStoreFloor = Color::rgb(0xE4DCCB);
constexpr Color kWall = Color::rgb(0xF2E6D0);
constexpr Color kWallTrim = Color::rgb(0x8C5A3C);
constexpr Color kRoof = Color::rgb(0x7B8A8B);
constexpr Color kLine = Color::rgb(0xF4F4F4);

constexpr float kWallThickness = 0.3f;

// A piece of the front wall between x0 and x1, from y0 to y1.
void frontWallPiece(eng::Transform& parent, float x0, float x1, float y0, float y1) {
    const float z = L::kStoreFrontZ + kWallThickness / 2;
    block("FrontWall", &parent, {(x0 + x1) / 2, (y0 + y1) / 2, z}, {x1 - x0, y1 - y0, kWallThickness}, kWall);
}

void buildStoreShell(eng::Transform& site) {
    eng::GameObject& store = eng::createObject("Store", &site);
    eng::Transform& s = store.transform();
    const float cx = (L::kStoreMinX + L::kStoreMaxX) / 2, cz = (L::kStoreFrontZ + L::kStoreBackZ) / 2;
    const float w = L::kStoreMaxX - L::kStoreMinX, d = L::kStoreBackZ - L::kStoreFrontZ;
    const float wallH = L::kWallTopY - L::kFloorY, wallY = (L::kWallTopY + L::kFloorY) / 2;

    block("StoreFloor", &s, {cx, L::kFloorY / 2, cz}, {w, L::kFloorY, d}, kStoreFloor, Solidity::Walkable);
    block("WestWall", &s, {L::kStoreMinX + kWallThickness / 2, wallY, cz}, {kWallThickness, wallH, d}, kWall);
    block("EastWall", &s, {L::kStoreMaxX - kWallThickness / 2, wallY, cz}, {kWallThickness, wallH, d}, kWall);
    block("BackWall", &s, {cx, wallY, L::kStoreBackZ - kWallThickness / 2}, {w, wallH, kWallThickness}, kWall);
    block("Roof", &s, {cx, L::kWallTopY + 0.1f, cz}, {w + 0.6f, 0.2f, d + 0.6f}, kRoof, Solidity::None);

    // The front wall: solid pieces, lintels over the doors, sills and lintels around the windows.
    struct Opening {
        float x0, x1;
        bool door;
    };
    std::vector<Opening> openings{{L::kExitDoorMinX, L::kExitDoorMaxX, true}, {L::kGateMinX, L::kGateMaxX, true}};
    for (float wx : L::kWindowCenterX) openings.push_back({wx - L::kWindowWidth / 2, wx + L::kWindowWidth / 2, false});
    std::sort(openings.begin(), openings.end(), [](const Opening& a, const Opening& b) { return a.x0 < b.x0; });
    float x = L::kStoreMinX;
    for (const Opening& o : openings) {
        if (o.x0 > x) frontWallPiece(s, x, o.x0, L::kFloorY, L::kWallTopY);
        if (o.door) {
            frontWallPiece(s, o.x0, o.x1, L::kDoorTopY, L::kWallTopY);
        } else {
            frontWallPiece(s, o.x0, o.x1, L::kFloorY, L::kWindowBottomY);
            frontWallPiece(s, o.x0, o.x1, L::kWindowTopY, L::kWallTopY);
        }
        x = o.x1;
    }
    if (x < L::kStoreMaxX) frontWallPiece(s, x, L::kStoreMaxX, L::kFloorY, L::kWallTopY);

    // A trim along the top of the front and the store's name above the gate.
    block("FrontTrim", &s, {cx, L::kWallTopY - 0.25f, L::kStoreFrontZ - 0.05f}, {w + 0.4f, 0.5f, 0.12f}, kWallTrim,
          Solidity::None);
    eng::GameObject& board = block("NameBoard", &s, {(L::kGateMinX + L::kGateMaxX) / 2 - 4, 3.55f, L::kStoreFrontZ - 0.15f},
                                   {7.0f, 0.8f, 0.1f}, Color::rgb(0x2E5E3A), Solidity::None);
    eng::GameObject& name = eng::createObject("NameText", &board.transform());
    name.transform().setLocalPosition({0, 0, -0.06f});
    auto& t = name.addComponent<eng::Text3D>("BRINDLEWICK MART", 0.42f);
    t.color = Color::rgb(0xFFF3D6);
}

void buildOutside(eng::Transform& site) {
    block("Ground", &site, {95, -0.1f, -125}, {200, 0.2f, 240}, kGrass, Solidity::Ground);
    block("Plaza", &site, {95, L::kFloorY / 2, -72}, {34, L::kFloorY, 12}, kPaving, Solidity::Walkable);
    block("Path", &site, {99, L::kFloorY / 2, -130}, {12, L::kFloorY, 104}, kPaving, Solidity::Walkable);
    block("DeliveryBay", &site, {96, L::kFloorY / 2, -189.5f}, {22, L::kFloorY, 15}, kConcrete, Solidity::Walkable);
    block("Road", &site, {95, 0.03f, L::kRoadZ}, {200, 0.06f, 14}, kAsphalt, Solidity::Ground);
    // The pavement along the road, where customers come from and go to.
    block("Pavement", &site, {96, L::kFloorY / 2, -192}, {40, L::kFloorY, 4}, kPaving, Solidity::Walkable);
    for (int i = 0; i < 25; ++i)
        block("RoadLine", &site, {float(-2 + i * 8), 0.07f, L::kRoadZ}, {4, 0.02f, 0.25f}, kLine, Solidity::None);
    // Trees along the path, for a sense of place and distance.
    for (int i = 0; i < 6; ++i) {
        for (float side : {90.0f, 108.0f}) {
            const float z = -90.0f - float(i) * 16.0f;
            block("TreeTrunk", &site, {side, 1.2f, z}, {0.4f, 2.4f, 0.4f}, Color::rgb(0x6D4C35));
            props::shape("TreeTop", &site, eng::ShapeKind::Sphere, {side, 3.2f, z}, {2.6f, 2.6f, 2.6f},
                         Color::rgb(0x3E7B3A));
        }
    }
}

}  // namespace

void buildSite(SceneIndex& index) {
    eng::GameObject& site = eng::createObject("Site");
    buildOutside(site.transform());
    buildStoreShell(site.transform());
    index.add(props::point("CustomerSpawnPoint", &site.transform(), L::kCustomerSpawn));
    index.add(props::point("CustomerExitPoint", &site.transform(), L::kCustomerExit));
    index.add(site);
}

}  // namespace game::gameplay
