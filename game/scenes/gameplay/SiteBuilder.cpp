// The site of the store: ground, the store's shell with its doors and window openings, the plaza and
// the path south to the delivery bay, the road, and the customers' spawn and exit points.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Shape.h"
#include "engine/ui/Text3D.h"
#include "game/common/Layout.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/Props.h"
#include "game/scenes/SceneIndex.h"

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
constexpr Color kFloorTile = Color::rgb(0xD3CAB6);
constexpr Color kCeiling = Color::rgb(0xDEDAD2);
constexpr Color kCeilingLight = Color::rgb(0xFFFDF2);
constexpr Color kSkirting = Color::rgb(0x8C7B6B);
constexpr Color kAwningRed = Color::rgb(0xD84B3A);
constexpr Color kAwningWhite = Color::rgb(0xF5EFE6);

constexpr float kWallThickness = 0.3f;

// A drawn-only shape that no light changes: ceilings and lamps read the same from every side.
void unlitBox(const char* name, eng::Transform& parent, Vec3 center, Vec3 size, Color color) {
    block(name, &parent, center, size, color, Solidity::None).getComponent<eng::Shape>()->unlit = true;
}

// The inside of the shell: a tiled floor, a skirting along the walls, and a light ceiling with rows
// of lamps, so that the room reads as a shop rather than a dark box.
void buildInterior(eng::Transform& s) {
    constexpr float t = kWallThickness, tile = 2.0f;
    const float x0 = L::kStoreMinX + t, x1 = L::kStoreMaxX - t, z0 = L::kStoreFrontZ + t, z1 = L::kStoreBackZ - t;
    // Every other 2 m tile a shade darker, a few millimetres over the floor.
    for (float x = x0; x < x1 - 0.01f; x += tile) {
        for (float z = z0; z < z1 - 0.01f; z += tile) {
            const bool dark = (int(std::lround((x - x0) / tile)) + int(std::lround((z - z0) / tile))) % 2 == 1;
            if (!dark) continue;
            const float w = std::min(tile, x1 - x), d = std::min(tile, z1 - z);
            block("FloorTile", &s, {x + w / 2, L::kFloorY + 0.002f, z + d / 2}, {w, 0.004f, d}, kFloorTile,
                  Solidity::None);
        }
    }
    const float skirtY = L::kFloorY + 0.06f;
    block("Skirting", &s, {L::kStoreMinX + t + 0.01f, skirtY, (z0 + z1) / 2}, {0.02f, 0.12f, z1 - z0}, kSkirting,
          Solidity::None);
    block("Skirting", &s, {L::kStoreMaxX - t - 0.01f, skirtY, (z0 + z1) / 2}, {0.02f, 0.12f, z1 - z0}, kSkirting,
          Solidity::None);
    block("Skirting", &s, {(x0 + x1) / 2, skirtY, z1 - 0.01f}, {x1 - x0, 0.12f, 0.02f}, kSkirting, Solidity::None);

    const float ceilingY = L::kWallTopY - 0.03f;
    unlitBox("Ceiling", s, {(x0 + x1) / 2, ceilingY, (z0 + z1) / 2}, {x1 - x0, 0.04f, z1 - z0}, kCeiling);
    for (float x = x0 + 3.0f; x < x1 - 1.0f; x += 4.5f)
        for (float z = z0 + 3.5f; z < z1 - 1.0f; z += 6.0f)
            unlitBox("CeilingLight", s, {x, ceilingY - 0.03f, z}, {0.35f, 0.02f, 2.4f}, kCeilingLight);
}

// A board with a line of text on it. The text reads from the side the board's local -z faces.
eng::GameObject& signBoard(const char* name, eng::Transform& parent, Vec3 center, float yaw, Vec3 size, Color face,
                           const char* text, float textSize, Color ink) {
    eng::GameObject& board = block(name, &parent, center, size, face, Solidity::None);
    board.transform().setLocalEulerAngles({0, yaw, 0});
    eng::GameObject& label = eng::createObject("Text", &board.transform());
    label.transform().setLocalPosition({0, 0, -size.z / 2 - 0.005f});
    label.addComponent<eng::Text3D>(text, textSize).color = ink;
    return board;
}

// Signs on the shell: EXIT over the customers' way out (both faces, large enough to read across the
// store), and a poster on the west wall.
void buildShellSigns(eng::Transform& s) {
    const float exitX = (L::kExitDoorMinX + L::kExitDoorMaxX) / 2, y = L::kDoorTopY + 0.3f;
    const Color green = Color::rgb(0x2E7D32), white = Color::rgb(0xFFFFFF);
    signBoard("ExitSignOut", s, {exitX, y, L::kStoreFrontZ - 0.06f}, 0, {1.4f, 0.5f, 0.05f}, green, "EXIT", 0.42f,
              white);
    signBoard("ExitSignIn", s, {exitX, y, L::kStoreFrontZ + kWallThickness + 0.03f}, 180, {1.4f, 0.5f, 0.05f}, green,
              "EXIT", 0.42f, white);
    // The poster faces into the store (+x), between the front windows and the laptop desk.
    signBoard("WallPoster", s, {L::kStoreMinX + kWallThickness + 0.03f, 2.5f, -56.5f}, -90, {3.6f, 1.1f, 0.04f},
              Color::rgb(0xFFB100), "FRESH EVERY DAY", 0.36f, Color::rgb(0x3E2723));
}

// A striped awning over the gate, sloping down and out from the wall above the opening.
void buildAwning(eng::Transform& s) {
    constexpr int kStripes = 9;
    constexpr float depth = 1.1f, slope = 22.0f;
    const float gateX = (L::kGateMinX + L::kGateMaxX) / 2, width = L::kGateMaxX - L::kGateMinX + 1.0f;
    eng::GameObject& awning = props::point("Awning", &s, {gateX, L::kDoorTopY + 0.28f, L::kStoreFrontZ - 0.02f},
                                           {-slope, 0, 0});
    const float stripe = width / kStripes;
    for (int i = 0; i < kStripes; ++i)
        block("AwningStripe", &awning.transform(), {-width / 2 + stripe * (float(i) + 0.5f), 0, -depth / 2},
              {stripe, 0.04f, depth}, i % 2 ? kAwningWhite : kAwningRed, Solidity::None);
    block("AwningValance", &awning.transform(), {0, -0.09f, -depth}, {width, 0.18f, 0.03f}, kAwningRed,
          Solidity::None);
}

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
    buildInterior(s);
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

    // A trim along the top of the front, the store's name standing on it over the middle of the
    // front (seen from the plaza and down the path), and an awning over the gate.
    block("FrontTrim", &s, {cx, L::kWallTopY - 0.25f, L::kStoreFrontZ - 0.05f}, {w + 0.4f, 0.5f, 0.12f}, kWallTrim,
          Solidity::None);
    eng::GameObject& board = block("NameBoard", &s, {cx, L::kWallTopY + 0.5f, L::kStoreFrontZ - 0.12f},
                                   {9.0f, 1.0f, 0.12f}, Color::rgb(0x2E5E3A), Solidity::None);
    block("NameBoardEdge", &board.transform(), {0, -0.47f, -0.01f}, {9.1f, 0.06f, 0.14f}, Color::rgb(0xFFB100),
          Solidity::None);
    eng::GameObject& name = eng::createObject("NameText", &board.transform());
    name.transform().setLocalPosition({0, 0.03f, -0.07f});
    auto& t = name.addComponent<eng::Text3D>("BRINDLEWICK MART", 0.62f);
    t.color = Color::rgb(0xFFF3D6);
    buildAwning(s);
    buildShellSigns(s);
}

void buildOutside(eng::Transform& site) {
    block("Ground", &site, {95, -0.1f, -125}, {200, 0.2f, 240}, kGrass, Solidity::Ground);
    block("Plaza", &site, {95, L::kFloorY / 2, -72}, {34, L::kFloorY, 12}, kPaving, Solidity::Walkable);
    block("Path", &site, {99, L::kFloorY / 2, -130}, {12, L::kFloorY, 104}, kPaving, Solidity::Walkable);
    // The bay stands 2 cm proud of the pavement it overlaps, so that their tops never fight.
    block("DeliveryBay", &site, {96, (L::kFloorY + 0.02f) / 2, -189.5f}, {22, L::kFloorY + 0.02f, 15}, kConcrete,
          Solidity::Walkable);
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
