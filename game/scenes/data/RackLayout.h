#pragma once
// Where the four shelf racks and the fridge door stand in the store, and the shape of their shelves,
// so that the rack models, the shelf zones and the display objects on the shelves agree.
//
// Frame of a rack: the origin is the centre of its footprint on the store floor (y = layout::kFloorY).
// Local x runs along the rack's width, local y up, local z through its depth; the FRONT, where the
// goods face the player, is the local -z side, so a player in front of it looks along local +z.
// `yawDegrees` turns the rack about the world y axis (right-handed, as Transform's Euler angles).
// toWorld() maps a point of the rack's frame into the world.
//
//   shelf board k's top surface: local y = shelfTops[k], local z from -depth/2 to +depth/2;
//   a display object standing on board k at the front: local (x, shelfTops[k], -depth/2 + 0.2).
//
// The store objects built from this: FruitsRack (rack 0, area A), DairyRack (rack 1, area A),
// LargeRack (rack 2, area B), FreezerRack (rack 3, the fridge, area C), each inactive until owned.
#include <array>

#include "engine/core/Math.h"
#include "game/common/Layout.h"

namespace game::data {

struct RackPlacement {
    const char* objectName;  // the store object
    eng::Vec3 center;        // footprint centre on the floor (world)
    float width;             // along local x
    float height;            // top of the frame above the floor
    float depth;             // along local z
    float yawDegrees;        // about world y
    int boards;              // shelf boards, bottom first
    std::array<float, 4> shelfTops;  // local y of each board's top surface (first `boards` entries)
    int firstProduct;        // products firstProduct .. firstProduct + productCount - 1 stand here
    int productCount;
};

// Rack index = the laptop's rack index (0 "Rack1" .. 3 "Rack4").
//  - Area A (front half, behind the gate): racks 0 and 1 face each other across the aisle that the
//    gate opens into (x 97.1..103.4), rack 0 on the west side facing +x, rack 1 on the east facing -x.
//  - Area B (back half, behind the centre wall): rack 2 runs along x and faces -z (south, toward the
//    centre wall), with room in front of it.
//  - Area C: the fridge along the east wall, facing -x (west).
inline constexpr std::array<RackPlacement, 4> kRackPlacements{{
    {"FruitsRack", {96.6f, layout::kFloorY, -57.5f}, 4.4f, 1.8f, 0.9f, -90.0f, 3,
     {0.35f, 0.85f, 1.35f, 0.0f}, 0, 4},
    {"DairyRack", {103.9f, layout::kFloorY, -57.5f}, 4.4f, 1.8f, 0.9f, 90.0f, 3,
     {0.35f, 0.85f, 1.35f, 0.0f}, 4, 3},
    {"LargeRack", {99.0f, layout::kFloorY, -44.0f}, 7.0f, 2.2f, 1.0f, 0.0f, 4,
     {0.30f, 0.75f, 1.20f, 1.65f}, 7, 12},
    {"FreezerRack", {104.85f, layout::kFloorY, -44.5f}, 4.0f, 2.0f, 1.0f, 90.0f, 3,
     {0.35f, 0.85f, 1.35f, 0.0f}, 19, 4},
}};

// The fridge's glass door: hinged on the fridge's front at its local x = -width/2 edge, covering the
// whole front. Closed it lies in the fridge's front plane; the opening tween turns it about the hinge
// (local Euler y from kFridgeDoorClosedYaw to kFridgeDoorOpenYaw, relative to the fridge).
inline constexpr float kFridgeDoorClosedYaw = 0.0f;
inline constexpr float kFridgeDoorOpenYaw = 100.0f;
inline constexpr float kFridgeDoorSeconds = 0.6f;

// The "buy a rack here" boards (BBRacks, BBFridge) stand on the footprints of racks 2 and 3; the
// board over rack 2 (RackBoard) hangs above it once it is owned.

// World point of `local` in the rack's frame (the same rotation as the rack object's Transform).
inline eng::Vec3 toWorld(const RackPlacement& rack, eng::Vec3 local) {
    return rack.center + eng::eulerToQuat({0, rack.yawDegrees, 0}) * local;
}

// World direction the rack's front faces (local -z).
inline eng::Vec3 frontDirection(const RackPlacement& rack) {
    return eng::eulerToQuat({0, rack.yawDegrees, 0}) * eng::Vec3{0, 0, -1};
}

}  // namespace game::data
