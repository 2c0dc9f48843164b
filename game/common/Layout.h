#pragma once
// Points of the gameplay site that the game's code itself relies on, and the layout of the site.
// The store floor is at y = 0.4; the player's root stands 1 m above its feet. The store front with its
// gate faces -z at z = -66; the interior spans x 84..106, z -64..-38; the road and the delivery bay
// lie south of the store, around z = -190.
#include "engine/core/Math.h"

namespace game::layout {

inline constexpr float kFloorY = 0.4f;

// The player's start pose and where a fallen player is put back.
inline constexpr eng::Vec3 kPlayerStart{100.2f, 1.4f, -69.71001f};
inline constexpr float kFallenBelowY = 1.320387f;
// Where the skip of the window stage puts the player.
inline constexpr eng::Vec3 kSkipWindowsPosition{92.63628f, 1.479985f, -57.33258f};
inline constexpr eng::Vec3 kSkipWindowsEuler{0, -360.636f, 0};
// The pose behind the checkout counter.
inline constexpr eng::Vec3 kCounterPosition{89.63348f, 2.0f, -42.69849f};
inline constexpr eng::Vec3 kCounterEuler{0, -244.403f, 0};
inline constexpr eng::Vec3 kYawAfterRackPurchase{0, -272, 0};
inline constexpr eng::Vec3 kYawAtTruckStart{0, -250, 0};

// Delivery drop points (world) and the crates' yaw there.
inline constexpr eng::Vec3 kDropPoint1{95.47003f, 1.31f, -190.7376f};
inline constexpr eng::Vec3 kDropPoint2{94.896f, 1.01f, -188.8876f};
inline constexpr float kCrateDropYaw = -16.98f;
inline constexpr float kCrateStackOffset = 0.3f;

// Hold poses (local to the hold point).
inline constexpr eng::Vec3 kHoldNews{0.1f, -0.38f, 0.713f};
inline constexpr eng::Vec3 kHoldCrate{0.02f, -0.13f, 0.28f};
inline constexpr eng::Vec3 kHoldCrateLocal{-0.03f, -0.37f, 0.64f};
inline constexpr eng::Vec3 kHoldGarbage{0.04f, -0.589f, 0.713f};
inline constexpr eng::Vec3 kHoldGarbageEuler{85, 0, 0};

// ---- The site (built by the site builder; other areas place their objects by these) ----
// Store shell: floor top at kFloorY, walls 3.6 m high, 0.3 m thick, roof above.
inline constexpr float kStoreMinX = 84, kStoreMaxX = 106, kStoreFrontZ = -66, kStoreBackZ = -38;
inline constexpr float kWallTopY = 4.0f;
// Openings in the front wall: the gate (customers' way in, the player's start is just outside it) and
// the customers' exit door, both from the floor up to kDoorTopY.
inline constexpr float kGateMinX = 98.4f, kGateMaxX = 101.9f;
inline constexpr float kExitDoorMinX = 85.0f, kExitDoorMaxX = 87.0f;
inline constexpr float kDoorTopY = 3.2f;
// The five window openings of the front wall: centre x, 1.8 m wide, from y 1.2 to 3.0.
inline constexpr float kWindowCenterX[5] = {88.5f, 90.8f, 93.1f, 95.4f, 104.0f};
inline constexpr float kWindowWidth = 1.8f, kWindowBottomY = 1.2f, kWindowTopY = 3.0f;
// Where the furniture stands (floor positions, y = kFloorY).
inline constexpr eng::Vec3 kCounterCenter{91.0f, 0.4f, -43.3f};   // the till the counter pose faces
inline constexpr eng::Vec3 kLaptopDeskCenter{85.2f, 0.4f, -48.5f}; // along the west wall
inline constexpr eng::Vec3 kDustbinCenter{87.6f, 0.4f, -62.6f};    // inside, by the front windows
inline constexpr eng::Vec3 kSignCenter{97.2f, 2.3f, -65.5f};       // inner face of the front wall, by the gate
// Shelf areas: A (racks 1 and 2) in the front east part; B (rack 3) and C (the fridge along the east
// wall) in the back east part, which the centre wall closes off until level 10.
inline constexpr float kAreaAMinX = 95, kAreaAMaxX = 105.5f, kAreaAMinZ = -63, kAreaAMaxZ = -52;
inline constexpr float kAreaBCMinX = 94, kAreaBCMaxX = 105.5f, kAreaBCMinZ = -50, kAreaBCMaxZ = -38.5f;
inline constexpr float kCenterWallZ = -50.6f;  // the wall that closes off areas B and C
// Outside: the plaza in front of the store, the path south to the delivery bay, the road.
inline constexpr float kRoadZ = -205;
inline constexpr eng::Vec3 kCustomerSpawn{112.0f, 1.4f, -192.0f};
inline constexpr eng::Vec3 kCustomerExit{80.0f, 1.4f, -192.0f};

// Customers' yaw in the fridge area.
inline constexpr eng::Vec3 kFridgeCustomerEuler{0, -18, 0};

}  // namespace game::layout
